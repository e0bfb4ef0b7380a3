/*
 * Proves this device to the backend with a secret kept in that backend's folder, then signs the
 * player in. `Authenticate` starts a proof whose answer ends one shared task, except when the
 * backend wants a name: the task then stays open until `GiveName` sends the proof again. `SignIn`
 * also hands `Connection` the way to sign in on later links.
 */
#include "platform/online/account.h"

#include <fstream>

#include "platform/engine/engine.h"
#include "platform/engine/host/file_descriptor.h"
#include "platform/online/connection.h"
#include "platform/online/outbox.h"
#include "platform/per_engine.h"
#include "wire/plain_text.h"
#include "wire/secrets.h"

static_assert(GamePlatform::kLongestName == wire::kLongestName);

namespace {

std::string SecretIn(const std::filesystem::path& file) {
    if (!exists(file)) ReplaceFile(file, wire::RandomDigits(wire::kSecretDigits) + '\n');
    std::string secret;
    std::ifstream(file) >> secret;
    // Reading stops at the newline written after the digits. An empty or cut-off file fails the
    // length check.
    if (secret.size() == wire::kSecretDigits && secret.find_first_not_of("0123456789abcdef") == secret.npos) {
        return secret;
    }
    throw std::runtime_error(file.string() + " is damaged or unreadable: restore it, or remove it for a new account");
}

}  // namespace

Account::Account() : name_(Engine::Current().Options().playerName) {
    if (const auto* endpoint = PerEngine<Connection>().Endpoint())
        secret_ = SecretIn(FolderFor(*endpoint) / "identity");
}

Task<> Account::Authenticate() {
    // Callers share a task that is still running; a finished one, failed or not, gives way to a
    // new attempt.
    if (!authentication_ || authentication_->Done()) {
        authentication_.emplace();
        Prove();
    }
    return *authentication_;
}

void Account::Prove() {
    const auto onAnswer = [this, task = *authentication_](const wire::Answer& answer) {
        const auto* refusal = std::get_if<wire::Refusal>(&answer);
        nameWanted = refusal && refusal->cause == wire::Refusal::Cause::nameWanted;
        if (nameWanted) return;
        if (!std::holds_alternative<wire::Proven>(answer)) return FailTask(task, answer);
        proven = std::get<wire::Proven>(answer);
        if (!configuration.requestServerCode) proven.code.clear();
        task.Succeed();
    };
    PerEngine<Connection>().Place({wire::Prove{secret_, name_}, onAnswer});
}

bool Account::GiveName(const std::string& name) {
    const auto trimmed = wire::DisplayName(name);
    if (!trimmed) return false;
    name_ = *trimmed;
    if (std::exchange(nameWanted, false)) Prove();
    return true;
}

Task<Auth::User> Account::SignIn(wire::Ask ask, wire::Ask proof) {
    const auto admit = [this, proof](const wire::Player& player) {
        PerEngine<Connection>().KeepSession(proof);
        if (!user) PerEngine<Outbox>().Resume(player.userId);
        return user.emplace(Auth::User{player.userId, player.name});
    };
    // `once` ties the answer to the link that carried the request, so `KeepSession` marks the
    // right link as signed in.
    return PerEngine<Connection>().Ask<wire::Player>(std::move(ask), admit, Connection::Kind::once);
}
