/*
 * Steps an engine frame by frame, feeding it queued input and waiting for conditions. Waits are
 * counted in frames, and AwaitFrame alone decides whether a frame takes real time or none. Input
 * calls fill the queue and then run frames until it is idle, so the game has taken one action in
 * before the next is queued. Each public path makes this engine current before it uses per-engine
 * state, so several drivers can take turns.
 */
#include "pilot/driver.h"

#include <ranges>
#include <thread>

#include "backend/built_in_endpoint.h"
#include "pilot/stored_profile.h"
#include "platform/auth.h"
#include "platform/database.h"
#include "platform/engine/drawing/display.h"
#include "platform/engine/input/input_queue.h"
#include "platform/online/connection.h"
#include "platform/online/outbox.h"
#include "platform/scene.h"
#include "platform/text_format.h"
#include "wire/data_json.h"

namespace {

// RunUntil counts this in frames, 600 of them, and not by the clock.
constexpr double kAnswerSeconds = 10;

EngineOptions Driven(EngineOptions options, const std::filesystem::path& scratch) {
    if (options.dataDir.empty()) options.dataDir = scratch;
    // Overrides the caller's choice: a server answers in real time, so the game must keep pace
    // with the clock.
    options.virtualTime = !options.remoteBackend;
    return options;
}

int FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is 1, and 0.005 s is 0.
    return static_cast<int>(std::lround(seconds * Driver::kFramesPerSecond));
}

DataPath Below(DataPath path, std::string_view keys) {
    for (const auto key : std::views::split(keys, '/')) {
        // Empty keys are skipped, so "/a//b/" adds just a and b, and an empty path stays at the
        // starting node.
        if (!key.empty()) path.emplace_back(key.begin(), key.end());
    }
    return path;
}

}  // namespace

// scratch_ must stay declared before engine: members are built in that order, so the folder exists
// when the engine gets its path, and is removed only after the engine is gone.
Driver::Driver(EngineOptions options) : engine(Driven(std::move(options), scratch_.Path())) {
    Frames();
}

// Defined here because the header only declares Display, and destroying display_ needs the full
// type.
Driver::~Driver() = default;

void Driver::Frames(int count) {
    engine.MakeCurrent();
    for (int frame = 0; frame < count; ++frame) engine.Step(AwaitFrame());
}

// Gives the length of the next step. Virtual time returns 1/60 s without waiting; real time sleeps
// out the rest of the frame and returns what really passed.
float Driver::AwaitFrame() {
    using Seconds = std::chrono::duration<float>;
    constexpr Seconds kFrame(1.f / kFramesPerSecond), kLongestFrame(1 / 3.f);
    if (engine.Options().virtualTime) return kFrame.count();
    // If 10 ms have passed since the last frame, this sleeps about 6.7 ms; a negative rest returns
    // at once.
    std::this_thread::sleep_for(kFrame - (std::chrono::steady_clock::now() - lastFrame_));
    const auto now = std::chrono::steady_clock::now();
    // The cap keeps a long pause from becoming one huge step. It also covers the first call, when
    // lastFrame_ is still the clock's epoch.
    return std::min<Seconds>(now - std::exchange(lastFrame_, now), kLongestFrame).count();
}

void Driver::Run(double seconds) {
    Frames(FramesIn(seconds));
}

bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
    engine.MakeCurrent();
    // The condition is tested before each frame and once more after the last, so zero seconds
    // tests it once and runs nothing.
    for (int left = FramesIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

bool Driver::UntilScene(std::string_view name, double seconds) {
    return RunUntil([&] { return Scenes::Active().name == name; }, seconds);
}

bool Driver::UntilText(std::string_view text, double seconds) {
    return RunUntil([&] { return Screen().Shows(text); }, seconds);
}

bool Driver::UntilControl(std::string_view name, double seconds) {
    return RunUntil([&] { return Screen().FindControl(name) != nullptr; }, seconds);
}

InputQueue& Driver::Input() {
    engine.MakeCurrent();
    return PerEngine<InputQueue>();
}

void Driver::TakeInputIn() {
    while (!Input().Idle()) Frames();
}

void Driver::Press(Vec2 point) {
    // The move is queued first so that the press lands on this point and not where the pointer
    // was.
    Input().Move(point);
    Input().Press();
    TakeInputIn();
}

void Driver::Move(Vec2 point) {
    Input().Move(point);
    TakeInputIn();
}

void Driver::Release() {
    Input().Release();
    TakeInputIn();
}

// The frame after the release lets a scene change that it asked for happen.
void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
    Frames();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    // At least one step, so a drag of zero seconds still arrives at its end before the release. A
    // drag of 0.5 s takes 30 steps, and step 15 is halfway.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) Move(Lerp(from, to, static_cast<float>(step) / steps));
    Release();
}

