#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

class FamilyMemberController;

/// The cat's sleep, the game's checkpoint: the family lies down with it, the screen goes dark, the
/// game is saved, an advert may follow, and everyone wakes up again.
class PlayerSleepController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    using Action = std::function<void()>;

    /// The sleep began: IsSleeping was just set.
    static inline Engine::Event<> sleepStartEvent;
    /// The cat and its family lie asleep; the screen turns dark.
    static inline Engine::Event<> fallingAsleepEvent;
    /// The saves are done, before the advert and the wake-up.
    static inline Engine::Event<> sleepEvent;
    /// The wake-up began.
    static inline Engine::Event<> sleepEndEvent;
    /// The end of a wake-up: the skippable advert countdown may start at the first one.
    static inline Engine::Event<> awakeEndEvent;
    /// CanSleep changed.
    static inline Engine::Event<> changeCanSleepStateEvent;

    static void Describe(Engine::TypeBuilder<PlayerSleepController>& type);

    void Initialize() override;
    bool CanSleep() const;
    bool ReadyToAutoSleep() const;
    /// Starts the sleep when the cat can sleep; otherwise endCallback runs at once.
    void Sleep(Action endCallback);
    void UpdateCanSleepState();

    bool IsSleeping() const;
    void SetIsSleeping(bool value);
    float SleepTimer() const;
    void SetSleepTimer(float value);
    float SleepFrequency() const;
    float FallAsleepTime() const;
    float TimeToManualSleepSec() const;

private:
    void OnFrame() override;
    Engine::Routine SleepRoutine();
    Engine::Routine AwakeRoutine();
    void StartAwake();
    bool IsSleepRoutineRunning() const { return static_cast<bool>(sleepingCor); }

    float manualSleepTimer = 0;
    bool manualSleepTimerStarted = false;
    bool prevCanSleepState = false;
    Engine::RoutineHandle sleepingCor;
    Action sleepEndCallback;
    bool sleepPoseReached = false;
    /// The members that were there when the cat lay down: the sleep waits for them to lie down too.
    std::vector<Engine::Ref<FamilyMemberController>> sleepingFamily;
    bool cloudSaveDone = false;
    bool adEnded = false;
    bool initialized = false;
};
