#pragma once

#include <map>
#include <string>

#include "platform/event.h"

// The values that the backend's operator sets. They need no sign-in.
namespace RemoteConfig {

using Attributes = std::map<std::string, std::string>;

enum class Origin { Default, Cached, Remote };
enum class Status { Failed, Success };

struct Response {
    Origin origin;
    Status status;
};

// Ends, in a later frame, with one `OnFetchCompleted`. After a failure the platform asks again by itself when the
// backend is next in reach, which ends with another.
void Fetch(const Attributes& user, const Attributes& app);
Event<const Response&>& OnFetchCompleted();

// From the last values fetched in this run.
int GetInt(const std::string& key, int fallback = 0);
bool GetBool(const std::string& key, bool fallback = false);

}  // namespace RemoteConfig
