/*
 * Plays animations on a rig over several tracks and draws the resulting pose. Each track has a
 * current playback, the one it fades from, and a queue; LateUpdate only moves their times on and
 * raises events, while Posed builds the pose afresh from the tracks whenever drawing or a bone
 * link needs it. Bone links tie single bones to objects in either direction: some feed an object's
 * placement into the pose, others read it back out. Handlers run in the middle of an advance and
 * may change tracks or end the skeleton, so state is checked again after each event.
 */
#include "platform/skeleton.h"

#include <algorithm>

#include "platform/engine/animation/pose.h"
#include "platform/engine/drawing/painter.h"
#include "platform/game_time.h"
#include "platform/per_engine.h"

Skeleton::Skeleton(Rig rig, std::string_view startingAnimation, bool loop) : rig_(rig.Asset()), setUp_(&rig_.parts) {
    if (!startingAnimation.empty()) Play(0, startingAnimation, loop);
}

void Skeleton::Play(int track, std::string_view animation, bool loop) {
    Begin(TrackAt(track), {.animation = &rig_.Animation(animation), .loop = loop});
    TrackAt(track).queue.clear();
}

void Skeleton::Queue(int track, std::string_view animation, bool loop) {
    Enqueue(track, {.animation = &rig_.Animation(animation), .loop = loop});
}

void Skeleton::QueueEmpty(int track) {
    Enqueue(track, {});
}

float Skeleton::Duration(std::string_view animation) const {
    return rig_.Animation(animation).duration;
}

std::string_view Skeleton::Animation(int track) const {
    if (track >= std::ssize(tracks_) || !tracks_[track].current.animation) return {};
    return tracks_[track].current.animation->name;
}

float Skeleton::TrackTime(int track) const {
    return track < std::ssize(tracks_) ? tracks_[track].current.time : 0;
}

// Swaps only the parts that poses start from, so the tracks play on undisturbed under the new
// skin.
void Skeleton::SetSkin(std::string_view skin) {
    setUp_ = &rig_.Skin(skin);
    skin_ = skin;
}

void Skeleton::Draw(Painter& painter) {
    const Pose& pose = Posed();
    const Affine rigToObject = Affine::Of({}, 0, {unitScale, unitScale});
    for (std::size_t index = 0; index < setUp_->size(); ++index) {
        const Pose::Part& part = pose[index];
        // A part squashed flat has a zero determinant and covers no area.
        if (!part.sprite || part.color.a <= 0 || part.toRig.Determinant() == 0) continue;
        const RigPart& slot = (*setUp_)[index];
        const Vec2 size = part.sprite.Size();
        // The pivot is a fraction of the sprite's size and lands on the part's origin: 100 wide
        // with a pivot of 0.5 spans -50 to 50.
        painter.DrawSprite({.sprite = part.sprite,
                            .rect = {-size * slot.pivot, size - size * slot.pivot},
                            .placement = rigToObject * part.toRig,
                            .color = part.color,
                            .material = &material,
                            .additive = slot.additive});
    }
}

void Skeleton::LateUpdate() {
    // A negative time scale counts as zero, so animations stand still rather than run backwards.
    const float seconds = std::max(0.f, Time::DeltaTime() * timeScale);
    for (std::size_t track = 0; track < tracks_.size() && Alive(); ++track) {
        if (!tracks_.Resting(track)) Advance(track, seconds);
    }
}

Skeleton::Track& Skeleton::TrackAt(int track) {
    tracks_.Grow(track + 1);
    // LateUpdate passes over resting tracks, so without this a new playback would never move.
    tracks_.Wake(track);
    return tracks_[track];
}

void Skeleton::Enqueue(int track, Playback next) {
    Track& chosen = TrackAt(track);
    // A looping animation never counts as finished, so what is queued behind it waits for the end
    // of the round.
    const bool idle = chosen.queue.empty() && (!chosen.current.animation || chosen.current.finished);
    if (idle) return Begin(chosen, next);
    chosen.queue.push_back(next);
}

void Skeleton::Begin(Track& track, Playback next) {
    track.fading = std::exchange(track.current, next);
    // There is nothing to fade from when the old animation was never seen, and a replay is meant to jump.
    const bool fades = next.animation && track.fading.time > 0 && track.fading.animation != next.animation;
    track.fadeLeft = fades ? crossFade : 0;
    ++track.changes;
}

