#pragma once

#include "platform/audio.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The full-screen panel that presents a card unlocked by its first growth: the screen darkens, the title slides in,
// the card grows while it turns three times, then its highlight opens with a burst. A click closes it.
class NewCard : public Component {
public:
    static constexpr float kTitleRise = 372.5f;

    bool showAtStart = false;
    bool closeBehaviour = false;  // a click closes through the panel's `UIclose`, else through its `MenuNav`
    Ref<Image> cardTitle, card, hightlight;
    Ref<Label> cardNametmp;
    Ref<ParticleSystem> particleSystemm;
    AudioClip showClip, giveClip;
    float presentingDuration = 3;
    bool presentationEnded = false;

    Ref<Image> cardMat;  // the overlay, with its own material
    Ref<Button> cardButton;
    Ref<AudioSource> audioSource;

    void ShowNewCard(const Sprite& cardSprite_i, const std::string& cardName_i);
    // Hides it, and closes it as `closeBehaviour` says.
    void ClickToClose();
    void PresentNewUnit();
    void PresentCard();
    void OnPresentDoHighlight();
    void PresentNewCard();

private:
    void Start() override;
    void Hide();
    void PlayOnce(const AudioClip& clip);
};
