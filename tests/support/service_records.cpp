/*
 * Tallies a backend's stored events straight from its SQLite file, and asks the platform for
 * unlocked achievements while the game runs on.
 */
#include "support/service_records.h"

#include "backend/store/sqlite_file.h"
#include "backend/store/sqlite_store.h"
#include "platform/game_services.h"

StoredEvents::StoredEvents(const SharedBackend& backend) {
    backend::SqliteFile(backend.folder.Path() / backend::kSqliteFileName)
        .Run("SELECT name, parameters FROM events", {}, [&](backend::SqliteFile::Row row) {
            // An event `a` with parameters `{}` counts once under `a` and once under `a {}`.
            ++named[row.Text(0)];
            ++withParameters[row.Text(0) + " " + row.Text(1)];
        });
}

int StoredEvents::Named(const std::string& name) const {
    // A name that was never stored counts as 0, where `at` alone would throw.
    return named.contains(name) ? named.at(name) : 0;
}

int StoredEvents::With(const std::string& event) const {
    return withParameters.contains(event) ? withParameters.at(event) : 0;
}

bool Unlocked(Driver& game, PlatformAchievement achievement) {
    game.engine.MakeCurrent();
    const auto unlocked = GamePlatform::LoadUnlockedAchievements();
    if (!game.RunUntil([&] { return unlocked.Done(); }, 5)) throw DriverError("the platform did not answer");
    return std::ranges::count(unlocked.Result(), IdOf(achievement)) > 0;
}
