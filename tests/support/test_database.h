#pragma once

#include <gtest/gtest.h>

#include "backend/store/postgres_connection.h"

// Fails the test where CI must have what is missing, and skips it elsewhere; nothing when nothing is missing.
inline void RequirePostgres(const std::string& missing) {
    if (missing.empty()) return;
    const char* ci = std::getenv("CI");
    if (ci && std::string_view(ci) == "true") FAIL() << missing;
    GTEST_SKIP() << missing;
}

// A PostgreSQL database of one test's own, on the server that VERDANQUILL_TEST_DATABASE names. It is dropped at its
// end, with every connection to it.
class TestDatabase {
public:
    // Fails the test where CI must have that server and the variable is missing, and skips it elsewhere.
    static void Require() { RequirePostgres(Missing()); }

    TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    ~TestDatabase();

    const std::string& Address() const { return address_; }
    // Ends every connection to it, as a restarted server would.
    void CutConnections();

private:
    // Why there is no server to use, or nothing.
    static std::string Missing();

    backend::PostgresConnection server_;  // to the database that the variable names
    std::string name_;
    std::string address_;
};
