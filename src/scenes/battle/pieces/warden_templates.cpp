/*
 * Gives warden cards the template of a complete warden: a moving figure, a collider, a way to
 * travel, health and a death effect. Fliers and walkers differ in their sorting order, their motor
 * and their depth. The figure for a canvas uses the same rig with none of the battle components.
 */
#include "scenes/battle/pieces/warden_templates.h"

#include "battle/trees/anim_auto_kill.h"
#include "battle/wardens/creep_stats.h"
#include "battle/wardens/life_system.h"
#include "frontend/text/system_info_txt.h"
#include "platform/pathfinding.h"
#include "platform/tween.h"
#include "scenes/battle/pieces/field_art.h"

namespace {

constexpr float kBodyRadius = 0.15f;
constexpr Vec2 kBarSize{0.32f, 0.045f};
constexpr float kBarRim = 0.016f;
constexpr float kBarHeight = 0.3f;

std::string RigOf(const EnnemyData& card) {
    return "wardens/" + NameOf(card.wardenCode);
}

void AddStrip(GameObject& object, Vec2 size, Color color) {
    auto& strip = object.Add<SpriteRenderer>(Sprite(), size);
    strip.color = color;
    strip.sortingOrder = Order::kHealthBar;
}

// Gives the object whose scale is the share of health left.
GameObject& AddHealthBar(GameObject& warden) {
    GameObject& level = warden.AddChild("Upright");
    level.SetLevel(true);
    // The rim is added on both sides, so the track measures 0.352 by 0.077 behind a bar of 0.32 by
    // 0.045.
    AddStrip(level.AddChild("Track", {0, kBarHeight}), kBarSize + Vec2{kBarRim, kBarRim} * 2, Theme::kOutline);
    // The bar's origin is its left end, and the strip inside is shifted back by half its width.
    // Scaling the bar therefore empties it towards the left: at a scale of 0.5 it runs from -0.16
    // to 0.
    GameObject& bar = level.AddChild("HealthBar", {-kBarSize.x / 2, kBarHeight});
    AddStrip(bar.AddChild("lifeColorAndInitSize", {kBarSize.x / 2, 0}), kBarSize, Theme::kTheirs);
    return bar;
}

void BuildWarden(GameObject& warden, const std::string& rig, bool flies) {
    const int order = flies ? Order::kFlier : Order::kWalker;
    Skeleton& body = AddFigure(warden, rig, order);
    body.Play(0, "Move", true);
    Tween::Float(body, 0, kFieldScale, 0.25f, [&body](float scale) { body.unitScale = scale; }).WithEase(Ease::outBack);
    // AddFigure has already given the body its full size, so without this line it could show at
    // that size before the tween's first step.
    body.unitScale = 0;
    warden.Add<CircleCollider>(kBodyRadius);
    if (flies) {
        warden.Add<CreepsMotor>();
    } else {
        warden.Add<PathAgent>();
        warden.SetDepth(-1);  // trees pick walkers first, so a flier never holds up one that cannot hit it
    }

    auto& life = warden.Add<LifeSystem>();
    life.objectToDestroy = warden;
    life.healthBar = AddHealthBar(warden);
    life.systemInfoTxt = AddWorldMessages(warden, Theme::kGold);
    life.dieSound = AudioClip::Load("sounds/warden_die");
    // The death is a separate object, since the warden itself is destroyed. It captures only
    // copies of the rig name and order, and so needs nothing from the warden.
    life.dieAnim = {"Death", [rig, order](GameObject& death) {
                        AddFigure(death, rig, order);
                        death.Add<AnimAutoKill>("Die");
                    }};
}

}  // namespace

void DressWarden(EnnemyData& card) {
    // The rig name and the flying flag are copied, so a later change to either has no effect until
    // the card is dressed again.
    card.ennemyGO = {card.wardenName, [rig = RigOf(card), flies = card.flyingUnit](GameObject& warden) {
                         BuildWarden(warden, rig, flies);
                     }};
}

Template WardenFigureTemplate(const EnnemyData& card) {
    // The rig keeps its own units here, without the field scale, because it stands on a canvas.
    return {"Figure", [rig = RigOf(card)](GameObject& figure) { figure.Add<Skeleton>(Rig::Load(rig), "Move", true); }};
}
