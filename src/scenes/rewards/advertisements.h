#pragma once

#include "scenes/widgets/basics.h"
#include "services/ads/ad_system.h"

// The scene's advertisements, registered as the service's listener so that a finished one always pays.
AdSystem& AddAdvertisements();

// A button whose figure appears, then shines, and whose click asks for an advertisement.
Button& AddAdButton(GameObject& parent, std::string name, const Place& place);
