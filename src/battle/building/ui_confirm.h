#pragma once

#include "platform/rooms.h"
#include "platform/ui.h"
#include "profile/cards/item_data.h"

class GridVorl;
class MultiSpawn;
class PathShower;
class SelectPlace;
class Sparthen;
class WarAchievement;

// Turns a preview into a grown tree, if it stands on four free cells, leaves the wardens a way and can be paid for.
class UIconfirm : public Component {
public:
    AudioClip UIclic;
    AudioClip cantBuildhere;
    bool sendAnalytics = false;          // reports each build as a step of the tutorial
    Ref<WarAchievement> warAchievement;  // online: counts what the player grows
    // Online. With `methode2`, the room-event mode: each grown tree is told to the other board, under an id. Without,
    // the remote-call mode: the tree is on every board already, and the anchor's calls have it grow there.
    bool useNetwork = false;
    bool methode2 = false;
    Ref<MultiSpawn> multiSpawn;
    int treeCount = 0;        // trees grown in the room-event mode: the counts in their ids
    Ref<NetView> theNetView;  // online: the local ground anchor's, through which every board rescans its paths

    Ref<GameObject> selectedTower;  // still the built tree after a build
    bool UIconfirmClick = false;    // a tree has been built; the tutorial clears it

    void GetTowerCurrentSelection(GameObject& selectedTower_i, const ItemData* towerData_i);
    void OnClickConfirm();
    // The refusal.
    void DestroyDT();
    void ReinitSelectedTower() { selectedTower = nullptr; }

private:
    void Start() override;
    void Grow(GameObject& tree);
    bool RoomEvents() const;
    bool RemoteCalls() const;
    void Announce(GameObject& tree);
    void CallEveryBoard(GameObject& tree);
    void DropPreview();
    void SayNo();
    void EL_OnEventPathBlocked(const SelectPlace& removed);

    const ItemData* towerData = nullptr;
    Ref<GridVorl> mapGridVorl;
    Ref<PathShower> pathShower;
    Ref<Sparthen> sparthenUI;
    Ref<Label> TMPtext;
    Ref<AudioSource> audioSource;
};
