#pragma once

#include <string>
#include <string_view>

#include "platform/ui/label.h"

// Shows its key's text on its object's label, in the device's language or else in English.
class TextLocaliserUI : public Component {
public:
    explicit TextLocaliserUI(std::string textKey = {}) : key(std::move(textKey)) {}

    std::string key;
    Font koreanFont = Font::Load(Font::kKorean);

    // The text of any key, for the caller to show; empty when there is none even in English.
    static std::string TranslateDynamically(std::string_view key_i);

private:
    void Start() override;
};
