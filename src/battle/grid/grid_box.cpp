/*
 * Turns trigger contacts into a cell's colour: each entry or exit changes a counter, and
 * ColorManagement then repaints from the totals.
 */
#include "battle/grid/grid_box.h"

#include "battle/layers.h"

namespace {
constexpr Color kAllowed{0, 1, 0, 0.5f};
constexpr Color kForbidden{1, 0, 0, 0.5f};
}  // namespace

bool GridBox::IsGround() const {
    return gameObject().Tag() == Tag::kGround;
}

void GridBox::Count(Collider& other, int change) {
    const std::string& tag = other.gameObject().Tag();
    if (!IsGround()) {
        if (tag == Tag::kObstacle) collisions_ += change;
        if (tag == Tag::kGround) groundCollisions_ += change;
        // Set on entry alone, so after an exit it still names the ground cell entered last.
        if (tag == Tag::kGround && change > 0) groundGridBox = other.Get<GridBox>();
    } else if (towerDetectBehaviour && tag == Tag::kFootprint) {
        collisions_ += change;
    }
    ColorManagement();
}

void GridBox::ColorManagement() {
    // A locked cell keeps its colour, though Count goes on updating its totals.
    if (lockGridBox) return;
    if (!IsGround()) {
        Paint(groundCollisions_ > 0 && collisions_ == 0 ? kAllowed : kForbidden);
    } else if (towerDetectBehaviour) {
        Paint(collisions_ > 0 ? kClear : gridColor);
    }
}
