#pragma once

#include "platform/ui/label.h"

// Shows the text on the label, and empties the label two seconds later unless another text has taken its place.
inline Routine ShowBriefly(Ref<Label> label, std::string text) {
    label->text = text;
    co_await Seconds(2);
    if (label && label->text == text) label->text.clear();
}
