/*
 * Builds one side's ground and the land around both. MakeGround lays out each side in the same
 * local coordinates, grid in the middle, entry above and base below, and turns the rival's root by
 * 180°, so the helpers need no case for the direction. Each root carries two path graphs, one for
 * the grown trees and one that also counts a trial tree. The local side then gets the tool for
 * placing trees and the rival's side the probe for the computer's choice.
 */
#include "scenes/battle/ground.h"

#include "battle/building/tree_placer.h"
#include "battle/grid/get_mask.h"
#include "battle/grid/path_shower.h"
#include "battle/layers.h"
#include "opponent/bot_build.h"
#include "scenes/battle/pieces/field_art.h"
#include "scenes/battle/pieces/tree_templates.h"

namespace {

constexpr float kCell = 0.3f;
constexpr int kColumns = 12;
constexpr float kDoorstep = 0.45f;  // from the grid's edge to the entry, and to the base
constexpr float kLaneEnd = 9.3f;
constexpr float kTile = 3.2f;
constexpr float kGroundsApart = 6 * kTile;
constexpr Vec2 kBackdrop{2 * kTile, 4 * kTile};
constexpr float kBaseRadius = 0.2f;
// Far outside both grounds, so the bot's probe blocks no path until it is moved.
constexpr Vec2 kProbeParked{999, 999};

int RowsOf(GroundType type) {
    return type == GroundType::half ? 10 : 20;
}

// From the origin to the grid's upper right corner.
Vec2 HalfSize(GroundType type) {
    return Vec2(kColumns, RowsOf(type)) * kCell / 2;
}

Vec2 OriginOf(GroundType type, Seat seat) {
    if (type != GroundType::half) return {0, seat == Seat::mine ? 0 : kGroundsApart};
    return {0, (HalfSize(type).y + kDoorstep) * (seat == Seat::mine ? -1 : 1)};
}

void AddBackdrop(GameObject& land, const std::string& sprite, Vec2 position, Vec2 size, float rotation = 0) {
    GameObject& object = land.AddChild("Backdrop", position);
    object.SetLocalRotation(rotation);
    // A hair larger than its place, so that no seam shows.
    object.Add<SpriteRenderer>(Sprite::Load(sprite), size + Vec2{0.02f, 0.02f}).sortingLayer = SortingLayer::Background;
}

GridVorl& AddGrid(GameObject& ground, GroundType type, int ownerId) {
    auto& grid = ground.AddChild("MapGridVorl").Add<GridVorl>();
    grid.gridRefId = ownerId;
    grid.xNumbNode = kColumns;
    grid.yNumbNode = RowsOf(type);
    // The centre of the outermost cell, half a cell in from the edge: 1.8 - 0.15 = 1.65 across,
    // and 2.85 up on full ground or 1.35 on half.
    grid.startNodeX = HalfSize(type).x - kCell / 2;
    grid.startNodeY = HalfSize(type).y - kCell / 2;
    grid.gridCanvasParent = grid.gameObject().AddChild("Cells");
    grid.sprite = CellTemplate(Layer::kGridBox);
    grid.gridColor = kWhite.WithAlpha(0.2f);
    grid.defendinTreeLayer = LayerMask::Of(Layer::kObstacle);
    grid.hideGride = true;
    // Draws with the settings above, so a new one belongs before this call.
    grid.DrawGridSprite();
    return grid;
}

void AddGraph(GameObject& ground, GroundType type, int index, LayerMask obstacles) {
    const Vec2 half = HalfSize(type);
    auto& graph = ground.Add<GridGraph>();
    graph.index = index;
    graph.cellSize = kCell;
    graph.obstacles = obstacles;
    // The first area is the grid and two cells below it, so that the base is inside: on full
    // ground it reaches down to -3.6 and the base is at -3.45. The second is a lane two cells wide
    // from the grid's top through the entry. On half ground it ends at 2.1, just past the entry at
    // 1.95; on full ground it runs to 9.3, short of the midpoint at 9.6 between the grounds.
    graph.areas = {{{-half.x, -half.y - 2 * kCell}, half},
                   {{-kCell, half.y}, {kCell, type == GroundType::half ? half.y + 2 * kCell : kLaneEnd}}};
}

void AddLifeBoard(ZivozudLife& base, Seat seat) {
    GameObject& board = AddWorldCanvas(base.gameObject(), "CanvasHealthBar", 0);
    // Set in world terms, because the rival's ground is turned by 180° and its name and lives
    // would otherwise stand upside down.
    board.SetRotation(0);
    base.canvasHealthBar = board;
    base.Tmp_PlayerName =
        AddLabel(board, "PlayerName", "", Place::Centre({-164, 0}, {176, 44}), Theme::kBody.Sized(28));
    // A player's name is arbitrary text, so markup in it is shown as typed, and a long one stays
    // on its line.
    base.Tmp_PlayerName->style.richText = base.Tmp_PlayerName->style.wrap = false;
    GameObject& track = AddIcon(board, "Track", "ui/bar_track", Place::Centre({164, 0}, {150, 40})).gameObject();
    base.healthBar = AddIcon(track, "Fill", "ui/bar_fill", Place::Fill(6));
    track.Get<Image>()->preserveAspect = base.healthBar->preserveAspect = false;
    base.healthBar->color = seat == Seat::mine ? Theme::kMine : Theme::kTheirs;
    base.livesText = AddLabel(track, "Lives", "", Place::Fill(), Theme::kBody.Sized(24));
}

// Leaves the owner and the lives to MakeGround, and WIN to AddResultScreens. IA marks the rival's
// base in online battles as well, since it follows from the seat alone.
ZivozudLife& AddBase(GameObject& ground, Vec2 position, Seat seat) {
    ground.AddChild("ZivozudPos", position);
    GameObject& object = ground.AddChild("Zivozud", position);
    object.SetLayer(Layer::kBase);
    object.Add<CircleCollider>(kBaseRadius).SetMakesContacts(true);
    auto& base = object.Add<ZivozudLife>();
    base.IA = seat == Seat::theirs;
    base.objectToDestroy = AddFigure(object, "base", Order::kBase);
    base.objectToDestroy->Play(0, "Idle", true);
    base.offsetCam = -2;
    base.weAreUnderAttackVoice = AudioClip::Load("sounds/alarm");
    base.deathClip = AudioClip::Load("sounds/base_die");
    base.musicLoose = AudioClip::Load("music/defeat");
    AddLifeBoard(base, seat);
    return base;
}

// In this order a moved preview is judged by the next frame, before the pointer can be released on it.
void AddPlacement(const Ground& ground) {
    GameObject& probe = ground.root->AddChild("PathProbe", ground.entry->LocalPosition());
    auto& agent = probe.Add<PathAgent>();
    agent.probe = true;
    // The graph whose obstacles include the preview's layer, so the probe's path is found as if
    // the tree already stood there.
    agent.graphIndex = Graph::kMineWithPreview;
    probe.Add<PathRequester>();

    auto& placer = ground.root->AddChild("treePlacer").Add<TreePlacer>();
    placer.mapGridVorl = ground.grid;
    // The preview stands above and beside the finger, clear of it with either hand.
    placer.snapOffsetX = -2;
    placer.snapOffsetY = 4;

    // A name and a function that dresses a new marker, in place of a ready object.
    probe.Add<PathShower>().pathShowerPrefab = {
        "PathMarker", [](GameObject& marker) { AddFieldSprite(marker, "grounds/path_dot", Order::kMarker); }};
    probe.Add<getMask>().mask = LayerMask::Of(Layer::kObstacle);
}

// Where the computer checks that its next tree leaves the player's wardens a way to its base, on the graph that alone
// counts its probe as an obstacle.
void AddBotProbe(const Ground& ground) {
    GameObject& start = ground.root->AddChild("BotPathStart", ground.entry->LocalPosition());
    start.SetTag(Tag::kStart);
    auto& agent = start.Add<PathAgent>();
    agent.probe = true;
    agent.graphIndex = Graph::kTheirsWithProbe;
    // The probe walks the whole way that a warden would, from the entry to this ground's own base.
    agent.target = ground.base->gameObject();
    start.Add<PathRequester>();

    GameObject& probe = ground.root->AddChild(BotBuild::kProbeName);
    probe.SetPosition(kProbeParked);
    probe.SetLayer(Layer::kBotProbe);
    probe.Add<BoxCollider>(kTreeCollider);  // as a tree would stand
}

}  // namespace

