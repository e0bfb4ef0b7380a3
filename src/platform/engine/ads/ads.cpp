/*
 * Keeps one `Service` for each engine and turns requests into clips and listener calls.
 * `Initialize` opens the way, `Show` starts an `AdClip`, and the clip's callback frees the service
 * again and tells the listeners how it went.
 */
#include "platform/ads.h"

#include "platform/engine/ads/ad_clip.h"
#include "platform/engine/core/listeners.h"
#include "platform/log.h"
#include "platform/per_engine.h"

namespace {

struct Service {
    bool initialised = false;
    bool showing = false;
    Listeners<Ads::Listener> listeners;
};

Service& TheService() {
    return PerEngine<Service>();
}

template <class Call>
void Tell(Call call) {
    TheService().listeners.Tell(call);
}

}  // namespace

void Ads::AddListener(const Object& owner, Listener& listener) {
    TheService().listeners.Add(owner, listener);
}

void Ads::RemoveListener(const Listener& listener) {
    TheService().listeners.Remove(listener);
}

void Ads::Initialize(const std::string& gameId, bool testMode) {
    // `IsReady` holds from here on, but no `OnAdsReady` is sent; that call follows a clip that has
    // ended.
    TheService().initialised = true;
    Log::Info("Advertisements for ", gameId, testMode ? ", in test mode" : "");
}

bool Ads::IsReady(const std::string& /*placementId*/) {
    // Placements share one screen, so the id plays no part: a clip for one makes all of them
    // unready.
    return TheService().initialised && !TheService().showing;
}

void Ads::Show(const std::string& placementId) {
    if (!IsReady(placementId)) {
        const std::string why = TheService().showing ? "another advertisement is showing" : "not initialised";
        Tell([&](Listener& listener) { listener.OnAdsError(placementId + " cannot be shown: " + why); });
        // Whoever waits for `OnAdsFinish` gets it on this path too, though without an `OnAdsStart`
        // before it.
        Tell([&](Listener& listener) { listener.OnAdsFinish(placementId, ShowResult::Failed); });
        return;
    }
    // Set before the listeners hear of the start, so one that calls `Show` from `OnAdsStart` is
    // refused instead of opening a second clip.
    TheService().showing = true;
    Tell([&](Listener& listener) { listener.OnAdsStart(placementId); });
    // The id is captured by value because the callback runs long after `Show` has returned.
    AdClip::Open([placementId](ShowResult result) {
        // Cleared first, so that a listener can already show the next clip from `OnAdsFinish`.
        TheService().showing = false;
        Tell([&](Listener& listener) { listener.OnAdsFinish(placementId, result); });
        Tell([&](Listener& listener) { listener.OnAdsReady(placementId); });
    });
}
