/*
 * Reads one text from a JSON resource, parsing the file at each call.
 */
#include "platform/settings.h"

#include "platform/json_asset.h"

std::string Settings::Text(const std::string& file, const std::string& name) {
    return JsonAsset::Load(file + ".json").At(name).String();
}
