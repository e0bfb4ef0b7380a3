#include <gmock/gmock.h>

#include "platform/text_format.h"
#include "support/program.h"
#include "support/stage.h"

namespace {

using testing::HasSubstr;

std::string ExpectOneLineFailure(const std::string& command, const std::string& naming) {
    const Outcome outcome = RunProgram(command);
    EXPECT_GT(outcome.status, 0) << command;
    EXPECT_THAT(outcome.output, HasSubstr(naming));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    return outcome.output;
}

TEST(Programs, BadStartEndsWithOneLineThatNamesTheCause) {
    const TemporaryFolder folder;
    const std::string path = folder.Path();
    ExpectOneLineFailure("./verdanquill --fly", "--fly");
    ExpectOneLineFailure("./verdanquill --seed 3", "--seed");
    ExpectOneLineFailure("./verdanquill-pilot --size 540", "--size");
    ExpectOneLineFailure("./verdanquill-pilot --lang de", "--lang");
    ExpectOneLineFailure("./verdanquill --server nowhere", "--server");
    ExpectOneLineFailure("./verdanquill --name ' '", "--name");
    ExpectOneLineFailure("./verdanquill-pilot --profile CMakeCache.txt", "--profile");
    ExpectOneLineFailure("./verdanquill-pilot --server host:1 --clock-ahead 5", "--clock-ahead");
    const std::string server = "./verdanquill-server --data-dir " + path;
    ExpectOneLineFailure(server + " --listen 7457", "--listen");
    ExpectOneLineFailure(server + " --listen 127.0.0.1:0 --config none.json", "none.json");
    ExpectOneLineFailure(server + " --listen 127.0.0.1:0 --certificate none.pem", "none.pem");
    const std::string badDatabase = "VERDANQUILL_DATABASE=nowhere " + server + " --listen 127.0.0.1:0";
    ExpectOneLineFailure(badDatabase, "postgresql://");
    // The option wins over the variable, and the password is never shown.
    for (const auto& [url, cause] : {std::pair{"postgresql://ann:hunter2@127.0.0.1:1/x", "port 1"},
                                     {"postgresql://ann:hunter2%@127.0.0.1/x", "percent"},
                                     {"postgresql://ann:hunter2@[::1/x", "IPv6"}}) {
        EXPECT_THAT(ExpectOneLineFailure(Text(badDatabase, " --database '", url, "'"), cause),
                    testing::Not(HasSubstr("hunter2")));
    }
    ExpectOneLineFailure("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + path +
                             " ./verdanquill --data-dir " + path,
                         "no display");
    ExpectOneLineFailure(Text("cp verdanquill-pilot ", path, " && ", path, "/verdanquill-pilot"), "not found in");

    const Stage first([] {}, {.dataDir = path});
    ExpectOneLineFailure("./verdanquill-pilot --data-dir " + path, path);
}

TEST(Pilot, AnswersEachCommandAndFailsWhenOneDid) {
    const Outcome good =
        RunProgram("./verdanquill-pilot --lang fr", "# a remark\n\nuntil scene 'Start' 1\npref nothing\n");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.output, "{\"ok\":true}\n{\"ok\":true,\"value\":null}\n");

    const std::pair<const char*, const char*> faults[] = {
        {"fly", "no command"},
        {"tap", "usage: tap NAME, or tap X Y"},
        {"wait soon", "not a number"},
        {"tap Nothing", "Nothing"},
        {"type \"open", "never closed"},
        {"load Nowhere", "Nowhere"},
        {"net sideways", "down or up"},
        {"put soulQty 1", "nobody is signed in"},
        {"key F13", "F13"},
        {"until text 'never shown' 0.1", "never shown"},
        {"shot /no/such.png", "/no/such.png"},
    };
    std::string script;
    for (const auto& [command, error] : faults) script += Text(command, '\n');
    const Outcome bad = RunProgram("./verdanquill-pilot", script + "screen\n");
    EXPECT_EQ(bad.status, 1);
    std::istringstream answers(bad.output);
    std::string answer;
    for (const auto& [command, error] : faults) {
        std::getline(answers, answer);
        EXPECT_THAT(answer, testing::AllOf(testing::StartsWith(R"({"ok":false)"), HasSubstr(error)));
    }
    std::getline(answers, answer);
    EXPECT_THAT(answer, testing::StartsWith(R"({"ok":true,"scene":"Start")"));
}

}  // namespace
