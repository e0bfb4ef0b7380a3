/*
 * Loads SVG files as sprite assets, checks their structure and rasterises them at the size asked
 * for. A Sprite is a light handle that points into a library kept for each engine, so a file is
 * read and checked once for each name. Broken files throw an AssetError that names the file.
 */
#include "platform/engine/drawing/sprite_asset.h"

#include <SDL_image.h>

#include <sstream>
#include <unordered_map>

#include "platform/graphics/sprite.h"
#include "platform/per_engine.h"
#include "platform/resources.h"

namespace {

struct SpriteLibrary {
    std::unordered_map<std::string, SpriteAsset> assets;
};

std::string FileOf(const std::string& name) {
    return "art/" + name + ".svg";
}

// The rasteriser draws what it can of a broken file and says nothing, so the elements are matched up here.
// Gives the root's opening tag.
std::string_view CheckedRoot(std::string_view svg, const std::string& file) {
    std::string_view root;
    std::vector<std::string_view> open;
    for (std::size_t at = svg.find('<'); at != svg.npos; at = svg.find('<', at)) {
        // A comment ends at its own mark, so angle brackets inside it are not taken for tags.
        const std::size_t end = svg.find(svg.substr(at).starts_with("<!--") ? "-->" : ">", at);
        if (end == svg.npos) throw AssetError(file, "ends inside a tag");
        const std::string_view tag = svg.substr(at + 1, end - at - 1);
        const std::string_view element = tag.substr(0, tag.find_first_of(" \t\r\n"));
        at = end;
        // Comments, declarations and self-closing elements have no closing tag to wait for, so
        // they never go on the stack.
        if (tag.starts_with('!') || tag.starts_with('?') || tag.ends_with('/')) continue;
        if (!tag.starts_with('/')) {
            if (root.empty() && element == "svg") root = tag;
            open.push_back(element);
        } else if (!open.empty() && open.back() == element.substr(1)) {
            open.pop_back();
        } else {
            throw AssetError(file, "<" + std::string(element) + "> closes nothing");
        }
    }
    if (root.empty()) throw AssetError(file, "is not an SVG picture");
    if (!open.empty()) throw AssetError(file, "<" + std::string(open.back()) + "> is never closed");
    // The view points into the text passed in and is good only as long as that is.
    return root;
}

std::istringstream Attribute(std::string_view tag, const std::string& name) {
    // The leading space keeps "stroke-width" from being taken for "width". The stream starts just
    // after the opening quote and runs on past the value; reading a number stops at the first
    // character that does not fit.
    const std::size_t at = tag.find(' ' + name + "=\"");
    return std::istringstream(at == tag.npos ? "" : std::string(tag.substr(at + name.size() + 3)));
}

}  // namespace

// The file name is built from the member `name`, so that must stay declared before `svg`.
SpriteAsset::SpriteAsset(const std::string& spriteName) : name(spriteName), svg(Resources::LoadText(FileOf(name))) {
    const std::string_view root = CheckedRoot(svg, FileOf(name));
    Attribute(root, "width") >> size.x;
    Attribute(root, "height") >> size.y;
    if (size.x <= 0 || size.y <= 0) throw AssetError(FileOf(name), "has no width and height");

    if (auto slices = Attribute(root, "data-slice"); !slices.str().empty()) {
        slices >> sliceLeftTop.x >> sliceLeftTop.y >> sliceRightBottom.x >> sliceRightBottom.y;
        // Borders of 40 and 60 on a sprite 100 wide leave no middle to stretch, so they are
        // refused. SpriteMesh divides by the middle's size and relies on this.
        if (!slices || Rect{sliceLeftTop, size - sliceRightBottom}.Empty()) {
            throw AssetError(FileOf(name), "data-slice must be four borders that leave a middle");
        }
    }
}

Bitmap SpriteAsset::Rasterise(float& scale) const {
    const int width = std::max(RoundToInt(size.x * scale), 1);
    // At 33 units and a scale of 1.4 the width is 46.2, so 46 pixels are made and the scale
    // becomes about 1.394.
    scale = width / size.x;
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // A height of 0 keeps the proportions. The call leaves the source open, so it is closed here,
    // before a failure can throw.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, 0);
    SDL_RWclose(source);
    if (!surface) throw AssetError(FileOf(name), IMG_GetError());
    return Bitmap::Take(surface);
}

Sprite Sprite::Load(const std::string& name) {
    Sprite sprite;
    // The asset is built only if the name is new, and a failed load leaves no entry behind. Map
    // elements stay in place when the table grows, so the pointer holds; the picture cache uses
    // the same address as its key.
    sprite.asset_ = &PerEngine<SpriteLibrary>().assets.try_emplace(name, name).first->second;
    return sprite;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return asset_ ? asset_->name : none;
}

Vec2 Sprite::Size() const {
    // One unit each way lets a rectangle without a picture be scaled like any other.
    return asset_ ? asset_->size : Vec2{1, 1};
}
