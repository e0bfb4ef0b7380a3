#pragma once

#include <cstddef>
#include <memory>

#include "platform/ref.h"

namespace detail {
std::size_t NewStateSlot();
void* StateIn(std::size_t slot, std::shared_ptr<void> (*make)());
}  // namespace detail

// The current engine's own `T`, made at the first call. It stands in for a global, so that several games can run in
// one process.
template <class T>
T& PerEngine() {
    static const std::size_t slot = detail::NewStateSlot();
    return *static_cast<T*>(detail::StateIn(slot, [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
}

// The static field through which the one instance of a class is reached. A destroyed instance counts as none.
//     static constexpr Singleton<AudioManager> audioManager{};
template <class T>
class Singleton {
public:
    // Takes the place if it is free, and tells whether `instance` holds it now.
    bool Claim(T* instance) const {
        if (!Held()) Held() = instance;
        return Held() == instance;
    }
    // For a component that lives for the whole run: the first is kept across scenes, a later one destroys its object.
    bool KeepFirst(T* instance) const {
        const bool first = Claim(instance);
        first ? instance->gameObject().KeepAcrossScenes() : Destroy(instance->gameObject());
        return first;
    }
    void Set(T* instance) const { Held() = instance; }

    T* Get() const { return Held(); }
    operator T*() const { return Get(); }
    T* operator->() const { return &*Held(); }

private:
    struct Place {
        Ref<T> instance;
    };
    static Ref<T>& Held() { return PerEngine<Place>().instance; }
};
