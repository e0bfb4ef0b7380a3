/*
 * Reads commands line by line, finds each in a table by name and number of arguments, runs it on
 * the driver and writes one JSON answer. A handler takes its words in order and adds its results
 * to an answer that already says ok. Any DriverError on the way, from splitting the line to
 * running the command, replaces that answer with the error, and the loop goes on to the next line.
 */
#include "pilot/commands.h"

#include <future>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "pilot/board_reading.h"
#include "pilot/command_words.h"
#include "platform/preferences.h"
#include "platform/text_format.h"
#include "wire/data_json.h"

namespace {

using Json = nlohmann::ordered_json;

// What a command works with.
struct Call {
    // References, so a Call passed by value still advances the one word list and fills the one
    // answer.
    Driver& game;
    CommandWords& words;
    Json& answer;
};

Json RectJson(const Rect& rect) {
    // The lower corner comes first, then the size, each rounded on its own.
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
}

void Until(Call call) {
    // Declarators are initialised in order, so the kind is read before the name.
    const std::string kind = call.words.Word(), wanted = call.words.Word();
    const double seconds = call.words.Duration();
    const auto wait = kind == "scene"     ? &Driver::UntilScene
                      : kind == "text"    ? &Driver::UntilText
                      : kind == "control" ? &Driver::UntilControl
                                          : throw DriverError("until takes scene, text or control");
    // Running out of time is an error here, so a script sees ok as false rather than a result to
    // check.
    if (!(call.game.*wait)(wanted, seconds))
        throw DriverError(Text("no ", kind, " \"", wanted, "\" in ", seconds, " s"));
}

void Drag(Call call) {
    const Vec2 from = call.words.Point(), to = call.words.Point();
    call.game.Drag(from, to, call.words.Duration());
}

void Wheel(Call call) {
    const Vec2 point = call.words.Point();
    call.game.Wheel(point, static_cast<float>(call.words.Number()));
}

void Screen(Call call) {
    const ScreenReading screen = call.game.Screen();
    call.answer["scene"] = screen.scene;
    // Set before the loops so that an empty screen answers with [] instead of leaving the keys
    // out.
    call.answer["texts"] = call.answer["controls"] = Json::array();
    for (const auto& label : screen.texts) {
        call.answer["texts"].push_back({{"name", label.name},
                                        {"text", label.text},
                                        {"rect", RectJson(label.rect)},
                                        {"fits", label.fits},
                                        {"covered", label.covered}});
    }
    for (const auto& control : screen.controls) {
        call.answer["controls"].push_back({{"name", control.name}, {"rect", RectJson(control.rect)}});
    }
}

void Aim(Call call) {
    const Vec2 cell = call.words.Point();
    const Vec2 point = AimPoint(RoundToInt(cell.x), RoundToInt(cell.y));
    call.answer["point"] = {RoundToInt(point.x), RoundToInt(point.y)};
}

void Board(Call call) {
    const BoardReading board = BoardReading::Take();
    // Keeps three decimals. The division is done in double, so 1.23456 becomes 1235 / 1000 and
    // prints as 1.235, without the long tail of a widened float.
    const auto rounded = [](float value) { return std::round(value * 1000.) / 1000; };
    // Merges into the answer, so the "ok" already there stays.
    call.answer.update({{"me", board.me}, {"time", rounded(board.time)}, {"sparthen", RoundToInt(board.sparthen)}});
    for (const char* list : {"bases", "trees", "wardens"}) call.answer[list] = Json::array();
    for (const auto& base : board.bases) call.answer["bases"].push_back({{"owner", base.owner}, {"lives", base.lives}});
    for (const auto& tree : board.trees) {
        call.answer["trees"].push_back(
            {{"owner", tree.owner}, {"code", tree.code}, {"level", tree.level}, {"cell", {tree.column, tree.row}}});
    }
    for (const auto& warden : board.wardens) {
        call.answer["wardens"].push_back({{"owner", warden.owner},
                                          {"code", warden.code},
                                          {"id", warden.id},
                                          {"health", rounded(warden.health)},
                                          {"pos", {rounded(warden.pos.x), rounded(warden.pos.y)}}});
    }
}

void Pref(Call call) {
    const auto value = Preferences::Find(call.words.Word());
    // A key that is not stored answers null, and the command is still ok. A stored value keeps its
    // own type in the JSON.
    call.answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void Put(Call call) {
    // The path is taken first and alone, since two Word() calls in one argument list could run in
    // either order.
    const std::string path = call.words.Word();
    call.game.Put(path, call.words.Word());
}

void Net(Call call) {
    const std::string state = call.words.Word();
    if (state != "down" && state != "up") throw DriverError("net takes down or up");
    state == "up" ? call.game.NetUp() : call.game.NetDown();
}

// The usage text is also the definition: name and argument count are both worked out from it, so
// its blanks matter.
struct Command {
    std::string_view usage;
    void (*run)(Call);

    // Without a blank, find gives npos and substr returns the whole text, as for "release".
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    // Put exactly one blank before each argument and none inside it: "drag X1 Y1 X2 Y2 SECONDS"
    // counts 5, and "net down|up" counts 1.
    std::size_t Arguments() const { return std::ranges::count(usage, ' '); }
};

// A name may appear more than once if the counts differ: "tap" with one word presses a control,
// with two a point. A control name that holds blanks must therefore be quoted.
constexpr Command kCommands[] = {
    {"wait SECONDS", [](Call call) { call.game.Run(call.words.Duration()); }},
    {"until scene|text|control NAME SECONDS", Until},
    {"tap NAME", [](Call call) { call.game.Tap(call.words.Word()); }},
    {"tap X Y", [](Call call) { call.game.Tap(call.words.Point()); }},
    {"press X Y", [](Call call) { call.game.Press(call.words.Point()); }},
    {"move X Y", [](Call call) { call.game.Move(call.words.Point()); }},
    {"release", [](Call call) { call.game.Release(); }},
    {"drag X1 Y1 X2 Y2 SECONDS", Drag},
    {"wheel X Y NOTCHES", Wheel},
    {"key NAME", [](Call call) { call.game.Key(call.words.Word()); }},
    {"type TEXT", [](Call call) { call.game.Type(call.words.Word()); }},
    {"screen", Screen},
    {"shot FILE.png", [](Call call) { call.game.Shot(call.words.Word()); }},
    {"aim COLUMN ROW", Aim},
    {"board", Board},
    {"pref KEY", Pref},
    {"db PATH", [](Call call) { call.answer["value"] = Json::parse(ToJson(call.game.Db(call.words.Word()))); }},
    {"put PATH JSON", Put},
    {"net down|up", Net},
    {"load SCENE", [](Call call) { call.game.Load(call.words.Word()); }},
};

void Dispatch(Call call) {
    const std::string name = call.words.Word();
    std::string usages;
    for (const Command& command : kCommands) {
        if (command.Name() != name) continue;
        // Handlers read their words without looking at Left(), so the count has to match before
        // one runs.
        if (command.Arguments() == call.words.Left()) return command.run(call);
        usages += Text(usages.empty() ? "usage: " : ", or ", command.usage);
    }
    // Gathers the usage of each entry of that name, so "tap a b c" gets "usage: tap NAME, or tap X
    // Y".
    throw DriverError(usages.empty() ? Text("there is no command \"", name, '"') : usages);
}

// In real time the game goes on while the next command is awaited.
bool ReadLine(Driver& driver, std::istream& commands, std::string& line) {
    // On virtual time wait_for reports deferred at once, so the loop below runs no frame and get()
    // reads the line on this thread: the game stands still between commands. With async, another
    // thread fills the line, which must not be touched until get() returns.
    const auto policy = driver.engine.Options().virtualTime ? std::launch::deferred : std::launch::async;
    // A last line without a newline still counts, because getline fails only when it extracts
    // nothing.
    auto read = std::async(policy, [&] { return !std::getline(commands, line).fail(); });
    while (read.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) driver.Frames();
    return read.get();
}

}  // namespace

bool RunCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool allOk = true;
    for (std::string line; ReadLine(driver, commands, line);) {
        Json answer{{"ok", true}};
        try {
            CommandWords words(line);
            // Blank lines and comments get no answer, so answers pair up with commands, not with
            // lines.
            if (words.Left() == 0) continue;
            Dispatch({driver, words, answer});
        } catch (const DriverError& error) {
            // Replaces the whole object, dropping whatever a handler had filled in before it
            // threw.
            answer = {{"ok", false}, {"error", error.what()}};
            allOk = false;
        }
        // Text that is not valid UTF-8 is written with replacement characters instead of making
        // dump throw. The flush lets a program that waits for this answer before sending its next
        // command go on.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allOk;
}
