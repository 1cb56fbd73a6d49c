#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"

/// The spouse candidate waiting on the map. It tells whether the cat is close enough to be asked,
/// and leaves the world once a spouse is made.
class PotentialSpouseController final : public Engine::Behaviour {
public:
    using PlayerNeaHandler = void(bool isPlayerNear);

    static void Describe(Engine::TypeBuilder<PotentialSpouseController>& type);

    /// Raised when IsPlayerNear changes.
    static inline Engine::Event<bool> switchPlayerNearEvent;
    /// Raised when a candidate is removed.
    static inline Engine::Event<> unspawnEvent;

    /// Every candidate that has started and is not destroyed.
    static const std::vector<Engine::Ref<PotentialSpouseController>>& Instances() { return instances; }
    /// Where its world info panel hangs above it.
    Engine::Vector3 WorldPanelOffset() const { return worldPanelOffset; }

    bool IsPlayerNear() const { return _isPlayerNear; }
    void SetIsPlayerNear(bool value);
    /// Removes the candidate from the world.
    void Unspawn();

    Engine::Vector3 worldPanelOffset;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline std::vector<Engine::Ref<PotentialSpouseController>> instances;
    bool _isPlayerNear = false;
};
