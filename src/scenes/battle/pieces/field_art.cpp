/*
 * Puts rigs, pictures, floating texts and canvases on the battlefield at the field's common
 * scales. The tree, warden and spell templates build on these helpers, so a change of scale or
 * sorting here reaches them too.
 */
#include "scenes/battle/pieces/field_art.h"

#include "frontend/text/system_info_txt.h"

Skeleton& AddFigure(GameObject& object, const std::string& rig, int order) {
    auto& figure = object.Add<Skeleton>(Rig::Load(rig));
    figure.unitScale = kFieldScale;
    figure.sortingOrder = order;
    return figure;
}

SpriteRenderer& AddFieldSprite(GameObject& object, const std::string& sprite, int order) {
    const Sprite picture = Sprite::Load(sprite);
    // The size is given in world units: a picture 200 units wide covers 1 unit of the field.
    auto& renderer = object.Add<SpriteRenderer>(picture, picture.Size() * kFieldScale);
    renderer.sortingOrder = order;
    return renderer;
}

Template EffectTemplate(const std::string& rig) {
    Rig::Load(rig);  // a missing one shows now, not in the middle of a battle
    return {"Effect", [rig](GameObject& effect) { AddFigure(effect, rig, Order::kEffect); }};
}

SystemInfoTxt& AddWorldMessages(GameObject& object, Color color) {
    auto& messages = object.Add<SystemInfoTxt>();
    messages.world = true;
    // The template copies the colour, so it does not depend on the caller. Its label is laid out
    // in canvas units, and the scale brings 160 by 50 down to about 1.22 by 0.38 world units.
    messages.textToDisplayPrefab = {
        "Message", [color](GameObject& message) {
            message.SetLocalScale({kWorldUiScale, kWorldUiScale});
            Label& label = AddLabel(message, "Text", "", Place::Centre({0, 30}, {160, 50}), Theme::kBody.In(color));
            label.sortingLayer = SortingLayer::Foreground;
        }};
    return messages;
}

GameObject& AddWorldCanvas(GameObject& parent, std::string name, int order) {
    // The box has no size of its own, so children are laid out around a single point of the
    // parent.
    GameObject& object = AddBox(parent, std::move(name), Place::Sized({}));
    object.SetLocalScale({kWorldUiScale, kWorldUiScale});
    auto& canvas = object.Add<Canvas>(Canvas::Space::world);
    canvas.sortingLayer = SortingLayer::Foreground;
    canvas.sortingOrder = order;
    return object;
}
