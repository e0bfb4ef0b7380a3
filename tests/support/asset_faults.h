#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// One change to a shipped data file: the JSON pointer of a place, and what is put there.
using AssetChange = std::pair<std::string, nlohmann::json>;

// The message with which `read` refuses the shipped asset (a path under assets/) once it has those changes, on an
// engine of its own; empty when it takes it.
std::string ErrorOfChanged(const std::string& asset, const std::vector<AssetChange>& changes,
                           const std::function<void()>& read);
