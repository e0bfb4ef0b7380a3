/*
 * Collects the living enemy wardens in the circle at the cast, then hurts them once a second
 * wherever they are. Lives and flames are stored side by side and no entry is removed, so one
 * index serves both lists. Unfreeze deals the damage and ends the spell, while Update only moves
 * the flames.
 */
#include "battle/spells/scutis_fire.h"

#include "battle/layers.h"
#include "battle/spells/spell_data.h"
#include "battle/wardens/life_system.h"
#include "frontend/audio/audio_manager.h"
#include "platform/log.h"

void ScutisFire::Cast() {
    BurnWarden();
}

void ScutisFire::BurnWarden() {
    const LayerMask ennemyLayer = LayerMask::Of(Layer::OfWardens(OpponentOf(ownerId)));
    for (const Ref<Collider>& found : Physics::OverlapCircleAll(gameObject().Position(), radius, ennemyLayer)) {
        LifeSystem* life = found->gameObject().GetInChildren<LifeSystem>();
        if (!life || life->ownerId == ownerId || life->ennemyIsDead) continue;
        ennemyLives.push_back(life);
        fireInstant.push_back(Instantiate(fire, life->objectToDestroy->Position()));
    }
    AudioManager::audioManager->PlayThisAudioClip(fireSound, 1);
    StartRoutine(Unfreeze());
}

// The first tick comes with the cast, so a burn of d seconds ticks ⌈d⌉ times.
Routine ScutisFire::Unfreeze() {
    // At a duration of 2.5 the ticks fall at about 0, 1 and 2 seconds, 60 points in all, and the
    // flames go out after the third wait, at about 3 seconds.
    for (float ticks = 0; ticks < duration; ++ticks) {
        for (const Ref<LifeSystem>& life : ennemyLives) {
            if (life) life->ReduceHealthBar(kBurnPerTick);
        }
        Log::Debug("Burning");
        co_await Seconds(1);
    }
    for (const Ref<GameObject>& flame : fireInstant) Destroy(flame);
    Destroy(gameObject());
}

// A flame stays where its warden fell.
void ScutisFire::Update() {
    for (std::size_t index = 0; index < ennemyLives.size(); ++index) {
        const Ref<LifeSystem>& life = ennemyLives[index];
        if (life && !life->ennemyIsDead && fireInstant[index])
            fireInstant[index]->SetPosition(life->objectToDestroy->Position());
    }
}
