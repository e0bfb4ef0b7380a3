/*
 * Turns a rig's JSON into a checked `RigAsset`. The overloads of `Read` convert one value each,
 * and `ReadOptional` picks the one that fits the field. Bones and slots go into one list first;
 * skins are changed copies of it, and animation keys refer to parts by their index in it. Bad
 * entries are refused through `JsonAsset::Fail`, and the code after such a call relies on it not
 * returning.
 */
#include <charconv>

#include "platform/engine/animation/rig_asset.h"
#include "platform/json_asset.h"
#include "platform/resources.h"
#include "platform/text_format.h"

namespace {

// Staggered times are sums, so they can miss the duration by a rounding error.
constexpr float kTimeSlack = 1e-4f;

void Read(const JsonAsset& json, bool& flag) {
    flag = json.Flag();
}

void Read(const JsonAsset& json, float& number) {
    number = json.Number();
}

void Read(const JsonAsset& json, std::string& text) {
    text = json.String();
}

void Read(const JsonAsset& json, Vec2& pair) {
    // A single number is taken twice, so 0.5 reads as [0.5, 0.5].
    const auto items = json.IsList() ? json.Items() : std::vector{json, json};
    if (items.size() != 2) json.Fail("must be [x, y], or one number for both");
    pair = {items[0].Number(), items[1].Number()};
}

void Read(const JsonAsset& json, Color& color) {
    std::string text = json.String();
    // `std::size` of a literal counts its closing null, which here stands in for the "#": 7
    // characters for the short form, 9 for the long one.
    if (text.size() == std::size("rrggbb")) text += "ff";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The length and the "#" are tested before the digits are parsed. Parsing must stop exactly at
    // the end, which refuses any character that is not a hex digit, and eight digits just fill the
    // 32 bits.
    if (text.size() != std::size("rrggbbaa") || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end)
        json.Fail("must be #rrggbb or #rrggbbaa");
    // "#0c1a10" has become 0x0c1a10ff: the upper 24 bits are the colour, the last 8 the opacity,
    // here 1.
    color = Color::Hex(rgba >> 8).WithAlpha((rgba & 255) / 255.f);
}

void Read(const JsonAsset& json, Sprite& sprite) {
    sprite = {};
    // Null means no picture, so a key or a skin can empty a slot.
    if (json.IsNull()) return;
    const std::string& name = json.String();
    try {
        sprite = Sprite::Load(name);
    } catch (const AssetError& error) {
        // Reported again through `json`, to tie the failure to the entry that names the picture.
        json.Fail(error.what());
    }
}

void Read(const JsonAsset& json, Ease& ease) {
    static const std::map<std::string, Ease> kByName{{"linear", Ease::linear}, {"in", Ease::inQuad},
                                                     {"out", Ease::outQuad},   {"inOut", Ease::inOut},
                                                     {"back", Ease::outBack},  {"hold", Ease::hold}};
    const auto found = kByName.find(json.String());
    if (found == kByName.end()) json.Fail(Text("unknown easing \"", json.String(), '"'));
    ease = found->second;
}

void ReadOptional(const JsonAsset& object, const std::string& name, auto& value) {
    // An absent member leaves `value` as it was: the default in a set-up, the set-up's own value
    // in a skin.
    if (const auto member = object.Find(name)) Read(*member, value);
}

auto OptionalMembers(const JsonAsset& object, const std::string& name) {
    const auto member = object.Find(name);
    // `decltype` does not evaluate its operand, so an absent member is never dereferenced; it
    // merely names the type of the empty result.
    return member ? member->Members() : decltype(member->Members()){};
}

std::vector<JsonAsset> OptionalItems(const JsonAsset& object, const std::string& name) {
    const auto member = object.Find(name);
    return member ? member->Items() : std::vector<JsonAsset>{};
}

std::size_t PartNamed(const RigAsset& rig, const std::string& name, const JsonAsset& place) {
    // While parts are still being added, this finds just the earlier ones, which is how a parent
    // always gets a lower index than its child. For skins and animations the list is complete.
    const auto part = rig.FindPart(name);
    if (!part) place.Fail(Text("no bone or slot \"", name, "\" before this"));
    return *part;
}

void RefuseLooksOnBone(const JsonAsset& json, const RigPart& part) {
    for (const char* field : {"sprite", "pivot", "color", "alpha", "additive"}) {
        // Serves both a part's own entry and a group of keys, where "color", "alpha" and "sprite"
        // mean keys instead of values.
        if (!part.isSlot && json.Find(field)) json.At(field).Fail(Text('"', part.name, "\" is a bone, not a slot"));
    }
}

// Changes only what `json` gives, so it serves for the set-up and for a skin.
void ReadPart(const JsonAsset& json, RigPart& part) {
    // A slot may be written as just its picture's name, or null, in place of an object.
    if (part.isSlot && !json.IsObject()) return Read(json, part.sprite);
    json.AllowOnly({"parent", "at", "rotation", "scale", "mirror", "sprite", "pivot", "color", "alpha", "additive"});
    RefuseLooksOnBone(json, part);
    ReadOptional(json, "at", part.position);
    ReadOptional(json, "rotation", part.rotation);
    ReadOptional(json, "scale", part.scale);
    ReadOptional(json, "mirror", part.mirrored);
    ReadOptional(json, "sprite", part.sprite);
    ReadOptional(json, "pivot", part.pivot);
    ReadOptional(json, "color", part.color);
    // After "color", which sets the opacity too, to 1 when it has six digits. In the other order
    // "alpha" would be lost.
    ReadOptional(json, "alpha", part.color.a);
    ReadOptional(json, "additive", part.additive);
}

std::optional<JsonAsset> ParentOf(const JsonAsset& part) {
    // The short form of a slot is no object and so has no parent to look for.
    return part.IsObject() ? part.Find("parent") : std::nullopt;
}

void AddPart(RigAsset& rig, RigPart part, const JsonAsset& json) {
    // Bones and slots share one set of names, since parents, skins and keys look up both in the
    // same way.
    if (rig.FindPart(part.name)) json.Fail("a bone has this name too");
    // Looked up before the part joins the list, so a part cannot be its own parent.
    if (const auto parent = ParentOf(json)) part.parent = PartNamed(rig, parent->String(), *parent);
    ReadPart(json, part);
    rig.parts.push_back(std::move(part));
}

std::vector<RigPart> ReadSkin(const RigAsset& rig, const JsonAsset& json) {
    // Starting from a full copy keeps the order and the indices, so every animation fits every
    // skin.
    std::vector<RigPart> parts = rig.parts;
    for (const auto& [name, changes] : json.Members()) {
        if (ParentOf(changes)) changes.Fail("a skin cannot change a parent");
        ReadPart(changes, parts[PartNamed(rig, name, changes)]);
    }
    return parts;
}

// Also stretches the animation to hold the keys.
template <class T>
void ReadKeys(const JsonAsset& object, const std::string& name, float delay, RigAnimation& animation,
              std::vector<RigKey<T>>& keys) {
    for (const JsonAsset& json : OptionalItems(object, name)) {
        const auto fields = json.Items();
        if (fields.size() != 2 && fields.size() != 3) json.Fail("must be [time, value] or [time, value, easing]");
        // The easing is `inOut` unless a third field gives another.
        RigKey<T> key{fields[0].Number() + delay, {}, Ease::inOut};
        // Checked with the delay included. Two keys may share a time, which makes the value jump
        // there; a negative stagger that pushes a key below 0 is refused.
        if (key.time < (keys.empty() ? 0 : keys.back().time)) json.Fail("times must start at 0 or later, and rise");
        Read(fields[1], key.value);
        if (fields.size() == 3) Read(fields[2], key.ease);
        animation.duration = std::max(animation.duration, key.time);
        keys.push_back(std::move(key));
    }
}

void ReadKeysOfParts(const RigAsset& rig, const JsonAsset& json, RigAnimation& animation) {
    json.AllowOnly({"of", "stagger", "move", "rotate", "scale", "color", "alpha", "sprite"});
    float stagger = 0;
    ReadOptional(json, "stagger", stagger);
    const JsonAsset of = json.At("of");
    float delay = 0;
    // The same keys are read anew for each named part, later by `stagger` each time. With three
    // parts, a stagger of 0.1 and a key at 0.5, the key lands at 0.5, 0.6 and 0.7, and the
    // animation lasts at least 0.7.
    for (const JsonAsset& name : of.IsList() ? of.Items() : std::vector{of}) {
        RigKeys keys{.part = PartNamed(rig, name.String(), name)};
        RefuseLooksOnBone(json, rig.parts[keys.part]);
        ReadKeys(json, "move", delay, animation, keys.move);
        ReadKeys(json, "rotate", delay, animation, keys.rotate);
        ReadKeys(json, "scale", delay, animation, keys.scale);
        ReadKeys(json, "color", delay, animation, keys.color);
        ReadKeys(json, "alpha", delay, animation, keys.alpha);
        ReadKeys(json, "sprite", delay, animation, keys.sprite);
        animation.keys.push_back(std::move(keys));
        delay += stagger;
    }
}

RigAnimation ReadAnimation(const RigAsset& rig, const std::string& name, const JsonAsset& json) {
    json.AllowOnly({"duration", "keys", "events"});
    RigAnimation animation{.name = name};
    for (const JsonAsset& keys : OptionalItems(json, "keys")) ReadKeysOfParts(rig, keys, animation);
    ReadKeys(json, "events", 0, animation, animation.events);

    // Taken before a given duration replaces it. Without one, the animation ends at its last key
    // or event.
    const float lastKey = animation.duration;
    ReadOptional(json, "duration", animation.duration);
    // Keys at time 0 alone are not enough: such an animation must state its duration.
    if (animation.duration <= 0) json.Fail("needs a duration above 0");
    // For a duration of 0.7, a last key at 0.70001 passes and one at 0.71 fails.
    if (animation.duration + kTimeSlack < lastKey) json.Fail(Text("has a key at ", lastKey, ", after its end"));
    // An event let through by the slack is drawn back to the end, so none lies beyond the
    // duration.
    for (auto& event : animation.events) event.time = std::min(event.time, animation.duration);
    return animation;
}

}  // namespace

RigAsset ReadRig(const std::string& file) {
    const JsonAsset json = JsonAsset::Load(file);
    json.AllowOnly({"bones", "slots", "skins", "animations"});
    RigAsset rig{.file = file};
    // The order of these loops matters: slots may hang on bones, skins copy the finished list, and
    // animations look their parts up in it.
    for (const auto& [name, bone] : OptionalMembers(json, "bones")) AddPart(rig, {.name = name}, bone);
    for (const auto& [name, slot] : OptionalMembers(json, "slots")) AddPart(rig, {.name = name, .isSlot = true}, slot);
    for (const auto& [name, skin] : OptionalMembers(json, "skins")) rig.skins[name] = ReadSkin(rig, skin);
    for (const auto& [name, animation] : OptionalMembers(json, "animations"))
        rig.animations.push_back(ReadAnimation(rig, name, animation));
    return rig;
}
