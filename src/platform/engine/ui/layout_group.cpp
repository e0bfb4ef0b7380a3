/*
 * Sets an object's active children out in rows and can resize the object to fit them. Nested
 * groups are arranged first, because their sizes feed this one. The measurements used are kept as
 * a list of numbers, and a pass that finds the same list again moves nothing at this level.
 */
#include "platform/ui/layout_group.h"

#include <span>

namespace {

// The span points into the caller's vector, which must outlive the row and stay unchanged.
struct Row {
    std::span<RectTransform* const> members;
    Vec2 size;
};

// `columns` must be at least 1, since the loop advances by it. Five members in two columns make
// rows of 2, 2 and 1.
std::vector<Row> RowsOf(std::span<RectTransform* const> members, std::size_t columns, float gap) {
    std::vector<Row> rows;
    for (std::size_t first = 0; first < members.size(); first += columns) {
        // Starting at -gap cancels the one gap too many: widths 30 and 40 with gap 10 give -10 +
        // 40 + 50 = 80.
        Row row{members.subspan(first, std::min(columns, members.size() - first)), {-gap, 0}};
        for (const RectTransform* member : row.members) {
            row.size = {row.size.x + member->Size().x + gap, std::max(row.size.y, member->Size().y)};
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (int index = 0; index < gameObject().ChildCount(); ++index) {
        const GameObject& child = gameObject().Child(index);
        if (child.ActiveSelf() && child.RectOrNull()) members.push_back(child.RectOrNull());
    }
    return members;
}

std::vector<double> LayoutGroup::Inputs(const std::vector<RectTransform*>& members) const {
    const Vec2 size = gameObject().RectOrNull()->Size();
    std::vector<double> inputs{size.x,         size.y,    padding.left, padding.top, padding.right,
                               padding.bottom, spacing.x, spacing.y,    alignment.x, alignment.y};
    for (const RectTransform* member : members) {
        // The serial lets a reordering of equally sized children count as a change.
        inputs.insert(inputs.end(), {static_cast<double>(member->Serial()), member->Size().x, member->Size().y});
    }
    return inputs;
}

void LayoutGroup::Arrange() {
    RectTransform& own = *Get<RectTransform>();
    const auto members = Members();
    for (const RectTransform* member : members) {
        // This must come before the comparison below: an inner group may resize itself, and its
        // new size is one of the inputs.
        if (auto* inner = member->gameObject().Find<LayoutGroup>()) inner->Arrange();
    }
    if (Inputs(members) == arrangedFor_) return;

    const auto rows = RowsOf(members, columns_, spacing.x);
    // The same trick as in the rows, except that an empty group starts at 0 and so needs only its
    // padding.
    Vec2 block{0, rows.empty() ? 0 : -spacing.y};
    for (const Row& row : rows) block = {std::max(block.x, row.size.x), block.y + row.size.y + spacing.y};
    const Vec2 lowerLeft{padding.left, padding.bottom}, upperRight{padding.right, padding.top};
    const Vec2 needed = block + lowerLeft + upperRight;
    if (fitWidth || fitHeight) own.SetSize({fitWidth ? needed.x : own.Size().x, fitHeight ? needed.y : own.Size().y});

    // Read after SetSize, so that the room is that of the fitted rectangle.
    const Rect room{own.LocalRect().min + lowerLeft, own.LocalRect().max - upperRight};
    // Alignment 1 is the top and 0 the bottom: with a room 100 high and a block of 60, 0.5 starts
    // 20 below the top edge.
    float top = room.max.y - (room.Size().y - block.y) * (1 - alignment.y);
    for (const Row& row : rows) {
        float left = room.min.x + (room.Size().x - row.size.x) * alignment.x;
        for (const RectTransform* member : row.members) {
            const Vec2 corner{left, top - row.size.y + (row.size.y - member->Size().y) * alignment.y};
            // The corner is the member's lower left, but a position places its origin. For a
            // member 40 wide whose local rectangle starts at -20, the origin goes 20 right of the
            // corner.
            member->gameObject().SetLocalPosition(corner - member->LocalRect().min);
            left += member->Size().x + spacing.x;
        }
        top -= row.size.y + spacing.y;
    }
    // Gathered anew because SetSize may have changed this rectangle and members stretched with it;
    // the earlier list would then differ on the next call and force another pass.
    arrangedFor_ = Inputs(members);
}
