/*
 * Stacks the loading picture from back to front, glow before emblem, and deactivates the panel
 * once it is complete, so the caller receives the image of a hidden cover and shows it by
 * activating its object.
 */
#include "scenes/widgets/loading_panel.h"

#include "scenes/widgets/controls.h"

Image& AddLoadingPanel(GameObject& screen) {
    Image& cover = AddPanel(screen, "LoadingPanel", Theme::kForest, Place::Fill());
    GameObject& panel = cover.gameObject();
    AddIcon(panel, "Glow", "fx/glow", Place::Centre({0, 150}, {760, 760})).color = Theme::kLeaf.WithAlpha(0.5f);
    AddIcon(panel, "Emblem", "title/emblem", Place::Centre({0, 150}, {380, 380}));
    AddLabel(panel, "Loading", Localised("loading_id"), Place::Centre({0, -120}, {600, 60}), Theme::kHeading);
    AddProgressBar(panel, "Progress", Place::Centre({0, -200}, {560, 44}));
    panel.SetActive(false);
    return cover;
}
