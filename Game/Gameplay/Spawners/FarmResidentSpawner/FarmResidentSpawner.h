#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Kestrum/Other/Singleton.h"

/// Places the farm residents in their habitats.
class FarmResidentSpawner final : public Singleton<FarmResidentSpawner> {
public:
    static void Describe(Engine::TypeBuilder<FarmResidentSpawner>& type)
    {
        type.Field("infoPanelProcessingDistance", &FarmResidentSpawner::infoPanelProcessingDistance);
    }

    /// After each resident was created.
    static inline Engine::Event<FarmResident&> spawnEvent;
    /// Within this distance of the camera the residents' world info panels are processed.
    float infoPanelProcessingDistance = 230;

    /// Raised once, when every resident has been placed.
    Engine::Event<> initializeSpawnCompletedEvent;

    const std::vector<Engine::Ref<FarmResident>>& SpawnedFarmResidents() const { return spawnedFarmResidents; }
    bool InitializeSpawnCompleted() const { return initializeSpawnCompleted; }

private:
    void OnInit() override { }

    std::vector<Engine::Ref<FarmResident>> spawnedFarmResidents;
    bool initializeSpawnCompleted = false;
};
