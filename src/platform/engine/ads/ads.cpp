#include "platform/ads.h"

#include <algorithm>
#include <vector>

#include "platform/engine/ads/ad_clip.h"
#include "platform/log.h"
#include "platform/per_engine.h"

namespace {

struct Registration {
    Ref<const Object> owner;
    Ads::Listener* listener;
};

struct Service {
    bool initialised = false;
    bool showing = false;
    std::vector<Registration> listeners;
};

Service& TheService() {
    return PerEngine<Service>();
}

// Each listener in the order it came, as it stands when the call is made; one whose owner is gone is forgotten.
template <class Call>
void Tell(Call call) {
    std::erase_if(TheService().listeners, [](const Registration& entry) { return !entry.owner; });
    const std::vector<Registration> listeners = TheService().listeners;
    for (const Registration& entry : listeners) {
        if (entry.owner) call(*entry.listener);
    }
}

}  // namespace

void Ads::AddListener(const Object& owner, Listener& listener) {
    std::vector<Registration>& listeners = TheService().listeners;
    if (std::ranges::none_of(listeners, [&](const Registration& entry) { return entry.listener == &listener; }))
        listeners.push_back({&owner, &listener});
}

void Ads::RemoveListener(const Listener& listener) {
    std::erase_if(TheService().listeners, [&](const Registration& entry) { return entry.listener == &listener; });
}

void Ads::Initialize(const std::string& gameId, bool testMode) {
    TheService().initialised = true;
    Log::Info("Advertisements for ", gameId, testMode ? ", in test mode" : "");
}

bool Ads::IsReady(const std::string& /*placementId*/) {
    return TheService().initialised && !TheService().showing;
}

void Ads::Show(const std::string& placementId) {
    if (!IsReady(placementId)) {
        const std::string why = TheService().showing ? "another advertisement is showing" : "not initialised";
        Tell([&](Listener& listener) { listener.OnAdsError(placementId + " cannot be shown: " + why); });
        Tell([&](Listener& listener) { listener.OnAdsFinish(placementId, ShowResult::Failed); });
        return;
    }
    TheService().showing = true;
    Tell([&](Listener& listener) { listener.OnAdsStart(placementId); });
    AdClip::Open([placementId](ShowResult result) {
        TheService().showing = false;
        Tell([&](Listener& listener) { listener.OnAdsFinish(placementId, result); });
        Tell([&](Listener& listener) { listener.OnAdsReady(placementId); });
    });
}
