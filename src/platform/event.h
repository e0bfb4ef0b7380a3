#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ref.h"

// A list of handlers, called in the order they subscribed. A subscription ends with its owner.
template <class... Args>
class Event {
public:
    void Subscribe(const Object* owner, std::function<void(Args...)> handler) {
        std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->owner; });
        subscriptions_.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
    }

    template <class Owner, class... Params>
    void Subscribe(Owner* owner, void (Owner::*method)(Params...)) {
        Subscribe(owner, std::function<void(Args...)>([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    void Unsubscribe(const Object* owner) {
        for (auto& subscription : subscriptions_) {
            if (subscription->owner == owner) subscription->owner = nullptr;
        }
    }

    void UnsubscribeAll() {
        for (auto& subscription : subscriptions_) subscription->owner = nullptr;
    }

    bool HasSubscribers() const {
        return std::ranges::any_of(subscriptions_,
                                   [](const auto& subscription) { return subscription->owner != nullptr; });
    }

    // Handlers may subscribe and unsubscribe meanwhile: a new one waits for the next time, a removed one is skipped.
    void Raise(Args... args) const {
        for (const auto& subscription : Subscriptions(subscriptions_)) {
            if (subscription->owner) subscription->handler(args...);
        }
    }

private:
    struct Subscription {
        Ref<const Object> owner;
        std::function<void(Args...)> handler;
    };
    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    Subscriptions subscriptions_;
};
