/*
 * Sells through the shop in two ways and checks the confirmation panel, the stored amounts, the
 * souls quest and the events. Seeds and drops are bought with souls, by calling a row's method on
 * IAPStore. Packs go through Store, which asks the player first and tells its listeners how the
 * purchase ended. The cases of a test share one game, so amounts carry over from one case to the
 * next.
 */
#include "services/shop/iap_store.h"

#include <gtest/gtest.h>

#include "platform/store.h"
#include "profile/player_data.h"
#include "services/game_services.h"
#include "support/service_records.h"
#include "support/sign_in.h"

namespace {

// A player in the lobby with 1000 souls, 3 seeds and 4 drops, the shop open.
class Shop : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SignIn(game), "Lobby");
        game.Tap("OpenShop");
        game.Run(0.5);
    }
    IAPStore& Keeper() {
        // FindByType is told of no game, so the engine is made current first. Callers rely on this
        // too: after Keeper they may use global state such as PlayerDATA.
        game.engine.MakeCurrent();
        return *FindByType<IAPStore>();
    }
    int Stored(std::string_view path) { return game.Db(path).AsInt().value_or(-1); }
    // What the confirmation panel says, empty while it is hidden.
    std::string Confirmation() {
        game.engine.MakeCurrent();
        const Ref<GameObject> panel = FindByName("ShopConfirmation");
        return panel && panel->ActiveInHierarchy() ? Keeper().qtyShop->text : "";
    }
    // The souls that the quest bridge has been given.
    int Quest() {
        game.engine.MakeCurrent();
        return GameServices::gameServices->Quest(QuestName::souls).scoreToPost;
    }
    void Buy(const std::string& product) {
        game.engine.MakeCurrent();
        // This only asks: the pack is given after a tap on ConfirmPurchase.
        Store::Purchase(product);
        game.Frames(1);
    }

    SharedBackend backend;
    Game game{{.profile = VeteranWith(R"({"soulQty": 1000, "seedQty": 3, "waterQty": 4})"), .backend = &backend}};
};

TEST_F(Shop, ARowSellsWithExactlyItsPriceAndNotWithOneSoulLess) {
    struct Case {
        // Member pointers let one loop call the method of each row and read the currency it sells.
        void (IAPStore::*sell)();
        int price;
        const char* currency;
        int PlayerDATA::*held;
        int gain;
        const char* says;
    };
    const Case cases[] = {
        {&IAPStore::GiveSeed_Tiers1, 100, "seedQty", &PlayerDATA::seedQty, 5, "5 Seeds"},
        {&IAPStore::GiveSeed_Tiers3, 700, "seedQty", &PlayerDATA::seedQty, 60, "60 Seeds"},
        {&IAPStore::GiveDropOfEternity_Tiers1, 200, "waterQty", &PlayerDATA::waterQty, 3, "3 Drop of eternity"},
        {&IAPStore::GiveDropOfEternity_Tiers6, 40000, "waterQty", &PlayerDATA::waterQty, 1000, "1000 Drop of eternity"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.says);
        game.Run(2.5);  // the last confirmation is gone
        // Called to make the engine current, not for its result, before PlayerDATA is touched.
        Keeper();
        // One soul short, 99 for the first row, must change nothing; with 100 the souls drop to 0
        // and the seeds rise from 3 to 8. The next row starts from those 8 and reaches 68.
        PlayerDATA::playerData->soulQty = row.price - 1;
        const int before = PlayerDATA::playerData->*row.held;
        (Keeper().*row.sell)();
        game.Frames(2);
        EXPECT_EQ(Confirmation(), "") << "one soul too few";
        EXPECT_EQ(PlayerDATA::playerData->soulQty, row.price - 1);
        EXPECT_EQ(PlayerDATA::playerData->*row.held, before);

        PlayerDATA::playerData->soulQty = row.price;
        (Keeper().*row.sell)();
        game.Frames(2);
        EXPECT_EQ(Confirmation(), row.says);
        EXPECT_EQ(Stored("soulQty"), 0);
        EXPECT_EQ(Stored(row.currency), before + row.gain);
        EXPECT_EQ(Keeper().tmpSouls->text, "0");
    }
}

TEST_F(Shop, TheConfirmationGoesTwoSecondsAfterTheFirstOfTwoSales) {
    Keeper().GiveSeed_Tiers1();
    game.Run(1);
    Keeper().GiveDropOfEternity_Tiers1();
    game.Frames(1);
    EXPECT_EQ(Confirmation(), "3 Drop of eternity");
    // The first sale is now about 1.9 seconds old and the second 0.9, so the panel still shows.
    // After 0.2 more the first one's two seconds are over, and the second's text goes with it.
    game.Run(0.9);
    EXPECT_EQ(Confirmation(), "3 Drop of eternity");
    game.Run(0.2);
    EXPECT_EQ(Confirmation(), "") << "the first sale's routine hides it";
}

