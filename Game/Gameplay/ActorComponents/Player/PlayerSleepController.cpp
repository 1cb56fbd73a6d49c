/*
 * Runs the cat's sleep as a cycle: a cooldown, a countdown to automatic sleep, the sleep itself
 * and the waking, which sets the cooldown again. The sleeping flag and the cooldown are kept in
 * PlayerManager, the countdown and the running routine here. CanSleep is the gate for starting a
 * sleep, and UpdateCanSleepState turns changes of its answer into an event. SleepRoutine settles
 * cat and family, saves, may show an ad and then hands over to AwakeRoutine, which clears the flag
 * and runs the caller's callback.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerIdleController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/Advertisements/AdsLauncher.h"
#include "Game/System/Managers/Advertisements/SkippableAdTimer.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"

void PlayerSleepController::Describe(Engine::TypeBuilder<PlayerSleepController>& type)
{
    type.Property("IsSleeping", &PlayerSleepController::IsSleeping, nullptr);
    type.Property("SleepTimer", &PlayerSleepController::SleepTimer, nullptr);
    type.Property("CanSleep", &PlayerSleepController::CanSleep, nullptr);
    type.Property(
        "manualSleepTimer", +[](const PlayerSleepController& self) { return self.manualSleepTimer; }, nullptr);
    type.Property(
        "manualSleepTimerStarted", +[](const PlayerSleepController& self) { return self.manualSleepTimerStarted; },
        nullptr);
    type.Property(
        "isSleepRoutineRunning", +[](const PlayerSleepController& self) { return self.IsSleepRoutineRunning(); },
        nullptr);
}

bool PlayerSleepController::IsSleeping() const
{
    // Without a player manager the cat counts as awake, and the setter below does nothing.
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager && manager->isSleeping;
}

void PlayerSleepController::SetIsSleeping(bool value)
{
    if (Engine::Ref<PlayerManager> manager = PlayerManager::Instance())
        manager->isSleeping = value;
}

float PlayerSleepController::SleepTimer() const
{
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? manager->sleepTimer : 0.0f;
}

void PlayerSleepController::SetSleepTimer(float value)
{
    if (Engine::Ref<PlayerManager> manager = PlayerManager::Instance())
        manager->sleepTimer = value;
}

// The code defaults stand in while there is no player manager.
float PlayerSleepController::SleepFrequency() const
{
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? manager->SleepFrequency() : 13 * 60.0f;
}

float PlayerSleepController::FallAsleepTime() const
{
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? manager->SleepBlockingTime() : 0.18f;
}

float PlayerSleepController::TimeToManualSleepSec() const
{
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? manager->TimeToManualSleepSec() : 20.0f;
}

void PlayerSleepController::Initialize()
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player)
        player = Object().GetComponent<PlayerBrain>();
    if (player && player->PlayerMovement()) {
        // Falling blocks sleep, so both events trigger a recheck without waiting for the next
        // frame.
        player->PlayerMovement()->flyingStartEvent.Add(this, &PlayerSleepController::UpdateCanSleepState);
        player->PlayerMovement()->flyingEndEvent.Add(this, &PlayerSleepController::UpdateCanSleepState);
    }
    initialized = true;
    UpdateCanSleepState();
    // A game saved during a sleep comes back asleep: the cat wakes up at once.
    if (IsSleeping())
        StartAwake();
}

bool PlayerSleepController::CanSleep() const
{
    if (IsSleeping() || IsSleepRoutineRunning())
        return false;
    Engine::Ref<PlayerBrain> player = Object().GetComponent<PlayerBrain>();
    if (!player)
        return false;
    if (player->IsCommandExecuting())
        return false;
    Engine::Ref<::PlayerCombat> combat = player->PlayerCombat();
    // The combat component is required, while a missing movement or family component below does
    // not prevent sleep.
    if (!combat || combat->InCombat() || combat->CurLifeState() != ActorCombat::LifeState::Alive)
        return false;
    if (SleepTimer() > 0)
        return false;
    if (player->PlayerMovement() && player->PlayerMovement()->IsFalling())
        return false;
    Engine::Ref<::PlayerFamilyController> family = player->PlayerFamilyController();
    return !family || family->FamilyCanSleep();
}

bool PlayerSleepController::ReadyToAutoSleep() const
{
    // The started flag is needed because AwakeRoutine clears it but leaves the old countdown,
    // which may already be at or below zero.
    return manualSleepTimerStarted && manualSleepTimer <= 0 && CanSleep();
}

void PlayerSleepController::Sleep(Action endCallback)
{
    // A refused sleep still runs the callback, at once, so a caller waiting for the end is not
    // left hanging. For an accepted one it is kept until AwakeRoutine finishes.
    if (!CanSleep()) {
        if (endCallback)
            endCallback();
        return;
    }
    sleepEndCallback = std::move(endCallback);
    sleepingCor = StartRoutine(SleepRoutine());
}

void PlayerSleepController::UpdateCanSleepState()
{
    const bool canSleep = CanSleep();
    if (canSleep == prevCanSleepState)
        return;
    prevCanSleepState = canSleep;
    // The countdown is set once per cycle. Losing and regaining the ability to sleep does not
    // restart it, and it keeps running meanwhile: with 20 seconds set, a fight that begins after 5
    // and lasts 10 leaves 5.
    if (canSleep && !manualSleepTimerStarted) {
        manualSleepTimer = TimeToManualSleepSec();
        manualSleepTimerStarted = true;
    }
    changeCanSleepStateEvent.Raise();
}

void PlayerSleepController::OnFrame()
{
    const float delta = Engine::Time::Delta();
    if (!initialized || delta == 0)
        return;
    if (!IsSleeping()) {
        // Zero still belongs to the cooldown, so it ends just below zero and only then does the
        // countdown move. With frames of 0.5 seconds, 0.5 goes to 0, then to -0.5, and the next
        // frame takes the first 0.5 off the countdown.
        if (SleepTimer() >= 0)
            SetSleepTimer(SleepTimer() - delta);
        else if (manualSleepTimerStarted && manualSleepTimer > 0)
            manualSleepTimer -= delta;
    }
    UpdateCanSleepState();
}

Engine::Routine PlayerSleepController::SleepRoutine()
{
    Engine::Ref<PlayerBrain> player = Object().GetComponent<PlayerBrain>();
    // The flag is set first so that the update below already sees CanSleep as false and announces
    // it before sleepStartEvent.
    SetIsSleeping(true);
    UpdateCanSleepState();
    sleepStartEvent.Raise();
    if (player->PlayerCombat()->IsInvisibilityActive())
        player->PlayerCombat()->SwitchInvisibility();
    Engine::Ref<Engine::NavMeshObstacle> obstacle = player->PlayerMovement()->NavMeshObstacle();
    if (obstacle)
        obstacle->SetCarving(true);
    if (Engine::Ref<::PlayerFamilyController> family = player->PlayerFamilyController())
        family->Sleep();
    sleepingFamily = FamilyMemberController::Instances();
    // Cleared before the animation is requested: if the callback came at once, clearing afterwards
    // would erase its signal and the wait below would not end.
    sleepPoseReached = false;
    player->PlayerIdleController()->EnterSleepAnimation([this] { sleepPoseReached = true; });

    // A member that was reset on the way (the cat's death, a teleport) has dropped its sleep order
    // and is no longer waited for.
    co_await Engine::WaitUntil([this] {
        // Null entries count as settled, and an empty family passes immediately.
        return std::all_of(sleepingFamily.begin(), sleepingFamily.end(),
            [](const Engine::Ref<FamilyMemberController>& m) { return !m || m->IsSleeping() || !m->HaveCommands(); });
    });
    sleepingFamily.clear();
    // The cat may have reached its pose while the family was still on its way; the flag remembers
    // that, so this wait then ends at once.
    co_await Engine::WaitUntil([this] { return sleepPoseReached; });

    if (obstacle)
        obstacle->SetCarving(false);
    fallingAsleepEvent.Raise();
    co_await Engine::WaitRealSeconds(FallAsleepTime());

    Engine::Ref<SaveManager> saveManager = SaveManager::Instance();
    // The save is made with the sleeping flag still set, which is the case Initialize handles by
    // waking the cat.
    if (saveManager)
        saveManager->SaveToLocal();
    if (saveManager && saveManager->IsTimeToCloudSave()) {
        // Reset before the request for the same reason as sleepPoseReached; the routine goes no
        // further until the callback reports back.
        cloudSaveDone = false;
        saveManager->SaveToCloud([this] { cloudSaveDone = true; });
        co_await Engine::WaitUntil([this] { return cloudSaveDone; });
    }

    sleepEvent.Raise();
    sleepingCor = {};

    Engine::Ref<AdsLauncher> ads = AdsLauncher::Instance();
    // With no launcher, or when it declines, the cat wakes straight away and the ad timer is not
    // restarted.
    if (ads && ads->CanLaunchAd(AdsCreator::AdPlacement::video)) {
        adEnded = false;
        ads->LaunchAd(AdsCreator::AdPlacement::video, [this] { adEnded = true; });
        if (Engine::Ref<SkippableAdTimer> timer = SkippableAdTimer::Instance())
            timer->RestartTimer();
        co_await Engine::WaitUntil([this] { return adEnded; });
    }
    StartAwake();
}

void PlayerSleepController::StartAwake() { sleepingCor = StartRoutine(AwakeRoutine()); }

Engine::Routine PlayerSleepController::AwakeRoutine()
{
    Engine::Ref<PlayerBrain> player = Object().GetComponent<PlayerBrain>();
    // Set while the cat still sleeps, but OnFrame does not count it down until the sleeping flag
    // is cleared. With a frequency of 780 seconds and a countdown of 20, automatic sleep is due
    // about 800 seconds after that.
    SetSleepTimer(SleepFrequency());
    // Lets the next change to being able to sleep start a fresh countdown.
    manualSleepTimerStarted = false;
    if (Engine::Ref<::PlayerFamilyController> family = player->PlayerFamilyController())
        family->AwakeFamily();
    player->PlayerIdleController()->ExitSleepAnimation([this] { SetIsSleeping(false); });
    sleepEndEvent.Raise();

    // The cat's flag falls in the animation callback above, and the members wake in their own
    // time, so both are waited for. The member list is fetched again at each check.
    co_await Engine::WaitWhile([this] {
        const auto& members = FamilyMemberController::Instances();
        return IsSleeping()
            || std::any_of(members.begin(), members.end(),
                [](const Engine::Ref<FamilyMemberController>& m) { return m && m->IsSleeping(); });
    });

    sleepingCor = {};
    // The member is emptied before the call, so the callback runs once per sleep and one stored
    // during the call is not overwritten. A waking begun by Initialize may have none.
    if (Action callback = std::exchange(sleepEndCallback, nullptr))
        callback();
    awakeEndEvent.Raise();
}
