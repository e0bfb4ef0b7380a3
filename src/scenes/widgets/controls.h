#pragma once

#include <vector>

#include "scenes/widgets/basics.h"

// Green is a screen's next action, red leaves or destroys, gold spends, blue and wood are for the rest.
enum class Tone { green, blue, red, gold, wood };

// All of these click when pressed.
Button& AddButton(GameObject& parent, std::string name, const Words& words, const Place& place,
                  Tone tone = Tone::green);
Button& AddIconButton(GameObject& parent, std::string name, const std::string& icon, const Place& place,
                      Tone tone = Tone::wood);
// A button of that tone with nothing on it yet.
Button& AddBlankButton(GameObject& parent, std::string name, const Place& place, Tone tone);
// Turns an object that already shows a picture into a button.
Button& MakeButton(GameObject& object);
// For a button whose own component plays the click, so that a press is heard once.
void WithoutItsClick(Button& button);

Slider& AddSlider(GameObject& parent, std::string name, const Place& place);
// A track and its fill, which it gives; nothing to press.
Image& AddBar(GameObject& parent, const Place& place, Color color);
Slider& AddProgressBar(GameObject& parent, std::string name, const Place& place, Color color = Theme::kLeaf);
Dropdown& AddDropdown(GameObject& parent, std::string name, std::vector<std::string> options, const Place& place);
TextField& AddTextField(GameObject& parent, std::string name, const Words& placeholder, const Place& place);
// Gives the list's content, a column that grows with the rows put in it.
GameObject& AddScrollList(GameObject& parent, std::string name, const Place& place, float spacing);
