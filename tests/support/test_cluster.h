#pragma once

#include <string>

#include "platform/engine/host/temporary_folder.h"
#include "support/test_database.h"

// A PostgreSQL server of one test's own, started by tools/postgres.sh, so that the test may restart or starve it
// without troubling the tests that share the other one. It is stopped at its end.
class TestCluster {
public:
    // Fails the test where CI must have one and cannot, and skips it elsewhere.
    static void Require() {
        if (std::getenv("VERDANQUILL_TEST_POSTGRES_DIR")) return;
        RequirePostgres(
            "VERDANQUILL_TEST_POSTGRES_DIR is not set, so this machine may not run PostgreSQL: ./check sets it where "
            "it starts the tests' own, with tools/postgres.sh start DIR");
    }

    TestCluster();
    TestCluster(const TestCluster&) = delete;
    TestCluster& operator=(const TestCluster&) = delete;
    ~TestCluster();

    // Of its database `postgres`.
    const std::string& Address() const { return address_; }
    // On the same port, so that the address stays good.
    void Restart();

private:
    // Gives the script's output; throws with it when the script fails.
    std::string Run(const std::string& command) const;

    TemporaryFolder folder_;
    std::string address_;
};
