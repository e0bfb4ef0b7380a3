#pragma once

#include <string>

#include "platform/graphics.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/widgets/place.h"
#include "scenes/widgets/theme.h"

// What a label says: a text as it stands or, through `Localised`, a key of the localisation table.
struct Words {
    Words(std::string literal) : text(std::move(literal)) {}
    Words(const char* literal) : text(literal) {}

    std::string text;
    bool isKey = false;
};
Words Localised(std::string key);

// The scene's camera, and the pointer settings beside it.
Camera& MakeCamera();
// A canvas over the whole view; a higher order lies on top.
GameObject& MakeScreen(std::string name, int order = 0);

// An empty rectangle.
GameObject& AddBox(GameObject& parent, std::string name, const Place& place);
// A picture that keeps its proportions and lets the pointer through.
Image& AddIcon(GameObject& parent, std::string name, const std::string& sprite, const Place& place);
// A picture that fills its place and stops the pointer; without a sprite, a plain colour.
Image& AddPanel(GameObject& parent, std::string name, const std::string& sprite, const Place& place);
Image& AddPanel(GameObject& parent, std::string name, Color color, const Place& place);

Label& AddLabel(GameObject& parent, std::string name, const Words& words, const Place& place,
                Theme::Lettering lettering = Theme::kBody);
// The same on an object that has its rectangle, such as the root of a template.
Label& MakeLabel(GameObject& object, const Words& words, Theme::Lettering lettering);

// Boxes that line their children up, centred.
GameObject& AddRow(GameObject& parent, std::string name, const Place& place, float spacing);
GameObject& AddColumn(GameObject& parent, std::string name, const Place& place, float spacing);
