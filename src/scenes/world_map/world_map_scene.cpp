/*
 * Builds the map from two series of levels, each a trail of stops joined by stones, with tabs that
 * show one trail at a time. A click on a playable stop stores its series and level in StoryChoice,
 * then activates the loading panel, whose script holds the number of the story scene. That panel
 * is built before the trails because the click handlers keep a reference to it. Trails, tab
 * captions and tab faces are matched by their position in kSeries, so their order must agree.
 */
#include "scenes/world_map/world_map_scene.h"

#include <algorithm>

#include "frontend/flow/camera_opener.h"
#include "frontend/flow/loading_script.h"
#include "frontend/flow/open_scene.h"
#include "frontend/flow/scene_index.h"
#include "profile/player_data.h"
#include "progression/story/story_choice.h"
#include "progression/story/story_unlocker.h"
#include "scenes/balance/story_waves.h"
#include "scenes/start/glade.h"
#include "scenes/widgets/controls.h"
#include "scenes/widgets/loading_panel.h"
#include "scenes/widgets/sound.h"
#include "scenes/widgets/sparks.h"

namespace {

constexpr Vec2 kStopSize{136, 136};
constexpr Vec2 kStarSize{44, 44};
constexpr Vec2 kChestSize{84, 74};
constexpr float kTrailBottom = 0.14f, kTrailTop = 0.84f;  // of the screen's height
constexpr float kLeft = 0.31f, kRight = 0.69f;            // of its width: the trail zigzags between them
constexpr float kOuterSide = 124;                         // from a stop to its chest and its mark
constexpr int kStonesBetweenStops = 4;

// One series of levels and the trail that joins them.
struct Series {
    const char* name;
    const char* tabKey;
    bool half;
    int levels;
};
constexpr Series kSeries[] = {{"FullTrail", "modeFull_id", false, PlayerDATA::kStoryLevels},
                              {"HalfTrail", "modeHalf_id", true, PlayerDATA::kHalfStoryLevels}};

// A story level can be played once its battle has been made.
bool Playable(const Series& series, int world) {
    // Levels count from 1, so the number of battles is also the last playable level: with 5
    // battles made, level 5 passes and level 6 does not.
    return world <= static_cast<int>(StoryWaves::Get().Series(series.half).size());
}

// Where stop `world` of `count` lies, as a fraction of the screen: the trail zigzags up from the bottom.
Vec2 StopAnchor(int world, int count) {
    // The division by count - 1 puts the first stop at kTrailBottom and the last at kTrailTop; a
    // single stop would divide by zero, so it stays at the bottom. Stop 3 of 5 gives along = 2 / 4
    // = 0.5 and a height of 0.14 + 0.5 x 0.70 = 0.49, and being odd it lies on the right, at 0.69.
    const float along = count > 1 ? static_cast<float>(world - 1) / (count - 1) : 0;
    return {world % 2 == 1 ? kRight : kLeft, kTrailBottom + along * (kTrailTop - kTrailBottom)};
}

void AddStones(GameObject& trail, Vec2 from, Vec2 to) {
    for (int stone = 1; stone <= kStonesBetweenStops; ++stone) {
        // Dividing by one more than the number of stones keeps both ends free for the stops: four
        // stones lie at 0.2, 0.4, 0.6 and 0.8 of the way.
        const float t = static_cast<float>(stone) / (kStonesBetweenStops + 1);
        AddIcon(trail, "Stone", "map/stone", Place::At(from + (to - from) * t, {}, {40, 30}));
    }
}

// The stop's button is there only while its level is open; below it lies the locked stone.
Button& AddStopButton(GameObject& stop, int world) {
    Button& button = AddBlankButton(stop, Text("Level", world), Place::Fill(), Tone::wood);
    GameObject& face = button.gameObject();
    face.Get<Image>()->sprite = Sprite::Load("map/node");
    AddLabel(face, "Number", Text(world), Place::Centre({0, 6}, {110, 80}), Theme::kHeading.Sized(58));
    ParticleSystem& glow = AddSparkBurst(face, {}, Theme::kGold, 4);
    // These settings replace those of the one-off burst: the sparks now keep coming, over an area
    // as large as the stop, and drift at 20 to 60 instead of 140 to 360.
    glow.settings.loop = true;
    glow.settings.rate = 7;
    glow.settings.area = kStopSize;
    glow.settings.speed = {20, 60};
    return button;
}

StoryUnlocker& AddUnlocker(GameObject& stop, Button& button, Image& chest, const Series& series, int world) {
    auto& level = stop.Add<StoryUnlocker>();
    level.story = false;
    level.halfMode = series.half;
    level.worldNumb = world;
    level.button = button;
    level.starSprite = Sprite::Load("icons/star");
    level.coffin = chest;
    level.coffinOpen = Sprite::Load("map/chest_open");
    // The row hangs below the button rather than the stop, so the stars are hidden along with the
    // button.
    GameObject& stars = AddRow(button.gameObject(), "Stars", Place::Bottom({0, -16}, {160, 50}), 2);
    for (int k = 1; k <= StoryUnlocker::kStars; ++k) {
        Image& slot = AddIcon(stars, Text("Star", k), "icons/star_empty", Place::Sized(kStarSize));
        // Slots start hidden, and they are pushed in order, so star[0] is "Star1".
        slot.gameObject().SetActive(false);
        level.star.push_back(slot);
    }
    return level;
}

// The map remembers the level, which the story scene plays behind the loading screen.
void OpensTheLevel(Button& button, const Series& series, int world, loadingScript& loading) {
    // The flag and the level are copied into the handler, which runs long after this call has
    // returned; the loading script is held by reference and must live as long as the button can be
    // clicked.
    button.onClick.Subscribe(&button, [&loading, half = series.half, world] {
        // The choice is stored before the panel is activated, so it is already in place when the
        // story starts to load.
        StoryChoice::Current() = {.level = world, .half = half};
        loading.gameObject().SetActive(true);
    });
}

void AddStop(GameObject& trail, const Series& series, int world, loadingScript& loading) {
    const Vec2 anchor = StopAnchor(world, series.levels);
    GameObject& stop =
        AddPanel(trail, Text("Stop", world), "map/node_locked", Place::At(anchor, {}, kStopSize)).gameObject();
    AddIcon(stop, "Lock", "icons/lock", Place::Centre({0, 8}, {64, 64}));
    // The chest goes on the side away from the zigzag: a stop at 0.31 of the width gets -124, one
    // at 0.69 gets +124.
    const float outer = anchor.x < 0.5f ? -kOuterSide : kOuterSide;
    Image& chest = AddIcon(stop, "Chest", "map/chest", Place::Centre({outer, 16}, kChestSize));
    Button& button = AddStopButton(stop, world);
    // A level without a battle keeps its stone, lock and chest, but its button is hidden and it
    // gets neither an unlocker nor a click handler. The early return matters, since StoryUnlocker
    // is handed the button it would otherwise work on.
    if (!Playable(series, world)) {
        button.gameObject().SetActive(false);
        AddLabel(stop, "Coming", Localised("levelComing_id"), Place::Centre({outer, -46}, {210, 40}),
                 Theme::kBody.Sized(26));
        return;
    }
    AddUnlocker(stop, button, chest, series, world);
    OpensTheLevel(button, series, world, loading);
}

GameObject& AddTrail(GameObject& screen, const Series& series, loadingScript& loading) {
    GameObject& trail = AddBox(screen, series.name, Place::Fill());
    // Each pass joins a stop to the next one, so the loop ends one short of the last: n levels
    // have n - 1 stretches of stones.
    for (int world = 1; world < series.levels; ++world)
        AddStones(trail, StopAnchor(world, series.levels), StopAnchor(world + 1, series.levels));
    for (int world = 1; world <= series.levels; ++world) AddStop(trail, series, world, loading);
    return trail;
}

// One tab a series, green while its trail shows; the trail of the last level played shows first, or the full
// ground's.
void AddTabs(GameObject& screen, const std::vector<GameObject*>& trails) {
    // Expects one trail for each row of kSeries at most, in the same order, since the index into
    // `trails` also picks the tab's name and caption.
    GameObject& row = AddRow(screen, "Tabs", Place::Top({0, -70}, {760, 110}), 16);
    std::vector<Ref<Image>> faces;
    for (std::size_t each = 0; each < trails.size(); ++each) {
        faces.push_back(AddButton(row, Text("Tab", kSeries[each].name), Localised(kSeries[each].tabKey),
                                  Place::Sized({340, 100}), Tone::blue)
                            .Get<Image>());
    }
    // Both lists are captured by value because the click handlers outlive this function, and with
    // it the local `faces`.
    const auto show = [trails, faces](std::size_t shown) {
        for (std::size_t each = 0; each < trails.size(); ++each) {
            trails[each]->SetActive(each == shown);
            faces[each]->sprite = Sprite::Load(each == shown ? "ui/button_green" : "ui/button_blue");
        }
    };
    for (std::size_t each = 0; each < faces.size(); ++each)
        faces[each]->Get<Button>()->onClick.Subscribe(&row, [show, each] { show(each); });
    // Finds the row whose `half` equals that of the last choice. The table has a row for false and
    // one for true, so the search cannot run off its end: false gives 0, the full trail, and true
    // gives 1.
    const auto last = std::ranges::find(kSeries, StoryChoice::Current().half, &Series::half);
    show(static_cast<std::size_t>(last - std::begin(kSeries)));
}

void AddWayBack(GameObject& screen) {
    Button& back = AddIconButton(screen, "BackToLobby", "icons/back", Place::At({0, 0}, {90, 90}, {120, 120}));
    auto& lobby = back.gameObject().Add<OpenScene>();
    lobby.usedAsButton = lobby.useAsSimple = true;
    lobby.sceneToLoad = "Lobby";
}

// Shown once a level is picked; it loads the story and waits for the player.
loadingScript& AddLoadingScreen(GameObject& screen) {
    Image& cover = AddLoadingPanel(screen);
    GameObject& panel = cover.gameObject();
    Button& play = AddButton(panel, "PlayLevel", Localised("play_id"), Place::Centre({0, -330}, {360, 130}));
    // Hidden for now; the script receives this object below as the button to continue with.
    play.gameObject().SetActive(false);
    auto& loading = panel.Add<loadingScript>();
    loading.loadingScreenObject = panel;
    // Relies on AddLoadingPanel having put a "Progress" object with a Slider somewhere below the
    // panel.
    loading.slider = panel.FindBelow("Progress")->Get<Slider>();
    loading.sceneNumbSelect = kStoryScene;
    loading.buttonToContinueGO = play.gameObject();
    return loading;
}

void AddOpening(GameObject& screen) {
    Image& black = AddPanel(screen, "Opening", kBlack, Place::Fill());
    // The black panel covers the whole screen, so without this it would catch the clicks meant for
    // the map beneath it.
    black.raycastTarget = false;
    screen.AddChild("CameraOpener").Add<CameraOpener>().panelEndOpener = black;
}

}  // namespace

void BuildWorldMapScene() {
    MakeCamera();
    MakeSound({"lobby"});
    GameObject& screen = MakeScreen("WorldMapScreen");
    AddGlade(screen);
    GameObject& trails = AddBox(screen, "Trails", Place::Fill());
    // A second screen, of order 1, holds the loading panel and the opening's black cover, apart
    // from the map's own widgets.
    GameObject& over = MakeScreen("WorldMapOver", 1);
    loadingScript& loading = AddLoadingScreen(over);
    std::vector<GameObject*> shown;
    for (const Series& series : kSeries) shown.push_back(&AddTrail(trails, series, loading));
    AddTabs(screen, shown);
    AddWayBack(screen);
    AddOpening(over);
}
