#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "platform/object_heap.h"

// Anything that a `Ref` can point to.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    // False once destroyed, though the memory stays until the frame ends.
    bool Alive() const { return living_; }

    static void* operator new(std::size_t bytes) { return ObjectHeap::Allocate(bytes); }
    static void operator delete(void* object, std::size_t bytes) { ObjectHeap::Free(object, bytes); }

protected:
    void Expire() { living_ = *alive_ = false; }

private:
    template <class>
    friend class Ref;

    // Handles, which may outlive the object's memory, share this one; the object's own copy is at hand whenever the
    // object is. It comes last, so that a derived class's first small fields fill the room behind it.
    std::shared_ptr<bool> alive_ = std::allocate_shared<bool>(ObjectHeap::Allocator<bool>(), true);
    bool living_ = true;
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

// A weak handle: it reads null once its target is destroyed. Following a null one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? static_cast<const Object*>(target)->alive_ : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowNullRef(typeid(T*));
        return target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};
