#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/search.h"

// The live objects that bear each name, or each tag.
class TextIndex {
public:
    // The empty text is not indexed.
    void Move(GameObject& object, const std::string& from, const std::string& to);
    Ref<GameObject> FirstActive(std::string_view text) const;
    std::vector<Ref<GameObject>> AllActive(std::string_view text) const;

private:
    // Found by the whole text only. A crowd's names are mostly borne once each, so there are as many texts as objects.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, SerialList<GameObject>, Hash, std::equal_to<>> objects_;
};

// The live components of each type that somebody has searched for, subclasses included.
class TypeIndex {
public:
    void Add(Component& component);
    void Remove(const Component& component);
    const detail::ComponentsBySerial& OfType(std::type_index type, bool (*matches)(const Component&));

private:
    struct Shelf {
        bool (*matches)(const Component&);
        detail::ComponentsBySerial components;
    };

    const std::vector<Shelf*>& ShelvesFor(const Component& component);

    detail::ComponentsBySerial all_;
    std::unordered_map<std::type_index, Shelf> shelves_;
    std::unordered_map<std::type_index, std::vector<Shelf*>> shelvesByExactType_;
};

struct SearchIndex {
    TextIndex byName;
    TextIndex byTag;
    TypeIndex byType;
};
