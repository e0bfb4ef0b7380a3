#pragma once

#include "platform/enum_names.h"
#include "platform/scene.h"

class PathShower;
class ZivozudLife;

enum class GroundType { half, full, fullDef };
constexpr auto MemberNames(GroundType) {
    return NamesFrom(0, "half", "full", "fullDef");
}

// Which side of the battle is the local one, and where both sides' things are.
class PlayerInfo : public Component {
public:
    static constexpr Singleton<PlayerInfo> playerInfo{};

    GroundType groundType = GroundType::full;
    int ownerId = 1;
    bool useNetwork = false;

    std::string myName;
    Ref<GameObject> myGroundParent;
    Ref<ZivozudLife> myZivozudLife;
    Ref<GameObject> myWardenStart;  // on the other ground
    Ref<GameObject> mySpawnFile;    // holds the wardens that this side sends
    Ref<PathShower> myPathShower;

    std::string myOpponentName;
    Ref<GameObject> myOpponentGroundParent;
    Ref<ZivozudLife> myOpponentZivozudLife;
    Ref<GameObject> myOpponentWardenStart;
    Ref<GameObject> myOpponentSpawnFile;
    Ref<GameObject> myOpponentTreeFile;

    // A base has fallen, or the last wave has been survived. Nothing changes the result after that.
    bool battleEnded = false;

    // The object of that name in the player's interface.
    static GameObject& Ui(std::string_view name);

private:
    void Awake() override;
};
