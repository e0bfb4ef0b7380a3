/*
 * Keeps a player's tree in the same place on the boards of a networked battle. `Awake` puts the
 * new object on its owner's ground as a tinted preview and listens for places; while it is
 * unlocked, `LateUpdate` sends the owner's moves, and `Settle` sends the final place buffered.
 * `Grow` ends the preview on the board where it is called. Places travel relative to the owner's
 * ground, so they hold wherever a board puts that ground.
 */
#include "multiplayer/calls/net_tree.h"

#include <cmath>

#include "battle/building/tree_placer.h"
#include "battle/building/ui_confirm.h"
#include "battle/layers.h"
#include "battle/player_info.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/trees/select_place.h"
#include "multiplayer/events/multi_spawn.h"
#include "multiplayer/events/net_content.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/skeleton.h"

namespace {

constexpr float kFarthest = 50;  // world units: no tree stands farther from its ground's origin
constexpr int kPreviewOrder = 888;
constexpr Color kPreviewTint{1, 1, 1, 0.8f};
constexpr float kLeftOverSeconds = 1;

}  // namespace

std::string NetTree::PathOf(const Template& tree) {
    return std::string(kFolder) + '/' + tree.name;
}

Template NetTree::RecipeOf(const ItemData& card) {
    // `NetTree` is added after the card's own build, whose components its `Awake` looks up.
    return {card.itemGO.name, [tree = card.itemGO](GameObject& object) {
                tree.build(object);
                object.Add<NetTree>();
            }};
}

RoomLink* NetTree::Link() {
    const Ref<MultiSpawn> events = FindByType<MultiSpawn>();
    return events ? events->link.get() : nullptr;
}

// False without a link, which is why `Tell` can use `Link()` unchecked: its callers ask this
// first.
bool NetTree::Mine() const {
    const RoomLink* link = Link();
    return link && view_->OwnerActor() == link->LocalActor();
}

// The place that the creation gives is the one on the owner's ground, which is the same on every board.
void NetTree::Awake() {
    view_ = Get<NetView>();
    const PlayerInfo& battle = *PlayerInfo::playerInfo;
    const int owner = view_->OwnerActor();
    GameObject& ground = *(owner == battle.ownerId ? battle.myGroundParent : battle.myOpponentGroundParent);
    // Read before the parent changes: the numbers of the created position are reused as local
    // ones.
    const Vec2 place = gameObject().Position();
    gameObject().SetParent(ground.FindBelow("-TowerPlayer-").Get());
    gameObject().SetLocalPosition(place);
    gameObject().SetLocalRotation(0);

    SelectPlace& tree = *Get<SelectPlace>();
    tree.AI = true;
    tree.ownerId = owner;
    tree.myGroundGo = ground;
    tree.useNetwork = true;
    tree.methode2 = false;
    if (AimAndShoot* weapon = Get<AimAndShoot>()) {
        weapon->useNetwork = true;
        weapon->method2 = false;
        weapon->multiSpawn = FindByType<MultiSpawn>();
        // A preview holds its fire; `SetAllShooting` passes over it too until it is locked.
        weapon->SetEnabled(false);
    }
    Skeleton& body = *gameObject().GetInChildren<Skeleton>();
    body.sortingLayer = SortingLayer::Foreground;
    body.sortingOrder = kPreviewOrder;
    body.color = kPreviewTint;

    RoomLink* link = Link();
    if (!link) return;
    link->OnRpc(*view_, kPlaceCall, this, [this](const NetValues& arguments, const Rooms::Player& sender) {
        const auto place = ReadContent<Vec3>(arguments);
        // Only the owner may move its tree, and the arguments have to read as a `Vec3`; anything
        // else is logged and dropped.
        if (sender.actorNumber != view_->OwnerActor() || !place)
            return Log::Warning("NetTree: a place from player ", sender.actorNumber, " is ignored");
        RPC_SetTreePlace({std::get<0>(*place).x, std::get<0>(*place).y});
    });
}

void NetTree::Start() {
    if (Mine()) StartRoutine(ForgetIfLeftOver());
}

// A preview that the room makes again after its owner's link went in the middle of a drag is nobody's to place.
Routine NetTree::ForgetIfLeftOver() {
    co_await Seconds(kLeftOverSeconds);
    const SelectPlace& tree = *Get<SelectPlace>();
    const Ref<TreePlacer> placer = tree.myGroundGo ? tree.myGroundGo->GetInChildren<TreePlacer>() : nullptr;
    const Ref<UIconfirm> confirm = FindByType<UIconfirm>();
    // In hand means held by the placer or by the confirm panel; an unlocked tree that neither
    // holds is removed.
    const bool inHand = (placer && placer->treeUnderConstruction.Get() == &gameObject()) ||
                        (confirm && confirm->selectedTower.Get() == &gameObject());
    if (!tree.locked && !inHand) Remove(gameObject());
}

// While its owner places it, the other board sees it move.
void NetTree::LateUpdate() {
    // `told_` starts empty, which differs from any position, so the first pass sends one even if
    // the tree has not moved. Moves go unbuffered, so a board that joins later is not sent the
    // whole drag.
    if (!Get<SelectPlace>()->locked && Mine() && told_ != gameObject().LocalPosition()) Tell(false);
}

void NetTree::Settle() {
    if (Mine()) Tell(true);
}

void NetTree::Tell(bool buffered) {
    told_ = gameObject().LocalPosition();
    Link()->Rpc(*view_, kPlaceCall, Rooms::Receivers::others, buffered, {Vec3{told_->x, told_->y, 0}});
}

// Also on the owner's board, when the room makes its trees again after a rejoin.
void NetTree::RPC_SetTreePlace(Vec2 place) {
    // 50 on either axis still passes; 50.5 leaves the tree where it was.
    if (std::abs(place.x) > kFarthest || std::abs(place.y) > kFarthest) return;
    gameObject().SetLocalPosition(place);
}

void NetTree::Grow() {
    SelectPlace& tree = *Get<SelectPlace>();
    if (tree.locked) return;
    tree.TakeRoot();
    gameObject().SetLayer(Layer::kObstacle);
}

void NetTree::SetAllShooting(bool shooting) {
    for (const NetTree* tree : FindAllByType<NetTree>()) {
        AimAndShoot* weapon = tree->Get<AimAndShoot>();
        if (weapon && tree->Get<SelectPlace>()->locked) weapon->SetEnabled(shooting);
    }
}

void NetTree::Remove(GameObject& tree) {
    const NetTree* made = tree.Get<NetTree>();
    RoomLink* link = Link();
    // The link destroys the tree only when this player owns it; another player's tree, or any tree
    // without a link, goes from this board alone.
    if (made && link && made->Mine()) return link->Destroy(tree);
    Destroy(tree);
}