// Goes by index throughout, since a handler may add tracks.
void Skeleton::Advance(std::size_t track, float seconds) {
    const auto current = [&]() -> Playback& { return tracks_[track].current; };
    for (;;) {
        const RigAnimation* animation = current().animation;
        // Taking the smaller of the two lands on exactly 0, which the test before resting relies
        // on.
        tracks_[track].fadeLeft -= std::min(tracks_[track].fadeLeft, seconds);
        if (animation && !current().finished) {
            const float reached = current().time + seconds;
            current().time = std::min(reached, animation->duration);
            seconds = reached - current().time;
            const auto& events = animation->events;
            // Relies on the events being sorted by time. Those up to the end still fire when a
            // step overshoots it, before the completion.
            while (current().nextEvent < events.size() && events[current().nextEvent].time <= current().time) {
                if (!Announce(onEvent, events[current().nextEvent++].value, track)) return;
            }
            if (reached < animation->duration) return;
            // Set before the handler runs, so that a Queue call from it finds an idle track and
            // begins at once if nothing else waits.
            current().finished = !current().loop;
            if (!Announce(onComplete, animation->name, track)) return;
        }
        if (auto& queue = tracks_[track].queue; !queue.empty()) {
            Begin(tracks_[track], queue.front());
            queue.erase(queue.begin());
        } else if (current().loop) {
            // A fresh playback resets the time and the next event. It bypasses Begin, so a new
            // round neither fades nor counts as a change.
            current() = {.animation = animation, .loop = true};
        } else {
            // Resting any earlier would freeze an unfinished fade. Posed still applies a resting
            // track, which holds its last frame.
            if (tracks_[track].fadeLeft == 0) tracks_.Rest(track);
            return;
        }
    }
}

// Gives false if the handler ended the skeleton or began something on this track; the caller must
// then touch nothing more. Alive comes first because the tracks may be gone.
bool Skeleton::Announce(const Event<const std::string&>& event, const std::string& name, std::size_t track) {
    const unsigned changes = tracks_[track].changes;
    event.Raise(name);
    return Alive() && tracks_[track].changes == changes;
}

const Pose& Skeleton::Posed() const {
    // The pose is shared throughout the engine, so the result holds only until the next call on
    // any skeleton.
    Pose& pose = PerEngine<Pose>();
    pose.Reset(*setUp_);
    for (std::size_t index = 0; index < tracks_.size(); ++index) {
        const Track& track = tracks_[index];
        const Playback& now = track.current;
        if (track.fadeLeft > 0) {
            // Falls from 1 to 0: 0.05 seconds left of a 0.2 second fade give 0.25. The larger
            // divisor keeps it within 1 if crossFade is lowered meanwhile.
            const float weight = track.fadeLeft / std::max(crossFade, track.fadeLeft);
            pose.ApplyMixed(*now.animation, now.time, *track.fading.animation, track.fading.time, weight);
        } else if (now.animation) {
            pose.Apply(*now.animation, now.time);
        }
    }
    for (const BoneLink* link : links_) {
        if (link && link->Acts(BoneLink::Mode::boneFollowsObject))
            pose.Pin(link->bone_, RigToWorld().Inverse() * link->gameObject().ToWorld());
    }
    pose.Place(*setUp_);
    return pose;
}

Affine Skeleton::RigToWorld() const {
    return gameObject().ToWorld() * Affine::Of({}, 0, {unitScale, unitScale});
}

BoneLink::BoneLink(Skeleton& skeleton, std::string_view bone) : skeleton_(skeleton), bone_(skeleton.rig_.Part(bone)) {
    // Links that are gone leave null entries behind, which the loops skip until a new link sweeps
    // them out.
    std::erase(skeleton.links_, nullptr);
    skeleton.links_.push_back(this);
}

void BoneLink::LateUpdate() {
    if (!Acts(Mode::objectFollowsBone) || !skeleton_ || !skeleton_->Running()) return;
    // The first of the skeleton's following links poses it once and moves them all.
    const auto& links = skeleton_->links_;
    const auto first = std::ranges::find_if(
        links, [](const Ref<BoneLink>& link) { return link && link->Acts(Mode::objectFollowsBone); });
    // This link acts and is in the list itself, so the search has surely found one.
    if (first->Get() != this) return;
    const Pose& pose = skeleton_->Posed();
    const Affine rigToWorld = skeleton_->RigToWorld();
    for (BoneLink* link : links) {
        if (link && link->Acts(Mode::objectFollowsBone)) link->Follow(rigToWorld * pose[link->bone_].toRig);
    }
}

void BoneLink::Follow(const Affine& boneToWorld) {
    const GameObject* parent = gameObject().Parent();
    const Affine boneToParent = parent ? parent->ToWorld().Inverse() * boneToWorld : boneToWorld;
    gameObject().SetLocalPosition(boneToParent.origin);
    // A flattened bone has no rotation to read, so the object keeps its last one. Its scale is
    // never touched.
    if (boneToParent.Determinant() != 0) gameObject().SetLocalRotation(RotationOf(boneToParent));
}
