#pragma once

#include <functional>

#include "Engine/Core/Event.h"

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// The cat's sleep, the game's checkpoint.
class PlayerSleepController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    /// The end of a wake-up: the skippable advert countdown may start at the first one.
    /// Once a sleep, when the cat has fallen asleep.
    static inline Engine::Event<> sleepEvent;
    static inline Engine::Event<> awakeEndEvent;

    static void Describe(Engine::TypeBuilder<PlayerSleepController>&) { }

    void Initialize() override { }
    bool CanSleep() const { return false; }
    bool ReadyToAutoSleep() const { return false; }
    void Sleep(std::function<void()> endCallback) { static_cast<void>(endCallback); }
};
