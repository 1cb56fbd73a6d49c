#pragma once

#include <functional>

#include "Engine/Core/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

namespace Engine {
class Animator;
}

/// Sits the cat down and lies it down when it stands idle, and takes it into and out of the sleep
/// pose for the sleep.
class PlayerIdleController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    using Action = std::function<void()>;

    /// The values of the animator's "IdleType".
    enum class IdleAnimationId {
        Standart = 0,
        Sitting = 1,
        Rest = 2,
        Sleep = 3,
    };

    static void Describe(Engine::TypeBuilder<PlayerIdleController>& type);

    void Initialize() override;

    IdleAnimationId CurIdleType() const { return curIdleType; }
    /// Back to standing; the next idle period draws its variant anew.
    void ResetIdle();
    /// Lies the cat down to sleep; endCallback runs once the state "Sleep" plays.
    void EnterSleepAnimation(Action endCallback);
    /// Stands the cat up again; endCallback runs once the state "Idle" plays.
    void ExitSleepAnimation(Action endCallback);

private:
    void OnFrame() override;
    Engine::Animator* GetAnimator() const;
    bool IsPlayingState(int stateHash) const;
    bool IsPlayingTag(int tagHash) const;
    void SetIdleType(IdleAnimationId idleType);
    /// Stops a running pose wait and runs the callback it held.
    void EndPendingWait();
    Engine::Routine EnterSleep();
    Engine::Routine ExitSleep();
    void FinishWait();

    float idleTime = 0;
    IdleAnimationId curIdleType = IdleAnimationId::Standart;
    IdleAnimationId nextIdleType = IdleAnimationId::Standart;
    bool manualControl = false;
    Action endCallback;
    Engine::RoutineHandle waitForCor;
    bool initialized = false;
};
