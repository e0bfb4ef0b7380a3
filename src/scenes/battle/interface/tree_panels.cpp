/*
 * Builds two panels on world canvases, which share their button places and the UItrash component.
 * In the tree panel, the upgrade button's UIUpgrade is the link: UIclose keeps it as treeSelected,
 * and its onTreeSelected event fills the plaque with name, level and damage. battle.message and
 * the player's grid must be set before this runs. The top bar later finds "CloseTreePanel" and
 * "Trash" by name.
 */
#include "scenes/battle/interface/tree_panels.h"

#include "battle/building/ui_confirm.h"
#include "battle/panels/canvas_world.h"
#include "battle/panels/ui_close.h"
#include "battle/panels/ui_trash.h"
#include "battle/panels/ui_upgrade.h"
#include "battle/price_tag.h"
#include "frontend/text/card_names.h"
#include "frontend/text/text_localiser_ui.h"
#include "scenes/battle/pieces/field_art.h"
#include "scenes/widgets/controls.h"

namespace {

constexpr int kPanelOrder = 1000;
constexpr Vec2 kButtonSize{96, 96};
// A mirrored pair: the centres are 132 apart, so two buttons 96 wide leave 36 between them. Both
// panels use the same places.
constexpr Vec2 kLeftButton{-66, -94}, kRightButton{66, -94};

GameObject& AddWorldPanel(const BattleScene& battle, std::string name) {
    GameObject& panel = AddWorldCanvas(*battle.ui, std::move(name), kPanelOrder);
    // Closed as soon as it is made, so that neither panel stands open when the battle begins.
    panel.Add<CanvasWorld>().Close();
    return panel;
}

// Serves for both "Trash" and "Cancel": removing a grown tree and dropping a preview go through
// the same component, and the buttons differ in name and icon.
void AddTrashButton(GameObject& panel, const std::string& name, const std::string& icon, const BattleScene& battle) {
    auto& trash = AddIconButton(panel, name, icon, Place::Centre(kLeftButton, kButtonSize), Tone::red)
                      .gameObject()
                      .Add<UItrash>();
    trash.mapGridVorl = battle.mine.grid;
    trash.trashSound = AudioClip::Load("sounds/trash");
}

UIUpgrade& AddUpgradeButton(GameObject& panel, const BattleScene& battle) {
    GameObject& button =
        AddIconButton(panel, "UpgradeTower", "icons/upgrade", Place::Centre(kRightButton, kButtonSize), Tone::green)
            .gameObject();
    GameObject& tag = AddPanel(button, "Tag", "battle/plaque", Place::Bottom({0, -12}, {112, 48})).gameObject();
    AddIcon(tag, "Icon", "icons/sparthen", Place::Left({26, 2}, {34, 34}));
    auto& upgrade = button.Add<UIUpgrade>();
    upgrade.sparthenCost = AddLabel(tag, "UpgradeCost", "", Place::Fill({42, 4, 10, 8}), Theme::kBody.Sized(26));
    upgrade.sparthenCost->gameObject().Add<PriceTag>();
    upgrade.TMPtextMain = battle.message;
    upgrade.upgradeCircle = EffectTemplate("fx/upgrade");
    upgrade.upgradeSound = AudioClip::Load("sounds/upgrade");
    return upgrade;
}

// The tree's name and level, and what an upgrade would do to its damage.
void AddTreeStats(GameObject& panel, UIUpgrade& upgrade) {
    GameObject& plaque =
        AddPanel(panel, "PanelCurrentTreeStats", "battle/plaque", Place::Centre({0, 104}, {244, 104})).gameObject();
    Label& name = AddLabel(plaque, "TreeName", "", Place::Fill({16, 14, 16, 54}), Theme::kBody.Sized(26));
    Label& damage =
        AddLabel(plaque, "TreeDamage", "", Place::Fill({16, 50, 16, 20}), Theme::kBody.Sized(22).In(Theme::kGold));
    name.style.wrap = damage.style.wrap = false;
    // Levels count from 0, and the level must be a valid row. With three rows, level 0 reads "1/3"
    // and shows the damage of row 0, then that of row 1 as the upgrade. The labels are captured by
    // reference, so the handler may run only while they stand.
    upgrade.onTreeSelected.Subscribe(&plaque, [&name, &damage](const ItemData& tree, int level) {
        const auto& rows = tree.towerLvlData;
        const auto bounds = [&](int row) { return Text(rows[row].minDamage, '-', rows[row].maxDamage); };
        // A passive tree shows its name without a level, and the pollution of its first row in
        // place of damage, so its table needs at least one row.
        name.text = tree.passive ? TreeName(tree) : Text(TreeName(tree), ' ', level + 1, '/', rows.size());
        damage.text = tree.passive ? Text(TextLocaliserUI::TranslateDynamically("pollutionRate_id"), rows[0].Pollution)
                                   : TextLocaliserUI::TranslateDynamically("zoomDamage_id") + bounds(level);
        // The last level has no next row to read, so the arrow is left out: with three rows, level
        // 2 stops here.
        if (level + 1 < std::ssize(rows)) damage.text += Text(" <color=#9dff5c>» ", bounds(level + 1), "</color>");
    });
}

// The wide backdrop goes in first, so that the buttons and the plaque, added after it, lie over it
// and get their own presses.
void AddTreePanel(const BattleScene& battle) {
    GameObject& panel = AddWorldPanel(battle, "CanvasWorldTower");
    // A press anywhere else on the field closes the panel.
    GameObject& beside = AddPanel(panel, "CloseTreePanel", kClear, Place::Sized({4000, 4000})).gameObject();
    beside.Add<Button>();
    auto& close = beside.Add<UIclose>();
    close.linkToTree = true;
    close.targetUI = {panel};
    // Has to be set before AddTreeStats, which is handed the object behind it.
    close.treeSelected = AddUpgradeButton(panel, battle);
    AddTrashButton(panel, "Trash", "icons/trash", battle);
    AddTreeStats(panel, *close.treeSelected);
}

void AddConfirmPanel(const BattleScene& battle) {
    GameObject& panel = AddWorldPanel(battle, "CanvasWorldTower CancelConfirm");
    AddTrashButton(panel, "Cancel", "icons/close", battle);
    Button& button =
        AddIconButton(panel, "Confirm", "icons/check", Place::Centre(kRightButton, kButtonSize), Tone::green);
    WithoutItsClick(button);  // the confirmation plays its own, or its refusal
    // An online battle finds this button by its UIconfirm component, not by its name.
    auto& confirm = button.gameObject().Add<UIconfirm>();
    confirm.UIclic = AudioClip::Load("sounds/click");
    confirm.cantBuildhere = AudioClip::Load("sounds/refuse");
}

}  // namespace

void AddTreePanels(const BattleScene& battle) {
    AddTreePanel(battle);
    AddConfirmPanel(battle);
}
