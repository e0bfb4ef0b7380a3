/*
 * Reads and listens through `Connection`, while writes go through `Outbox`.
 */
#include "platform/database.h"

#include "platform/online/connection.h"
#include "platform/online/outbox.h"
#include "platform/per_engine.h"

Task<> Database::CheckDependencies() {
    return PerEngine<Outbox>().Check();
}

Task<DataNode> Database::Read(const DataPath& path) {
    return PerEngine<Connection>().Ask<DataNode>(wire::Read{path});
}

Task<> Database::Write(const DataPath& path, DataNode value) {
    return PerEngine<Outbox>().Add({path, std::move(value)});
}

// Each new link begins with the value as it stands, which is no change.
void Database::Listen(const DataPath& path, const Object* owner, std::function<void(const DataNode&)> onValue) {
    // `Connection` copies the callback before calling it, so the last value sits behind a shared
    // pointer that the copies have in common. It starts as an empty optional, which differs from
    // any value, so the first one is always reported.
    const auto onAnswer = [owner = Ref(owner), last = std::make_shared<std::optional<DataNode>>(),
                           onValue = std::move(onValue)](const wire::Answer& answer) {
        const auto* value = std::get_if<DataNode>(&answer);
        if (value && owner && *last != *value) onValue(last->emplace(*value));
    };
    PerEngine<Connection>().Place({wire::Listen{{path}}, onAnswer, Connection::Kind::standing, owner});
}
