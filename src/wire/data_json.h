#pragma once

#include "wire/data_node.h"

// Throws `std::invalid_argument` for what is not JSON or has no place in the tree: a list, an empty key, great depth.
DataNode ParseJson(std::string_view json);
// The empty node is null, and so is a server time that is yet to be set.
std::string ToJson(const DataNode& node);
