#pragma once

#include <algorithm>
#include <vector>

#include "platform/ref.h"

// The listeners of a service, each registered until its owner is gone.
template <class Listener>
class Listeners {
public:
    // Adding one twice changes nothing.
    void Add(const Object& owner, Listener& listener) {
        if (std::ranges::none_of(entries_, [&](const Entry& entry) { return entry.listener == &listener; }))
            entries_.push_back({&owner, &listener});
    }
    void Remove(const Listener& listener) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.listener == &listener; });
    }
    // Each listener in the order it came, as it stands when the call is made; one whose owner is gone is forgotten.
    template <class Call>
    void Tell(Call call) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
        const std::vector<Entry> listeners = entries_;
        for (const Entry& entry : listeners) {
            if (entry.owner) call(*entry.listener);
        }
    }

private:
    struct Entry {
        Ref<const Object> owner;
        Listener* listener;
    };
    std::vector<Entry> entries_;
};
