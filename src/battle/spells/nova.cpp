#include "battle/spells/nova.h"

#include <set>

#include "battle/layers.h"
#include "battle/spells/frost.h"
#include "battle/spells/spell_data.h"
#include "battle/trees/select_place.h"
#include "frontend/audio/audio_manager.h"

void Nova::Cast() {
    AudioManager::audioManager->PlayThisAudioClip(iceSound, 1);
    FreezeDT();
    StartRoutine(Unfreeze());
}

void Nova::FreezeDT() {
    // A tree may show on the layer with its root and with its picture: it is frozen once.
    std::set<const SelectPlace*> seen;
    for (const Ref<Collider>& found :
         Physics::OverlapCircleAll(gameObject().Position(), radius, LayerMask::Of(Layer::kObstacle))) {
        const SelectPlace* tree = found->gameObject().GetInParent<SelectPlace>();
        if (!tree || tree->ownerId == ownerId || !seen.insert(tree).second) continue;
        GameObject& object = tree->gameObject();
        Frost::Freeze(object);
        frozenTrees.push_back(object);
        // It goes with its tree, should the tree be taken away before the thaw.
        iceInstant.push_back(Instantiate(ice, object.Position(), 0, &object));
    }
}

Routine Nova::Unfreeze() {
    co_await Seconds(duration);
    for (const Ref<GameObject>& tree : frozenTrees) {
        if (tree) Frost::Thaw(*tree);
    }
    for (const Ref<GameObject>& block : iceInstant) Destroy(block);
    Destroy(gameObject());
}
