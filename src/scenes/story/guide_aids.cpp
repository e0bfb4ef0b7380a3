/*
 * Builds the teaching pictures and the focus mask on the guide's screen, all hidden, and returns
 * them together. The two hands are put over battle buttons looked up by name, by a StandOver that
 * copies the button's position when it is enabled. The demonstration components on them receive
 * the objects they work with here. Steps of the guide then reach a picture through GuideAids::Of.
 */
#include "scenes/story/guide_aids.h"

#include "frontend/tutorial/demonstrations.h"
#include "frontend/tutorial/focus_mask.h"
#include "frontend/tutorial/income_explainer.h"
#include "scenes/widgets/basics.h"

namespace {

constexpr float kHandScale = 1.2f;
constexpr float kTreeScale = 0.8f;
constexpr Vec2 kBuildDestination{0, 0.6f};  // from the own ground's origin: the corner between four middle cells
constexpr Vec2 kHoleSize{230, 230};
// Reaches 2000 units from its centre on each side, so that its edges stay well away from the hole.
constexpr Vec2 kShadeSize{4000, 4000};

// Puts its object over another each time it is shown, once the layout has placed that one.
class StandOver : public Component {
public:
    Ref<GameObject> target;

private:
    // Copies the position once per showing and does not follow a target that moves afterwards.
    // Without a target the object stays where it was built.
    void OnEnable() override {
        if (target) gameObject().SetPosition(target->Position());
    }
};

Skeleton& AddHand(GameObject& parent, std::string name) {
    GameObject& hand = parent.AddChild(std::move(name));
    auto& skeleton = hand.Add<Skeleton>(Rig::Load("hand"), "Idle", true);
    skeleton.unitScale = kHandScale;
    return skeleton;
}

// The tree before the hand, so that the hand is drawn over it.
GameObject& AddBuildHand(const BattleScene& battle, GameObject& screen) {
    GameObject& holder = screen.AddChild("BuildHandHolder");
    GameObject& tree = holder.AddChild("DemonstrationTree");
    tree.AddChild("Figure").Add<Skeleton>(Rig::Load("trees/arrowTree"), "Idle", true).unitScale = kTreeScale;
    // Hidden apart from the hand, since it is handed to ShowBuild below as the tree to build.
    tree.SetActive(false);
    Skeleton& hand = AddHand(holder, "BuildHand");
    // On the hand itself and not on the holder, so that the tree beside it is not moved along. The
    // send hand has no such companion, and there the holder is moved.
    hand.gameObject().Add<StandOver>().target = battle.ui->FindBelow("arrowTree");
    auto& build = hand.gameObject().Add<ShowBuild>();
    build.arrowTreeToBuild = tree;
    GameObject& destination = GameObject::Create("BuildDestination");
    // The point is given in the own ground's coordinates and turned into world ones, so it follows
    // wherever the ground was placed. With the ground's origin at (0, -3) and no scaling, it comes
    // to (0, -2.4). The object is made outside the screen for the same reason.
    destination.SetPosition(battle.mine.root->ToWorld() * kBuildDestination);
    build.destination = destination;
    holder.SetActive(false);
    return holder;
}

GameObject& AddSendHand(const BattleScene& battle, GameObject& screen) {
    // Null when the battle has no such button. The hand then stays at its built position and
    // wardenUI is left unset.
    const Ref<GameObject> button = battle.ui->FindBelow("spikeep");
    GameObject& holder = screen.AddChild("SendHandHolder");
    holder.Add<StandOver>().target = button;
    Skeleton& hand = AddHand(holder, "SendHand");
    auto& send = hand.gameObject().Add<ShowSpawn>();
    if (button) send.wardenUI = button->Get<RectTransform>();
    holder.SetActive(false);
    return holder;
}

GameObject& AddIncomeExplainer(GameObject& screen) {
    Image& panel = AddPanel(screen, "IncomeExplainer", "ui/panel_parchment", Place::Centre({0, 120}, {600, 300}));
    // Taps pass through the picture to the battle.
    panel.raycastTarget = false;
    GameObject& figure = panel.gameObject().AddChild("Purse", {-170, 0});
    auto& explainer = figure.Add<IncomXplain>();
    figure.Add<Skeleton>(Rig::Load("income_explainer"), "Explain", true);
    // Adds a caption and its figure at the same height and returns the figure. "Balance" makes the
    // labels "BalanceName" and "Balance". It returns a pointer because a plain return would yield
    // a copy of the label and not the one on screen.
    const auto line = [&](const char* name, const std::string& key, float y) {
        AddLabel(panel.gameObject(), std::string(name) + "Name", Localised(key), Place::Centre({30, y}, {240, 50}),
                 Theme::kInk.Left());
        return &AddLabel(panel.gameObject(), name, "10", Place::Centre({190, y}, {110, 50}), Theme::kInk.Right());
    };
    explainer.textCurrentSparthen = *line("Balance", "explainBalance_id", 70);
    explainer.textCurrentIncome = *line("Income", "explainIncome_id", 0);
    explainer.textCurrentIncome2 = AddLabel(panel.gameObject(), "Paid", "", Place::Centre({110, -75}, {260, 60}),
                                            Theme::kHeading.In(Theme::kGold));
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

GameObject& AddFocusMask(GameObject& screen) {
    GameObject& root = AddBox(screen, "FocusMask", Place::Fill());
    auto& controller = root.Add<InvertMaskController>();
    Image& hole = AddPanel(root, "Hole", "fx/disc", Place::Centre({}, kHoleSize));
    // Neither the disc nor its square outline may catch the tap meant for what it points out.
    hole.raycastTarget = false;
    hole.gameObject().Add<Mask>();
    // Of a fixed size, so that it keeps its place on screen under the hole.
    GameObject& shade = AddBox(root, "Shade", Place::Centre({}, kShadeSize));
    auto& dark = shade.Add<CutouMaskUI>();
    dark.color = Theme::kShade;
    controller.parentFocus = hole;
    controller.childHidder = dark;
    root.SetActive(false);
    return root;
}

}  // namespace

// Has no default case, so that a compiler can warn when a new aid is not handled; such a value
// gives null. The mask has no enum value and is reached through its field.
Ref<GameObject> GuideAids::Of(GuideAid aid) const {
    switch (aid) {
        case GuideAid::BuildHand: return buildHand;
        case GuideAid::SendHand: return sendHand;
        case GuideAid::IncomeExplainer: return incomeExplainer;
    }
    return nullptr;
}

GuideAids AddGuideAids(const BattleScene& battle, GameObject& screen) {
    GameObject& mask = AddFocusMask(screen);  // under the pictures
    // The members are initialised in the order written, so the explainer is added last and drawn
    // over the hands.
    return {.buildHand = AddBuildHand(battle, screen),
            .sendHand = AddSendHand(battle, screen),
            .incomeExplainer = AddIncomeExplainer(screen),
            .mask = mask};
}
