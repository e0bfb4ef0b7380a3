/*
 * Plans the computer's attacks from its wallet and passes them to the warden queue. Wiring fills
 * the pools for the profile's level; each frame then plans if the level allows it, and afterwards
 * advances the cool-downs. A pass counts what the ready pools could buy, gathers orders in
 * `botBrain` against the running balance `currentSparthenTemp`, and lastly sends them. The wallet
 * itself is charged only at that last step.
 */
#include "opponent/bot_spawn.h"

#include <cmath>
#include <span>

#include "battle/wardens/spawn_master.h"
#include "opponent/bot_build.h"
#include "opponent/bot_sparthen.h"
#include "platform/random.h"

namespace {

constexpr int kMaxOrder = 10;
constexpr int kOpponent = 2;

struct PoolOfLevel {
    BotSpawn::EnnemyDataType slot;
    float cooldown;  // seconds
};

using Slot = BotSpawn::EnnemyDataType;
constexpr PoolOfLevel kLowPools[] = {{Slot::spikeeps, 6}, {Slot::Steelant, 8}, {Slot::Spidone, 10}};
constexpr PoolOfLevel kLeafPools[] = {
    {Slot::spikeeps, 6}, {Slot::Steelant, 8}, {Slot::Spidone, 10}, {Slot::Wospper, 10}, {Slot::Ironcroc, 10},
};

// stupidBot
constexpr int kEasyThinkMin = 3, kEasyThinkMax = 5;  // whole seconds
constexpr int kEasyMaxWarden = 5;
constexpr float kEasyAgressivity = 0.5f;
// youngBuds: it plans only while a draw of 0 to 4 falls below its grown trees.
constexpr int kBeginnerDrawMax = 4;
// leaf
constexpr int kNormalTreesToAttack = 11;
constexpr float kNormalKeptAside = 15;
constexpr float kNormalFillerReserve = 10;

int Cost(const EnnemyData& warden) {
    return static_cast<int>(warden.creepCost);
}

}  // namespace

void BotSpawn::InitializeBotSpawner() {
    if (useNetwork) return;
    // Wired again in the same battle, it starts its attack over with the level's own pools but keeps its count.
    if (battle_.Begin()) totalWardenSent = 0;
    startSpawn = true;
    spawnPools.clear();
    botBrain.clear();
    timer = 0;
    readyToSpawn = false;
    fillMore = false;
    buildThinkTimer = 0;
    maxWarden = 0;
    agressivity = 1;

    std::span<const PoolOfLevel> pools;
    switch (botPlayer.botLvl) {
        case BotLvl::stupidBot:
            buildThinkTimer = static_cast<float>(Random::Int(kEasyThinkMin, kEasyThinkMax));
            maxWarden = kEasyMaxWarden;
            agressivity = kEasyAgressivity;
            pools = kLowPools;
            break;
        case BotLvl::youngBuds: pools = kLowPools; break;
        case BotLvl::leaf: pools = kLeafPools; break;
        default: break;
    }
    // Each pool begins with its whole cool-down to run, so nothing can be ordered in the first
    // seconds. A kind without data in `ennemyData` gets no pool.
    for (const PoolOfLevel& pool : pools) {
        const auto slot = static_cast<std::size_t>(pool.slot);
        if (slot >= ennemyData.size() || !ennemyData[slot]) continue;
        spawnPools.push_back(
            {.wardenData = ennemyData[slot], .cooldown = pool.cooldown, .cooldownLeft = pool.cooldown});
    }
}

void BotSpawn::Update() {
    if (!startSpawn || !battle_.OnGoing()) return;
    Plan();
    UpdatePools();
}

void BotSpawn::Plan() {
    switch (botPlayer.botLvl) {
        case BotLvl::stupidBot: return botSpawnEasy();
        case BotLvl::youngBuds:
            // Drawn anew each frame: with one thing grown the chance is 1 in 5, and from five on
            // it plans every time. Wells count too, since they are in the same list.
            if (Random::Int(0, kBeginnerDrawMax) < GrownTrees()) botSpawnBeginner();
            return;
        case BotLvl::leaf:
            if (GrownTrees() >= kNormalTreesToAttack) botSpawnNormal();
            return;
        default: return;
    }
}

void BotSpawn::UpdatePools() {
    for (BotSpawnPool& pool : spawnPools) {
        // Readiness is judged before the subtraction, so a pool that runs out now becomes ready in
        // the next frame. One that was just ordered has its whole cool-down again and loses
        // `ready` here.
        pool.ready = pool.cooldownLeft <= 0;
        if (!pool.ready) pool.cooldownLeft -= Time::DeltaTime();
    }
}

int BotSpawn::GrownTrees() const {
    return botBuild ? static_cast<int>(botBuild->grownDefendingTreeList.size()) : 0;
}

