/*
 * Builds a closed dialog with an icon and one message, taking both texts from `name`: "Shop" gives
 * the title key ShopShortcut_id and the message key ShopComing_id.
 */
#include "scenes/lobby/coming_dialogs.h"

#include "scenes/widgets/dialog.h"

GameObject& AddComingDialog(GameObject& screen, const std::string& name, const std::string& icon) {
    const Dialog dialog = AddDialog(screen, name, Localised(name + "Shortcut_id"), {620, 520});
    dialog.AddCloseButton();
    GameObject& column = AddColumn(dialog.body, "Column", Place::Fill(), 18);
    AddIcon(column, "Icon", icon, Place::Sized({150, 150}));
    AddLabel(column, "Coming", Localised(name + "Coming_id"), Place::Sized({520, 130}), Theme::kInk);
    dialog.root.SetActive(false);
    return dialog.root;
}
