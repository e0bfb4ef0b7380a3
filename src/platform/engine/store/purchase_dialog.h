#pragma once

#include <functional>

#include "platform/scene.h"
#include "platform/store.h"

// The confirmation of one purchase, over every scene: what is bought, that no money is taken, and the buttons that buy
// and cancel. It answers once, and then takes itself away.
class PurchaseDialog : public Component {
public:
    // `onAnswer` hears whether the player confirmed.
    static void Open(const Store::Product& product, const Store::Wording& wording, std::function<void(bool)> onAnswer);

private:
    void Build(const Store::Product& product, const Store::Wording& wording);
    void Answer(bool confirmed);

    std::function<void(bool)> onAnswer_;
    bool answered_ = false;
};
