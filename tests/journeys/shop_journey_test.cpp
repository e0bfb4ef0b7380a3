#include <gtest/gtest.h>

#include "support/sign_in.h"

// A player opens the shop from the lobby and buys three drops of eternity for 200 souls: with exactly 200 the drops
// come, the confirmation names them and goes, and the lobby's top bar shows the new counts; with one soul fewer nothing
// changes. All through the pointer.

namespace {

// What the label of that name says, empty while it is hidden.
std::string Shown(Game& game, std::string_view label) {
    for (const ScreenReading::Text& shown : game.Screen().texts) {
        if (shown.name == label) return shown.text;
    }
    return "";
}

TEST(ShopJourney, BuyWithExactlyEnoughAndWithOneSoulTooFew) {
    struct Case {
        int souls;
        bool bought;
    };
    for (const Case& with : {Case{200, true}, Case{199, false}}) {
        SCOPED_TRACE(with.souls);
        Game game({.profile = VeteranWith(Text(R"({"soulQty": )", with.souls, R"(, "waterQty": 4})"))});
        ASSERT_EQ(SignIn(game), "Lobby");
        game.Run(1);
        game.Tap("OpenShop");
        ASSERT_TRUE(game.UntilControl("BuyDrops1", 2));
        game.Tap("BuyDrops1");
        game.Run(0.5);
        EXPECT_EQ(Shown(game, "ShopConfirmationText"), with.bought ? "3 Drop of eternity" : "");
        game.Run(2);
        EXPECT_EQ(Shown(game, "ShopConfirmationText"), "");
        game.Tap("CloseShop");
        game.Run(0.5);
        EXPECT_EQ(game.Db("soulQty").AsInt(), with.bought ? 0 : with.souls);
        EXPECT_EQ(game.Db("waterQty").AsInt(), with.bought ? 7 : 4);
        EXPECT_EQ(Shown(game, "Drops"), with.bought ? "7" : "4") << "the top bar";
        EXPECT_EQ(Shown(game, "Souls"), Text(with.bought ? 0 : with.souls));
    }
}

}  // namespace
