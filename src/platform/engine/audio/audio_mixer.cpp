/*
 * Reads mixers from JSON, once per engine and name, and gives access to their groups. A group is
 * found either by its name or by the parameter it is exposed as, and its level is kept in decibels
 * and turned into a gain on demand.
 */
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/audio.h"
#include "platform/per_engine.h"
#include "platform/resources.h"
#include "platform/text_format.h"

namespace {

using Mixers = std::map<std::string, std::unique_ptr<AudioMixer>>;

// Written so that "not a number" is silence too.
float Bounded(float decibels) {
    return decibels > AudioMixerGroup::kSilentDecibels ? std::min(decibels, 0.f) : AudioMixerGroup::kSilentDecibels;
}

}  // namespace

float AudioMixerGroup::Gain() const {
    // Every 20 decibels are a factor of ten: 0 gives 1 and -20 gives 0.1. The lowest level is cut
    // to exactly 0, which the power would never reach.
    return decibels_ > kSilentDecibels ? std::pow(10.f, decibels_ / 20) : 0;
}

AudioMixer& AudioMixer::Load(const std::string& name) {
    auto& loaded = PerEngine<Mixers>()[name];
    if (!loaded) {
        auto mixer = std::make_unique<AudioMixer>();
        mixer->file_ = "mixers/" + name + ".json";
        mixer->Read();
        // Stored only once read in full, so a mixer whose file fails is not kept half filled.
        loaded = std::move(mixer);
    }
    return *loaded;
}

void AudioMixer::Read() {
    try {
        const auto document = nlohmann::json::parse(Resources::LoadText(file_));
        for (const auto& entry : document.at("groups").get_ref<const nlohmann::json::array_t&>()) {
            // Groups are held by pointer, so references to them stay valid as the list grows.
            auto& group = *groups_.emplace_back(std::make_unique<AudioMixerGroup>());
            group.name_ = entry.at("name").get<std::string>();
            group.exposedAs_ = entry.value("exposedAs", "");
            group.decibels_ = entry.at("decibels").get<float>();
            // A level in the file that is out of range or not a number is an error, whereas
            // SetFloat quietly bounds it.
            if (group.decibels_ != Bounded(group.decibels_)) {
                throw AssetError(file_, Text("the level of ", group.name_, " is not between ",
                                             AudioMixerGroup::kSilentDecibels, " and 0 decibels"));
            }
        }
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(file_, error.what());
    }
}

AudioMixerGroup& AudioMixer::Group(std::string_view name) const {
    return GroupWith(&AudioMixerGroup::name_, name);
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    GroupWith(&AudioMixerGroup::exposedAs_, parameter).decibels_ = Bounded(decibels);
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    return GroupWith(&AudioMixerGroup::exposedAs_, parameter).decibels_;
}

// The first match wins if several groups share a value; no match throws, so callers need not
// check.
AudioMixerGroup& AudioMixer::GroupWith(std::string AudioMixerGroup::*field, std::string_view value) const {
    for (const auto& group : groups_) {
        if ((*group).*field == value) return *group;
    }
    throw AssetError(file_, Text("no group is named or exposed as \"", value, '"'));
}
