/*
 * Plays one battle in Russian and one in Korean, and checks that thirteen labels show the expected
 * text and that it fits. No single screen shows them all, so the test moves through card details,
 * a refused building spot, a tree's panel and a starting wave, and gathers the texts in one map
 * before comparing.
 */
#include <gmock/gmock.h>

#include <map>

#include "battle/time_elapsed.h"
#include "scenes/balance/card_set.h"
#include "scenes/battle/interface/wave_board.h"
#include "support/battle.h"

namespace {

// What the battle writes, as a player of that language reads it, by label.
struct Spoken {
    const char* language;
    std::map<std::string, std::string> texts;
};

// Both languages list the same labels. The comparison is exact, down to the no-break space before
// the bracket in attackType.
const Spoken kSpoken[] = {
    {"ru",
     {{"NextIncome", "Следующий доход: 20"},
      {"Dmg", "Урон: 3-5"},
      {"TreeDamage", "Урон: 3-5 » 8-11"},
      {"Aim", "Цели: земля и воздух"},
      {"attackType", "Тип атаки: Стрела\u00a0(сильна против тканевой брони)"},
      {"pollution", "загрязнение/с: 1"},
      {"TextUI", "Здесь строить нельзя"},
      {"Life", "Здоровье: 14(+0)"},
      {"Type", "Наземный юнит"},
      {"weakness", "уязвимость: Стрела"},
      {"income", "Доход: 1"},
      {"Stage", "Суперживучесть"},
      {"Announcement", "Волна № 1"}}},
    {"ko",
     {{"NextIncome", "다음 수입: 20"},
      {"Dmg", "피해: 3-5"},
      {"TreeDamage", "피해: 3-5 » 8-11"},
      {"Aim", "대상: 지상과 공중"},
      {"attackType", "공격 유형: 화살\u00a0(천 갑옷에 강함)"},
      {"pollution", "초당 오염: 1"},
      {"TextUI", "여기에는 지을 수 없습니다"},
      {"Life", "생명력: 14(+0)"},
      {"Type", "지상 유닛"},
      {"weakness", "약점: 화살"},
      {"income", "수입: 1"},
      {"Stage", "슈퍼 생명력"},
      {"Announcement", "웨이브 1"}}},
};

// The battle's texts that show now, with whether each fits its label.
void Read(const ScreenReading& screen, std::map<std::string, std::pair<std::string, bool>>& read) {
    // A label read again replaces its earlier entry, so the map holds the latest text and whether
    // that one fitted.
    for (const ScreenReading::Text& text : screen.texts) read[text.name] = {text.text, text.fits};
}

TEST(BattleTexts, SpeakTheDevicesLanguageAndFitTheirLabels) {
    for (const Spoken& spoken : kSpoken) {
        SCOPED_TRACE(spoken.language);
        // Gives the runner two wave managers for the Spawn call below.
        Battle game({.add = [](BattleScene& battle) { AddWaveRunner(battle).ennemyWaveManagers.resize(2); },
                     .wardens = {WardenCode::spikeep},
                     .game = {.language = spoken.language}});
        // Made anew for each language, so a label that is missing in one cannot be covered by the
        // other.
        std::map<std::string, std::pair<std::string, bool>> read;
        game.Frames();
        Read(game.Screen(), read);

        const Vec2 card = game.PointOf(NameOf(TreeCode::arrowTree));
        game.Press(card);
        game.Run(0.6);
        Read(game.Screen(), read);
        // Drags the held card to a place where no tree may stand, which brings up the refusal in
        // TextUI.
        game.Move({card.x, 40});
        game.Frames(2);
        game.Release();
        game.Frames();
        Read(game.Screen(), read);

        TurnBarTo(game, NameOf(WardenCode::spikeep));
        game.Press(game.PointOf(NameOf(WardenCode::spikeep)));
        game.Run(0.6);
        Read(game.Screen(), read);
        game.Release();

        ASSERT_TRUE(Build(game, TreeCode::arrowTree, {2, 4}));
        OpenTreePanel(game, {2, 4});
        Read(game.Screen(), read);

        game.engine.MakeCurrent();
        // Sets the clock forward instead of playing that long.
        FindByType<TimeElapsed>()->timer = 125;
        FindByType<WaveManagement>()->Spawn();
        game.Run(0.5);
        Read(game.Screen(), read);

        for (const auto& [label, text] : spoken.texts) {
            // Checked first because read[label] would add an empty entry for a missing label. A
            // failure here ends the test, including the languages still to come.
            ASSERT_TRUE(read.contains(label)) << label;
            EXPECT_EQ(read[label].first, text) << label;
            EXPECT_TRUE(read[label].second) << label << " does not fit";
        }
    }
}

}  // namespace
