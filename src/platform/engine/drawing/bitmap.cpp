/*
 * Prepares pictures in memory, from a decoded surface to the variants used by effects. Take
 * multiplies colour by opacity, and the later steps work on pixels in that form. Thickened and
 * InnerGlow both run AroundEdge, which visits the surroundings of every edge pixel, and keep the
 * strongest value that reaches a pixel. Their cost therefore grows with the length of the edge
 * times the square of the radius.
 */
#include "platform/engine/drawing/bitmap.h"

#include <SDL_image.h>

#include "platform/color.h"
#include "platform/geometry.h"

namespace {

// Above a soft shadow's opacity, so that a shadow is no part of a shape.
constexpr int kSolid = 110;

// Rounds to the nearest step: 0.5 gives 128.
std::uint8_t Byte(float fraction) {
    return static_cast<std::uint8_t>(Clamp01(fraction) * 255 + 0.5f);
}

Pixel White(std::uint8_t alpha) {
    return {alpha, alpha, alpha, alpha};
}

// Outside the picture nothing is solid, so a shape that touches the border has an edge there.
bool Solid(const Bitmap& picture, int x, int y) {
    return x >= 0 && y >= 0 && x < picture.width && y < picture.height && picture.At(x, y).a >= kSolid;
}

// Calls `reach(x, y, distance)` for the pixels within `radius` of each pixel on the shape's edge.
void AroundEdge(const Bitmap& picture, float radius, auto reach) {
    // One pixel more than the radius, since Thickened fades out over that last pixel.
    const int span = static_cast<int>(radius) + 1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // An edge pixel is solid with at least one of its four direct neighbours not solid;
            // all others are skipped.
            if (!Solid(picture, x, y) || (Solid(picture, x - 1, y) && Solid(picture, x + 1, y) &&
                                          Solid(picture, x, y - 1) && Solid(picture, x, y + 1))) {
                continue;
            }
            // A half covered edge pixel holds less of the shape, so the distances from it count as
            // up to about half a pixel longer.
            const float uncovered = 1 - picture.At(x, y).a / 255.f;
            for (int v = std::max(y - span, 0); v <= std::min(y + span, picture.height - 1); ++v) {
                for (int u = std::max(x - span, 0); u <= std::min(x + span, picture.width - 1); ++u) {
                    reach(u, v, Vec2(u - x, v - y).Length() + uncovered);
                }
            }
        }
    }
}

// Smooth and uneven, from 0 to 1, over the unit square.
float Blotches(Vec2 p) {
    const float coarse = std::sin(p.x * 9 + 2 * std::sin(p.y * 7)) * std::sin(p.y * 11 + 2 * std::sin(p.x * 5 + 1));
    const float fine = std::sin(p.x * 37 + 3 * std::sin(p.y * 23)) * std::sin(p.y * 41);
    // The weights add up so that the sum stays within 0 and 1, which Burnt relies on at both ends
    // of its range.
    return 0.5f + 0.42f * coarse + 0.08f * fine;
}

}  // namespace

Bitmap Bitmap::Take(SDL_Surface* surface) {
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
    SDL_FreeSurface(surface);
    for (Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest: 200 at opacity 128 gives 25727 / 255, which is 100.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

Bitmap Bitmap::Cut(int left, int top, int columns, int rows) const {
    Bitmap part(columns, rows);
    // Visits just the overlap with this bitmap. Left and top may be negative, as they are from
    // Padded, and the pixels not visited keep their clear default.
    for (int y = std::max(top, 0); y < std::min(top + rows, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + columns, width); ++x) part.At(x - left, y - top) = At(x, y);
    }
    return part;
}

bool Bitmap::SavePng(const std::filesystem::path& file) {
    // The surface borrows this bitmap's pixels, so freeing it leaves them in place.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), width, height, 32, width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

Bitmap Greyed(Bitmap picture) {
    for (Pixel& pixel : picture.pixels) {
        pixel.r = pixel.g = pixel.b = Byte(Color::Bytes(pixel.r, pixel.g, pixel.b).Brightness());
    }
    return picture;
}

Bitmap Thickened(const Bitmap& picture, float radius) {
    Bitmap shape(picture.width, picture.height);
    // Starts from the solid pixels alone, which drops soft shadows; the inside of the shape keeps
    // its own opacity.
    std::ranges::transform(picture.pixels, shape.pixels.begin(),
                           [](Pixel p) { return White(p.a >= kSolid ? p.a : 0); });
    AroundEdge(picture, radius, [&](int x, int y, float distance) {
        // Next to the edge a pixel's own cover counts too, which keeps a slight thickening smooth.
        const float own = distance > 0.9f && distance < 1.5f ? picture.At(x, y).a / 255.f : 0;
        // Full up to the radius, then gone within a pixel: at radius 3, distance 3 gives 255, 3.5
        // gives 128 and 4 gives 0. Many edge pixels reach the same spot, and the nearest one wins.
        shape.At(x, y) = White(std::max(shape.At(x, y).a, Byte(radius + 1 - distance + own)));
    });
    return shape;
}

Bitmap InnerGlow(const Bitmap& picture, float depth) {
    Bitmap glow(picture.width, picture.height);
    AroundEdge(picture, depth, [&](int x, int y, float distance) {
        // At depth 4, distance 0 gives 255, 2 gives 128 and 4 gives 0. Pixels outside the shape
        // stay clear.
        if (Solid(picture, x, y)) glow.At(x, y) = White(std::max(glow.At(x, y).a, Byte(1 - distance / depth)));
    });
    return glow;
}

Bitmap Burnt(Bitmap picture, float amount) {
    constexpr float kRim = 0.12f;
    constexpr Color kEmber = Color::Hex(0xffa32e);
    // Starts a rim's width below 0, so at amount 0 even the lowest blotch is a whole rim ahead and
    // nothing glows yet. At 1 no blotch is ahead, so all is clear.
    const float front = Lerp(-kRim, 1.f, amount);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float ahead = Blotches(Vec2(x, y) / Vec2(picture.width, picture.height)) - front;
            Pixel& pixel = picture.At(x, y);
            const Color own = Color::Bytes(pixel.r, pixel.g, pixel.b, pixel.a);
            // Behind the front nothing is left. Within the rim the colour goes from ember to the
            // pixel's own, half and half at 0.06 ahead. The ember is scaled by the pixel's opacity
            // to match the multiplied colour it mixes with.
            const Color left = ahead <= 0 ? kClear : Lerp(kEmber * own.a, own, ahead / kRim);
            pixel = {Byte(left.r), Byte(left.g), Byte(left.b), Byte(left.a)};
        }
    }
    return picture;
}
