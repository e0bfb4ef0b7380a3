#pragma once

#include "battle/building/choose_tower.h"
#include "battle/wardens/spawn.h"

// Puts the cards of the player's two decks on the battle's card bar.
class DeckManager : public Component {
public:
    std::vector<Ref<Spawn>> spawnCsarray;
    std::vector<Ref<ChooseTower>> chooseDTCsarray;

private:
    void Start() override;
};
