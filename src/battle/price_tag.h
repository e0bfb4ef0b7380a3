#pragma once

#include "battle/sparthen.h"
#include "platform/scene.h"

// Turns the price on its label red while the wallet cannot pay it.
class PriceTag : public Component {
    void Start() override {
        label_ = Get<Label>();
        wallet_ = FindByType<Sparthen>();
        affordable_ = label_->color;
    }
    void LateUpdate() override {
        const bool dear = ParseInteger(label_->text).value_or(0) > wallet_->currentSparthen;
        label_->color = dear ? Color::Hex(0xff6b5e) : affordable_;
    }

    Ref<Label> label_;
    Ref<Sparthen> wallet_;
    Color affordable_;
};
