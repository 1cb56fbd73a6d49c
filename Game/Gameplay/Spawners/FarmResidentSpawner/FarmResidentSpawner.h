#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Kestrum/Other/Singleton.h"

/// Places the farm residents in their habitats.
class FarmResidentSpawner final : public Singleton<FarmResidentSpawner> {
public:
    static void Describe(Engine::TypeBuilder<FarmResidentSpawner>&) { }

    /// Raised once, when every resident has been placed.
    Engine::Event<> initializeSpawnCompletedEvent;

    const std::vector<Engine::Ref<FarmResident>>& SpawnedFarmResidents() const { return spawnedFarmResidents; }
    bool InitializeSpawnCompleted() const { return initializeSpawnCompleted; }

private:
    void OnInit() override { }

    std::vector<Engine::Ref<FarmResident>> spawnedFarmResidents;
    bool initializeSpawnCompleted = false;
};
