/*
 * Builds the purchase confirmation in code and reports the player's choice. Open creates the
 * dialog as an overlay, stores the callback and then builds the sheet with its texts and two
 * buttons. Both buttons lead to Answer, which takes the dialog away and passes the choice on.
 */
#include "platform/engine/store/purchase_dialog.h"

#include "platform/engine/ui/overlay.h"

namespace {

using overlay::AddBox;

constexpr int kOverEverything = 890;  // under an advertisement, over the game
constexpr Color kShade = Color::Hex(0x0a140c).WithAlpha(0.75f);
constexpr Color kWood = Color::Hex(0x5b3b24);
constexpr Vec2 kSheetSize{600, 470};
constexpr Vec2 kButtonSize{230, 96};

Label& AddText(GameObject& parent, const char* name, const std::string& text, Vec2 position, Vec2 size, float fontSize,
               Color color) {
    auto& label = AddBox(parent, name, {0.5f, 0.5f}, position, size).Add<Label>();
    label.text = text;
    label.style.fontSize = fontSize;
    label.color = color;
    return label;
}

// `x` is the offset from the middle of the sheet. At -135 and 135 the two buttons lie 270 apart,
// and with a width of 230 that leaves a gap of 40.
Button& AddChoice(GameObject& parent, const char* name, const char* sprite, const std::string& text, float x) {
    GameObject& box = AddBox(parent, name, {0.5f, 0}, {x, 90}, kButtonSize);
    box.Add<Image>(Sprite::Load(sprite));
    // The words get less room than the button, 206 by 80 instead of 230 by 96, which keeps them
    // off its edges.
    overlay::Outlined(AddText(box, "Words", text, {0, 4}, kButtonSize - Vec2{24, 16}, 34, kWood));
    return box.Add<Button>();
}

}  // namespace

void PurchaseDialog::Open(const Store::Product& product, const Store::Wording& wording,
                          std::function<void(bool)> onAnswer) {
    auto& dialog = overlay::Open<PurchaseDialog>("PurchaseConfirmation", kOverEverything);
    dialog.onAnswer_ = std::move(onAnswer);
    dialog.Build(product, wording);
}

void PurchaseDialog::Build(const Store::Product& product, const Store::Wording& wording) {
    GameObject& root = gameObject();
    overlay::AddFill(root, "PurchaseShade").Add<Image>().color = kShade;  // also keeps the pointer from the game

    GameObject& sheet = AddBox(root, "PurchaseSheet", {0.5f, 0.5f}, {}, kSheetSize);
    sheet.Add<Image>(Sprite::Load("ui/panel_parchment"));
    AddText(sheet, "PurchaseQuestion", wording.question, {0, 165}, {520, 60}, 34, kWood);
    overlay::Outlined(AddText(sheet, "PurchaseProduct", product.title, {0, 80}, {540, 110}, 38, kWood));
    AddText(sheet, "PurchaseNoMoney", wording.noMoney, {0, -28}, {520, 90}, 28, kWood);
    AddChoice(sheet, "CancelPurchase", "ui/button_red", wording.cancel, -135).onClick.Subscribe(this, [this] {
        Answer(false);
    });
    AddChoice(sheet, "ConfirmPurchase", "ui/button_green", wording.confirm, 135).onClick.Subscribe(this, [this] {
        Answer(true);
    });
}

void PurchaseDialog::Answer(bool confirmed) {
    // A further click, on either button, is ignored, so the callback runs at most once.
    if (answered_) return;
    answered_ = true;
    // Destroyed first, so the callback finds the dialog already on its way out. onAnswer_ can
    // still be called, because the world only sets a destroyed object aside until FreeDestroyed.
    Destroy(gameObject());
    if (onAnswer_) onAnswer_(confirmed);
}