// Must open every pass: it clears `botBrain`, which `SendOrders` leaves filled, so old orders
// would go out again without it.
void BotSpawn::CountQuantities(float keptAside) {
    const float balance = botSparthen->currentSparthen;
    for (BotSpawnPool& pool : spawnPools) {
        if (!pool.ready) continue;
        // A balance of 100 with 15 kept aside pays 7 wardens at 12. Below the kept amount the
        // result is negative, which the callers treat as none; pools that are not ready keep their
        // old quantity.
        const int canPay = static_cast<int>(std::floor((balance - keptAside) / pool.wardenData->creepCost));
        pool.qty = std::min(canPay, kMaxOrder);
        pool.totalCost = pool.qty * Cost(*pool.wardenData);
    }
    for (BotSpawnPool& pool : spawnPools) pool.inBrain = false;
    currentSparthen = currentSparthenTemp = balance;
    botBrain.clear();
}

void BotSpawn::Order(BotSpawnPool& pool, int qty, int totalCost) {
    botBrain.push_back({pool.wardenData, static_cast<int>(pool.wardenData->wardenCode), qty, totalCost});
    pool.inBrain = true;
    pool.cooldownLeft = pool.cooldown;
}

void BotSpawn::botSpawnEasy() {
    timer += Time::DeltaTime();
    if (timer > buildThinkTimer) {
        readyToSpawn = true;
        timer = 0;
    }
    if (!readyToSpawn) return;
    readyToSpawn = false;

    CountQuantities(0);
    // The pools added last choose first. With `maxWarden` at 5 a kind needs at least 6 affordable
    // wardens, and its full price must fit what earlier orders left.
    for (auto pool = spawnPools.rbegin(); pool != spawnPools.rend(); ++pool) {
        if (!pool->ready || pool->qty <= maxWarden || pool->totalCost > currentSparthenTemp) continue;
        Order(*pool, pool->qty, pool->totalCost);
        currentSparthenTemp -= static_cast<float>(pool->totalCost);
    }
    Fill(0);
    SendOrders();
}

void BotSpawn::botSpawnBeginner() {
    OrderTheMost(0, 0);
}

void BotSpawn::botSpawnNormal() {
    OrderTheMost(kNormalKeptAside, kNormalFillerReserve);
}

void BotSpawn::OrderTheMost(float keptAside, float reserve) {
    CountQuantities(keptAside);
    const BotSpawnPool* kept = nullptr;
    for (const BotSpawnPool& pool : spawnPools) {
        if (pool.ready && pool.qty >= 1 && (!kept || pool.qty > kept->qty)) kept = &pool;
    }
    if (kept) {
        const BotSpawnPool chosen = *kept;
        botBrain.push_back(
            {chosen.wardenData, static_cast<int>(chosen.wardenData->wardenCode), chosen.qty, chosen.totalCost});
        for (BotSpawnPool& pool : spawnPools) {
            if (pool.wardenData->wardenCode != chosen.wardenData->wardenCode || pool.qty < 1) continue;
            pool.inBrain = true;
            pool.cooldownLeft = pool.cooldown;
        }
        currentSparthenTemp -= static_cast<float>(chosen.totalCost);
        // At 10 the cap may have set the quantity and not the balance, so the rest can go to other
        // kinds.
        fillMore = chosen.qty == kMaxOrder;
        if (fillMore) Fill(reserve);
    }
    SendOrders();
}

// Tops up an existing order with kinds not yet ordered in this pass, one warden at a time. With 25
// left, a reserve of 10 and a cost of 6 it takes two, since a third would leave 7.
void BotSpawn::Fill(float reserve) {
    if (botBrain.empty()) return;
    for (BotSpawnPool& pool : spawnPools) {
        if (!pool.ready || pool.inBrain) continue;
        qty_maxFiller = 0;
        for (int tries = 0; tries < pool.qty && currentSparthenTemp - Cost(*pool.wardenData) >= reserve; ++tries) {
            ++qty_maxFiller;
            currentSparthenTemp -= pool.wardenData->creepCost;
        }
        if (qty_maxFiller > 0) Order(pool, qty_maxFiller, qty_maxFiller * Cost(*pool.wardenData));
    }
}

void BotSpawn::SendOrders() {
    SpawnMaster* queues = FindByType<SpawnMaster>();
    for (const BotSpawnManager& order : botBrain) {
        // Rounded down: at a share of 0.5 an order of 7 sends and pays for 3, and an order of 1
        // sends none. The cool-down was already restarted when the order was made.
        const int sent = static_cast<int>(std::floor(agressivity * static_cast<float>(order.qtyToSpawn)));
        // Only the wardens that really leave are paid, and only when the queue knows their kind.
        if (sent <= 0 || !queues || !queues->SearchWardenData(order.ennemyData->wardenCode)) continue;
        botSparthen->SpendSparthen(sent * Cost(*order.ennemyData), sent * static_cast<int>(order.ennemyData->income),
                                   true);
        queues->AddToWardenQueue(sent, kOpponent, order.ennemyData->wardenCode, 0);
        totalWardenSent += sent;
    }
}
