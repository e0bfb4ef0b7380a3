#pragma once

#include <functional>
#include <stdexcept>

#include "wire/messages.h"

namespace backend {

class StoreError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// All that the backend keeps. A change is on disk when its call, or the transaction around it, returns. Every failure
// throws `StoreError`: what cannot be read is never taken for absent. Times are milliseconds since the epoch.
class Store {
public:
    virtual ~Store() = default;

    // All of the changes that `work` makes, or none when it throws.
    virtual void Transact(const std::function<void()>& work) = 0;

    virtual std::optional<wire::Player> FindAccount(const std::string& secretHash) = 0;
    virtual void AddAccount(const wire::Player& player, const std::string& secretHash, std::int64_t now) = 0;

    virtual DataNode Load(const std::string& collection, const std::string& key) = 0;
    virtual DataNode LoadCollection(const std::string& collection) = 0;
    // Saving the empty node deletes.
    virtual void Save(const std::string& collection, const std::string& key, const DataNode& document) = 0;

    // The last commit applied, or 0. Only a player's latest writers are remembered.
    virtual std::int64_t LastSequence(const std::string& userId, const std::string& writer) = 0;
    virtual void SetLastSequence(const std::string& userId, const std::string& writer, std::int64_t sequence) = 0;

    virtual void RaiseProgress(const std::string& userId, const std::string& achievement, double percent) = 0;
    virtual std::vector<std::string> UnlockedAchievements(const std::string& userId) = 0;

    virtual void RaiseScore(const wire::Player& player, const std::string& leaderboard, std::int64_t score,
                            std::int64_t now) = 0;
    // The best `count`, then the player's own when it is not among them. Of equal scores the earlier is better.
    virtual wire::Scores BestScores(const std::string& leaderboard, int count, const std::string& userId) = 0;

    virtual void AddEvent(const std::string& userId, const std::string& name, const DataNode& parameters,
                          std::int64_t now) = 0;

    // Hears the changes that other servers make to a shared database, on a thread of the store's own: the documents
    // changed, as paths of two keys. An empty function stops it, and so does the store's end.
    virtual void Watch(std::function<void(std::vector<DataPath>)> /*onForeignChange*/) {}
};

}  // namespace backend
