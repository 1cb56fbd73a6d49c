/*
 * Implements the cheat panel's buttons as small components that share no state with each other.
 * Each Describe registers a component's fields and operations by name, and a click then runs the
 * operation, which acts on a manager singleton or on the spawned cat. Operations that need the cat
 * look it up at the moment of the click, because it may not exist in the current scene. Some
 * cheats write plain data fields, while others go through a component so that its change events
 * are raised; the choice decides whether listeners hear of the change.
 */
#include "Game/DevTools/CheatButtons.h"

#include <vector>

#include "Engine/Canvas/CanvasScaler.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/Advertisements/AdsCreator.h"
#include "Game/System/Managers/Advertisements/AdsManager.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"

namespace {

/// The family controller of the cat, or none while there is no cat (in the menu scene, say).
Engine::Ref<PlayerFamilyController> CatFamily()
{
    // Looked up on every call and not cached, so a cat that has been respawned or removed is never
    // reached through an old reference.
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    return cat ? cat->PlayerFamilyController() : Engine::Ref<PlayerFamilyController> {};
}

/// Every spawned member's thirst moved to 0 through the member, so its change events are raised.
void EmptyMembersThirst()
{
    // The loop walks a local list, so a handler of the change event that spawns or removes a
    // member does not disturb the iteration.
    const std::vector<Engine::Ref<FamilyMemberController>> members = FamilyMemberController::Instances();
    // ChangeThirst takes a difference, not a target: a member at 35 gets -35 and ends at 0.
    // Members without data are skipped, since there is no amount to subtract.
    for (const Engine::Ref<FamilyMemberController>& member : members)
        if (member && member->familyMemberData)
            member->ChangeThirst(-member->familyMemberData->thirst);
}

} // namespace

void AdTimerToZeroCheatButton::Describe(Engine::TypeBuilder<AdTimerToZeroCheatButton>& type)
{
    type.Operation("AddTimerToZero", &AdTimerToZeroCheatButton::AddTimerToZero);
}

void AdTimerToZeroCheatButton::AddTimerToZero()
{
    AdsManager& ads = *AdsManager::Instance();
    // Only ever shortens the wait: 30 becomes 0.1, but 0.05 stays, because writing 0.1 over it
    // would postpone the advert.
    if (ads.skippableAdTimer > 0.1f)
        ads.skippableAdTimer = 0.1f;
}

void ChildButton::Describe(Engine::TypeBuilder<ChildButton>& type)
{
    type.Operation("MakeChild", &ChildButton::MakeChild);
}

void ChildButton::MakeChild()
{
    // The reference is empty without a cat, and the test then turns the click into a no-op.
    if (const Engine::Ref<PlayerFamilyController> family = CatFamily())
        family->TestMakeChild();
}

void ClearSaveButton::Describe(Engine::TypeBuilder<ClearSaveButton>& type)
{
    type.Operation("ClearSave", &ClearSaveButton::ClearSave);
}

void ClearSaveButton::ClearSave() { SaveManager::Instance()->ClearSave(); }

void GetCoinsButton::Describe(Engine::TypeBuilder<GetCoinsButton>& type)
{
    type.Field("coins", &GetCoinsButton::coins);
    type.Operation("GetCoins", &GetCoinsButton::GetCoins);
}

void GetCoinsButton::GetCoins() { PlayerManager::Instance()->ChangeCoins(coins, false); }

void GetExperienceButton::Describe(Engine::TypeBuilder<GetExperienceButton>& type)
{
    type.Field("experience", &GetExperienceButton::experience);
    type.Operation("GetExperience", &GetExperienceButton::GetExperience);
}

void GetExperienceButton::GetExperience() { PlayerManager::Instance()->AddExperience(experience); }

void GetExpToChildButton::Describe(Engine::TypeBuilder<GetExpToChildButton>& type)
{
    type.Field("experience", &GetExpToChildButton::experience);
    type.Operation("AddExperienceToChild", &GetExpToChildButton::AddExperienceToChild);
}

void GetExpToChildButton::AddExperienceToChild()
{
    FamilyManager& family = *FamilyManager::Instance();
    // The shared pointer is held for the whole call, so the child's data stays alive even if the
    // family list drops it while the experience is added.
    if (const std::shared_ptr<FamilyManager::FamilyMemberData> child = family.GrowingChild())
        family.AddExperience(experience, *child);
}

void IncreaseSpeedButton::Describe(Engine::TypeBuilder<IncreaseSpeedButton>& type)
{
    type.Field("newMediumSpeed", &IncreaseSpeedButton::newMediumSpeed);
    type.Operation("IncreaseSpeed", &IncreaseSpeedButton::IncreaseSpeed);
}

// The speed is an absolute value, so repeated clicks do not add up.
void IncreaseSpeedButton::IncreaseSpeed() { PlayerManager::Instance()->SetCheatMediumSpeed(newMediumSpeed); }

void MaximizeStatsButton::Describe(Engine::TypeBuilder<MaximizeStatsButton>& type)
{
    type.Operation("MaximizeStats", &MaximizeStatsButton::MaximizeStats);
}

