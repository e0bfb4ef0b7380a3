#pragma once

#include <filesystem>
#include <string>

// What is known of a clip without reading its samples.
struct ClipFile {
    std::string asset;  // its path under assets/
    std::filesystem::path path;
    float seconds = 0;
    bool streamed = false;
};
