#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"

/// The spouse candidate waiting on the map. It tells whether the cat is close enough to be asked,
/// and leaves the world once a spouse is made.
class PotentialSpouseController final : public Engine::Behaviour {
public:
    using PlayerNeaHandler = void(bool isPlayerNear);

    static void Describe(Engine::TypeBuilder<PotentialSpouseController>& type);

    /// Raised when IsPlayerNear changes.
    static inline Engine::Event<bool> switchPlayerNearEvent;

    bool IsPlayerNear() const { return _isPlayerNear; }
    void SetIsPlayerNear(bool value);
    /// Removes the candidate from the world.
    void Unspawn();

private:
    bool _isPlayerNear = false;
};