// The root is placed and turned before its children are added, so they can all be given in local
// coordinates.
Ground MakeGround(GroundType type, Seat seat, int ownerId, int lives) {
    const bool mine = seat == Seat::mine;
    GameObject& root = GameObject::Create(mine ? "MyGround" : "OpponentGround");
    root.SetPosition(OriginOf(type, seat));
    root.SetRotation(mine ? 0 : 180);
    const LayerMask trees = LayerMask::Of(Layer::kObstacle);
    AddGraph(root, type, mine ? Graph::kMine : Graph::kTheirs, trees);
    // Moving the preview or the bot's probe changes this graph alone; the first one keeps to the
    // trees that stand.
    AddGraph(root, type, mine ? Graph::kMineWithPreview : Graph::kTheirsWithProbe,
             trees | LayerMask::Of(mine ? Layer::kPreview : Layer::kBotProbe));

    const Vec2 entry{0, HalfSize(type).y + kDoorstep};
    // Initialised in the order of Ground's fields, so the grid is drawn first and the base comes
    // last, opposite the entry.
    const Ground ground{root,
                        AddGrid(root, type, ownerId),
                        root.AddChild("Entry", entry),
                        root.AddChild("-TowerPlayer-"),
                        root.AddChild("-Spawn-"),
                        AddBase(root, -entry, seat)};
    ground.base->ownerID = ownerId;
    ground.base->Health = static_cast<float>(lives);
    mine ? AddPlacement(ground) : AddBotProbe(ground);
    return ground;
}

