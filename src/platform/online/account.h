#pragma once

#include "platform/auth.h"
#include "platform/game_services.h"
#include "wire/messages.h"

// This device's account with its backend: the secret that proves it, and who it has turned out to be.
class Account {
public:
    // Throws when the secret's file is damaged: a new secret would be a new, empty profile.
    Account();

    Task<> Authenticate();
    bool GiveName(const std::string& name);
    Task<Auth::User> SignIn(wire::Ask ask, wire::Ask proof);
    wire::Prove Proof() const { return {secret_}; }

    GamePlatform::Configuration configuration;
    wire::Proven proven;
    std::optional<Auth::User> user;
    bool nameWanted = false;

private:
    void Prove();

    std::string secret_;
    std::string name_;
    std::optional<Task<>> authentication_;
};
