#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"
#include "platform/graphics/drawable.h"

class BoneLink;
class Pose;
struct RigAnimation;
struct RigAsset;
struct RigPart;

// The bones, pictures, skins and animations of one figure; docs/assets.md describes the file.
class Rig {
public:
    // "logo" is rigs/logo.json. Throws `AssetError` when it is missing or malformed.
    static Rig Load(const std::string& name);

    const RigAsset& Asset() const { return *asset_; }

private:
    explicit Rig(const RigAsset& asset) : asset_(&asset) {}

    const RigAsset* asset_;
};

// Shows a rig and plays its animations, in the world or under a canvas. Each track plays one animation at a time, over
// those of the tracks below it. Naming an animation, a skin or a bone that the rig lacks throws `AssetError`.
class Skeleton : public Drawable {
public:
    explicit Skeleton(Rig rig, std::string_view startingAnimation = {}, bool loop = false);

    float timeScale = 1;

private:
    struct Playback {
        const RigAnimation* animation = nullptr;
        float time = 0;
        std::uint32_t nextEvent : 30 = 0;
        bool loop : 1 = false;
        bool finished : 1 = false;
    };
    struct Track {
        Playback current;
        float fadeLeft = 0;
        unsigned changes = 0;
        std::vector<Playback> queue;
        Playback fading;  // stands still while `current` takes over
    };
    // Most figures play on one track, which is kept beside the rest of the skeleton rather than in a block of its own.
    // A track that has nothing left to do rests, and is passed over, until something is played or queued on it.
    class Tracks {
    public:
        std::size_t size() const { return size_; }
        Track& operator[](std::size_t track) { return track == 0 ? first_ : more_.at(track - 1); }
        const Track& operator[](std::size_t track) const { return track == 0 ? first_ : more_.at(track - 1); }
        void Grow(std::size_t size) {
            if (size <= size_) return;
            more_.resize(size - 1);
            size_ = static_cast<std::uint32_t>(size);
        }
        bool Resting(std::size_t track) const { return track < kMarked && (resting_ >> track & 1) != 0; }
        void Rest(std::size_t track) {
            if (track < kMarked) resting_ |= std::uint32_t{1} << track;
        }
        void Wake(std::size_t track) {
            if (track < kMarked) resting_ &= ~(std::uint32_t{1} << track);
        }

    private:
        static constexpr std::size_t kMarked = 32;  // tracks beyond are never passed over

        std::uint32_t size_ = 0;
        std::uint32_t resting_ = 0;
        Track first_;
        std::vector<Track> more_;
    };

    // Read by every frame, so they come first, with `timeScale`, in as few of the processor's cache lines as can be.
    Tracks tracks_;

public:
    float unitScale = 1;     // the object's units in one unit of the rig
    float crossFade = 0.1f;  // seconds over which an animation takes over from another

    // Handlers may play something else, or destroy the object.
    Event<const std::string&> onEvent;     // with the event's name
    Event<const std::string&> onComplete;  // with the animation's name, at its end and at the end of every loop

    // Starts it at once and forgets the track's queue. Without `loop` it stays in its last pose.
    void Play(int track, std::string_view animation, bool loop);
    // Starts it when what is before it on the track next completes.
    void Queue(int track, std::string_view animation, bool loop);
    // Likewise empties the track, with no cross-fade.
    void QueueEmpty(int track);

    float Duration(std::string_view animation) const;
    // Empty for an empty track.
    std::string_view Animation(int track) const;
    // From 0 to the duration of the track's animation.
    float TrackTime(int track) const;

    // Sets every slot up afresh, as that skin has it. The empty name is the plain rig.
    void SetSkin(std::string_view skin);
    const std::string& Skin() const { return skin_; }

    void Draw(Painter& painter) override;

private:
    friend class BoneLink;

    void LateUpdate() override;

    Track& TrackAt(int track);
    void Enqueue(int track, Playback next);
    void Begin(Track& track, Playback next);
    void Advance(std::size_t track, float seconds);
    // False when a handler has taken the track over or destroyed the skeleton.
    bool Announce(const Event<const std::string&>& event, const std::string& name, std::size_t track);

    // Holds until the next skeleton is posed.
    const Pose& Posed() const;
    Affine RigToWorld() const;

    const RigAsset& rig_;
    std::string skin_;
    const std::vector<RigPart>* setUp_;
    std::vector<Ref<BoneLink>> links_;
};

// Ties the position and rotation of its object to those of a bone, or the other way round.
class BoneLink : public Component {
public:
    enum class Mode { objectFollowsBone, boneFollowsObject };

    BoneLink(Skeleton& skeleton, std::string_view bone);

    Mode mode = Mode::objectFollowsBone;

private:
    friend class Skeleton;

    // After its skeleton's, which was made before it.
    void LateUpdate() override;
    bool Acts(Mode as) const { return Running() && mode == as; }
    void Follow(const Affine& boneToWorld);

    Ref<Skeleton> skeleton_;
    std::size_t bone_;
};
