/*
 * Fixes which backend a game plays on by storing a factory in the engine options. Nothing is
 * opened here: the factory does its work when it is called, and a later choice replaces the one
 * stored before.
 */
#include "launch/backend_choice.h"

#include "backend/built_in_endpoint.h"
#include "platform/device.h"
#include "platform/online/connection.h"
#include "platform/online/server_trust.h"
#include "platform/resources.h"
#include "wire/data_json.h"

namespace {

// Reads the options of the running engine, so a data folder filled in after the choice still
// counts.
std::shared_ptr<backend::BuiltInBackend> OwnBackend() {
    using enum backend::BuiltInBackend::Pace;
    const EngineOptions& options = Engine::Current().Options();
    return std::make_shared<backend::BuiltInBackend>(
        options.dataDir, backend::BackendConfig::Load(Resources::PathOf(backend::BackendConfig::kShippedAsset)),
        options.virtualTime ? virtualTime : realTime);
}

}  // namespace

void UseBuiltInBackend(EngineOptions& options, const std::string& profile,
                       std::shared_ptr<backend::BuiltInBackend> shared) {
    const DataNode node = ParseJson(profile);
    if (node.Exists() && node.Children().empty()) throw std::invalid_argument("a profile is a JSON object");
    options.openBackend = [node, shared] {
        return std::make_shared<backend::BuiltInEndpoint>(shared ? shared : OwnBackend(), Device::UnixMilliseconds(),
                                                          node);
    };
}

void UseServer(EngineOptions& options, const std::string& address) {
    const auto judge = [](const wire::Endpoint& server, const wire::Credentials& shown) {
        return JudgeServer(FolderFor(server) / "certificate", shown);
    };
    // The address is parsed while the lambda is built, so a bad one throws here and not when the
    // backend opens.
    options.openBackend = [judge, server = wire::Address::Parse(address)] {
        return wire::MakeTlsEndpoint(server, judge);
    };
    options.remoteBackend = true;
}
