#pragma once

#include <string>

#include "platform/geometry.h"

struct SpriteAsset;

// A picture from assets/art. The empty sprite draws as a plain rectangle.
class Sprite {
public:
    Sprite() = default;
    // "icons/star" is art/icons/star.svg. Throws `AssetError` when it is missing or malformed.
    static Sprite Load(const std::string& name);

    bool operator==(const Sprite&) const = default;
    explicit operator bool() const { return asset_ != nullptr; }
    const std::string& Name() const;
    // As drawn in the file; one unit of the file is one canvas unit.
    Vec2 Size() const;
    const SpriteAsset& Asset() const { return *asset_; }

private:
    const SpriteAsset* asset_ = nullptr;
};
