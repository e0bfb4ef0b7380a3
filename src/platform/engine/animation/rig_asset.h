#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/ease.h"
#include "platform/graphics/sprite.h"

// A bone or a slot as it is set up. A bone is simply a part that never has a picture.
struct RigPart {
    std::string name;
    std::optional<std::size_t> parent;  // always an earlier part
    bool isSlot = false;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    bool mirrored = false;
    Sprite sprite;
    Vec2 pivot{0.5f, 0.5f};
    Color color;
    bool additive = false;
};

template <class T>
struct RigKey {
    float time;
    T value;
    Ease ease;  // of the way to this key
};

// What one animation does to one part. Each list is in the order of time, and may be empty.
struct RigKeys {
    std::size_t part = 0;
    std::vector<RigKey<Vec2>> move;
    std::vector<RigKey<float>> rotate;
    std::vector<RigKey<Vec2>> scale;
    std::vector<RigKey<Color>> color;
    std::vector<RigKey<float>> alpha;
    std::vector<RigKey<Sprite>> sprite;
};

struct RigAnimation {
    std::string name;
    float duration = 0;  // above 0
    std::vector<RigKeys> keys;
    std::vector<RigKey<std::string>> events;
};

// A rig file, read and checked.
struct RigAsset {
    std::string file;
    std::vector<RigPart> parts;  // the bones, then the slots from back to front
    std::map<std::string, std::vector<RigPart>, std::less<>> skins;
    std::vector<RigAnimation> animations;

    std::optional<std::size_t> FindPart(std::string_view name) const;
    // These throw `AssetError` for an unknown name.
    std::size_t Part(std::string_view name) const;
    const std::vector<RigPart>& Skin(std::string_view name) const;
    const RigAnimation& Animation(std::string_view name) const;
};

RigAsset ReadRig(const std::string& file);
