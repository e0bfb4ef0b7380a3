/*
 * Opens and closes a dialog to match what the platform reports on each update. The component sits
 * on the screen, not on the dialog, so it keeps running while the dialog is hidden. Submitting
 * only sends the name; the dialog closes once the platform stops wanting one.
 */
#include "scenes/platform_screens/name_prompt.h"

#include "platform/game_services.h"
#include "platform/log.h"
#include "scenes/widgets/dialog.h"

namespace {

class NamePrompt : public Component {
public:
    Ref<GameObject> dialog;
    Ref<TextField> field;
    Ref<Button> confirm;

    void Submit() { GamePlatform::GiveName(field->Value()); }

private:
    void Update() override {
        // Tested before SetActive, so the line is logged once per opening and not on each update.
        if (GamePlatform::NameWanted() && !dialog->ActiveSelf()) Log::Info("Asking for a display name");
        dialog->SetActive(GamePlatform::NameWanted());
        if (!dialog->ActiveSelf()) return;
        field->Focus();
        // An empty name or one of spaces alone keeps the button off; " A" switches it on.
        confirm->interactable = field->Value().find_first_not_of(' ') != std::string::npos;
    }
};

}  // namespace

void AddNamePrompt(GameObject& screen) {
    const Dialog dialog = AddDialog(screen, "NamePrompt", Localised("welcome_id"), {680, 640});
    GameObject& column = AddColumn(dialog.body, "Column", Place::Fill(), 18);
    AddIcon(column, "Avatar", "icons/profile", Place::Sized({120, 120}));
    AddLabel(column, "Question", Localised("askName_id"), Place::Sized({560, 84}), Theme::kInk.Sized(32));

    auto& prompt = screen.Add<NamePrompt>();
    prompt.dialog = dialog.root;
    prompt.field = AddTextField(column, "NameField", Localised("yourName_id"), Place::Sized({540, 96}));
    prompt.field->maxCharacters = GamePlatform::kLongestName;
    prompt.field->onSubmit.Subscribe(&prompt, &NamePrompt::Submit);
    prompt.confirm = AddButton(column, "ConfirmName", Localised("begin_id"), Place::Sized({360, 108}));
    prompt.confirm->onClick.Subscribe(&prompt, &NamePrompt::Submit);
    dialog.root.SetActive(false);
}
