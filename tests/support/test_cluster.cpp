#include "support/test_cluster.h"

#include "platform/text_format.h"
#include "support/program.h"

TestCluster::TestCluster() {
    const std::string output = Run("start");
    address_ = output.substr(0, output.find('\n'));
}

TestCluster::~TestCluster() {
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
