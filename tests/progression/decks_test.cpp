/*
 * Plays the deck screen and the card reveal through taps, as a player would, and then checks the
 * deck in memory, its stored copy and the pictures on screen against each other. A test unlocks
 * the card it needs in the stored profile before signing in. The waits between taps let animations
 * finish, since a card or panel still moving is not yet where the checks expect it.
 */
#include <gtest/gtest.h>

#include "battle/panels/ui_close.h"
#include "profile/player_data.h"
#include "progression/decks/deck_lobby_show.h"
#include "progression/decks/deck_modifier.h"
#include "progression/growth/new_card.h"
#include "support/sign_in.h"

namespace {

// The stored entry of a card that is grown and may go into a deck, spliced into the profiles
// below.
constexpr auto kUnlocked = R"({"lvl": 1, "timeStamp": 0, "unlocked": true})";

// A stored deck is a node whose keys are the card names, so its keys are enough to compare it.
std::vector<std::string> Children(const DataNode& node) {
    std::vector<std::string> keys;
    for (const auto& [key, child] : node.Children()) keys.push_back(key);
    return keys;
}

TEST(Decks, ACardFliesIntoTheNextSlotOnceAndTheLobbyShowsIt) {
    Game game({.profile = VeteranWith(Text(R"({"defendingTree": {"saberTree": )", kUnlocked, "}}"))});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.Tap("OpenNest");
    game.Run(0.5);  // it has sprung to its size
    game.Tap("saberTree");
    game.Tap("buttonAddToDeck");
    // Long enough for the flight to end, because the position check below wants the card on its
    // slot.
    game.Run(1.2);
    const PlayerDATA& profile = *PlayerDATA::playerData;
    ASSERT_EQ(profile.dTDeck.size(), 3);
    EXPECT_EQ(profile.dTDeck.back()->dTtype, DTtype::saberTree);
    EXPECT_EQ(Children(game.Db("Deck/defendingTreeDeck")),
              (std::vector<std::string>{"arrowTree", "canonTree", "saberTree"}));
    // Two starter trees fill slots 0 and 1, which makes index 2 the slot the new card flies to.
    const DeckModifier& modifier = *FindAllByType<DeckModifier>(Among::all).front();
    EXPECT_LT(Distance(modifier.cardToAdd->gameObject().Position(), modifier.imageCard[2]->gameObject().Position()),
              1e-4f);
    EXPECT_EQ(modifier.imageCard[2]->sprite, profile.dTDeck.back()->dtCard);
    EXPECT_EQ(FindAllByType<DeckLobbyShow>(Among::all).front()->defenseCard[2]->sprite, profile.dTDeck.back()->dtCard);

    // Puts a key into the stored deck that the game knows nothing about. Had the second tap stored
    // the deck again, the key would be gone, which the deck size alone could not reveal.
    game.Put("Deck/defendingTreeDeck/marker", "true");
    game.Tap("saberTree");
    game.Tap("buttonAddToDeck");
    game.Frames(2);
    EXPECT_EQ(profile.dTDeck.size(), 3);
    EXPECT_TRUE(game.Db("Deck/defendingTreeDeck/marker").Exists()) << "a card already in its deck writes nothing";
}

TEST(Decks, AFullWardenDeckTakesNoMoreWhateverTheTreeDeck) {
    // Five wardens fill their deck while the tree deck keeps its two starters. A limit checked
    // against the wrong deck would see two cards there and let wospper in.
    const std::string wardens =
        Text(R"({"wardenType": {"wospper": )", kUnlocked, R"(}, "Deck": {"wardenDeck": {"spikeep": true,
             "steelant": true, "spidone": true, "ironcroc": true, "firebat": true}}})");
    Game game({.profile = VeteranWith(wardens)});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.Tap("OpenNest");
    game.Tap("TabWardens");
    game.Tap("wospper");
    game.Tap("buttonAddToDeck");
    game.Frames(2);
    EXPECT_EQ(PlayerDATA::playerData->wardenDeck.size(), 5);
    EXPECT_EQ(Children(game.Db("Deck/wardenDeck")).size(), 5);
    game.Tap("buttonAddToDeck");
    game.Frames(2);
    EXPECT_EQ(PlayerDATA::playerData->wardenDeck.size(), 5) << "the button does nothing now";
    EXPECT_EQ(PlayerDATA::playerData->dTDeck.size(), 2);
}

// The reveal lets the lobby be played until it shows a card, presents it and goes with a tap.
TEST(Reveal, TheCardGrowsTurningThenSettlesAsItsHighlightOpens) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.Frames(2);
    EXPECT_FALSE(game.Screen().FindControl("NewCard"));
    NewCard& reveal = *FindAllByType<NewCard>(Among::all).front();
    const Sprite first = Sprite::Load("cards/manaTree"), second = Sprite::Load("cards/firebat");
    reveal.ShowNewCard(first, "Mana Tree");
    // Called while the first card is still up: the reveal switches to the second card instead of
    // queueing it.
    reveal.ShowNewCard(second, "Firebat");
    EXPECT_TRUE(game.Screen().FindControl("NewCard"));
    EXPECT_EQ(reveal.card->sprite, second);
    EXPECT_EQ(reveal.cardNametmp->text, "Firebat");
    // The times add up. At 1.05 s the card is at its largest, 1.2, and the title has risen; at
    // 1.75 s the card is back at 1 with the highlight still opening; at 2.35 s the highlight has
    // reached 1.1.
    game.Run(1.05);
    EXPECT_NEAR(reveal.card->gameObject().LocalScale().x, 1.2f, 0.01f);
    EXPECT_NEAR(reveal.cardTitle->gameObject().LocalPosition().y, NewCard::kTitleRise, 0.01f);
    game.Run(0.7);
    EXPECT_EQ(reveal.card->gameObject().LocalScale().x, 1);
    EXPECT_LT(reveal.hightlight->gameObject().LocalScale().x, 1.1f);
    game.Run(0.6);
    EXPECT_NEAR(reveal.hightlight->gameObject().LocalScale().x, 1.1f, 0.01f);
    game.Tap("NewCard");
    EXPECT_FALSE(game.Screen().FindControl("NewCard"));
    EXPECT_TRUE(game.Screen().FindControl("OpenNest"));

    // A panel that closes through its close component instead, which moves it away.
    game.engine.MakeCurrent();
    auto& close = reveal.gameObject().Add<UIclose>();
    close.controlled = true;
    close.targetUI = {&reveal.gameObject()};
    // With this set, the tap hands closing over to the UIclose component, so the reveal's object
    // stays active and the close flag is what shows that it worked.
    reveal.closeBehaviour = true;
    reveal.ShowNewCard(first, "Mana Tree");
    game.Tap("NewCard");
    EXPECT_TRUE(close.close);
    EXPECT_TRUE(reveal.gameObject().ActiveSelf()) << "moved, not switched off";
    EXPECT_TRUE(game.Screen().FindControl("OpenNest"));
}

}  // namespace
