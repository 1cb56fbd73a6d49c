/*
 * Decides when each first-time hint is due and announces it through needShowHintEvent. Game events
 * set one shared timer to the delay of their hint, and the frame update runs it down while that
 * hint's condition holds. Other hints skip the timer and are raised at once, either from a family
 * event or when a need reaches zero. The shown flags in HelpManager keep the flagged hints from
 * being raised again.
 */
#include "Game/UI/Hints/HelpHintsController.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerPlanter.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/UI/Common/GameBlockingPanel.h"

void HelpHintsController::Describe(Engine::TypeBuilder<HelpHintsController>& type)
{
    type.Property("Timer", &HelpHintsController::Timer, nullptr);
    type.Property("IsClewPicked", &HelpHintsController::IsClewPicked, nullptr);
}

void HelpHintsController::OnBegin()
{
    HelpManager& help = *HelpManager::Instance();
    // With no hint left, nothing is subscribed, and OnDestroy uses the subscribed flag to skip the
    // removals.
    if (help.IsAllHintShowed())
        return;
    subscribed = true;
    PlayerFamilyController::addFamilyMemberEvent.Add(this, &HelpHintsController::OnAddFamilyMember);
    FamilyManager::stageUpEvent.Add(this, &HelpHintsController::OnStageUp);
    // Each update restarts the delay, so the garden countdown runs from the latest change. The
    // lambdas are added under this object, which is how OnDestroy can remove them.
    PlayerPlanter::updateNearPotentialPlantEvent.Add(
        this, [this] { timer = HelpManager::Instance()->GardenHintDelay(); });
    PlayerSleepController::changeCanSleepStateEvent.Add(
        this, [this] { timer = HelpManager::Instance()->SleepHintDelay(); });
    // The new state is ignored: switching off sets the delay too, but OnFrame counts it down only
    // while invisibility is active.
    PlayerCombat::InvisibilityAbility::switchInvisibilityEvent.Add(
        this, [this](bool) { timer = HelpManager::Instance()->StealthHintDelay(); });
    PlayerFarmResident::updateNearFarmResidentsEvent.Add(
        this, [this] { timer = HelpManager::Instance()->ResidentsHintDelay(); });
    SceneController::changeActiveSceneEvent.Add(this, &HelpHintsController::OnChangeActiveScene);
    Clew::pickEvent.Add(this, &HelpHintsController::OnClewPicked);
    // The game scene may already be active, in which case no change event would start the welcome
    // delay, so the current scene is passed in by hand.
    if (!help.welcomeHintShowed)
        if (const Engine::Ref<SceneController> scenes = SceneController::Instance())
            OnChangeActiveScene(scenes->CurActiveScene());
}

void HelpHintsController::OnDestroy()
{
    if (!subscribed)
        return;
    PlayerFamilyController::addFamilyMemberEvent.Remove(this);
    FamilyManager::stageUpEvent.Remove(this);
    PlayerPlanter::updateNearPotentialPlantEvent.Remove(this);
    PlayerSleepController::changeCanSleepStateEvent.Remove(this);
    PlayerCombat::InvisibilityAbility::switchInvisibilityEvent.Remove(this);
    PlayerFarmResident::updateNearFarmResidentsEvent.Remove(this);
    SceneController::changeActiveSceneEvent.Remove(this);
    Clew::pickEvent.Remove(this);
}

void HelpHintsController::OnChangeActiveScene(SceneController::SceneType newActiveScene)
{
    if (newActiveScene == SceneController::SceneType::Game)
        timer = HelpManager::Instance()->WelcomeHintDelay();
}

void HelpHintsController::OnAddFamilyMember(FamilyManager::FamilyMemberData& member)
{
    using Role = FamilyManager::FamilyMemberRole;
    HelpManager& help = *HelpManager::Instance();
    // The first-stage child hint is raised once, guarded by its flag. The spouse branch reads and
    // sets no flag, so each spouse added raises its hint.
    if (member.role == Role::FirstStageChild && !help.childFirstStageHintShowed)
        Raise(help.childFirstStageHintShowed, HelpManager::Hint::HelpHintChild1);
    else if (member.role == Role::Spouse)
        needShowHintEvent.Raise(HelpManager::Hint::HelpHintSpouse);
}

