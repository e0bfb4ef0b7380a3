/*
 * Follows a simulated advertisement from request to end and compares the exact sequence of calls a
 * listener receives. The fixture registers a Recorder, which turns each call into a short text;
 * the tests then show clips, let stage time pass and read the list.
 */
#include "platform/ads.h"

#include <gtest/gtest.h>

#include "support/stage.h"

namespace {

// Writes down what the service tells it, as "start video", "finish video skipped".
class Recorder : public Component, public Ads::Listener {
public:
    std::vector<std::string> heard;

    void OnAdsReady(const std::string& placementId) override { heard.push_back("ready " + placementId); }
    void OnAdsError(const std::string&) override { heard.push_back("error"); }
    void OnAdsStart(const std::string& placementId) override { heard.push_back("start " + placementId); }
    void OnAdsFinish(const std::string& placementId, Ads::ShowResult result) override {
        // Indexed by the value of the result, so the order of the names must match that of the
        // enumerators.
        const char* names[] = {"failed", "skipped", "finished"};
        heard.push_back(Text("finish ", placementId, " ", names[static_cast<int>(result)]));
    }
};

using Heard = std::vector<std::string>;

class AdService : public testing::Test {
protected:
    void SetUp() override {
        recorder = GameObject::Create("Recorder").Add<Recorder>();
        // The recorder fills both roles: the listener, and the object whose destruction ends the
        // listening.
        Ads::AddListener(*recorder, *recorder);
    }

    // Declared before the recorder, so the stage is there first and outlives the reference.
    Stage stage;
    Ref<Recorder> recorder;
};

TEST_F(AdService, AClipEndsOnceFinishedOrSkippedAndIsReadyAgainThen) {
    EXPECT_FALSE(Ads::IsReady("video"));
    Ads::Show("video");
    EXPECT_EQ(recorder->heard, (Heard{"error", "finish video failed"})) << "not initialised";

    recorder->heard.clear();
    Ads::Initialize("game", true);
    Ads::Show("video");
    EXPECT_FALSE(Ads::IsReady("other")) << "while it shows";
    Ads::Show("other");
    // Stops 0.2 seconds before the end; the next run passes it by as much.
    stage.Run(Ads::kClipSeconds - 0.2);
    EXPECT_EQ(recorder->heard, (Heard{"start video", "error", "finish other failed"}));
    stage.Run(0.4);
    EXPECT_EQ(recorder->heard.back(), "ready video");
    EXPECT_EQ(recorder->heard.at(recorder->heard.size() - 2), "finish video finished");

    recorder->heard.clear();
    Ads::Show("reward");
    stage.Frames(1);
    stage.Tap("SkipAd");
    // Waits out the full length to show that a skipped clip does not finish a second time.
    stage.Run(Ads::kClipSeconds);
    EXPECT_EQ(recorder->heard, (Heard{"start reward", "finish reward skipped", "ready reward"}));
}

TEST_F(AdService, AListenerIsToldNothingOnceRemovedOrGone) {
    Ads::Initialize("game", true);
    Ads::RemoveListener(*recorder);
    Ads::Show("video");
    stage.Run(Ads::kClipSeconds + 0.2);
    EXPECT_TRUE(recorder->heard.empty());

    Ads::AddListener(*recorder, *recorder);
    Ads::Show("video");
    Destroy(recorder->gameObject());
    stage.Run(Ads::kClipSeconds + 0.2);
    // The recorder is gone and cannot be asked, so readiness has to prove the end.
    EXPECT_TRUE(Ads::IsReady("video")) << "the clip still ends, with nobody left to tell";
}

}  // namespace
