#pragma once

#include "platform/task.h"

// Opens the player's session with the backend. After a lost link the session is taken up again without the game.
namespace Auth {

struct Credential {
    std::string serverCode;  // from `GamePlatform::ServerCode`; good for one sign-in
};

struct User {
    std::string userId;  // 28 characters
    std::string displayName;
};

Task<User> SignInWithCredential(const Credential& credential);
// A session for any user id without proof, for testing. Only the built-in backend grants it.
Task<User> SignInAs(const std::string& userId);
std::optional<User> CurrentUser();

}  // namespace Auth
