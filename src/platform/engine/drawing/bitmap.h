#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

// The colour is already multiplied by the opacity.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A picture in memory, row by row from the top.
struct Bitmap {
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}
    // Frees the surface.
    static Bitmap Take(SDL_Surface* surface);

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    // Any rectangle; what lies outside this bitmap is clear.
    Bitmap Cut(int left, int top, int columns, int rows) const;
    Bitmap Padded(int margin) const { return Cut(-margin, -margin, width + 2 * margin, height + 2 * margin); }
    [[nodiscard]] bool SavePng(const std::filesystem::path& file);

    int width;
    int height;
    std::vector<Pixel> pixels;
};

// The prepared pictures behind the material effects.
Bitmap Greyed(Bitmap picture);
// The shape in white, grown by `radius` pixels; pad it first.
Bitmap Thickened(const Bitmap& picture, float radius);
// White along the inside of the shape's edge, fading over `depth` pixels.
Bitmap InnerGlow(const Bitmap& picture, float depth);
// With ragged holes whose rims glow; nothing is left at 1.
Bitmap Burnt(Bitmap picture, float amount);
