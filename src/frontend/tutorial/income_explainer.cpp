/*
 * Keeps a running balance and income in step with the named events of the picture's animation.
 */
#include "frontend/tutorial/income_explainer.h"

#include "platform/text_format.h"

void IncomXplain::Start() {
    skeletonAnimation = Get<Skeleton>();
    skeletonAnimation->onEvent.Subscribe(this, &IncomXplain::OnAnimationEvent);
}

void IncomXplain::OnAnimationEvent(const std::string& name) {
    if (name == "spend") {
        currentSparthen -= 1;
        textCurrentSparthen->text = Text(currentSparthen);
    } else if (name == "+incomewait") {
        income += 1;
        textCurrentIncome->text = Text(income);
    } else if (name == "income") {
        // From 10 and 10, one of each event in this order gives 9, then an income of 11, then a
        // balance of 20.
        currentSparthen += income;
        textCurrentSparthen->text = Text(currentSparthen);
        textCurrentIncome2->text = Text("+", income);
    }
}
