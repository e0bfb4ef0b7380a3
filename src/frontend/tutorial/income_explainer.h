#pragma once

#include "platform/skeleton.h"
#include "platform/ui.h"

// A picture whose animation counts a balance and an income up and down, to show how income is earned.
class IncomXplain : public Component {
public:
    Ref<Label> textCurrentSparthen;
    Ref<Label> textCurrentIncome;
    Ref<Label> textCurrentIncome2;  // the income just paid
    Ref<Skeleton> skeletonAnimation;
    float currentSparthen = 10;
    float income = 10;

private:
    void Start() override;
    void OnAnimationEvent(const std::string& name);
};
