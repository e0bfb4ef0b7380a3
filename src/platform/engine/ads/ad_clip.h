#pragma once

#include <functional>

#include "platform/ads.h"
#include "platform/ui.h"

// One advertisement on the screen: a few seconds of the forest's own little film over the whole window, a countdown,
// and a button that skips it. It ends once, by itself or skipped, and then takes itself away.
class AdClip : public Component {
public:
    // Over every scene until it ends; `onEnd` hears how.
    static void Open(std::function<void(Ads::ShowResult)> onEnd);

private:
    void Update() override;
    void End(Ads::ShowResult result);
    void Build();
    void ShowLeft();

    std::function<void(Ads::ShowResult)> onEnd_;
    double left_ = Ads::kClipSeconds;
    Ref<Label> countdown_;
    Ref<Image> ring_;
    bool ended_ = false;
};
