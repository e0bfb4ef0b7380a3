#include "battle/wardens/spawn.h"

#include "battle/player_info.h"
#include "battle/sparthen.h"
#include "battle/wardens/creep_arrow.h"
#include "battle/wardens/spawn_master.h"
#include "frontend/audio/master_source.h"
#include "platform/input.h"
#include "platform/skeleton.h"
#include "platform/text_format.h"
#include "profile/levels/warden_data_evolve.h"

namespace {

constexpr float kDragAWarden = 0.2f;  // world units
constexpr int kLargestBatch = 10;
constexpr float kHoldSeconds = 0.35f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kRiseFrom = 150, kRiseTo = 350;

}  // namespace

void Spawn::Start() {
    audioSource = AddAudioSource(gameObject());
    if (WardenDataEvolve* levels = WardenDataEvolve::wardenDataEvolve)
        bonusLife = levels->Of(ennemyData->wardenCode).currentBonusLife;
    FillLabels();
}

void Spawn::FillLabels() {
    const auto weakest = std::ranges::max(ennemyData->arrayAttackCoeff, {}, &ArrayAttackCoeff::coeffOnAttack);
    const std::pair<const char*, std::string> labels[] = {
        {"txt", Text(ennemyData->creepCost)},
        {"CreepName", ennemyData->ennemyGO.name},
        {"Life", Text("Life: ", ennemyData->creepLife, "(+", bonusLife, ')')},
        {"Type", ennemyData->flyingUnit ? "Flying unit" : "Ground unit"},
        {"weakness", "weakness: " + NameOf(weakest.AttackType)},
        {"income", Text("Income: ", ennemyData->income)},
    };
    for (const auto& [name, text] : labels) gameObject().FindBelow(name)->Get<Label>()->text = text;
}

void Spawn::OnPointerDown(const PointerEvent&) {
    buttonPressed = Get<Button>()->interactable;
    touchPos = Input::PointerInWorld();
    clickDuration = 0;
}

void Spawn::Update() {
    if (buttonPressed) Choose();
    if (initCoolDown) CoolDown();
}

void Spawn::Choose() {
    spawnClick = true;
    clickDuration += Time::DeltaTime();
    numbToSpawn = std::min(RoundToInt((Input::PointerInWorld().y - touchPos.y) / kDragAWarden), kLargestBatch);
    buttonPressed = Input::PointerHeld();
    panelZoomCreep->SetActive(buttonPressed && numbToSpawn <= 0 && clickDuration > kHoldSeconds);

    CreepArrow& arrow = *FindByType<CreepArrow>();
    if (buttonPressed) return arrow.ShowWardenToSpawn(*Get<RectTransform>(), std::max(numbToSpawn, 0));
    arrow.HideArrowWarden();
    Send();
}

void Spawn::Send() {
    Sparthen& wallet = *FindByType<Sparthen>();
    wallet.CheckSparthen(static_cast<int>(ennemyData->creepCost), 0);
    const int numbToSpawnReal = std::min(numbToSpawn, static_cast<int>(wallet.currentSparthen / ennemyData->creepCost));
    if (numbToSpawnReal < 1 || initCoolDown || PlayerInfo::playerInfo->battleEnded) return;

    spawnSent = true;
    FindByType<SpawnMaster>()->AddToWardenQueue(numbToSpawnReal, PlayerInfo::playerInfo->ownerId,
                                                ennemyData->wardenCode, bonusLife);
    StartRoutine(RiseFigure());
    audioSource->PlayOneShot(UIclic);
    StartCoolDown();
}

void Spawn::StartCoolDown() {
    currentCooldown = 0;
    initCoolDown = true;
}

void Spawn::CoolDown() {
    currentCooldown += Time::DeltaTime();
    initCoolDown = currentCooldown < refillCoolDown;
    cdImage->fillAmount = initCoolDown ? 1 - currentCooldown / refillCoolDown : 0;
}

Routine Spawn::RiseFigure() {
    const Ref<GameObject> figure = Instantiate(skeletonGraphic, gameObject());
    for (Span rise(kRiseSeconds); rise.Advance();) {
        figure->SetLocalPosition({0, Lerp(kRiseFrom, kRiseTo, rise.Fraction())});
        figure->Get<Skeleton>()->color.a = 1 - rise.Fraction();
        co_await NextFrame();
    }
    Destroy(figure);
}
