/*
 * Builds and runs one clip as an overlay. `Open` creates the component, hands it the callback and
 * lets `Build` lay out film, countdown, skip button and sound. From then on `Update` counts down
 * in real time, and both the timer and the button finish through `End`, which reports the result.
 */
#include "platform/engine/ads/ad_clip.h"

#include <cmath>

#include "platform/audio.h"
#include "platform/engine/ui/overlay.h"
#include "platform/skeleton.h"
#include "platform/text_format.h"

namespace {

using overlay::AddBox;
using overlay::AddFill;

constexpr int kOverEverything = 900;
constexpr Color kNightForest = Color::Hex(0x0c1a10);
constexpr float kCorner = 86;  // from the top corners to the centres of the countdown and of the skip button
constexpr Vec2 kRingSize{120, 120};
constexpr Vec2 kSkipSize{170, 100};

}  // namespace

void AdClip::Open(std::function<void(Ads::ShowResult)> onEnd) {
    auto& clip = overlay::Open<AdClip>("AdvertisementClip", kOverEverything);
    clip.onEnd_ = std::move(onEnd);
    clip.Build();
}

void AdClip::Build() {
    GameObject& root = gameObject();
    AddFill(root, "AdBackdrop").Add<Image>().color = kNightForest;  // also keeps the pointer from the game
    GameObject& film = AddBox(root, "AdFilm", {0.5f, 0.5f}, {0, 0}, {800, 800});
    film.AddChild("Reel").Add<Skeleton>(Rig::Load("ad_clip"), "play", false);

    GameObject& dial = AddBox(root, "AdCountdown", {0, 1}, {kCorner, -kCorner}, kRingSize);
    dial.Add<Image>(Sprite::Load("ads/countdown_back")).raycastTarget = false;
    GameObject& ring = AddFill(dial, "AdRing");
    ring_ = ring.Add<Image>(Sprite::Load("ads/countdown_ring"));
    ring_->fill = Image::Fill::clockwise;
    ring_->raycastTarget = false;
    Label& number = overlay::Outlined(AddFill(dial, "AdSeconds").Add<Label>());
    number.style.fontSize = 50;
    countdown_ = number;
    // Needs `countdown_` and `ring_`, so it comes after both are set; the first picture then
    // already shows a full ring.
    ShowLeft();

    // The extra 20 makes up for the button's width: its centre is 106 from the right edge and half
    // of it is 85, which leaves 21 free. With `kCorner` alone, 1 would be left.
    GameObject& skip = AddBox(root, "SkipAd", {1, 1}, {-kCorner - 20, -kCorner}, kSkipSize);
    skip.Add<Image>(Sprite::Load("ads/skip"));
    skip.Add<Button>().onClick.Subscribe(this, [this] { End(Ads::ShowResult::Skipped); });

    auto& sound = root.Add<AudioSource>();
    sound.output = AudioMixer::Load("MasterMixer").Group("Master");  // so that the player's volume holds for it too
    sound.clip = AudioClip::Load("sounds/ad_jingle");
    sound.Play();
}

void AdClip::Update() {
    // Unscaled, so a game that has stopped its time scale does not hold the clip up.
    left_ -= Time::UnscaledDeltaTime();
    left_ <= 0 ? End(Ads::ShowResult::Finished) : ShowLeft();
}

void AdClip::ShowLeft() {
    // Rounded up, so 0 is never shown while the clip runs: with 4.2 seconds left the number is 5
    // and the ring 0.84 full.
    countdown_->text = Text(static_cast<int>(std::ceil(left_)));
    ring_->fillAmount = static_cast<float>(left_ / Ads::kClipSeconds);
}

void AdClip::End(Ads::ShowResult result) {
    // A skip and the end of the time may both arrive; the first one decides the result, and
    // `onEnd_` is called no more than once.
    if (ended_) return;
    ended_ = true;
    Destroy(gameObject());
    if (onEnd_) onEnd_(result);
}
