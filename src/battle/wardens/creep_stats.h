#pragma once

#include "platform/rooms.h"
#include "profile/cards/ennemy_data.h"

// A warden's card. When it starts it sets the speed, which the clock's last stage doubles for good.
class CreepStats : public Component {
public:
    const EnnemyData* ennemyData = nullptr;
    Ref<GameObject> parent;   // the ground that it crosses
    bool useNetwork = false;  // made over the network, which it has a view of
    Ref<NetView> theNetView;

private:
    void Start() override;
};

// Flies its warden straight to the destination.
class CreepsMotor : public Component {
public:
    Ref<GameObject> destination;
    float runSpeed = 0;

private:
    void Update() override { GoToDestination(); }
    void GoToDestination();
};
