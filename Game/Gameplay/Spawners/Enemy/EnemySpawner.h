#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Kestrum/Other/Singleton.h"
#include "Game/System/Other/FloatPBI.h"

namespace Engine {
class Object;
class Transform;
} // namespace Engine

class BossAssistantSpawnPoint;
class BossSpawnPoint;
class EnemyArchetype;
class EnemyCurrentScheme;
class EnemyHabitatArea;
class EnemyModel;
class EnemySpawnPoint;

/// Keeps the map populated: the wanted number of enemies per archetype and zone follows the
/// player's level, the initial population stands once the cat exists, ordinary enemies are topped
/// up on a timer, and every sleep of the cat spreads the population over the zones again.
class EnemySpawner final : public Singleton<EnemySpawner> {
public:
    using SpawnHandler = EnemyController::SpawnHandler;

    struct EnemyMatrixElement {
        static void Describe(Engine::TypeBuilder<EnemyMatrixElement>& type);
        Engine::Ref<EnemyArchetype> archetype;
        int zoneId = 0;
        int value = 0;
    };

    /// The wanted count of each cell at the first level and at the limit level.
    struct PriorityMaxtrixPBI {
        static void Describe(Engine::TypeBuilder<PriorityMaxtrixPBI>& type);
        void UpdateMatrix(int level, std::vector<EnemyMatrixElement>& priorityMatrix) const;
        void ResolveEditorChanges(int zonesCount, const std::vector<Engine::Ref<EnemyArchetype>>& enemyArchetypes);
        std::vector<EnemyMatrixElement> priorityMatrixMinimumPBI;
        std::vector<EnemyMatrixElement> priorityMatrixMaximumPBI;
    };

    /// Kinds that share habitats with archetype (and help it in a fight).
    struct ArchetypeAllies {
        static void Describe(Engine::TypeBuilder<ArchetypeAllies>& type);
        Engine::Ref<EnemyArchetype> archetype;
        std::vector<Engine::Ref<EnemyArchetype>> allies;
    };

    struct EnemyLogic {
        Engine::Ref<EnemyController> controller;
        std::shared_ptr<EnemyCurrentScheme> currentScheme;
    };

    struct EnemyInstance {
        static void Describe(Engine::TypeBuilder<EnemyInstance>& type);
        EnemyLogic logic;
        Engine::Ref<EnemyModel> model;
        Engine::Ref<EnemyController> Controller() const { return logic.controller; }
    };

    /// Scratch entry of the archetype choice.
    struct ArchetypeOccupancyRatio {
        Engine::Ref<EnemyArchetype> archetype;
        float occupancyRatio = 0;
    };

    /// Scratch entry of the zone choice.
    struct ZoneOccupancyRatio {
        int zoneId = 0;
        float occupancyRatio = 0;
    };

    /// The tuning every enemy reads; level-scaled values are taken at the enemy's level.
    struct GlobalEnemyParamsType {
        static void Describe(Engine::TypeBuilder<GlobalEnemyParamsType>& type);
        FloatPBI visionDistance;
        FloatPBI visionAngle; ///< Degrees, the whole cone.
        FloatPBI visionHeight;
        FloatPBI visionStealthDistance;
        FloatPBI visionStealthAngle;
        FloatPBI visionStealthHeight;
        FloatPBI hearing;
        float hearingMinimum = 0;
        FloatPBI hearingMaximum;
        float hitDistance = 5;
        FloatPBI endurance; ///< Seconds of running.
        float recoveryTime = 180;
        FloatPBI acceleration;
        float escapeMediumSpeed = 80; ///< Percent of the medium speed.
        float hitSlowingSpeed = 0;    ///< Percent of the top speed.
        float hitSlowingTime = 0;
        float corneringSlowing = 90; ///< Percent.
        float healthLevelMod = 10;   ///< Percent a level.
        float hitPowerLevelMod = 10; ///< Percent a level.
        float minPursuitSpeed = 8;   ///< So that an enemy catches a cat walking backwards.
        float helpRadius = 0;
        float allyAngle = 0; ///< Degrees.
        float rotationSpeed = 0;
        float rotationSpeedFight = 0;
        float jumpTime = 0.5f;
        float experienceDec = 10; ///< Percent a level the player is above the enemy.
        float processingDistance = 0;
        float distanceToSwitchMoveMode = 0;
        float bossProcessingDistance = 0;
        float bossDistanceToSwitchMoveMode = 0;
        float walkDistanceMaximum = 0;
        float idleChance = 0; ///< Percent.
        float idleTimeMin = 3;
        float idleTimeMax = 15;
        float enduranceHealthFallMod = 0; ///< Percent.
        float checkHearAndViewInterval = 0;
        float checkPosAndRotBossInterval = 5;
    };

    static inline Engine::Event<EnemyController&> spawnEvent;
    static inline Engine::Event<EnemyController&> unspawnEvent;
    Engine::Event<> initializeSpawnCompletedEvent;

    static void Describe(Engine::TypeBuilder<EnemySpawner>& type);

