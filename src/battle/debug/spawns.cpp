/*
 * Sends the local prototype as a remote call on each Enter keystroke, and handles the same call by
 * storing the prototype it carries. Both halves need a link and the view that Start looks up.
 */
#include "battle/debug/spawns.h"

#include "multiplayer/events/net_content.h"
#include "platform/input.h"

namespace {

constexpr auto kCall = "SpawnGO";

}  // namespace

void Spawns::Start() {
    view_ = Get<NetView>();
    if (!view_ || !link) return;
    link->OnRpc(*view_, kCall, this, [this](const NetValues& arguments, const Rooms::Player&) {
        const auto read = ReadContent<NetCustom>(arguments);
        // Arguments that can't be read, or that FromNet refuses, leave the last received prototype
        // as it was.
        if (const auto data = read ? EnemyData::FromNet(std::get<0>(*read)) : std::nullopt) SpawnGO(*data);
    });
}

void Spawns::Update() {
    if (!view_ || !link) return;
    for (const Input::Keystroke& stroke : Input::Keystrokes()) {
        if (stroke.key == Input::Key::enter)
            link->Rpc(*view_, kCall, Rooms::Receivers::all, false, {localEnemyData.ToNet()});
    }
}