// Works on the managers' data alone, so it needs neither a cat nor spawned members. Satiety is one
// amount shared by the family, whereas thirst is kept for each member and has to be filled in a
// loop. The maxima are read at the click, so they match the current state of the managers.
void MaximizeStatsButton::MaximizeStats()
{
    PlayerManager& player = *PlayerManager::Instance();
    player.healthCurrent = player.HealthMaximum();
    player.satietyCurrent = player.SatietyMaximum();
    player.thirstCurrent = player.ThirstMaximum();
    FamilyManager& family = *FamilyManager::Instance();
    family.familySatiety = family.FamilySatietyMaximum();
    for (const std::shared_ptr<FamilyManager::FamilyMemberData>& member : family.family)
        if (member)
            member->thirst = family.ThirstMaximum();
}

void ResetThirstButton::Describe(Engine::TypeBuilder<ResetThirstButton>& type)
{
    type.Operation("ResetThirst", &ResetThirstButton::ResetThirst);
}

void ResetThirstButton::ResetThirst()
{
    PlayerManager& player = *PlayerManager::Instance();
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    // Without a cat there is no component to carry the change, so the stored numbers are zeroed
    // directly and no event is raised here. The return matters: the code below dereferences the
    // cat.
    if (!cat) {
        player.thirstCurrent = 0;
        for (const std::shared_ptr<FamilyManager::FamilyMemberData>& member : FamilyManager::Instance()->family)
            if (member)
                member->thirst = 0;
        return;
    }
    // Again a difference: a thirst of 60 is changed by -60. Going through the eating component,
    // not the field, lets it handle the change as it would any other.
    cat->PlayerEating()->ChangeThirst(-player.thirstCurrent);
    EmptyMembersThirst();
}

void RestoreSpeedButton::Describe(Engine::TypeBuilder<RestoreSpeedButton>& type)
{
    type.Operation("RestoreSpeed", &RestoreSpeedButton::RestoreSpeed);
}

// Read once at the start; until this has run, startMediumSpeed is 0 and there is no speed to
// restore.
void RestoreSpeedButton::OnBegin() { startMediumSpeed = PlayerManager::Instance()->GetOriginalSpeedMedium(); }

void RestoreSpeedButton::RestoreSpeed() { PlayerManager::Instance()->SetCheatMediumSpeed(startMediumSpeed); }

void ShowAdCheatButton::Describe(Engine::TypeBuilder<ShowAdCheatButton>& type)
{
    type.Operation("ShowRewardedAd", &ShowAdCheatButton::ShowRewardedAd);
    type.Operation("ShowSkippableAd", &ShowAdCheatButton::ShowSkippableAd);
}

void ShowAdCheatButton::ShowRewardedAd() { AdsCreator::Instance()->TestShowAd(AdsCreator::AdPlacement::rewardedVideo); }

void ShowAdCheatButton::ShowSkippableAd() { AdsCreator::Instance()->TestShowAd(AdsCreator::AdPlacement::video); }

void SleepTimerToZeroButton::Describe(Engine::TypeBuilder<SleepTimerToZeroButton>& type)
{
    type.Operation("SleepTimerToZero", &SleepTimerToZeroButton::SleepTimerToZero);
}

void SleepTimerToZeroButton::SleepTimerToZero() { PlayerManager::Instance()->sleepTimer = 0; }

void SpouseButtonTest::Describe(Engine::TypeBuilder<SpouseButtonTest>& type)
{
    type.Operation("MakeSpouse", &SpouseButtonTest::MakeSpouse);
}

void SpouseButtonTest::MakeSpouse()
{
    if (const Engine::Ref<PlayerFamilyController> family = CatFamily())
        family->TestMakeSpouse();
}

void UIScaleSettingTest::Describe(Engine::TypeBuilder<UIScaleSettingTest>& type)
{
    type.Field("slider", &UIScaleSettingTest::slider);
    type.Field("canvas", &UIScaleSettingTest::canvas);
    type.Field("minUIResolution", &UIScaleSettingTest::minUIResolution);
    type.Field("maxUIResolution", &UIScaleSettingTest::maxUIResolution);
    // Worked out from curUIScale on each read, so it follows the slider without a stored
    // resolution to keep in step.
    type.Property("UIScaleResolution", &UIScaleSettingTest::UIScaleResolution, nullptr);
    type.Operation("OnSliderMove", &UIScaleSettingTest::OnSliderMove);
}

void UIScaleSettingTest::OnBegin() { canvasScaler = Engine::FindObjectOfType<Engine::CanvasScaler>(); }

// Linear blend between the two resolutions. At 0.5 the width is 1920 + (1360 - 1920) * 0.5 = 1640
// and the height 1080 + (768 - 1080) * 0.5 = 924. The clamp holds a scale outside 0 to 1 at the
// nearer end, so 1.5 gives 1360 x 768. "Min" and "max" refer to the interface size, which is why
// the minimum has the larger numbers.
Engine::Vector2 UIScaleSettingTest::ResolutionAt(float scale) const
{
    return minUIResolution + (maxUIResolution - minUIResolution) * Engine::Clamp01(scale);
}

void UIScaleSettingTest::OnSliderMove()
{
    if (canvas)
        canvas->SetActive(false);
    // Stored unclamped and even without a scaler, so UIScaleResolution still reports what the
    // slider asks for.
    curUIScale = slider->Value();
    // A scene without a canvas scaler has nothing to rescale.
    if (canvasScaler)
        canvasScaler->SetReferenceResolution(ResolutionAt(curUIScale));
    // Kept outside the scaler test; otherwise a scene without a scaler would leave the canvas
    // hidden.
    if (canvas)
        canvas->SetActive(true);
}
