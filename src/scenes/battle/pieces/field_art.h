#pragma once

#include "platform/skeleton.h"
#include "scenes/widgets/basics.h"

// What everything on the battlefield is drawn with.

// World units in one unit of a rig or a picture of the field, and in one canvas unit of a label that stands there.
inline constexpr float kFieldScale = 1 / 200.f;
inline constexpr float kWorldUiScale = 0.0076f;

// On the `Default` sorting layer, from back to front.
namespace Order {
inline constexpr int kSoil = -2;
inline constexpr int kMarker = 0;
inline constexpr int kTree = 1;
inline constexpr int kWalker = 2;
inline constexpr int kBase = 3;
inline constexpr int kMissile = 4;
inline constexpr int kFlier = 5;
inline constexpr int kEffect = 6;
inline constexpr int kHealthBar = 7;
}  // namespace Order

Skeleton& AddFigure(GameObject& object, const std::string& rig, int order);
SpriteRenderer& AddFieldSprite(GameObject& object, const std::string& sprite, int order);
// A rig that something else makes play and remove itself.
Template EffectTemplate(const std::string& rig);
// Gives the object a source of short texts that float up from it.
class SystemInfoTxt& AddWorldMessages(GameObject& object, Color color);
// A canvas in the world, in canvas units.
GameObject& AddWorldCanvas(GameObject& parent, std::string name, int order);
