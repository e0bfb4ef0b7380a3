#include "support/test_database.h"

#include <unistd.h>

#include <random>

namespace {

constexpr auto kVariable = "VERDANQUILL_TEST_DATABASE";

std::string ServerAddress() {
    const char* address = std::getenv(kVariable);
    return address ? address : "";
}

// Unique among the tests that run at once, and among those that were killed before they could drop theirs.
std::string UniqueName() {
    return "verdanquill_test_" + std::to_string(getpid()) + "_" + std::to_string(std::random_device()());
}

// A later keyword wins, in a URL's query as in a connection string.
std::string WithDatabase(const std::string& address, const std::string& name) {
    if (address.find("://") == address.npos) return address + " dbname=" + name;
    return address + (address.find('?') == address.npos ? "?" : "&") + "dbname=" + name;
}

}  // namespace

std::string TestDatabase::Missing() {
    if (!ServerAddress().empty()) return "";
    return std::string(kVariable) +
           " names no PostgreSQL server for the tests: ./check starts one, and tools/postgres.sh start DIR prints the "
           "URL of another";
}

TestDatabase::TestDatabase()
    : server_(ServerAddress()), name_(UniqueName()), address_(WithDatabase(ServerAddress(), name_)) {
    server_.RunScript("CREATE DATABASE " + name_);
}

// A test may have restarted the server, and the first call only finds the connection lost.
TestDatabase::~TestDatabase() {
    for (int tries = 0; tries < 2; ++tries) {
        try {
            server_.RunScript("DROP DATABASE " + name_ + " WITH (FORCE)");
            return;
        } catch (const backend::StoreError&) {
        }
    }
}

void TestDatabase::CutConnections() {
    server_.Run("SELECT pg_terminate_backend(pid, ?) FROM pg_stat_activity WHERE datname = ?",
                {std::int64_t{5000}, name_});
}
