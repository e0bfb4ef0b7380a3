/*
 * Makes a new object for each message. One in the world gets a component that lifts it; one on a
 * canvas is lifted by a routine of this component.
 */
#include "frontend/text/system_info_txt.h"

#include "frontend/text/floating_message.h"
#include "frontend/text/sys_auto_shade.h"

namespace {
constexpr float kCanvasRise = 50;
}

void SystemInfoTxt::Start() {
    if (const auto own = Get<Label>()) own->text.clear();
}

void SystemInfoTxt::UpdateText(std::string txtToDisplay_i) {
    // The fields keep only the newest message; earlier ones go on rising, as each routine holds
    // its own reference.
    newSysInfo = Instantiate(textToDisplayPrefab, gameObject().Position());
    textToDisplay = world ? newSysInfo->GetInChildren<Label>() : newSysInfo->Get<Label>();
    textToDisplay->text = std::move(txtToDisplay_i);
    if (world) {
        newSysInfo->Add<SysAutoShade>();
    } else {
        PopOnCanvas();
    }
}

void SystemInfoTxt::PopOnCanvas() {
    newSysInfo->SetParent(&gameObject());
    if (popImg) FloatingMessage::ShowImage(gameObject());
    // Comes after the change of parent, which may alter the local scale.
    newSysInfo->SetLocalScale({1, 1});
    StartRoutine(FloatingMessage::Rise(newSysInfo, kCanvasRise));
}
