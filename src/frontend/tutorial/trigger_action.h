#pragma once

#include "platform/scene.h"
#include "platform/skeleton.h"

class ChooseTower;
class OpenTowerList;
class scrollerTuto;
class Spawn;
class SpellCast;
class UIclose;
class UIconfirm;
class UItrash;
class UIUpgrade;
class WatchEnnemyBase;
class WaveManagement;
class ZivozudLife;

// The working half of a tutorial step: once started, it acts on the battle at once, or waits for one gesture of the
// player or one turn of the battle, as its flags say, and then reports itself done.
class TriggerAction : public Component {
public:
    bool animation = false;  // loops `animationName` on `uiToAnimate`; it never makes the action done
    std::string animationName;
    Ref<Skeleton> uiToAnimate;

    bool resetLvl = false;  // the battle back to its start

    bool focusOnObj = false;  // moves the focus mask onto `objectToFocus`, or takes it away without `focus`
    bool focus = false;
    Ref<GameObject> objectToFocus;

    bool triggerZivozud = false;
    Ref<ZivozudLife> zivozudLife;
    bool life = false;       // waits until `zivozudLife` has lost `hitAmount` lives
    bool resetLife = false;  // every base has its lives back
    int hitAmount = 0;

    bool waveManagement = false;
    Ref<WaveManagement> waveManagementcs;
    bool startWave = false;      // the next wave now, and the countdown on
    bool stopWave = false;       // the countdown, the walkers and the trees' shooting stop
    bool startChrono = false;    // the countdown from its full length
    bool restartChrono = false;  // what `stopWave` stopped goes on
    bool checkWaveEnd = false;
    bool checkWaveLvl = false;
    int waveLvl = 0;

    bool okButton = false;  // done once `okUI` has closed its panel
    Ref<UIclose> okUI;
    bool upgradeAllow = false;  // with `okButton`, the player's trees open from then on

    bool openTowerList = false;
    Ref<OpenTowerList> openTowerListcs;
    bool waitForClic = false;      // until the card bar is turned
    bool allowSwitchType = false;  // the card bar turns to every panel

    bool chooseTree = false;  // done once `chooseTower` has made a preview
    Ref<ChooseTower> chooseTower;

    bool confirmbool = false;
    Ref<UIconfirm> uIconfirm;
    bool trash = false;
    Ref<UItrash> trashUI;

    bool watch = false;
    Ref<WatchEnnemyBase> watchEnnemyBase;
    bool forceWatch = false;  // moves the camera instead of waiting for the player to

    Ref<Spawn> spawn;
    bool spawnClick = false;
    bool showHowToSpawn = false;  // shows the send demonstration until the press
    bool spawnSent = false;

    bool scroll = false;
    Ref<scrollerTuto> scrollertuto;

    bool selectTree = false;
    Ref<UItrash> selectTreeGO;  // the tree panel's remove button, which knows the selected tree
    bool upgrade = false;
    Ref<UIUpgrade> upgradeAction;

    bool castSpell = false;
    Ref<SpellCast> spellCast;

    bool clockStage = false;  // waits until the battle's clock has come to stage `stageNumb`
    int stageNumb = 0;
    bool crowd = false;  // waits until `crowdSize` of the opponent's wardens are on the board
    int crowdSize = 0;

    bool endTutorial = false;  // the story victory
    bool startBot = false;

    bool sendAnalytics = false;
    std::string eventVal;  // the step's name in the analytics

    bool startAction = false;
    bool actionIsLaunched = false;  // done; never cleared

    // Its step has ended: what it waits for no longer counts, and what a wait held is let go. Effects that have not
    // happened yet still happen when it starts.
    void EndWaits();

private:
    void Start() override;
    void Update() override;
    void Body();
    void Done() { actionIsLaunched = true; }
    void Report(const char* phase) const;
    void Waves();
    // Waits until `condition` holds, then marks the action done and runs `completion`.
    Routine WaitFor(std::function<bool()> condition, std::function<void()> completion);
    void Wait(
        std::function<bool()> condition, std::function<void()> completion = [] {});
    Routine WaitStart();
    // Lets go of what a wait holds: the remove button that an upgrade wait greys, the send demonstration.
    void Release();

    bool begun_ = false;
    bool ended_ = false;
};

// Puts every base, tree, warden, wallet and clock of the battle back to its start.
void ResetBattle();
// Takes every warden off the board.
void RemoveAllWardens();
