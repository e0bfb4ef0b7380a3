#pragma once

#include "platform/enum_names.h"
#include "platform/preferences.h"
#include "platform/scene.h"

// The way by which the game writes the device's preferences, and the keys that several parts of it share.
class PlayerPrefSave : public Component {
public:
    static constexpr Singleton<PlayerPrefSave> playerPrefSave{};

    enum class KeyPref {
        authMethod,
        sound,
        googleReview,
        achiv_growTrees,
        achiv_strongMother,
        world,
        worldHalf,
        connectionNumb,
        dailyRewardInit,
        soulsQty,
        dailyRewardDate,
    };
    // What `authMethod` holds.
    enum class PredefinePrefValue { GoogleAuth, AppleAuth, FacebookAuth };

    bool testMode = false;  // forgets the sign-in method at every start

    static void SaveIntPref(std::string_view keyPref_i, int keyValue_i) { Preferences::SetInt(keyPref_i, keyValue_i); }
    static void SaveStringPref(std::string_view keyPref_i, std::string keyValue_i) {
        Preferences::SetString(keyPref_i, std::move(keyValue_i));
    }
    // Empty until the player has chosen.
    static std::string AuthMethod();

private:
    void Awake() override { playerPrefSave.KeepFirst(this); }
    void Start() override;
};

using KeyPref = PlayerPrefSave::KeyPref;
constexpr auto MemberNames(KeyPref) {
    return NamesFrom(0, "authMethod", "sound", "googleReview", "achiv_growTrees", "achiv_strongMother", "world",
                     "worldHalf", "connectionNumb", "dailyRewardInit", "soulsQty", "dailyRewardDate");
}
constexpr auto MemberNames(PlayerPrefSave::PredefinePrefValue) {
    return NamesFrom(0, "GoogleAuth", "AppleAuth", "FacebookAuth");
}
