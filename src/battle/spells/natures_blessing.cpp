/*
 * Picks its wardens once, at the cast: those that enter the circle later gain nothing, and those
 * that leave it keep their speed. Each warden found adds one agent and one wreath at the same
 * index, which Update relies on to move the wreaths. StopPower waits out the duration, then undoes
 * the blessings and removes the spell.
 */
#include "battle/spells/natures_blessing.h"

#include "battle/layers.h"
#include "battle/spells/blessed_pace.h"
#include "battle/spells/spell_data.h"
#include "battle/wardens/life_system.h"
#include "frontend/audio/audio_manager.h"

void NaturesBlessing::Cast() {
    BurnWarden();
}

// Fliers have no path to follow, and are never blessed.
void NaturesBlessing::BurnWarden() {
    const LayerMask myWardenLayer = LayerMask::Of(Layer::OfWardens(ownerId));
    for (const Ref<Collider>& found : Physics::OverlapCircleAll(gameObject().Position(), radius, myWardenLayer)) {
        GameObject& warden = found->gameObject();
        const LifeSystem* life = warden.GetInChildren<LifeSystem>();
        PathAgent* agent = warden.Get<PathAgent>();
        if (!life || life->ownerId != ownerId || life->ennemyIsDead || !agent) continue;
        BlessedPace::Bless(*agent, kSpeedFactor);
        myWarden.push_back(agent);
        benedictionInstant.push_back(Instantiate(benediction, warden.Position()));
    }
    AudioManager::audioManager->PlayThisAudioClip(benedictionSound, 1);
    StartRoutine(StopPower());
}

// A wreath goes with its warden.
void NaturesBlessing::Update() {
    for (std::size_t index = 0; index < myWarden.size(); ++index) {
        if (!benedictionInstant[index]) continue;
        // The reference to the agent turns empty when the warden is gone, while its entry stays,
        // so the indexes of the others do not shift.
        if (!myWarden[index])
            Destroy(benedictionInstant[index]);
        else
            benedictionInstant[index]->SetPosition(myWarden[index]->gameObject().Position());
    }
}

Routine NaturesBlessing::StopPower() {
    co_await Seconds(duration);
    for (const Ref<GameObject>& wreath : benedictionInstant) Destroy(wreath);
    for (const Ref<PathAgent>& agent : myWarden) {
        // Each recorded agent had one Bless, and gets one Unbless with the same factor.
        if (agent) BlessedPace::Unbless(*agent, kSpeedFactor);
    }
    Destroy(gameObject());
}
