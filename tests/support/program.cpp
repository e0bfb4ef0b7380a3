/*
 * Runs a command through the shell with its input and output redirected to files in a temporary
 * folder, then reads the output back.
 */
#include "support/program.h"

#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "platform/engine/engine.h"
#include "platform/engine/host/temporary_folder.h"
#include "platform/text_format.h"

Outcome RunProgram(const std::string& command, const std::string& input) {
    const TemporaryFolder folder;
    const std::string in = folder.Path() / "in", out = folder.Path() / "out";
    std::ofstream(in) << input;
    // The parentheses make the redirections hold for the whole of a compound command.
    const int status = std::system(
        Text("cd '", InstalledAssets().parent_path().string(), "' && (", command, ") <", in, " >", out, " 2>&1")
            .c_str());
    std::ostringstream output;
    output << std::ifstream(out).rdbuf();
    // The status is -1 when the shell did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output.str()};
}
