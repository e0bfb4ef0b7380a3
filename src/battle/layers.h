#pragma once

#include <string>

#include "platform/physics.h"
#include "platform/text_format.h"

// The physics layers and tags of a battle, and the two sides that some are named after.
namespace Layer {

inline constexpr int kDefault = 0;
inline constexpr int kObstacle = 8;  // what wardens walk round
inline constexpr int kEnnemy1 = 9;
inline constexpr int kGridBox = 10;
inline constexpr int kEnnemy2 = 11;
inline constexpr int kLocalTree = 12;  // the root of a tree grown without network
inline constexpr int kPreview = 13;
inline constexpr int kWeapon = 14;
inline constexpr int kPathMarker = 15;
inline constexpr int kBase = 16;
inline constexpr int kFootprint = 17;
inline constexpr int kBotProbe = 18;

// Of the wardens that this side sends.
constexpr int OfWardens(int ownerId) {
    return ownerId == 1 ? kEnnemy1 : kEnnemy2;
}

}  // namespace Layer

namespace Tag {

inline constexpr auto kGround = "Ground";
inline constexpr auto kFootprint = "GridBoxCollider";
inline constexpr auto kObstacle = "Obstacle";
inline constexpr auto kUIPlayer = "UIPlayer";
inline constexpr auto kStart = "start";  // where a side's path check begins

inline std::string OfWeapons(int ownerId) {
    return Text("EnnemyWeapon", ownerId);
}

}  // namespace Tag

constexpr int OpponentOf(int ownerId) {
    return ownerId == 1 ? 2 : 1;
}

// The path graphs. Wardens use only the first of each pair, so neither a preview nor a probe ever diverts one.
namespace Graph {

inline constexpr int kMine = 0;
inline constexpr int kMineWithPreview = 1;
inline constexpr int kTheirs = 2;
inline constexpr int kTheirsWithProbe = 3;

}  // namespace Graph

// The id of a warden or a tree: the digits of its owner, its code and its running count, joined.
inline int JoinedId(int ownerId, int code, int count) {
    return static_cast<int>(ParseInteger(Text(ownerId, code, count)).value());
}
