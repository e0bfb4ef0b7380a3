#pragma once

#include <optional>

#include "platform/rooms.h"
#include "profile/cards/item_data.h"

class RoomLink;

// A tree of the remote-call mode, which its owner makes over the network from the card's template, on every board. It
// stands on its owner's ground wherever it is seen, goes where its owner places it, and grows when its owner has paid.
class NetTree : public Component {
public:
    static constexpr auto kFolder = "DefendingTree";
    static constexpr auto kPlaceCall = "RPC_SetTreePlace";

    // Where the network finds the recipe of that tree.
    static std::string PathOf(const Template& tree);
    static Template RecipeOf(const ItemData& card);

    // The owner's word that the tree stands where it is now for good, also for a board that joins later.
    void Settle();
    // It stops being a preview here.
    void Grow();
    // A tree made over the network goes from every board, any other from this one.
    static void Remove(GameObject& tree);
    // Every grown one of the battle holds its fire, or fires again.
    static void SetAllShooting(bool shooting);

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    Routine ForgetIfLeftOver();
    bool Mine() const;
    void Tell(bool buffered);
    void RPC_SetTreePlace(Vec2 place);
    static RoomLink* Link();

    Ref<NetView> view_;
    std::optional<Vec2> told_;
};
