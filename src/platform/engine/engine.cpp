/*
 * Runs an engine's life: it opens the host's services, steps the scene frame by frame and tears
 * everything down. State lives in slots that are filled on first use and found through the engine
 * current on the calling thread, so an engine makes itself current before it touches any. States
 * are released in the reverse of the order in which they were finished.
 */
#include "platform/engine/engine.h"

#include <atomic>
#include <stdexcept>

#include "platform/engine/animation/tween_runner.h"
#include "platform/engine/audio/playback.h"
#include "platform/engine/core/frame_clock.h"
#include "platform/engine/host/data_folder.h"
#include "platform/engine/host/preference_store.h"
#include "platform/engine/input/input_queue.h"
#include "platform/engine/physics/contacts.h"
#include "platform/engine/scene/routine_runner.h"
#include "platform/engine/scene/scene_director.h"
#include "platform/engine/scene/world.h"
#include "platform/log.h"
#include "platform/online/account.h"
#include "platform/online/connection.h"
#include "platform/online/outbox.h"
#include "platform/per_engine.h"
#include "platform/ui/canvas.h"

namespace {

thread_local Engine* current = nullptr;

void FitCanvases() {
    for (Canvas* canvas : FindAllByType<Canvas>()) canvas->FitToScreen();
}

}  // namespace

std::filesystem::path InstalledAssets() {
    // Found through Linux's link to the running program, so the working directory does not matter.
    // It throws if the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    // The services opened below look up their state through the current engine, so this has to
    // come first. On success the new engine stays current.
    Engine* previous = std::exchange(current, this);
    try {
        OpenHost();
    } catch (...) {
        // A destructor does not run for an object whose constructor threw, so the states are
        // released by hand.
        ReleaseStates();
        current = previous;
        throw;
    }
}

Engine::~Engine() {
    // Teardown needs this engine's states even if another is current; that other one is put back
    // at the end.
    Engine* previous = std::exchange(current, this);
    PerEngine<World>().DestroyEverything();
    PerEngine<RoutineRunner>().DropEnded();
    PerEngine<Outbox>().Close();
    ReleaseStates();
    current = previous == this ? nullptr : previous;
}

void Engine::OpenHost() {
    // Made first and so released last, after the stores that follow.
    PerEngine<DataFolderLock>();
    Log::Info("Starting with seed ", options_.seed);
    PerEngine<PreferenceStore>();
    PerEngine<Playback>();
    PerEngine<Account>();
    PerEngine<Outbox>();
}

void Engine::Step(float realSeconds) {
    MakeCurrent();
    auto& clock = PerEngine<FrameClock>();
    auto& world = PerEngine<World>();

    clock.BeginFrame(realSeconds);
    PerEngine<SceneDirector>().ChangeSceneIfDue();
    PerEngine<Connection>().BeginFrame();
    PerEngine<Outbox>().BeginFrame();

    // Canvases are fitted before input, since a scene change may just have brought new ones.
    FitCanvases();
    PerEngine<InputQueue>().Dispatch();

    // Runs no times, once or several times a frame, as the clock decides.
    while (clock.NextFixedStep()) {
        world.Run(Phase::fixedUpdate);
        PerEngine<Contacts>().Step();
    }

    // Starts what the scene change, input or fixed steps made, ahead of its first update.
    world.StartNewComponents();
    world.Run(Phase::update);
    PerEngine<RoutineRunner>().ResumeDue();
    PerEngine<TweenRunner>().Advance();

    // What this frame made is started before it is first drawn.
    world.StartNewComponents();
    world.Run(Phase::lateUpdate);
    // Fitted again for canvases that appeared during the frame.
    FitCanvases();

    PerEngine<RoutineRunner>().DropEnded();
    world.FreeDestroyed();
    PerEngine<Playback>().EndFrame();
    PerEngine<PreferenceStore>().EndFrame();
    PerEngine<Outbox>().EndFrame();
    PerEngine<Connection>().EndFrame();
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is current on this thread");
    return *current;
}

void Engine::MakeCurrent() {
    current = this;
}

void* Engine::StateIn(std::size_t slot, std::shared_ptr<void> (*make)()) {
    if (slot >= statesBySlot_.size()) statesBySlot_.resize(slot + 1);
    if (!statesBySlot_[slot]) {
        // Making a state may ask for others and resize the vector, so the slot is indexed afresh
        // afterwards. Those others are listed first and so outlive this one. Two states must not
        // ask for each other here, as neither slot is filled until its maker returns.
        auto value = make();
        statesBySlot_[slot] = value.get();
        states_.push_back({slot, std::move(value)});
    }
    return statesBySlot_[slot];
}

// Last made, first released: a state outlives those that asked for it while they were being made.
void Engine::ReleaseStates() {
    while (!states_.empty()) {
        State last = std::move(states_.back());
        states_.pop_back();
        last.value.reset();
        // Cleared only after the release, so a state can still be found while its destructor runs.
        // If that destructor asks for a state already released, a new one is made and listed, and
        // the loop releases it too.
        statesBySlot_[last.slot] = nullptr;
    }
}

std::size_t detail::NewStateSlot() {
    static std::atomic<std::size_t> slots = 0;
    // Numbers are shared by the whole process, while each engine has its own vector, so slots an
    // engine has not used stay null.
    return slots++;
}

void* detail::StateIn(std::size_t slot, std::shared_ptr<void> (*make)()) {
    return Engine::Current().StateIn(slot, make);
}
