#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// A missing or malformed asset. The message is one line and names the file.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& file, const std::string& problem)
        : std::runtime_error("asset " + file + ": " + problem) {}
};

// The game's assets, by their path under assets/. Sprites, fonts, clips and rigs have a `Load` of their own.
namespace Resources {

// Both throw `AssetError` when there is no such file.
std::filesystem::path PathOf(const std::string& file);
std::string LoadText(const std::string& file);

}  // namespace Resources
