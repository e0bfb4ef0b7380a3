/*
 * Connects a finished battle to the room that two players share. AddRoomEvents creates the shared
 * MultiSpawn object, fills its tables from the player's deck, hands it to the components that
 * report to it and turns on room events. UseRemoteCalls may follow, and changes only how the
 * controls play. Both expect the deck, the confirm and upgrade panels and the trash and cancel
 * buttons to be in the scene.
 */
#include "scenes/battle/pieces/room_events.h"

#include "battle/building/choose_tower.h"
#include "battle/building/ui_confirm.h"
#include "battle/panels/ui_trash.h"
#include "battle/panels/ui_upgrade.h"
#include "battle/wardens/spawn.h"
#include "battle/wardens/spawn_master.h"
#include "multiplayer/calls/net_tree.h"
#include "multiplayer/events/room_service_link.h"
#include "progression/decks/deck_manager.h"
#include "scenes/balance/card_set.h"
#include "services/war_achievement.h"

namespace {

template <class Control>
void SetMode(Control& control, bool roomEvents) {
    control.useNetwork = true;
    // The controls spell the same flag in two ways, so the compiler picks whichever member the
    // type has. A type with neither does not compile.
    if constexpr (requires { control.methode2; }) {
        control.methode2 = roomEvents;
    } else {
        control.method2 = roomEvents;
    }
}

// The controls whose way of playing online the mode decides, `roomEvents` or remote calls.
void SetControls(bool roomEvents) {
    const DeckManager& deck = *FindByType<DeckManager>();
    for (const Ref<ChooseTower>& card : deck.chooseDTCsarray) SetMode(*card, roomEvents);
    for (const Ref<Spawn>& button : deck.spawnCsarray) SetMode(*button, roomEvents);
    SetMode(*FindByType<UIconfirm>(), roomEvents);
    SetMode(*FindByType<UIUpgrade>(), roomEvents);
    for (const char* button : {"Trash", "Cancel"}) SetMode(*PlayerInfo::Ui(button).Get<UItrash>(), roomEvents);
}

}  // namespace

MultiSpawn& AddRoomEvents(BattleScene& battle) {
    auto& events = GameObject::Create(MultiSpawn::kObjectName).Add<MultiSpawn>();
    events.link = std::make_shared<RoomServiceLink>();

    const DeckManager& deck = *FindByType<DeckManager>();
    for (const Ref<Spawn>& button : deck.spawnCsarray) {
        // Codes count from 1 and slots from 0, so a warden with code 3 lands in slot 2. A code
        // outside the table makes at() throw, and two buttons with one code leave only the later
        // one in the slot.
        events.spawnButton.at(static_cast<int>(button->ennemyData->wardenCode) - 1) = button;
        button->multiSpawn = events;
    }
    for (const Ref<ChooseTower>& card : deck.chooseDTCsarray) {
        events.growTreeButton.at(static_cast<int>(card->towerData->treecode) - 1) = card;
        card->multiSpawn = events;
    }

    battle.info->useNetwork = true;
    battle.wallet->useNetwork = true;
    FindByType<SpawnMaster>()->multiSpawn = events;
    FindByType<UIconfirm>()->multiSpawn = events;
    FindByType<UIUpgrade>()->multiSpawn = events;
    for (const char* button : {"Trash", "Cancel"}) PlayerInfo::Ui(button).Get<UItrash>()->multiSpawn = events;
    battle.mine.base->multiSpawn = battle.theirs.base->multiSpawn = events;
    // The achievement counters are optional: without them the battle is still wired, and these
    // three fields stay as they were.
    if (const Ref<WarAchievement> counters = FindByType<WarAchievement>()) {
        FindByType<SpawnMaster>()->warAchievement = counters;
        FindByType<UIconfirm>()->warAchievement = counters;
        FindByType<UIUpgrade>()->warAchievement = counters;
    }
    SetControls(true);
    return events;
}

void UseRemoteCalls() {
    // Only the mode flag changes. The controls keep useNetwork on, and the links to the shared
    // object stay in place.
    SetControls(false);
    // Registers the trees of the whole card set, not just those in this player's deck. The path is
    // taken from the card's template, so the cards must have been dressed before.
    for (const auto& [code, card] : CardSet::Get().trees)
        Rooms::RegisterNetworkTemplate(NetTree::PathOf(card.itemGO), NetTree::RecipeOf(card));
}
