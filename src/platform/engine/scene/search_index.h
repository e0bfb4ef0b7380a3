#pragma once

#include <map>
#include <string>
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
    std::map<std::string, std::map<std::uint64_t, GameObject*>, std::less<>> objects_;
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
