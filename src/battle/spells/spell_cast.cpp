/*
 * Turns one press on a card into a scroll of the list, a look at the spell, or a cast. The press
 * records where card and pointer were, and each drag event compares the pointer's rise with
 * kScrollRise and then the card's own rise with deltaY to choose between scrolling, pulling and
 * aiming. The release reads the last card rise and either burns the card and casts, or puts it
 * back. The information panel is found by tag and filled anew at each press.
 */
#include "battle/spells/spell_cast.h"

#include "battle/player_info.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/text/text_localiser_ui.h"
#include "platform/input.h"
#include "platform/log.h"

namespace {

constexpr float kPulledOutline = 0.5f, kPulledWidth = 0.1f;
constexpr float kArmedOutline = 1, kArmedWidth = 0.137f;
constexpr float kGlowSeconds = 1;
constexpr float kBurnSeconds = 1;
constexpr float kCellSide = 0.3f;  // world units, as the build grid shows them

std::string WithNumber(std::string pattern, std::string number) {
    // Only the first placeholder is replaced, and a text without one comes back unchanged: "Lasts
    // {0} s" with "5" gives "Lasts 5 s".
    if (const auto at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, number);
    return pattern;
}

}  // namespace

void SpellCast::Awake() {
    scrollRect = gameObject().GetInParent<ScrollView>();
    face = Get<Image>();
}

void SpellCast::Start() {
    SetOutline(0, 0);
    spellCastStats = FindByTag("panelSpellCastStats");
    spellCastBGText = FindByTag("spellCastBGText")->Get<Image>();
    spellDescription = FindByTag("spellDescription")->Get<Label>();
    spellTitle = FindByTag("spellTitle")->Get<Label>();
    textLocaliserUI = spellDescription->Get<TextLocaliserUI>();
}

void SpellCast::OnPointerDown(const PointerEvent&) {
    // A spent card stays in the scene while it burns, and must not start a second cast.
    if (cast) return;
    Log::Info("SpellCast is clicked");
    cardInitPos = gameObject().Position();
    mousePosClic = Input::PointerInWorld();
    buttonPressed = true;
    // OnPointerUp reads currentDeltaY even if no drag came between, so a rise left from an earlier
    // press would count as armed.
    currentDeltaY = currentMouseDeltaY = 0;
    // A cancelled cast put the panel away, and each press brings it back.
    spellCastStats->SetActive(true);
    FillInformation();
    // Aim switches off the graphics one by one, which activating the panel alone does not undo.
    ShowInformation(true);
}

void SpellCast::FillInformation() {
    textLocaliserUI->key = spell->spellDescription;
    spellDescription->text = TextLocaliserUI::TranslateDynamically(spell->spellDescription);
    spellTitle->text = TextLocaliserUI::TranslateDynamically(spell->spellName);
    spellCastStats->FindBelow("Image")->Get<Image>()->sprite = spell->spellSprite;
    spellCastStats->FindBelow("Duration")->Get<Label>()->text =
        WithNumber(TextLocaliserUI::TranslateDynamically("spellLasts_id"), Text(spell->spellDuration));
    // The reach is the circle's width in grid cells: a radius of 1.5 is 3 units wide and reads as
    // 10.
    spellCastStats->FindBelow("Reach")->Get<Label>()->text = WithNumber(
        TextLocaliserUI::TranslateDynamically("spellReach_id"), Text(std::round(2 * spell->radius / kCellSide)));
}

void SpellCast::ShowInformation(bool shown) {
    for (Graphic* part : spellCastStats->GetAllInChildren<Graphic>(Among::all)) part->SetEnabled(shown);
}

void SpellCast::OnBeginDrag(const PointerEvent& event) {
    if (scrollRect && currentMouseDeltaY < kScrollRise) scrollRect->OnBeginDrag(event);
}

void SpellCast::OnEndDrag(const PointerEvent& event) {
    if (scrollRect) scrollRect->OnEndDrag(event);
}

void SpellCast::OnDrag(const PointerEvent& event) {
    if (!buttonPressed) return;
    const Vec2 pointer = Input::PointerInWorld();
    currentMouseDeltaY = pointer.y - mousePosClic.y;
    // The list has the drag until the pointer has risen by more than kScrollRise: pressed at y =
    // -4, it still scrolls at -3.6 and lifts the card at -3.4.
    if (currentMouseDeltaY <= kScrollRise) {
        if (scrollRect) scrollRect->OnDrag(event);
        Log::Debug("force drag for scroll rect");
        return;
    }
    spellIsUsed = true;
    // This is the rise that earlier events gave the card, since Pull moves it only afterwards.
    // With deltaY 1 and a card at -4, a jump of the pointer to -2.9 first pulls the card there,
    // and the next event sees 1.1 and aims.
    currentDeltaY = gameObject().Position().y - cardInitPos.y;
    currentDeltaY <= deltaY ? Pull(pointer) : Aim(pointer);
}

void SpellCast::Pull(Vec2 pointer) {
    gameObject().SetPosition({gameObject().Position().x, pointer.y});
    SetOutline(kPulledOutline, kPulledWidth);
}

void SpellCast::Aim(Vec2 pointer) {
    ShowInformation(false);
    SetOutline(kArmedOutline, kArmedWidth);
    // Drag events keep coming while aiming, so the circle and its endless glow are made once and
    // later events only move the circle.
    if (circleZone) {
        circleZone->SetPosition(pointer);
        return;
    }
    circleZone = Instantiate(circleZonePrefab, pointer);
    circleZone->SetLocalScale(circleZone->LocalScale() * spell->radius);
    glow = Tween::MaterialFloat(face, "_InnerOutlineGlow", 1, kGlowSeconds)
               .WithLoops(Tween::kForever, Looping::backAndForth);
}

void SpellCast::OnPointerUp(const PointerEvent&) {
    if (!buttonPressed) return;
    Log::Info("dropping");
    buttonPressed = false;
    Destroy(circleZone);
    // The glow loops forever, so it has to stop before PutBack resets the same material value.
    glow.Kill();
    const bool armed = currentDeltaY >= deltaY && !PlayerInfo::playerInfo->battleEnded;
    armed ? Burn() : PutBack();
}

// Nothing is spent: the card goes back to its place.
void SpellCast::PutBack() {
    // Only the height is restored, as Pull changes nothing else and the list may have scrolled the
    // card sideways.
    gameObject().SetPosition({gameObject().Position().x, cardInitPos.y});
    SetOutline(0, 0);
    face->material.innerOutlineGlow = 0;
    spellCastStats->SetActive(false);
}

void SpellCast::Burn() {
    cast = true;
    face->raycastTarget = false;
    const Tween burning = Tween::MaterialFloat(face, "_FadeAmount", 1, kBurnSeconds);
    burning.OnComplete(this, [this] { Destroy(gameObject()); });
    imgtxt->SetActive(false);
    AudioManager::audioManager->PlayThisAudioClip(cardBurn, 1);
    // The spell starts with the burn, not after it; the card itself is destroyed when the fade
    // completes.
    UseSpell();
}

void SpellCast::UseSpell() {
    const Vec2 spellPos = Input::PointerInWorld();
    SpellData& data = *Instantiate(spell->SpellToUse, spellPos).Get<SpellData>();
    // CastSpell copies these in its Start, so they must be set right after the spell is made. The
    // duration is not passed on: the spell uses the one in its own SpellData.
    data.radius = spell->radius;
    data.ownerId = ownerId;
}

void SpellCast::SetOutline(float alpha, float width) {
    face->material.outlineAlpha = alpha;
    face->material.outlineWidth = width;
}
