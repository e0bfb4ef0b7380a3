#pragma once

#include "battle/spells/spell_data.h"
#include "platform/audio.h"
#include "platform/tween.h"
#include "platform/ui.h"

class TextLocaliserUI;

// A spell card. Held, it tells what the spell does; pulled up out of the list it aims a zone at the pointer, and let
// go there it burns away and casts the spell. A card is used once.
class SpellCast : public Component, public PointerListener, public DragListener {
public:
    static constexpr float kScrollRise = 0.5f;  // world units the pointer may rise while the list scrolls

    const SpellCard* spell = nullptr;
    float deltaY = 1;           // world units the card rises before it is armed
    Ref<GameObject> imgtxt;     // its picture and text
    Template circleZonePrefab;  // a circle of radius 1, scaled to the spell's
    AudioClip cardBurn;
    int ownerId = 1;

    bool spellIsUsed = false;  // the card has been lifted at least once

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    // Casts the spell at the pointer.
    void UseSpell();

private:
    void Awake() override;
    void Start() override;
    void ShowInformation(bool shown);
    void FillInformation();
    void Pull(Vec2 pointer);
    void Aim(Vec2 pointer);
    void PutBack();
    void Burn();
    void SetOutline(float alpha, float width);

    Ref<ScrollView> scrollRect;
    Ref<Image> face;  // whose material the card animates
    Ref<GameObject> spellCastStats;
    Ref<Image> spellCastBGText;
    Ref<Label> spellDescription;
    Ref<Label> spellTitle;
    Ref<TextLocaliserUI> textLocaliserUI;

    Vec2 cardInitPos;
    Vec2 mousePosClic;
    float currentDeltaY = 0;
    float currentMouseDeltaY = 0;
    Ref<GameObject> circleZone;
    Tween glow;
    bool buttonPressed = false;
    bool cast = false;
};