void Driver::Wheel(Vec2 point, float notches) {
    Input().Move(point);
    Input().Turn(notches);
    TakeInputIn();
}

void Driver::Key(std::string_view name) {
    const auto key = InputQueue::KeyNamed(name);
    if (!key)
        throw DriverError(Text("the game reads no key named \"", name, "\"; it reads Return, Backspace and Escape"));
    Input().Strike({*key});
    TakeInputIn();
}

void Driver::Type(std::string_view text) {
    Input().Type(text);
    TakeInputIn();
}

void Driver::Load(std::string_view scene) {
    engine.MakeCurrent();
    // Checked first, so an unknown name is reported without disturbing the current scene.
    if (std::ranges::count(engine.Options().scenes, scene, &SceneDefinition::name) == 0) {
        throw DriverError(Text("there is no scene named \"", scene, '"'));
    }
    Scenes::Load(scene);
    Frames();
}

Connection& Driver::Line() {
    engine.MakeCurrent();
    return PerEngine<Connection>();
}

// A server may still be taking in what the game has sent.
DataNode Driver::Db(std::string_view path) {
    const auto settled = [&] {
        // Trouble on the line ends the wait as well, as acknowledgements may then not come.
        return PerEngine<Outbox>().Acknowledged() || Line().trouble != BackendLink::Trouble::none;
    };
    engine.MakeCurrent();
    // Running out of time is no error here: the read goes ahead and shows what the backend holds
    // by then.
    if (engine.Options().remoteBackend) std::ignore = RunUntil(settled, kAnswerSeconds);
    return StoredProfile().At(Below({}, path));
}

void Driver::Put(std::string_view path, std::string_view json) {
    engine.MakeCurrent();
    const auto user = Auth::CurrentUser();
    if (!user) throw DriverError("nobody is signed in");
    DataNode value;
    try {
        value = ParseJson(json);
    } catch (const std::invalid_argument& error) {
        // Becomes a DriverError so that bad JSON is answered like other faults of a command.
        throw DriverError(error.what());
    }
    const Task<> write = Database::Write(Below({backend::kUsersKey, user->userId}, path), std::move(value));
    // Runs a frame even when unplugged, where the wait below would end at once.
    Frames();
    if (!RunUntil([&] { return write.Done() || Line().Unplugged(); }, kAnswerSeconds)) {
        throw DriverError("the backend has not taken the write; the game keeps it");
    }
    if (write.Failed()) throw DriverError(write.Error());
}

void Driver::NetDown() {
    Line().SetUnplugged(true);
}

void Driver::NetUp() {
    Line().SetUnplugged(false);
}

void Driver::NetDelay(double seconds) {
    // The cast gives null for a missing endpoint as well as for one of another kind.
    auto* builtIn = dynamic_cast<backend::BuiltInEndpoint*>(Line().Endpoint());
    if (!builtIn) throw DriverError("only the link to a built-in backend can be delayed");
    builtIn->SetDelay(seconds);
}

ScreenReading Driver::Screen() {
    engine.MakeCurrent();
    return ScreenReading::Take();
}

Vec2 Driver::PointOf(std::string_view control) {
    const ScreenReading screen = Screen();
    if (const auto* found = screen.FindControl(control)) return found->point;
    throw DriverError(Text("the control \"", control, "\" is absent, hidden, disabled or covered"));
}

Display& Driver::Eye() {
    engine.MakeCurrent();
    // Made on first use, so a driver that takes no picture opens no display.
    if (!display_) display_ = std::make_unique<Display>(Display::Kind::offScreen, engine.Options().windowSize);
    return *display_;
}

Bitmap Driver::Capture() {
    return Eye().Capture();
}

void Driver::Shot(const std::filesystem::path& png) {
    if (!Capture().SavePng(png)) throw DriverError("cannot write " + png.string());
}
