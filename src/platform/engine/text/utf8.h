#pragma once

#include <string>
#include <string_view>

// Takes the first character off `text`, which must not be empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);
