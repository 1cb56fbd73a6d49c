#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/ITriggerHandler.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

class FarmResident;
class Food;

/// Hands carried food to the farm residents that want it: keeps the residents within the cat's
/// trigger and, on the satisfy button or the drop command, gives the food to the first that needs it.
class PlayerFarmResident final : public Engine::Behaviour,
                                 public IInitializablePlayerComponent,
                                 public Engine::ITriggerHandler {
public:
    /// A resident came near or went away.
    static inline Engine::Event<> updateNearFarmResidentsEvent;

    static void Describe(Engine::TypeBuilder<PlayerFarmResident>& type);

    void Initialize() override;
    bool HaveNearFarmResident() const { return !nearFarmResidents.empty(); }
    bool CanSatisfyFarmResident() const;
    void SatisfyFarmResident();
    void OnSatisfyFarmResidentPressed();

private:
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnInitializeSpawnCompleted() { isInited = true; }
    /// The carried item as a food; none when nothing or something else is carried.
    Food* CarriedFood() const;
    Engine::Ref<FarmResident> FindNeedingResident(const Food* food) const;

    bool isInited = false;
    std::vector<Engine::Ref<FarmResident>> nearFarmResidents;
};
