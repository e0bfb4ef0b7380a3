#include "launch/backend_choice.h"

#include "backend/built_in_endpoint.h"
#include "platform/device.h"
#include "platform/resources.h"
#include "wire/data_json.h"

namespace {

std::shared_ptr<BuiltInBackend> OwnBackend() {
    using enum BuiltInBackend::Pace;
    const EngineOptions& options = Engine::Current().Options();
    return std::make_shared<BuiltInBackend>(options.dataDir,
                                            BackendConfig::Load(Resources::PathOf(BackendConfig::kShippedAsset)),
                                            options.virtualTime ? virtualTime : realTime);
}

}  // namespace

void UseBuiltInBackend(EngineOptions& options, const std::string& profile, std::shared_ptr<BuiltInBackend> shared) {
    const DataNode node = ParseJson(profile);
    if (node.Exists() && node.Children().empty()) throw std::invalid_argument("a profile is a JSON object");
    options.openBackend = [node, shared] {
        return std::make_shared<BuiltInEndpoint>(shared ? shared : OwnBackend(), Device::UnixMilliseconds(), node);
    };
}
