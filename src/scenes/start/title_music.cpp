/*
 * Makes a music object that outlives scene changes and destroys itself when a scene other than the
 * two start-up ones is loaded.
 */
#include "scenes/start/title_music.h"

#include "frontend/flow/scene_index.h"
#include "scenes/widgets/sound.h"

void MakeTitleMusic() {
    constexpr auto kName = "TitleMusic";
    // Both start-up scenes call this. The second finds the object kept from the first and leaves
    // the tune running.
    if (FindByName(kName)) return;
    GameObject& music = GameObject::Create(kName);
    music.KeepAcrossScenes();
    AddMusic(music, {"title"});
    Scenes::OnLoaded().Subscribe(&music, [&music](const std::string&) {
        const int scene = Scenes::Active().buildIndex;
        if (scene != kStartScene && scene != kConnectionScene) Destroy(music);
    });
}
