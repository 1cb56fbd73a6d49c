/*
 * Drives the cat's idle poses through the animator's parameters. While the cat stands in the Idle
 * state, OnFrame gathers time and after a delay moves it on to one randomly picked pose; combat,
 * sliding, moving or leaving the idle tag sets everything back. EnterSleepAnimation and
 * ExitSleepAnimation run coroutines that take over from OnFrame through manualControl, which stays
 * set from the start of falling asleep to the end of waking. One wait is pending at a time, and
 * its callback runs when it ends or is replaced.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerIdleController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {
const int idleStateHash = Engine::Animator::StringToHash("Idle");
const int sleepStateHash = Engine::Animator::StringToHash("Sleep");
const int idleTagHash = Engine::Animator::StringToHash("Idle");
constexpr const char* idleTypeParameter = "IdleType";
constexpr const char* isSleepingParameter = "isSleeping";
constexpr const char* movementSpeedParameter = "MovementSpeed";
} // namespace

void PlayerIdleController::Describe(Engine::TypeBuilder<PlayerIdleController>& type)
{
    type.Enum<IdleAnimationId>("PlayerIdleController.IdleAnimationId",
        {{IdleAnimationId::Standart, "Standart"}, {IdleAnimationId::Sitting, "Sitting"},
            {IdleAnimationId::Rest, "Rest"}, {IdleAnimationId::Sleep, "Sleep"}});
    type.Property("CurIdleType", &PlayerIdleController::CurIdleType, nullptr);
    type.Property(
        "manualControl", +[](const PlayerIdleController& self) { return self.manualControl; }, nullptr);
}

void PlayerIdleController::Initialize()
{
    SetIdleType(curIdleType);
    initialized = true;
}

Engine::Animator* PlayerIdleController::GetAnimator() const
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || !player->Model())
        return nullptr;
    return player->Model()->Animator().Get();
}

bool PlayerIdleController::IsPlayingState(int stateHash) const
{
    const Engine::Animator* animator = GetAnimator();
    // A missing animator counts as not playing, so the coroutines' waits go on until there is one
    // in the awaited state.
    return animator && animator->GetCurrentStateInfo(0).shortNameHash == stateHash;
}

bool PlayerIdleController::IsPlayingTag(int tagHash) const
{
    const Engine::Animator* animator = GetAnimator();
    return animator && animator->GetCurrentStateInfo(0).tagHash == tagHash;
}

void PlayerIdleController::SetIdleType(IdleAnimationId idleType)
{
    curIdleType = idleType;
    if (Engine::Animator* animator = GetAnimator())
        animator->SetInteger(idleTypeParameter, static_cast<int>(idleType));
}

void PlayerIdleController::ResetIdle()
{
    nextIdleType = IdleAnimationId::Standart;
    idleTime = 0;
    SetIdleType(IdleAnimationId::Standart);
}

void PlayerIdleController::OnFrame()
{
    const float delta = Engine::Time::Delta();
    if (!initialized || delta == 0 || manualControl)
        return;
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player)
        return;
    const bool inCombat = player->PlayerCombat() && player->PlayerCombat()->InCombat();
    const bool sliding = player->PlayerMovement() && player->PlayerMovement()->IsSlidingAlongGround();
    if (IsPlayingState(idleStateHash) && !inCombat && !sliding) {
        idleTime += delta;
        // The pose is drawn once per idle stretch: after the draw nextIdleType is no longer
        // Standart, and only ResetIdle allows another.
        if (curIdleType == IdleAnimationId::Standart && nextIdleType == IdleAnimationId::Standart)
            nextIdleType = Engine::Random::Value() > 0.3f ? IdleAnimationId::Sitting : IdleAnimationId::Rest;
        if (nextIdleType != curIdleType) {
            Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
            // With Sitting drawn and no manager, the pose changes once idleTime reaches 4 seconds;
            // Rest would take 6.
            const float switchTime = nextIdleType == IdleAnimationId::Sitting
                ? (manager ? manager->SwitchToSittingTime() : 4.0f)
                : (manager ? manager->SwitchToRestTime() : 6.0f);
            if (idleTime >= switchTime)
                SetIdleType(nextIdleType);
        }
    }
    const Engine::Animator* animator = GetAnimator();
    const bool standingStill = animator && animator->GetFloat(movementSpeedParameter) == 0;
    // A missing animator also lands here, since standingStill is then false.
    if (inCombat || !IsPlayingTag(idleTagHash) || !standingStill || sliding)
        ResetIdle();
}

// Cuts a running wait short but still calls its callback, so whoever asked for it is not left
// waiting.
void PlayerIdleController::EndPendingWait()
{
    if (!waitForCor)
        return;
    StopRoutine(waitForCor);
    waitForCor = {};
    if (Action callback = std::exchange(endCallback, nullptr))
        callback();
}

void PlayerIdleController::FinishWait()
{
    waitForCor = {};
    // The field is emptied before the call, so the callback cannot run twice and a wait it starts
    // keeps its own callback.
    if (Action callback = std::exchange(endCallback, nullptr))
        callback();
}

void PlayerIdleController::EnterSleepAnimation(Action callback)
{
    EndPendingWait();
    endCallback = std::move(callback);
    // Keeps OnFrame from calling ResetIdle while the sleep animation has the cat outside its usual
    // idle states.
    manualControl = true;
    waitForCor = StartRoutine(EnterSleep());
}

void PlayerIdleController::ExitSleepAnimation(Action callback)
{
    EndPendingWait();
    endCallback = std::move(callback);
    waitForCor = StartRoutine(ExitSleep());
}

Engine::Routine PlayerIdleController::EnterSleep()
{
    const Engine::Animator* animator = GetAnimator();
    // Sleep is entered from Rest. From another pose the cat first goes back to Standart and waits
    // for the Idle state.
    if (!animator || animator->GetInteger(idleTypeParameter) != static_cast<int>(IdleAnimationId::Rest)) {
        SetIdleType(IdleAnimationId::Standart);
        co_await Engine::WaitWhile([this] { return !IsPlayingState(idleStateHash); });
    }
    SetIdleType(IdleAnimationId::Rest);
    if (Engine::Animator* current = GetAnimator())
        current->SetBool(isSleepingParameter, true);
    co_await Engine::WaitWhile([this] { return !IsPlayingState(sleepStateHash); });
    // Only the field becomes Sleep; the animator's IdleType keeps the Rest written above.
    curIdleType = IdleAnimationId::Sleep;
    FinishWait();
}

Engine::Routine PlayerIdleController::ExitSleep()
{
    SetIdleType(IdleAnimationId::Standart);
    if (Engine::Animator* animator = GetAnimator())
        animator->SetBool(isSleepingParameter, false);
    co_await Engine::WaitWhile([this] { return !IsPlayingState(idleStateHash); });
    // Control returns to OnFrame only after Idle is reached, and ResetIdle starts the idle time
    // from zero before the callback runs.
    manualControl = false;
    ResetIdle();
    FinishWait();
}
