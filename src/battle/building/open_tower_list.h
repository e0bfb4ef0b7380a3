#pragma once

#include "platform/audio.h"
#include "platform/ui.h"

// The button that turns the card bar to its next panel.
class OpenTowerList : public Component {
public:
    enum class PanelListType { defendingTree, warden, spell };

    struct OpenTLManager {
        PanelListType panelType;
        bool allowOpen;
        Ref<RectTransform> contentList;
        Sprite buttonSprite;  // while this panel is shown
        Color buttonColor;    // of that picture's outline
    };

    std::vector<OpenTLManager> listManager;  // in their order
    Ref<Image> picture;
    Ref<ScrollView> scrollView;
    AudioClip UIclic;  // at every press

    int refContentpanel = 0;  // the panel shown
    bool listOpened = false;  // the player has turned to another panel at least once

    void OpenTowerPanel();

private:
    void Start() override;
    void Show(int panel);

    Ref<AudioSource> audioSource;
};
