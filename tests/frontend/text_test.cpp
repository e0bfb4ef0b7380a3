/*
 * Checks the translated labels and the messages that float up from the field. For the translations
 * a small table is written as an asset and read back in different device languages, and the
 * shipped table is then checked for gaps. For the messages the tests build the prefab themselves,
 * let game time run and follow a message until it is gone.
 */
#include <gmock/gmock.h>

#include "frontend/text/csv_loader.h"
#include "frontend/text/system_info_txt.h"
#include "frontend/text/text_localiser_ui.h"
#include "platform/resources.h"
#include "platform/ui/image.h"
#include "support/stage.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// Each row tests a rule of the reader. A comma inside quotes belongs to the text, blanks before a
// quote are dropped, those inside are kept, and an empty line is skipped. For a repeated key the
// first text stands, so no x from the second hello shows. A later row can still fill a column that
// the first one lacked, which is how gap gets its Trou.
constexpr char kTable[] = R"("key","ko","en","fr","es","ru"
"hello","안녕","Hello, you",  "Salut ","Hola","Привет"

"hello","x","x","x","x","x"
"gap","","Gap"
gap,x,x,Trou
)";

TEST(Localisation, LabelsSpeakTheDevicesLanguageOrElseEnglish) {
    const struct {
        const char *language, *key, *text;
        bool koreanFont = false;
    } cases[] = {
        {"en", "hello", "Hello, you"}, {"de", "hello", "Hello, you"}, {"fr", "hello", "Salut "},
        {"es", "hello", "Hola"},       {"ru", "hello", "Привет"},     {"ko", "hello", "안녕", true},
        {"ko", "gap", "Gap"},          {"fr", "gap", "Trou"},         {"ru", "gap", "Gap"},
        {"fr", "unknown", ""},
    };
    for (const auto& [language, key, text, koreanFont] : cases) {
        SCOPED_TRACE(std::string(language) + " " + key);
        Stage stage([] {}, {.language = language});
        stage.WriteAsset("localisation.csv", kTable);
        auto& label = GameObject::Create("label").Add<Label>();
        label.text = "untranslated";
        auto& localiser = label.gameObject().Add<TextLocaliserUI>(key);
        EXPECT_EQ(localiser.TranslateDynamically(key), text);
        EXPECT_EQ(localiser.TranslateDynamically("unknown"), "");
        // Asking for a translation does not touch the label; it gets its text when the component
        // starts, in the next frame.
        EXPECT_EQ(label.text, "untranslated");
        stage.Frames();
        EXPECT_EQ(label.text, text);
        EXPECT_EQ(label.style.font == localiser.koreanFont, koreanFont);
    }
}

TEST(Localisation, AMissingTableOrColumnIsAnErrorThatNamesTheFile) {
    Stage stage([] {}, {.assetDirs = {}});
    const auto translate = [] { TextLocaliserUI::TranslateDynamically("hello"); };
    EXPECT_THAT(ErrorOf(translate), HasSubstr("localisation.csv: not found"));
    // The codes in the header must be in quotes. In the second header en is there without them and
    // is reported as missing.
    const std::pair<const char*, const char*> headers[] = {
        {R"("key","en","fr","es","ko")", "\"ru\""}, {"key,en,fr,es,ru,ko", "\"en\""}, {"", "\"en\""}};
    for (const auto& [header, code] : headers) {
        stage.WriteAsset("localisation.csv", header);
        EXPECT_THAT(ErrorOf(translate), AllOf(HasSubstr("localisation.csv"), HasSubstr(code)));
    }
}

TEST(Localisation, EveryShippedRowHasAKeyOfItsOwnAndFiveTexts) {
    Stage stage;
    const std::string file = Resources::LoadText("localisation.csv");
    ASSERT_TRUE(file.ends_with('\n'));
    CSVloader loader;
    loader.LoadCSV();
    for (const char* code : {"en", "fr", "es", "ru", "ko"}) {
        const auto table = loader.GetDictionnaryValues(code);
        // The header's line is taken off, so a file of 4 lines must give 3 keys. A repeated key or
        // a missing text makes the table smaller. The count is right only if the last row ends in
        // a line break, hence the assertion above.
        EXPECT_EQ(std::ssize(table), std::ranges::count(file, '\n') - 1) << "a repeated key, or a row without " << code;
        for (const auto& [key, text] : table) EXPECT_FALSE(key.empty() || text.empty()) << key << " in " << code;
    }
}

void BuildCanvasMessage(GameObject& message) {
    message.Add<RectTransform>();
    message.Add<Label>();
    message.AddChild("icon").Add<Image>().SetEnabled(false);
}

void BuildWorldMessage(GameObject& message) {
    message.SetLocalScale({0.25f, 0.25f});
    BuildCanvasMessage(message.AddChild("text"));
}

TEST(FloatingMessages, RiseForTwoSecondsOfGameTimeAndVanish) {
    const struct {
        bool world;
        void (*build)(GameObject&);
        float worldRise;
        float scale;
    } modes[] = {{false, BuildCanvasMessage, 50 * 0.125f, 1}, {true, BuildWorldMessage, 0.5f, 0.25f}};
    for (const auto& [world, build, worldRise, scale] : modes) {
        SCOPED_TRACE(world);
        Stage stage;
        GameObject& place = GameObject::Create("anchor");
        place.SetPosition({1, 2});
        place.SetLocalScale({0.125f, 0.125f});
        place.Add<Label>().text = "placeholder";
        auto& anchor = place.Add<SystemInfoTxt>();
        anchor.textToDisplayPrefab = {"message", build};
        anchor.world = world;
        anchor.popImg = true;

        anchor.UpdateText("-5");
        // The anchor remembers only its newest message, so the first is kept here before the
        // second call replaces it.
        const Ref<GameObject> first = anchor.newSysInfo;
        anchor.UpdateText("+3");
        stage.Run(1);
        EXPECT_EQ(place.Get<Label>()->text, "");
        EXPECT_EQ(anchor.textToDisplay->text, "+3");
        EXPECT_EQ(first->GetInChildren<Label>()->text, "-5");
        EXPECT_TRUE(first->GetInChildren<Image>()->Enabled());
        EXPECT_EQ(first->LocalScale().x, scale);

        Time::SetTimeScale(0);
        // With game time standing still these 5 seconds must not age the message. One of its two
        // seconds is used up, so about 60 frames remain.
        stage.Run(5);
        Time::SetTimeScale(1);
        Vec2 last;
        int frames = 0;
        // Notes the position before each frame, because the message cannot be asked once it is
        // gone. The limit of 100 ends the loop if it does not vanish.
        for (; first && frames < 100; ++frames, stage.Frames()) last = first->Position();
        EXPECT_NEAR(frames, 60, 1);
        EXPECT_EQ(last, (Vec2{1, 2 + worldRise}));
        EXPECT_FALSE(anchor.newSysInfo);
    }
}

}  // namespace
