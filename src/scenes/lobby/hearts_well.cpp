/*
 * Builds an inset panel in the given bar, with a heart icon, a count and a progress bar, and hands
 * the count and the bar to a PlayerLife on that panel.
 */
#include "scenes/lobby/hearts_well.h"

#include "progression/hearts/player_life.h"
#include "scenes/widgets/controls.h"

void AddHeartsWell(GameObject& bar) {
    GameObject& well =
        AddPanel(bar, "HeartsWell", "ui/panel_inset", Place::TopRight({-130, -42}, {190, 56})).gameObject();
    auto& hearts = well.Add<PlayerLife>();
    AddIcon(well, "Icon", "icons/heart", Place::Left({26, 4}, {60, 60}));
    hearts.numbOfLifeTMP = AddLabel(well, "Hearts", "", Place::Fill({58, 0, 14, 16}));
    hearts.numbOfLifeTMP->style.wrap = false;
    hearts.progressBar = AddBar(well, {{0, 0}, {1, 0}, {62, 6}, {-78, 16}, {0, 0}}, Theme::kTheirs);
}
