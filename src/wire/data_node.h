#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The keys from the root down. A key is any text that is not empty: no character in it means anything.
using DataPath = std::vector<std::string>;

// A value of the database's tree: nothing, a leaf, or named children.
class DataNode {
public:
    // Written, it becomes the server's time in milliseconds since the epoch.
    struct ServerTime {
        bool operator==(const ServerTime&) const = default;
    };
    using Entries = std::vector<std::pair<std::string, DataNode>>;  // sorted by key, none of them empty
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, ServerTime, Entries>;

    DataNode() = default;
    DataNode(Value held) : value(std::move(held)) {}

    bool operator==(const DataNode&) const = default;
    bool Exists() const;
    // The empty node when there is no such child.
    const DataNode& operator[](std::string_view key) const;
    const DataNode& At(std::span<const std::string> path) const;
    const Entries& Children() const;
    // Makes the nodes on the way, and removes those that it leaves empty.
    void Set(std::span<const std::string> path, DataNode node);

    std::optional<bool> AsBool() const;
    // A number's or a text's text.
    std::optional<std::string> AsText() const;
    // These parse that text, so "7" is 7; 7.5 is no integer, and neither is one that does not fit.
    std::optional<std::int32_t> AsInt() const;
    std::optional<std::int64_t> AsLong() const;
    std::optional<float> AsFloat() const;

    Value value;
};
