/*
 * Maps a sprite's units to a stroke's rectangle and paints a picture through that mapping. The
 * constructor works out one Axis for each direction; painting then cuts the visible part into up
 * to nine cells, or makes a fan for a partial sweep. The stroke and brush are held by reference
 * and must outlive the mesh.
 */
#include "platform/engine/drawing/sprite_mesh.h"

#include <array>

#include "platform/engine/drawing/sprite_asset.h"

SpriteMesh::SpriteMesh(const SpriteStroke& stroke, const Brush& brush, Batch& batch)
    : stroke_(stroke), brush_(brush), batch_(batch) {
    const Vec2 size = stroke.sprite.Size(), length = stroke.rect.Size();
    const bool sliced = stroke.sprite && stroke.sliceScale > 0;
    const Vec2 first = sliced ? stroke.sprite.Asset().sliceLeftTop : Vec2{};
    const Vec2 last = sliced ? stroke.sprite.Asset().sliceRightBottom : Vec2{};
    const Vec2 borders = first + last;

    Vec2 scale = length / size;
    // With borders both ways the corners share one scale, lowered until they fit. Borders of 10 on
    // every side, a slice scale of 1 and a rectangle of 15 by 40 give 0.75.
    if (borders.x > 0 && borders.y > 0) {
        scale.x = scale.y = std::min({stroke.sliceScale, length.x / borders.x, length.y / borders.y});
    } else if (borders.x > 0) {
        // A bar of 100 by 20 with ends of 10, drawn at 300 by 40, has a scale of 2: its ends come
        // out 20 wide and its middle takes the other 260.
        scale.x = std::min(scale.y, length.x / borders.x);  // the ends of a bar keep their proportions
    } else if (borders.y > 0) {
        scale.y = std::min(scale.x, length.y / borders.y);
    }
    x_ = {size.x, first.x, last.x, length.x, scale.x};
    y_ = {size.y, first.y, last.y, length.y, scale.y};
}

float SpriteMesh::Axis::ToRect(float unit) const {
    // With size 100, borders of 10, length 300 and scale 2, unit 5 maps to 10, 50 to 150 and 95 to
    // 290. Units outside the sprite go on at the border's scale, which places an outline's margin
    // beyond the rectangle.
    if (unit <= firstBorder) return unit * borderScale;
    if (unit >= size - lastBorder) return length - (size - unit) * borderScale;
    const float fraction = (unit - firstBorder) / (size - firstBorder - lastBorder);
    return Lerp(firstBorder * borderScale, length - lastBorder * borderScale, fraction);
}

float SpriteMesh::Axis::ToSprite(float distance) const {
    // The inverse is the same mapping with sprite and rectangle swapped: in the example above, 150
    // goes back to 50.
    return Axis{length, firstBorder * borderScale, lastBorder * borderScale, size, 1 / borderScale}.ToRect(distance);
}

float SpriteMesh::PixelsPerUnit() const {
    const Vec2 scale = brush_.toScreen.Scale();
    // The larger axis decides, so neither is short of pixels. A sliced sprite's stretched middle
    // is not counted.
    return std::max(scale.x * x_.borderScale, scale.y * y_.borderScale);
}

SDL_Vertex SpriteMesh::Vertex(const Picture& picture, Vec2 unit, SDL_Color color) const {
    // Sprite units run down from the top and the rectangle's space runs up, hence the subtraction.
    const Vec2 local{stroke_.rect.min.x + x_.ToRect(unit.x), stroke_.rect.max.y - y_.ToRect(unit.y)};
    const Vec2 position = brush_.toScreen * local, uv = picture.Uv(unit);
    return {{position.x, position.y}, color, {uv.x, uv.y}};
}

void SpriteMesh::Paint(const Picture& picture, SDL_Color color) const {
    // A partial sweep takes the whole picture and ignores the window.
    if (std::abs(stroke_.portion.sweep) < 1) return PaintSweep(picture, color);

    Rect shown = picture.extent;
    // A window is measured on the rectangle, so an outline's margin is shown only when the window
    // is whole.
    if (const Rect& window = stroke_.portion.window; window != Portion().window) {
        shown = {{x_.ToSprite(window.min.x * x_.length), y_.ToSprite((1 - window.max.y) * y_.length)},
                 {x_.ToSprite(window.max.x * x_.length), y_.ToSprite((1 - window.min.y) * y_.length)}};
    }
    if (shown.Empty()) return;
    const auto cuts = [](const Axis& axis, float from, float to) {
        // The scale changes at a border, and a quad can stretch only evenly, so none may straddle
        // one. An extent of -2 to 102 with borders of 10 is cut at 10 and 90. A missing border
        // gives an empty cell, which is skipped below.
        return std::array{from, axis.firstBorder > 0 ? std::clamp(axis.firstBorder, from, to) : from,
                          axis.lastBorder > 0 ? std::clamp(axis.size - axis.lastBorder, from, to) : to, to};
    };
    const auto xs = cuts(x_, shown.min.x, shown.max.x), ys = cuts(y_, shown.min.y, shown.max.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if (cell.Empty()) continue;
            const SDL_Vertex quad[] = {
                Vertex(picture, cell.min, color), Vertex(picture, {cell.max.x, cell.min.y}, color),
                Vertex(picture, cell.max, color), Vertex(picture, {cell.min.x, cell.max.y}, color)};
            batch_.AddFan(picture.spot.texture, brush_.clip, quad);
        }
    }
}

// A fan from the centre to twelve o'clock, each corner passed, and the hand's own place on the rim.
void SpriteMesh::PaintSweep(const Picture& picture, SDL_Color color) const {
    const float side = stroke_.portion.sweep < 0 ? -1 : 1;
    const float end = std::abs(stroke_.portion.sweep) * 360;
    if (end == 0) return;
    const auto onRim = [&](float degrees) {
        const Vec2 hand = Vec2::AtAngle(side * degrees - 90);
        // Dividing by the larger part pushes the hand out to the edge of a square. At 30 degrees
        // clockwise it reaches about (0.58, -1), on the top edge.
        const Vec2 reach = hand / std::max(std::abs(hand.x), std::abs(hand.y));
        return Vertex(picture, picture.extent.At((reach + Vec2{1, 1}) / 2), color);
    };
    std::vector<SDL_Vertex> fan{Vertex(picture, picture.extent.Centre(), color), onRim(0)};
    // Half a turn passes the corners at 45 and 135 before it ends at 180. A corner exactly at the
    // end is left to the next line, so it is not added twice.
    for (float corner = 45; corner < end; corner += 90) fan.push_back(onRim(corner));
    fan.push_back(onRim(end));
    batch_.AddFan(picture.spot.texture, brush_.clip, fan);
}