TEST_F(Shop, AConfirmedPurchaseGivesItsPackAndACancelledOneNothing) {
    struct Case {
        const char* product;
        int souls, seeds, drops;
        const char* event;
        int questSouls;
    };
    // The deal's 30000 souls do not count for the souls quest, hence its 0. Its event is looked up
    // by name alone, the others with their quantity.
    const Case cases[] = {
        {"com.vorlanth.verdanquill.40souls", 4000, 0, 0, R"(Souls_Tiers1 {"quantity":4000})", 4000},
        {"com.vorlanth.verdanquill.100souls", 10000, 0, 0, R"(Souls_Tiers2 {"quantity":10000})", 10000},
        {"com.vorlanth.verdanquill.600souls", 60000, 0, 0, R"(Souls_Tiers3 {"quantity":60000})", 60000},
        {"com.vorlanth.verdanquill.deal1", 30000, 30, 120, "Deal_1", 0},
    };
    for (const Case& pack : cases) {
        SCOPED_TRACE(pack.product);
        game.Run(2.5);
        // Taken before the cancelled purchase, so anything that one gave would spoil the sums
        // below.
        const int souls = Stored("soulQty"), seeds = Stored("seedQty"), drops = Stored("waterQty");
        const int quest = Quest();
        Buy(pack.product);
        ASSERT_TRUE(game.Screen().FindControl("ConfirmPurchase"));
        game.Tap("CancelPurchase");
        game.Frames(2);
        EXPECT_EQ(Confirmation(), "");
        EXPECT_FALSE(game.Screen().FindControl("ConfirmPurchase"));

        Buy(pack.product);
        game.Tap("ConfirmPurchase");
        game.Frames(2);
        // A search, as the deal's text goes on with its seeds and drops.
        EXPECT_NE(Confirmation().find(Text(pack.souls, " Souls of Eternity")), std::string::npos);
        EXPECT_EQ(Stored("soulQty"), souls + pack.souls);
        EXPECT_EQ(Stored("seedQty"), seeds + pack.seeds);
        EXPECT_EQ(Stored("waterQty"), drops + pack.drops);
        EXPECT_EQ(Quest() - quest, pack.questSouls);
        // The events get a second to reach the backend before they are counted.
        game.Run(1);
        const StoredEvents events(backend);
        EXPECT_EQ(pack.questSouls ? events.With(pack.event) : events.Named(pack.event), 1);
    }
}

TEST_F(Shop, TheDealNamesAllItGives) {
    // Skips the store and hands the finished purchase straight to the shop.
    Keeper().OnPurchaseComplete({Keeper().deal1, ""});
    game.Frames(1);
    EXPECT_EQ(Confirmation(), "30000 Souls of Eternity\n30 Seeds\n120 Drop of eternity");
}

// Hears how the store's purchases end.
class Purchases : public Component, public Store::Listener {
public:
    std::vector<std::pair<std::string, Store::Failure>> failures;
    std::vector<std::string> completed;

    void OnPurchaseComplete(const Store::Product& product) override { completed.push_back(product.id); }
    void OnPurchaseFailure(const Store::Product& product, Store::Failure reason) override {
        failures.emplace_back(product.id, reason);
    }
};

TEST_F(Shop, TheStoreRefusesAnUnknownProductAndASecondPurchaseWhileOneIsAsked) {
    game.engine.MakeCurrent();
    auto& heard = GameObject::Create("Ear").Add<Purchases>();
    Store::AddListener(heard, heard);
    const std::string deal = Keeper().deal1;
    Buy("com.vorlanth.verdanquill.unknown");
    EXPECT_FALSE(game.Screen().FindControl("ConfirmPurchase")) << "nothing to confirm";
    Buy(deal);
    // The deal still waits for its answer, so this purchase is refused, while the deal goes
    // through once confirmed.
    Buy(Keeper().souls40);
    game.Tap("ConfirmPurchase");
    game.Frames(1);
    EXPECT_FALSE(game.Screen().FindControl("ConfirmPurchase")) << "one confirmation only";
    using Failure = Store::Failure;
    EXPECT_EQ(heard.failures, (std::vector<std::pair<std::string, Failure>>{
                                  {"com.vorlanth.verdanquill.unknown", Failure::UnknownProduct},
                                  {Keeper().souls40, Failure::PurchaseInProgress}}));
    EXPECT_EQ(heard.completed, std::vector<std::string>{deal});
}

TEST_F(Shop, AnUnknownProductShowsNoConfirmationAndGivesNothing) {
    // A real sale first writes "5 Seeds" to the label and leaves 900 souls. The unknown product
    // must neither bring the panel back nor change the souls.
    Keeper().GiveSeed_Tiers1();
    game.Run(2.5);
    Keeper().OnPurchaseComplete({"com.vorlanth.verdanquill.unknown", ""});
    game.Frames(2);
    EXPECT_EQ(Confirmation(), "");
    EXPECT_EQ(Stored("soulQty"), 900);
}

}  // namespace
