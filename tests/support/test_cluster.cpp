/*
 * Runs a PostgreSQL server for one test through a shell script: the constructor starts it and
 * keeps the URL, and every command names the same folder.
 */
#include "support/test_cluster.h"

#include "platform/text_format.h"
#include "support/program.h"

// The URL comes last, after pg_ctl's complaints about any port that was taken meanwhile.
TestCluster::TestCluster() {
    std::string output = Run("start");
    while (output.ends_with('\n')) output.pop_back();
    // Where no newline is left, `rfind` gives `npos`, and `npos + 1` wraps to 0, so the whole
    // output is taken.
    address_ = output.substr(output.rfind('\n') + 1);
}

TestCluster::~TestCluster() {
    // An exception leaving a destructor would end the program.
    try {
        Run("stop");
    } catch (const std::runtime_error&) {
    }
}

void TestCluster::Restart() {
    Run("restart");
}

std::string TestCluster::Run(const std::string& command) const {
    const Outcome outcome =
        RunProgram(Text("'", VERDANQUILL_POSTGRES_SCRIPT, "' ", command, " '", folder_.Path().string(), "'"));
    if (outcome.status != 0) throw std::runtime_error("tools/postgres.sh " + command + " fails: " + outcome.output);
    return outcome.output;
}
