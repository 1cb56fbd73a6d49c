#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Kestrum/Other/Singleton.h"

class FamilyManager;
class PlayerManager;
class SpouseSpawnPoint;

/// Places the spouse candidate on the map once the cat is old enough for a family, and never while
/// the family has a spouse.
class SpouseSpawner final : public Singleton<SpouseSpawner> {
public:
    using SpawnHandler = void(Engine::Ref<PotentialSpouseController> potentialSpouse);

    static void Describe(Engine::TypeBuilder<SpouseSpawner>& type);

    /// Raised after the candidate was created.
    static inline Engine::Event<Engine::Ref<PotentialSpouseController>> potentialSpouseSpawnEvent;

    float ProcessingDistance() const { return processingDistance; }
    float InfoPanelProcessingDistance() const { return infoPanelProcessingDistance; }
    /// Where the candidate waits and a new spouse first appears: the spawn point marker's position
    /// (this object's own without a marker).
    Engine::Vector3 SpawnPoint() const;
    /// The candidate, or none (before it spawns, and once a spouse was made).
    Engine::Ref<PotentialSpouseController> PotentialSpouse() const { return potentialSpouse; }
    static Engine::Ref<::FamilyManager> FamilyManager();
    static Engine::Ref<::PlayerManager> PlayerManager();

    void OnLevelChange();
    void PotentialSpousSpawn();

    Engine::Ref<Engine::Object> potentialSpouseTemplate;
    Engine::Ref<Engine::Transform> spawnedObjsParent;
    float processingDistance = 200;
    float infoPanelProcessingDistance = 230;
    Engine::Ref<PotentialSpouseController> potentialSpouse;

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    Engine::Ref<SpouseSpawnPoint> FindSpawnPoint() const;

    mutable Engine::Ref<SpouseSpawnPoint> spawnPoint;
};
