#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/scene/search_index.h"
#include "platform/scene/component.h"

// Owns the objects, and takes their components from waking through each frame's phases to destruction.
class World {
public:
    SearchIndex index;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    void Adopt(Component& component);
    // The components that `build` adds wake only when it has returned, so all are wired by then.
    void Build(const std::function<void()>& build);

    void AwaitStart(Component& component) { unstarted_.push_back(component); }
    void StartNewComponents();
    void Run(Phase phase);

    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyAllButKept();
    void DestroyEverything();
    void FreeDestroyed();

private:
    // The started components that take part in one phase. A destroyed one leaves a null behind.
    struct Roll {
        std::vector<Component*> components;
        bool sorted = true;
    };

    void Enrol(Component& component);
    void Sort(Roll& roll, int phase);
    std::vector<Ref<GameObject>> Roots() const;
    static void MarkDying(GameObject& object, std::vector<GameObject*>& dying);
    void Forget(Component& component);

    std::uint64_t lastSerial_ = 0;
    std::map<std::uint64_t, std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Object>> destroyed_;
    int openBuilds_ = 0;
    std::vector<Ref<Component>> beingBuilt_;
    std::vector<Ref<Component>> unstarted_;
    std::array<Roll, 3> rolls_;
};
