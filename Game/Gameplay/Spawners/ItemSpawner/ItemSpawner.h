#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Game/Gameplay/Items/Item.h"
#include "Game/Gameplay/Items/ItemId.h"
#include "Game/Gameplay/Spawners/ItemSpawner/SpawnPoint.h"
#include "Game/Kestrum/Other/Singleton.h"
#include "Game/Kestrum/Other/Spawn/SpawnDistributor.h"

namespace Engine {
class Object;
}

class EnemyArchetype;
class Food;

/// Keeps food lying on the map's spawn points, each kind topped up at its own interval, and makes
/// the carcasses of dead enemies. Finished food and carcasses come back to reserves and are reused.
class ItemSpawner final : public Singleton<ItemSpawner> {
public:
    static constexpr float defaultProcessingDistance = 150;

    /// One kind of food and its markers.
    struct SpawnItem {
        static void Describe(Engine::TypeBuilder<SpawnItem>& type);

        const std::vector<SpawnPoint*>& SpawnPoints() const;
        /// Markers of this kind that hold a food now.
        int CurCountItems() const;

        ItemId itemId = ItemId::None;
        Engine::Ref<Engine::Object> itemTemplate;
        int maxCountItems = 0;
        float spawnInterval = 0;
        float spawnCooldown = 0;
        std::vector<Engine::Ref<Engine::Object>> nonSpawnedObjects;

    private:
        mutable std::vector<Engine::Ref<SpawnPoint>> spawnPoints;
        mutable std::vector<SpawnPoint*> spawnPointsView;
        mutable bool spawnPointsCollected = false;
    };

    /// The carcasses in the world and in reserve.
    struct EnemySpawnItem {
        ItemId itemId = ItemId::Enemy;
        std::vector<Engine::Ref<Engine::Object>> nonSpawnedObjects;
        std::vector<Engine::Ref<Engine::Object>> spawnedObjects;
    };

    using FoodSpawnHandler = void(Food* food);

    /// Every food placed on a marker and every carcass.
    static inline EventOfHandler<FoodSpawnHandler>::Type foodSpawnEvent;

    static void Describe(Engine::TypeBuilder<ItemSpawner>& type);

    float SpawnDistanceToPlayerMinimum() const { return spawnDistanceToPlayerMinimum; }
    int NearSpawnPointsCount() const { return nearSpawnPointsCount; }
    float ProcessingDistance() const { return processingDistance; }
    float InfoPanelProcessingDistance() const { return infoPanelProcessingDistance; }
    Engine::Vector3 PickedItemPanelOffset() const { return pickedItemPanelOffset; }
    std::vector<SpawnItem>& SpawnItems() { return spawnItems; }
    const std::unique_ptr<EnemySpawnItem>& EnemySpawnItems() const { return enemySpawnItem; }

    void OnSpawnPlayer();
    /// Fills one kind up to its maximum, as far as free markers far enough from the cat allow.
    void Spawn(SpawnItem& item);
    void ActivateNonSpawnedObject(Engine::Object& obj, SpawnPoint& point);
    Engine::Ref<Engine::Object> SpawnEnemyItem(Engine::Ref<EnemyArchetype> enemyArchetype, bool edible, float scaleMod,
        Engine::Vector3 spawnPosition, Engine::MeshRef mesh, Engine::MaterialRef material, Engine::Quaternion rotation);
    void AddNonSpawnedItem(Engine::Ref<Engine::Object> obj, ItemId type);
    void AddNonSpawnedEnemyItem(Engine::Ref<Engine::Object> obj, ItemId type);

protected:
    void OnInit() override;

private:
    void OnFrame() override;

    float spawnDistanceToPlayerMinimum = 50;
    int nearSpawnPointsCount = 5;
    float startTimeWeight = 1;
    float timeWeight = 1;
    float occupancyWeight = 1;
    float processingDistance = defaultProcessingDistance;
    float infoPanelProcessingDistance = 180;
    Engine::Ref<Engine::Object> enemyItemTemplate;
    Engine::Vector3 pickedItemPanelOffset;
    std::vector<SpawnItem> spawnItems;
    std::unique_ptr<EnemySpawnItem> enemySpawnItem;
    std::unique_ptr<Kestrum::Spawn::SpawnDistributor<SpawnPoint>> spawnDistributor;
};
