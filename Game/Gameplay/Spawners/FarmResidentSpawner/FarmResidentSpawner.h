#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Kestrum/Other/Singleton.h"
#include "Game/System/Managers/FarmResidentManager.h"

namespace Engine {
class Transform;
}

class FarmResidentHabitatArea;

/// Marks the farm's spawn point: residents are placed where the mesh can be reached from here.
class FarmResidentSpawnPoint final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FarmResidentSpawnPoint>&) { }
};

/// Creates the farm residents once, as soon as the cat stands and the enemy population is complete,
/// each in its saved habitat or, on a new game, its start habitat. It also knows every farm habitat.
class FarmResidentSpawner final : public Singleton<FarmResidentSpawner> {
public:
    using SpawnHandler = void(FarmResident&);

    /// After each resident was created.
    static inline Engine::Event<FarmResident&> spawnEvent;
    /// Raised once, when every resident has been placed.
    Engine::Event<> initializeSpawnCompletedEvent;

    static void Describe(Engine::TypeBuilder<FarmResidentSpawner>& type);

    /// Creates the residents when the cat has spawned and the enemies stand; only the first time.
    void TryInitializeSpawn();
    /// Creates one resident; none when it cannot be placed.
    Engine::Ref<FarmResident> Spawn(const FarmResidentManager::FarmResidentParams& farmResidentParams);
    /// A free habitat that allows the resident, in the zone moved into least often; none when every
    /// allowed habitat is taken.
    Engine::Ref<FarmResidentHabitatArea> GetNewHabitat(FarmResidentId farmResidentId);

    const std::vector<Engine::Ref<FarmResidentHabitatArea>>& Habitats() const { return habitats; }
    void SetHabitats(std::vector<Engine::Ref<FarmResidentHabitatArea>> value) { habitats = std::move(value); }
    float ProcessingDistance() const { return processingDistance; }
    float InfoPanelProcessingDistance() const { return infoPanelProcessingDistance; }
    const std::vector<Engine::Ref<FarmResident>>& SpawnedFarmResidents() const { return spawnedFarmResidents; }
    void SetSpawnedFarmResidents(std::vector<Engine::Ref<FarmResident>> value)
    {
        spawnedFarmResidents = std::move(value);
    }
    bool InitializeSpawnCompleted() const { return initializeSpawnCompleted; }
    void SetInitializeSpawnCompleted(bool value) { initializeSpawnCompleted = value; }

private:
    void OnInit() override;
    void OnDestroy() override;
    void Unsubscribe();
    /// A random point of a random patrol zone of the habitat that the mesh joins to the spawn
    /// point; infinite when none is found in a bounded number of draws.
    Engine::Vector3 FindReachablePoint(FarmResidentHabitatArea& habitat, Engine::Vector3 from) const;

    Engine::Ref<Engine::Transform> spawnPoint;
    std::vector<Engine::Ref<FarmResidentHabitatArea>> habitats;
    Engine::Ref<Engine::Transform> spawnedObjsParent;
    float processingDistance = 200;
    float infoPanelProcessingDistance = 230;
    std::vector<Engine::Ref<FarmResident>> spawnedFarmResidents;
    bool initializeSpawnCompleted = false;
    bool subscribedToEnemies = false;
};
