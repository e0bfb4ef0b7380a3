/*
 * Keeps a networked warden's health in step by remote calls on its own view. Awake registers the
 * handlers, Start fills the health from the card, and a damage call lowers it on the board that
 * receives it. At zero the board only marks the warden dead; Update on the owner's board then
 * sends the one call that switches it off.
 */
#include "battle/wardens/life_system_net.h"

#include "battle/wardens/creep_stats.h"
#include "multiplayer/events/net_content.h"
#include "platform/log.h"
#include "platform/text_format.h"

// Only the owner of the warden's view speaks for it.
template <class... Kinds, class Handler>
void LifeSystemNet::Obey(const std::string& method, Handler handler) {
    theNetView->OnRpc(method, this, [this, method, handler](const NetValues& arguments, const Rooms::Player& sender) {
        const auto read = ReadContent<Kinds...>(arguments);
        // A call is obeyed only if its arguments have the expected types and its sender owns the
        // view; otherwise it is logged and dropped.
        if (sender.actorNumber != theNetView->OwnerActor() || !read)
            return Log::Warning("LifeSystemNet: ", method, " from player ", sender.actorNumber, " is ignored");
        std::apply(handler, *read);
    });
}

// Before anything the network replays reaches it.
void LifeSystemNet::Awake() {
    theNetView = Get<NetView>();
    if (!theNetView) return;
    Obey<float>("RPC_ReduceHealthBar", [this](float damage) { RPC_ReduceHealthBar(damage); });
    Obey<>("RPC_Killme", [this] { RPC_Killme(); });
}

void LifeSystemNet::Start() {
    creepStats = Get<CreepStats>();
    if (creepStats) ennemyCurrentHealth = ennemyHealth = creepStats->ennemyData->creepLife;
}

void LifeSystemNet::RPC_ReduceHealthBar(float damage) {
    Log::Info("Reducing life through network / damage received =", damage);
    // Before Start has read a card there is no full health to divide by.
    if (ennemyIsDead || ennemyHealth <= 0) return;
    ennemyCurrentHealth -= damage;
    const float ratio = ennemyCurrentHealth / ennemyHealth;
    if (ratio > 0) return healthBar->SetLocalScale({ratio, 1});
    if (theNetView && theNetView->IsMine() && transformFolder) {
        currentSpawnNumb = static_cast<int>(transformFolder->GetAllInChildren<CreepStats>().size());
        // The dying warden is still among the children, hence the minus one: 4 found with a limit
        // of 10 shows "3/10".
        if (tmpCurrentCreep) tmpCurrentCreep->text = Text(currentSpawnNumb - 1, '/', maxSpawnNumb);
    }
    healthBar->SetLocalScale({0, 1});
    ennemyIsDead = true;
}

// Its death is told once, and kept for whoever comes later.
void LifeSystemNet::Update() {
    if (!ennemyIsDead || killSent_ || !theNetView || !theNetView->IsMine()) return;
    // Set before sending, since Update comes back every frame while the warden stays dead.
    killSent_ = true;
    if (!creepStats) {
        Log::Error("From LifeSystemNet => No creep data has been attached");
        return Rooms::Destroy(gameObject());
    }
    theNetView->Rpc("RPC_Killme", Rooms::Receivers::all, true, {});
}

void LifeSystemNet::RPC_Killme() {
    gameObject().SetActive(false);
}
