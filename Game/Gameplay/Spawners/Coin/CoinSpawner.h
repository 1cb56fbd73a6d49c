#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/Spawners/Coin/CoinSpawnPoint.h"
#include "Game/Kestrum/Other/Singleton.h"
#include "Game/Kestrum/Other/Spawn/SpawnDistributor.h"

class Coin;

/// Keeps coins in the world: lays one on a free spawn point every spawnFrequency seconds up to
/// coinsMaximum (counting in the coins that fell due while the game was closed), throws coins out
/// of bodies, and pools them. It also holds the tuning of a coin's flight to the cat, which the
/// clews and super bonuses use too.
class CoinSpawner final : public Singleton<CoinSpawner> {
public:
    /// The flight tuning's defaults, also used while the scene has no spawner.
    static constexpr float defaultPickAcceleration = 20;
    static constexpr float defaultPickStartSpeed = 10;
    static constexpr float defaultStartPickDistance = 5;
    static constexpr float defaultCompletePickDistance = 2;
    static constexpr float defaultPickEndScale = 0.3f;
    static constexpr float defaultDropHeightOffset = 1;

    static void Describe(Engine::TypeBuilder<CoinSpawner>& type);

    /// Raised after a spawn point was occupied or freed; the distributor follows them.
    Engine::Event<CoinSpawnPoint*> OccupyPointEvent;
    Engine::Event<CoinSpawnPoint*> FreePointEvent;

    float CoinPickAcceleration() const { return coinPickAcceleration; }
    float CoinPickStartSpeed() const { return coinPickStartSpeed; }
    /// The configured distance, or the Scottish skin's in its place while that skin is worn.
    float CoinStartPickDistance() const;
    float CoinCompletePickDistance() const { return coinCompletePickDistance; }
    bool ScaleOnPick() const { return scaleOnPick; }
    float PickEndScale() const { return pickEndScale; }
    float DropHeightOffset() const { return _dropHeightOffset; }
    float SpawnDistanceToPlayerMinimum() const { return spawnDistanceToPlayerMinimum; }
    int NearSpawnPointsCount() const { return nearSpawnPointsCount; }
    const std::vector<Engine::Ref<Coin>>& SpawnedCoins() const { return spawnedCoins; }
    const std::vector<Engine::Ref<Coin>>& CoinPool() const { return coinPool; }
    int CoinsMaximum() const { return coinsMaximum; }
    int SpawnedCoinsCount() const { return static_cast<int>(spawnedCoins.size()); }

    /// How many coins the first fill lays: all of them in a new game, else the saved ones plus
    /// those that fell due while the game was closed, within [0, coinsMaximum].
    static int InitialTarget(bool dataLoaded, int coinsOnSpawnPoints, std::int64_t lastCoinSpawnTime, std::int64_t now,
        float spawnFrequency, int coinsMaximum);

    /// Places a coin (a pooled one unless coin is given), on spawnPoint when there is one.
    Engine::Ref<Coin> SpawnCoin(CoinSpawnPoint* spawnPoint, int coinValue, bool isSpawnedCoin, Engine::Ref<Coin> coin);
    /// Places a pooled coin at position, on no spawn point.
    Engine::Ref<Coin> SpawnCoin(Engine::Vector3 position, int coinValue, bool isSpawnedCoin);
    Engine::Ref<Coin> GetCoinFromPool();
    /// Throws coinsObjsCount coins out of dropSource, spread over forceSectorAngle degrees around
    /// dropDirection.
    void DropCoins(
        Engine::Vector3 dropSource, Engine::Vector3 dropDirection, int coinsObjsCount, float forceSectorAngle);

private:
    void OnInit() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnSpawnPlayer();
    void InitialSpawn();
    void OnUnspawn(Engine::Ref<Coin> coin, CoinSpawnPoint* spawnPoint);
    void OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target);
    void OnHit(Engine::Ref<ActorCombat> attacker, Engine::Ref<ActorCombat> target);

    float coinPickAcceleration = defaultPickAcceleration;
    float coinPickStartSpeed = defaultPickStartSpeed;
    float coinStartPickDistance = defaultStartPickDistance;
    float coinCompletePickDistance = defaultCompletePickDistance;
    bool scaleOnPick = false;
    float pickEndScale = defaultPickEndScale;
    float dropForceVertAngle = 80;
    float dropForcePowerMinimum = 20;
    float dropForcePerCoin = 1;
    float dropForcePowerMaximum = 40;
    float _dropHeightOffset = defaultDropHeightOffset;
    int coinsMaximum = 10;
    float spawnFrequency = 1;
    float spawnTimer = 0;
    float spawnDistanceToPlayerMinimum = 15;
    int nearSpawnPointsCount = 5;
    float startTimeWeight = 1;
    float timeWeight = 1;
    float occupancyWeight = 1;
    std::unique_ptr<Kestrum::Spawn::SpawnDistributor<CoinSpawnPoint>> spawnDistributor;
    std::shared_ptr<std::vector<CoinSpawnPoint*>> spawnPoints;
    Engine::Ref<Engine::Object> coinTemplate;
    Engine::Ref<Engine::Transform> poolTransform;
    std::vector<Engine::Ref<Coin>> coinPool;
    Engine::Ref<Engine::Transform> spawnedCoinsTransform;
    std::vector<Engine::Ref<Coin>> spawnedCoins;
    int scottishHitsCount = 0;
    Engine::Ref<ActorCombat> subscribedPlayerCombat;

    friend class Coin;
};
