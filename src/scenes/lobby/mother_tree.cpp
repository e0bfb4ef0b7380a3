#include "scenes/lobby/mother_tree.h"

#include "platform/skeleton.h"
#include "platform/tween.h"
#include "scenes/widgets/controls.h"

namespace {
constexpr float kRigScale = 2.6f;  // canvas units in one unit of the battle's rig
}  // namespace

Button& AddMotherTree(GameObject& screen) {
    Image& ground = AddPanel(screen, "MotherTree", Color{1, 1, 1, 0}, Place::Centre({0, 90}, {460, 520}));
    GameObject& tree = ground.gameObject();
    AddIcon(tree, "Shadow", "fx/disc", Place::Centre({0, -40}, {380, 130})).color = Theme::kOutline.WithAlpha(0.28f);
    auto& figure = tree.AddChild("Figure", {0, 40}).Add<Skeleton>(Rig::Load("base"));
    figure.unitScale = kRigScale;
    figure.Play(0, "Idle", true);
    Image& plate = AddPanel(tree, "Nameplate", "ui/ribbon", Place::Bottom({0, 30}, {340, 76}));
    plate.raycastTarget = false;
    AddLabel(plate.gameObject(), "MotherTreeName", Localised("motherTree_id"), Place::Fill({20, 8, 20, 14}),
             Theme::kBody.Sized(30));
    // She breathes, so that she reads as alive even between the rig's sways.
    Tween::Scale(figure.gameObject(), 1.04f, 1.8f).WithLoops(Tween::kForever, Looping::backAndForth);
    return MakeButton(tree);
}