void HelpHintsController::OnStageUp(FamilyManager::FamilyMemberData& member)
{
    HelpManager& help = *HelpManager::Instance();
    if (member.role == FamilyManager::FamilyMemberRole::ThirdStageChild && !help.childThirdStageHintShowed)
        Raise(help.childThirdStageHintShowed, HelpManager::Hint::HelpHintChild3);
}

void HelpHintsController::OnClewPicked()
{
    isClewPicked = true;
    timer = HelpManager::Instance()->ClewHintDelay();
}

// The flag is a reference into HelpManager and is set before the event goes out, so listeners
// already see the hint as shown.
void HelpHintsController::Raise(bool& shown, HelpManager::Hint hint)
{
    shown = true;
    needShowHintEvent.Raise(hint);
}

// Must be called once per frame while the hint's condition holds; when the calls stop, the timer
// keeps its value. The test comes before the subtraction: from 1 with a delta of 0.5, two calls
// bring it to 0 and the third raises the hint. A delay of 0 raises it on the first call.
void HelpHintsController::CountDown(bool& shown, HelpManager::Hint hint, float delta)
{
    if (timer <= 0)
        Raise(shown, hint);
    timer -= delta;
}

void HelpHintsController::OnFrame()
{
    const Engine::Ref<SceneController> scenes = SceneController::Instance();
    HelpManager& help = *HelpManager::Instance();
    // Each early return here and below also freezes the timer, so a delay runs only in the game
    // scene, with no blocking panel active and a player present.
    if (!scenes || scenes->CurActiveScene() != SceneController::SceneType::Game || help.IsAllHintShowed())
        return;
    const Engine::Ref<GameBlockingPanel> blocking = GameBlockingPanel::Instance();
    if (blocking && blocking->Object().ActiveInHierarchy())
        return;
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player)
        return;
    using Hint = HelpManager::Hint;
    const float d = Engine::Time::Delta();
    const PlayerManager& cat = *PlayerManager::Instance();
    const FamilyManager& family = *FamilyManager::Instance();
    const Engine::Ref<PlayerCombat> combat = player->PlayerCombat();
    // A player without a combat component counts as out of combat.
    const bool inCombat = combat && combat->InCombat();

    if (!help.welcomeHintShowed)
        CountDown(help.welcomeHintShowed, Hint::HelpHintWelcome, d);
    // No timer here: the hint is raised on the first frame that meets the condition. During a
    // fight it is held back, and it still appears afterwards if the family's satiety is still
    // zero.
    if (!inCombat && family.HaveFamily() && family.familySatiety == 0 && !help.familyParamZeroHintShowed)
        Raise(help.familyParamZeroHintShowed, Hint::HelpHintFamilyParamZero);
    const Engine::Ref<PlayerPlanter> planter = player->PlayerPlanter();
    if (planter && planter->HaveNearPotentialPlants() && !help.gardenHintShowed)
        CountDown(help.gardenHintShowed, Hint::HelpHintGarden, d);
    // Hunger and thirst share one hint and one flag, so whichever reaches zero first uses it up.
    if (!inCombat && (cat.satietyCurrent == 0 || cat.thirstCurrent == 0) && !help.paramZeroHintShowed)
        Raise(help.paramZeroHintShowed, Hint::HelpHintParamZero);
    const Engine::Ref<PlayerSleepController> sleep = player->PlayerSleepController();
    // CanSleep is read every frame, so the countdown pauses when sleeping stops being possible.
    if (sleep && sleep->CanSleep() && !help.sleepHintShowed)
        CountDown(help.sleepHintShowed, Hint::HelpHintSleep, d);
    if (combat && combat->IsInvisibilityActive() && !help.stealthHintShowed)
        CountDown(help.stealthHintShowed, Hint::HelpHintStealth, d);
    const Engine::Ref<PlayerFarmResident> residents = player->PlayerFarmResident();
    if (residents && residents->HaveNearFarmResident() && !help.farmResidentHintShowed)
        CountDown(help.farmResidentHintShowed, Hint::HelpHintResidents, d);
    // Having picked a clew is the whole condition, so this countdown does not depend on where the
    // cat is.
    if (isClewPicked && !help.clewHintShowed)
        CountDown(help.clewHintShowed, Hint::HelpHintClew, d);
}
