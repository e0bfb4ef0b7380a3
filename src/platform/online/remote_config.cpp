/*
 * Fetches the game's remote settings from the backend and serves them by key from the last set
 * that arrived. Fetch places a request, Take stores the answer and raises the completion event,
 * and the getters read what is stored, so they work before, during and after a fetch.
 */
#include "platform/remote_config.h"

#include "platform/online/connection.h"
#include "platform/per_engine.h"

namespace {

using namespace RemoteConfig;

struct RemoteValues {
    void Request(Connection::Kind kind) {
        PerEngine<Connection>().Place(
            {wire::FetchConfig{}, [this](const wire::Answer& answer) { Take(answer); }, kind});
    }

    void Take(const wire::Answer& answer) {
        if (const auto* fetched = std::get_if<DataNode>(&answer)) {
            values = *fetched;
            askingAgain = false;
            return onFetchCompleted.Raise({Origin::Remote, Status::Success});
        }
        // The first failure places one lasting request. Further failures place no more until a
        // success resets the flag, so failing fetches do not pile up requests.
        if (!std::exchange(askingAgain, true)) Request(Connection::Kind::lasting);
        // Values from an earlier success remain in use and count as cached; with none, the
        // callers' fallbacks apply.
        onFetchCompleted.Raise({values.Exists() ? Origin::Cached : Origin::Default, Status::Failed});
    }

    DataNode values;
    bool askingAgain = false;
    Event<const Response&> onFetchCompleted;
};

}  // namespace

// The backend serves everybody the same values, so the attributes stay on the device.
void RemoteConfig::Fetch(const Attributes&, const Attributes&) {
    PerEngine<RemoteValues>().Request(Connection::Kind::patient);
}

Event<const Response&>& RemoteConfig::OnFetchCompleted() {
    return PerEngine<RemoteValues>().onFetchCompleted;
}

int RemoteConfig::GetInt(const std::string& key, int fallback) {
    // The fallback covers a key that yields no integer, as well as the time before the first
    // answer.
    return PerEngine<RemoteValues>().values[key].AsInt().value_or(fallback);
}

bool RemoteConfig::GetBool(const std::string& key, bool fallback) {
    return PerEngine<RemoteValues>().values[key].AsBool().value_or(fallback);
}
