#pragma once

#include <string>

#include "platform/ref.h"

// Short clips that a player watches in return for a reward, or sees between two screens. Each is a clip of the game's
// own, over the whole window, that the player can skip; nothing is fetched and nothing is paid.
namespace Ads {

enum class ShowResult { Failed, Skipped, Finished };

// Told of the placements, on the main loop.
class Listener {
public:
    // The placement can be shown again.
    virtual void OnAdsReady(const std::string& placementId) = 0;
    virtual void OnAdsError(const std::string& message) = 0;
    virtual void OnAdsStart(const std::string& placementId) = 0;
    virtual void OnAdsFinish(const std::string& placementId, ShowResult result) = 0;

protected:
    ~Listener() = default;
};

inline constexpr double kClipSeconds = 5;

// The registration ends with `owner`, which holds the listener. Adding one twice changes nothing.
void AddListener(const Object& owner, Listener& listener);
void RemoveListener(const Listener& listener);

// A test run writes so in the log; the clips are the same.
void Initialize(const std::string& gameId, bool testMode);
// Once initialised, while no clip is showing.
bool IsReady(const std::string& placementId);
// A placement that is not ready finishes at once as failed, after an error.
void Show(const std::string& placementId);

}  // namespace Ads
