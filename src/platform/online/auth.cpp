/*
 * Passes sign-ins to the engine's `Account`. A credential's server code serves this sign-in only;
 * later links send the device's proof and use the code that answers it.
 */
#include "platform/auth.h"

#include "platform/online/account.h"
#include "platform/per_engine.h"

Task<Auth::User> Auth::SignInWithCredential(const Credential& credential) {
    auto& account = PerEngine<Account>();
    return account.SignIn(wire::SignIn{credential.serverCode}, account.Proof());
}

Task<Auth::User> Auth::SignInAs(const std::string& userId) {
    return PerEngine<Account>().SignIn(wire::SignInAs{userId}, wire::SignInAs{userId});
}

std::optional<Auth::User> Auth::CurrentUser() {
    return PerEngine<Account>().user;
}
