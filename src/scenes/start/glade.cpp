/*
 * Builds the backdrop of the start-up screens with two looping layers of particles over it, and
 * separately the logo's skeleton. The logo is returned without an animation, so the caller has to
 * start one.
 */
#include "scenes/start/glade.h"

#include "scenes/widgets/basics.h"

namespace {

constexpr Vec2 kGladeSize{800, 1800};

void AddDrift(GameObject& glade, std::string name, ParticleSettings look) {
    // Prewarming makes the layer look as if it had long been running, so the glade is not empty in
    // its first frame.
    look.loop = look.prewarm = true;
    look.area = kGladeSize;
    // Adds a transparent copy of the first colour in front, so that particles fade in: gold, clear
    // becomes clear, gold, clear. The list must hold at least one colour.
    look.colorOverLife.insert(look.colorOverLife.begin(), look.colorOverLife.front().WithAlpha(0));
    glade.AddChild(std::move(name)).Add<ParticleSystem>(std::move(look)).Play();
}

}  // namespace

void AddGlade(GameObject& screen) {
    GameObject& glade = AddPanel(screen, "Glade", "title/backdrop", Place::Sized(kGladeSize)).gameObject();
    // The repeated white keeps a leaf opaque through the middle of its life before it fades.
    AddDrift(glade, "Leaves",
             {.sprite = Sprite::Load("fx/leaf"),
              .rate = 1.6f,
              .lifetime = {6, 9},
              .direction = {230, 260},
              .speed = {40, 80},
              .rotation = {0, 360},
              .spin = {-70, 70},
              .size = {26, 40},
              .colorOverLife = {kWhite, kWhite, kWhite, kWhite, kWhite.WithAlpha(0)}});
    AddDrift(glade, "Fireflies",
             {.sprite = Sprite::Load("fx/glow"),
              .additive = true,
              .rate = 6,
              .lifetime = {2.5f, 4.5f},
              .speed = {8, 24},
              .size = {16, 36},
              .colorOverLife = {Theme::kGold, Theme::kGold.WithAlpha(0)}});
}

Skeleton& AddLogo(GameObject& screen) {
    return screen.AddChild("Logo", {0, 230}).Add<Skeleton>(Rig::Load("logo"));
}
