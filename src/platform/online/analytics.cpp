/*
 * Sends each event as a call whose answer is ignored. It waits for a signed-in link, is given up
 * after `kPatienceSeconds` unsent, and is not repeated when its link is lost.
 */
#include "platform/analytics.h"

#include "platform/online/connection.h"
#include "platform/per_engine.h"

namespace {

void Send(const std::string& name, DataNode::Entries parameters) {
    PerEngine<Connection>().Place(
        {.ask = wire::LogEvent{name, DataNode(std::move(parameters))}, .kind = Connection::Kind::once});
}

}  // namespace

void Analytics::LogEvent(const std::string& name) {
    Send(name, {});
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Send(name, {{parameter, DataNode(value)}});
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
    Send(name, {{parameter, DataNode(value)}});
}
