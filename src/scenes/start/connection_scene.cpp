/*
 * Lays out the connection screen and puts a Connexion on it, then fills that component's fields
 * with the bulbs, texts and panels it is to drive. Nothing here decides whether the player gets
 * through; the builders arrange widgets and start one fade. The status board shows from the start,
 * while the trouble note and the update panel are built hidden. Later panels are added after
 * earlier ones, so they are drawn over them.
 */
#include "scenes/start/connection_scene.h"

#include "frontend/text/text_localiser_ui.h"
#include "platform/tween.h"
#include "profile/account/connexion.h"
#include "scenes/start/glade.h"
#include "scenes/start/title_music.h"
#include "scenes/widgets/dialog.h"
#include "scenes/widgets/links.h"
#include "scenes/widgets/loading_panel.h"

namespace {

constexpr Color kUnlit = Color::Hex(0x55605a);

// The name serves twice, for the object and for the caption's text: "signIn" makes the object
// "signInLight" and looks up "signInLight_id". The bulb is what is returned, because its colour
// tells lit from unlit.
Image& AddLight(GameObject& row, const std::string& name) {
    GameObject& light = AddBox(row, name + "Light", Place::Sized({190, 130}));
    AddIcon(light, "Socket", "ui/lamp", Place::Top({0, -38}, {76, 76}));
    Image& bulb = AddIcon(light, "Bulb", "fx/disc", Place::Top({0, -37}, {44, 44}));
    bulb.color = kUnlit;
    AddIcon(bulb.gameObject(), "Gleam", "fx/glow", Place::Centre({-7, 8}, {30, 30}));
    AddLabel(light, "Caption", Localised(name + "Light_id"), Place::AlongBottom(46), Theme::kBody.Sized(26));
    return bulb;
}

void AddStatusBoard(GameObject& screen, Connexion& gate) {
    GameObject& board = AddPanel(screen, "Status", "ui/panel_wood", Place::Centre({0, -200}, {680, 270})).gameObject();
    // A gate that opens at once lasts one frame, in which the board must not flash up.
    auto& fade = board.Add<CanvasGroup>();
    // Starts faint and takes 0.4 seconds to reach full strength, so a board that lasts a single
    // frame is barely seen.
    fade.alpha = 0.1f;
    Tween::Float(fade, fade.alpha, 1, 0.4f, [&fade](float alpha) { fade.alpha = alpha; });
    GameObject& lights = AddRow(board, "Lights", Place::Top({0, -106}, {600, 130}), 10);
    gate.signInSuccess = AddLight(lights, "signIn");
    gate.authentificateSuccess = AddLight(lights, "account");
    gate.datasSuccess = AddLight(lights, "profile");
    gate.connexionStatus = AddLabel(board, "ConnexionStatus", Localised("connecting_id"),
                                    Place::Bottom({0, 66}, {580, 44}), Theme::kBody.In(Theme::kGold));
}

// Returns the text, not the note around it. The note starts hidden, so filling in the text is not
// enough to make it visible.
Label& AddTroubleNote(GameObject& screen) {
    GameObject& note = AddPanel(screen, "Trouble", "ui/row", Place::Centre({0, -460}, {680, 220})).gameObject();
    AddIcon(note, "Icon", "icons/warning", Place::Left({70, 0}, {88, 88}));
    AddLabel(note, "Retrying", Localised("retrying_id"), Place::Bottom({50, 44}, {500, 36}),
             Theme::kInk.Sized(24).Left());
    note.SetActive(false);
    return AddLabel(note, "TroubleStatus", "", Place::Fill({140, 20, 28, 68}), Theme::kInk.Left());
}

void AddUpdatePanel(GameObject& screen, Connexion& gate) {
    const Dialog dialog = AddDialog(screen, "UpdatePanel", Localised("updateTitle_id"), {720, 720});
    GameObject& column = AddColumn(dialog.body, "Column", Place::Fill(), 20);
    AddIcon(column, "Icon", "icons/upgrade", Place::Sized({130, 130}));
    gate.updateStatus = AddLabel(column, "UpdateStatus", "", Place::Sized({540, 56}), Theme::kInk.Sized(42));
    // Rich text is off, so whatever is put in this label is shown as it is written, markup
    // characters included.
    gate.updateStatus->style.richText = false;
    AddLabel(column, "UpdateText", Localised("updateText_id"), Place::Sized({580, 190}), Theme::kInk.Sized(32));
    AddLinkButton(column, "store", Place::Sized({380, 100}));
    dialog.root.SetActive(false);
    // The root is handed over, not the body, so that switching it on or off takes the whole dialog
    // with it.
    gate.updatePanel = dialog.root;
}

}  // namespace

void BuildConnectionScene() {
    MakeCamera();
    MakeTitleMusic();
    GameObject& screen = MakeScreen("ConnectionScreen");
    AddGlade(screen);
    AddLogo(screen).Play(0, "Idle", true);

    // The gate comes before the widgets because the builders below write into its fields.
    auto& gate = screen.Add<Connexion>();
    gate.lvl1_halfd = "Story";
    gate.forceVersion = false;
    AddStatusBoard(screen, gate);
    gate.troubleStatus = AddTroubleNote(screen);
    AddUpdatePanel(screen, gate);
    gate.panelWaitAndLoad = AddLoadingPanel(screen).gameObject();
}