// Covers the view with square tiles and leaves out those that a ground's picture hides. On half
// ground both sides share one picture at the centre.
void MakeLandscape(GroundType type) {
    GameObject& land = GameObject::Create("Landscape");
    const bool half = type == GroundType::half;
    const float top = half ? 0 : kGroundsApart;
    // Far enough for the camera's widest view.
    constexpr int kTilesAside = 3, kTilesBeyond = 5;
    for (int column = -kTilesAside; column <= kTilesAside; ++column) {
        // The quotient is rounded, since 19.2 / 3.2 may come out just under 6 in floating point
        // and truncation would lose a row.
        for (int row = -kTilesBeyond; row < RoundToInt(top / kTile) + kTilesBeyond; ++row) {
            const Vec2 centre = Vec2(column, row + 0.5f) * kTile;
            // True within 6.4 of a ground picture's centre, half its height. In the middle column
            // of a full battle the tile centres 1.6 and 4.8 are skipped, 8.0 and 11.2 become lane,
            // and 14.4 is skipped again for the rival's picture. With both grounds in one place
            // there is no height between 0 and top, so no lane appears.
            const bool besideGround = std::min(std::abs(centre.y), std::abs(centre.y - top)) < kBackdrop.y / 2;
            if (column == 0 && besideGround) continue;
            const bool lane = column == 0 && centre.y > 0 && centre.y < top;
            AddBackdrop(land, lane ? "grounds/lane" : "grounds/forest", centre, {kTile, kTile});
        }
    }
    // The picture is 6.4 wide, so it also overlaps the inner half of the forest tiles in the
    // columns on either side.
    AddBackdrop(land, half ? "grounds/half" : "grounds/full", {}, kBackdrop);
    if (!half) AddBackdrop(land, "grounds/full_rival", {0, top}, kBackdrop, 180);
}