    const GlobalEnemyParamsType& GlobalEnemyParams() const { return globalEnemyParams; }
    /// The scene spawner's tuning; the code defaults when there is no spawner.
    static const GlobalEnemyParamsType& GlobalParamsOrDefaults();
    const std::vector<Engine::Ref<EnemyArchetype>>& Archetypes() const { return enemyArchetypes; }
    const std::vector<EnemyInstance>& SpawnedEnemies() const { return spawnedEnemies; }
    const EnemyInstance* SpawnedBoss() const { return spawnedBoss ? &*spawnedBoss : nullptr; }
    const std::vector<ArchetypeAllies>& AllyMatrix() const { return allyMatrix; }
    Engine::Ref<::BossSpawnPoint> BossSpawnPoint() const { return bossSpawnPoint; }
    bool InitializeSpawnCompleted() const { return initializeSpawnCompleted; }
    int LevelLag() const { return levelLag; }
    int ZonesCount() const { return zonesCount; }
    int PlayerLevel() const;
    std::vector<std::shared_ptr<EnemyCurrentScheme>>& SaveSchemes() const;
    const std::vector<EnemyMatrixElement>& PriorityMatrix() const { return priorityMatrix; }
    const std::vector<EnemyMatrixElement>& QuantityMatrix() const { return quantityMatrix; }
    std::vector<Engine::Ref<EnemyHabitatArea>> EnemyHabitats;

    void InitializeSpawn();
    std::shared_ptr<EnemyCurrentScheme> CreateScheme(EnemyScheme::SchemeType schemeType);
    void SpawnEnemy(const std::shared_ptr<EnemyCurrentScheme>& enemyCurrentScheme, bool isInitializeSpawn);
    void OnUnspawn(EnemyController& enemyController);
    void CorrectEnemyLevel(EnemyCurrentScheme& enemyCurrentScheme);
    Engine::Ref<EnemyArchetype> SelectArchetype();
    int SelectZone(const Engine::Ref<EnemyArchetype>& archetype);
    Engine::Ref<EnemyHabitatArea> GetEnemyHabitatArea(EnemyController& enemyController);
    Engine::Ref<BossAssistantSpawnPoint> GetFreeBossAssistantSpawnPoint() const;
    bool CanSpawnMiniboss(const Engine::Ref<EnemyArchetype>& archetype);
    void ResolveEditorChanges();
    void OnPlayerChangeLevel();

private:
    void OnInit() override;
    void OnFrame() override;
    void OnSpawnPlayer();
    void OnDestroy() override;
    /// Counts the cat's and the family's kills toward mini-bosses and the boss rotation.
    void OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> actorCombat);
    void OnPlayerSleep();
    void FillSimple(bool lagLevels);
    void SpawnBossWithAssistants();
    void TrySpawnBossAssistant();
    /// Drops the saved records that can no longer be spawned: unknown kinds or variants, and every
    /// boss record but the last.
    std::vector<std::shared_ptr<EnemyCurrentScheme>> TakeSpawnableSavedRecords();
    int LivingSimpleCount() const { return static_cast<int>(simpleSchemes.size()); }
    EnemyMatrixElement* Cell(
        std::vector<EnemyMatrixElement>& matrix, const Engine::Ref<EnemyArchetype>& archetype, int zoneId);
    void ChangeQuantity(const Engine::Ref<EnemyArchetype>& archetype, int zoneId, int change);
    Engine::Vector3 SpawnPosition(EnemyScheme::SchemeType type) const;
    Engine::Ref<EnemyController> TakeLogic();
    Engine::Ref<EnemyModel> TakeModel(const Engine::Ref<EnemyArchetype>& archetype);

    GlobalEnemyParamsType globalEnemyParams;
    std::vector<Engine::Ref<EnemyArchetype>> enemyArchetypes;
    FloatPBI simpleMaximum;
    FloatPBI simpleFrequency; ///< Seconds.
    float simpleTimer = 0;
    int levelLag = 2;
    FloatPBI assignPlayerLevelChance; ///< Percent.
    int zonesCount = 2;
    PriorityMaxtrixPBI priorityMatrixPBI;
    std::vector<EnemyMatrixElement> priorityMatrix;
    std::vector<EnemyMatrixElement> quantityMatrix;
    std::vector<ArchetypeAllies> allyMatrix;
    std::vector<Engine::Ref<EnemySpawnPoint>> enemySpawnPoints;
    std::unique_ptr<EnemyInstance> spawnedBoss;
    std::vector<EnemyInstance> bossAssistantsSchemes;
    std::vector<EnemyInstance> simpleSchemes;
    std::vector<EnemyInstance> miniBossSchemes;
    Engine::Ref<Engine::Object> archetypesGO;
    Engine::Ref<Engine::Transform> activeEnemiesTransform;
    Engine::Ref<Engine::Transform> activeBossTransform;
    Engine::Ref<Engine::Transform> enemyLogicPoolTransform;
    Engine::Ref<Engine::Transform> enemyModelPoolTransform;
    Engine::Ref<Engine::Object> enemyLogicTemplate;
    Engine::Ref<::BossSpawnPoint> bossSpawnPoint;
    std::vector<Engine::Ref<BossAssistantSpawnPoint>> bossAssistantSpawnPoints;
    std::vector<EnemyInstance> spawnedEnemies;
    std::vector<ArchetypeOccupancyRatio> archetypesOccupancyRatio;
    std::vector<ZoneOccupancyRatio> zonesOccupancy;
    std::vector<Engine::Ref<EnemyModel>> enemyModelPool;
    std::vector<EnemyLogic> enemyLogicPool;
    bool initializeSpawnCompleted = false;
};
