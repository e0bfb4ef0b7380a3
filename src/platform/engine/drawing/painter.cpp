/*
 * Turns sprites, lines and glyphs into triangle fans in pixels and hands them to the batch. The
 * caller sets the brush before drawing, and each call applies its transform, grey and clip. A
 * sprite may be painted several times over, once for each effect its material asks for, with
 * pictures taken from the cache at the size the mesh works out.
 */
#include "platform/engine/drawing/painter.h"

#include "platform/engine/drawing/picture_cache.h"
#include "platform/engine/drawing/sprite_mesh.h"
#include "platform/engine/text/text_layout.h"

namespace {

Color Greyed(Color color, float amount) {
    const float brightness = color.Brightness();
    return Lerp(color, {brightness, brightness, brightness, color.a}, amount);
}

SDL_Vertex Vertex(Vec2 position, SDL_Color color, Vec2 uv = {}) {
    return {{position.x, position.y}, color, {uv.x, uv.y}};
}

}  // namespace

void Painter::DrawSprite(const SpriteStroke& stroke) {
    static constexpr Material kPlain;
    const Material& material = stroke.material ? *stroke.material : kPlain;
    Brush placed = brush;
    placed.toScreen = brush.toScreen * stroke.placement;
    placed.tint = brush.tint * stroke.color;
    // Leaving here spares the cache from rasterising what cannot show, and keeps rectangles
    // without a length away from the mesh, which divides by the scale it gets from them.
    if (stroke.rect.Empty() || !placed.Shows(stroke.rect) || material.fadeAmount >= 1) return;

    const float grey = std::max(brush.grey, Clamp01(material.grayscaleAmount));
    const Color color = Greyed(placed.tint, grey);
    const float unburnt = color.a * (1 - Clamp01(material.fadeAmount));
    const SpriteMesh mesh(stroke, placed, batch_);
    // With no sprite there is no picture to burn, so fading just lowers the alpha. The extent of
    // one unit matches the size an empty Sprite reports, so the fill covers the whole rectangle.
    if (!stroke.sprite)
        return mesh.Paint({.extent = {{0, 0}, {1, 1}}}, VertexColor(color.WithAlpha(unburnt), stroke.additive));

    const auto paint = [&](Effect effect, float amount, Color tint, bool additive) {
        mesh.Paint(pictures_.OfSprite(stroke.sprite.Asset(), mesh.PixelsPerUnit(), effect, amount),
                   VertexColor(tint, additive));
    };
    // Burning replaces the outline, grey picture and glow; just the tint is still greyed.
    if (material.fadeAmount > 0) return paint(Effect::burn, material.fadeAmount, color, stroke.additive);
    // The outline is painted first, so the sprite covers its inner part.
    if (material.outlineAlpha > 0 && material.outlineWidth > 0) {
        const float opacity = material.outlineColor.a * material.outlineAlpha * color.a;
        paint(Effect::outline, material.outlineWidth, material.outlineColor.WithAlpha(opacity), false);
    }
    // Partial grey is a blend of two pictures: at 0.25 and full alpha, the coloured one is painted
    // whole and the grey one over it at 0.25. At 1 the coloured one would be hidden, so it is left
    // out.
    if (grey < 1) paint(Effect::none, 0, color, stroke.additive);
    if (grey > 0) paint(Effect::grey, 0, color.WithAlpha(color.a * grey), stroke.additive);
    if (material.innerOutlineGlow > 0) {
        paint(Effect::glow, 0, material.outlineColor.WithAlpha(material.innerOutlineGlow * color.a), true);
    }
}

void Painter::DrawLine(std::span<const Vec2> points, bool loop, float pixelsWide) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) {
        // A loop wraps around, so index -1 is the last point. An open line repeats its end points,
        // which gives the ends the direction of their single segment.
        return brush.toScreen * points[loop ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    const auto across = [&](int i) {
        // The direction at a point runs from its neighbour before to its neighbour after. Both
        // segments that meet there use the same one, so their edges join without a gap.
        const Vec2 along = (at(i + 1) - at(i - 1)).Normalized();
        return Vec2{-along.y, along.x};
    };
    // A solid core between two one-pixel fringes that fade to nothing.
    const float core = std::max(pixelsWide - 1, 0.f) / 2;
    // For a width of 4 the core is 1.5 and the offsets are -2.5, -1.5, 1.5 and 2.5: three solid
    // pixels and two half-covered ones. Below a width of 1 the core is 0 and just the fringes
    // remain.
    const float offsets[] = {-core - 1, -core, core, core + 1};
    const SDL_Color solid = VertexColor(brush.tint);
    const SDL_Color colors[] = {{}, solid, solid, {}};
    for (int i = 0; i < (loop ? count : count - 1); ++i) {
        const Vec2 from = at(i), to = at(i + 1), fromAcross = across(i), toAcross = across(i + 1);
        for (int band = 0; band < 3; ++band) {
            const SDL_Vertex quad[] = {Vertex(from + fromAcross * offsets[band], colors[band]),
                                       Vertex(from + fromAcross * offsets[band + 1], colors[band + 1]),
                                       Vertex(to + toAcross * offsets[band + 1], colors[band + 1]),
                                       Vertex(to + toAcross * offsets[band], colors[band])};
            batch_.AddFan(nullptr, brush.clip, quad);
        }
    }
}

void Painter::DrawGlyph(const PlacedGlyph& glyph, Vec2 offset, float thickening, Color color) {
    // The vertical scale is negated because a picture's extent runs downwards and the drawable's
    // space upwards.
    const Affine toScreen = brush.toScreen * Affine::Of(glyph.origin + offset, 0, {glyph.size, -glyph.size});
    const Vec2 scale = toScreen.Scale();
    const Picture& picture = pictures_.OfGlyph(*glyph.face, glyph.character, std::max(scale.x, scale.y), thickening);
    const SDL_Color tint = VertexColor(Greyed(color, brush.grey));
    const auto corner = [&](Vec2 at) { return Vertex(toScreen * picture.extent.At(at), tint, picture.spot.uv.At(at)); };
    const SDL_Vertex quad[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    batch_.AddFan(picture.spot.texture, brush.clip, quad);
}
