#pragma once

#include <string>

// What whoever ships the game sets: flat files of names and texts among the assets.
namespace Settings {

// `Text("links", "discord")` is that entry of links.json. Throws `AssetError` when it is missing or no text.
std::string Text(const std::string& file, const std::string& name);

}  // namespace Settings
