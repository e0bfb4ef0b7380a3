#include <gmock/gmock.h>

#include "battle/wardens/spawn.h"
#include "platform/text_format.h"
#include "scenes/balance/card_set.h"
#include "support/battle.h"

namespace {

Vec2 Above(Vec2 point, float worldUnits) {
    return Screen::FromWorld() * (Screen::ToWorld(point) + Vec2{0, worldUnits});
}

void WaitForTheCoolDown(Driver& game, WardenCode warden) {
    game.engine.MakeCurrent();
    const Ref<Image> coolDown = PlayerInfo::Ui(NameOf(warden)).Get<Spawn>()->cdImage;
    ASSERT_TRUE(game.RunUntil([&] { return coolDown->fillAmount == 0; }, 10));
}

void Pull(Driver& game, WardenCode warden, float worldUnits) {
    TurnBarTo(game, NameOf(warden));
    const Vec2 button = game.PointOf(NameOf(warden));
    game.Press(button);
    game.Move(Above(button, worldUnits));
    game.Release();
    game.Frames();
}

std::vector<int> OwnWardenIds(Driver& game) {
    std::vector<int> ids;
    const BoardReading board = Board(game);
    for (const auto& warden : board.wardens) {
        if (warden.owner == board.me) ids.push_back(warden.id);
    }
    std::ranges::sort(ids);
    return ids;
}

std::string WardensOut(Driver& game) {
    const ScreenReading screen = game.Screen();
    const auto label = std::ranges::find(screen.texts, "WardensOut", &ScreenReading::Text::name);
    return label == screen.texts.end() ? "" : label->text;
}

}  // namespace

TEST(WardenSending, EveryFifthOfAUnitPulledAddsAWardenUpToTenAsFarAsTheWalletPays) {
    struct Case {
        float wardensPaid;  // by the balance
        float pulled;       // world units
        int sent;
    };
    const Case cases[] = {
        {25, 0.25f, 1}, {25, 0.35f, 2}, {25, 0.08f, 0}, {25, 5, 10}, {25, -1, 0}, {4.4f, 2, 4}, {0.6f, 1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.pulled << " with " << test.wardensPaid << " wardens paid");
        Battle game({.setup = {.startSparthen = 0}, .wardens = {WardenCode::spikeep}});
        const float cost = CardSet::Get().wardens.at(WardenCode::spikeep).creepCost;
        const int balance = static_cast<int>(std::round(test.wardensPaid * cost));
        GiveSparthen(game, balance);
        WaitForTheCoolDown(game, WardenCode::spikeep);
        Pull(game, WardenCode::spikeep, test.pulled);
        EXPECT_EQ(Board(game).sparthen, static_cast<float>(balance) - test.sent * cost);
        EXPECT_EQ(game.Screen().Shows("We need more sparthen!"), balance < cost);
        game.Run(5);
        EXPECT_EQ(OwnWardenIds(game).size(), test.sent);
    }
}

TEST(WardenSending, ABatchLeavesEveryFortyFiveHundredthsAndTheCoolDownRefusesTheNextSend) {
    Battle game({.setup = {.startSparthen = 200}, .wardens = {WardenCode::steelant}});
    WaitForTheCoolDown(game, WardenCode::steelant);
    Pull(game, WardenCode::steelant, 0.6f);
    const BoardReading sent = Board(game);
    EXPECT_TRUE(OwnWardenIds(game).empty());
    EXPECT_EQ(WardensOut(game), "3") << "a warden counts from its queueing on";
    Pull(game, WardenCode::steelant, 0.6f);  // still cooling down
    EXPECT_EQ(Board(game).sparthen, sent.sparthen);

    std::vector<double> out;
    while (out.size() < 3 && std::abs(Board(game).time - sent.time) < 3) {
        game.Frames();
        for (const auto now = OwnWardenIds(game).size(); out.size() < now;)
            out.push_back(std::abs(Board(game).time - sent.time));
    }
    // The batch was queued a frame before `sent`, and each may come a frame late.
    constexpr double kFrame = 1.0 / Driver::kFramesPerSecond;
    EXPECT_THAT(out, testing::ElementsAre(testing::DoubleNear(0.45 - kFrame / 2, kFrame),
                                          testing::DoubleNear(0.9 - kFrame / 2, kFrame),
                                          testing::DoubleNear(1.35 - kFrame / 2, kFrame)));

    Send(game, WardenCode::steelant, 2);
    game.Run(2);
    EXPECT_THAT(OwnWardenIds(game), testing::ElementsAre(121, 122, 123, 124, 125));
}

TEST(WardenSending, EachWardensArmourAndFlightAreItsKindsAndItsCardNamesTheAttackThatHurtsItMost) {
    using Armor = EnnemyData::ArmorTypes;
    struct Case {
        WardenCode warden;
        Armor armor;
        bool flies;
        const char* weakness;
    };
    const Case cases[] = {
        {WardenCode::spikeep, Armor::Fabric, false, "Arrow"},  {WardenCode::steelant, Armor::Plate, false, "Magic"},
        {WardenCode::spidone, Armor::Stone, false, "Bullet"},  {WardenCode::wospper, Armor::Fabric, true, "Arrow"},
        {WardenCode::ironcroc, Armor::Plate, false, "Magic"},  {WardenCode::firebat, Armor::Fabric, true, "Arrow"},
        {WardenCode::jadetiger, Armor::Plate, false, "Magic"}, {WardenCode::hipporock, Armor::Stone, false, "Bullet"},
    };
    std::vector<WardenCode> all;
    for (const Case& test : cases) all.push_back(test.warden);
    Battle game({.wardens = all});
    for (const Case& test : cases) {
        SCOPED_TRACE(NameOf(test.warden));
        const EnnemyData& card = CardSet::Get().wardens.at(test.warden);
        EXPECT_EQ(card.ArmorType, test.armor);
        EXPECT_EQ(card.flyingUnit, test.flies);
        const GameObject& button = PlayerInfo::Ui(NameOf(test.warden));
        const auto label = [&](const char* name) { return button.FindBelow(name)->Get<Label>()->text; };
        EXPECT_EQ(label("weakness"), Text("weakness: ", test.weakness));
        EXPECT_EQ(label("Type"), test.flies ? "Flying unit" : "Ground unit");
    }
}
