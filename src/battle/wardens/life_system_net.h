#pragma once

#include "platform/rooms.h"
#include "platform/ui.h"

class CreepStats;

// The health of a warden made over the network, of an older way of sending, which no battle of the game makes: its
// owner's board decides it and tells every board through calls on the warden's own view. It takes no hits of its own,
// pays no bounty and raises no room event.
class LifeSystemNet : public Component {
public:
    Ref<GameObject> healthBar;        // its width is scaled
    Ref<GameObject> transformFolder;  // the sending button's wardens
    int maxSpawnNumb = 0;
    Ref<Label> tmpCurrentCreep;  // how many of the button's wardens are left, on the owner's board

    float ennemyHealth = 0;  // at most
    float ennemyCurrentHealth = 0;
    bool ennemyIsDead = false;

    // The owner's word that it took `damage`.
    void RPC_ReduceHealthBar(float damage);
    // The owner's word that it is gone, also for a board that joins later.
    void RPC_Killme();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    template <class... Kinds, class Handler>
    void Obey(const std::string& method, Handler handler);

    Ref<CreepStats> creepStats;
    Ref<NetView> theNetView;
    int currentSpawnNumb = 0;
    bool killSent_ = false;
};
