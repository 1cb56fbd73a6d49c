/*
 * Keeps the world stocked with coins and throws coins out of beaten enemies. When the player
 * spawns, it collects the spawn points, builds the distributor that chooses among them, fills the
 * world up to a target worked out from the save, and listens for kills and hits. From then on the
 * frame update adds coins one at a time. Coins come from a pool and return to it through the
 * callback given to Coin::Spawn. Spawning and unspawning a coin on a point also keep the saved
 * count in PlayerManager up to date.
 */
#include "Game/Gameplay/Spawners/Coin/CoinSpawner.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Spawners/Coin/Coin.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/Kestrum/Other/Spawn/SpawnUtils.h"
#include "Game/Kestrum/Utils/TimeUtils.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/SkinManager.h"

namespace {

constexpr float dropSectorAngle = 180;
constexpr float dropAngleOffset = 30;

// True only when a skin manager exists, which is why callers may use SkinManager::Instance()
// unchecked after it. The list is tested for being empty before the current skin is read.
bool IsSkin(SkinManager::SkinId id)
{
    const Engine::Ref<SkinManager> skins = SkinManager::Instance();
    return skins && !skins->Skins().empty() && skins->CurrentSkin().id == id;
}

/// The cat's or a family member's fighter, or a kind of either.
bool IsPlayerSide(const Engine::Ref<ActorCombat>& combat)
{
    return dynamic_cast<PlayerCombat*>(combat.Get()) || dynamic_cast<FamilyMemberCombat*>(combat.Get());
}

} // namespace

void CoinSpawner::Describe(Engine::TypeBuilder<CoinSpawner>& type)
{
    type.Field("coinPickAcceleration", &CoinSpawner::coinPickAcceleration);
    type.Field("coinPickStartSpeed", &CoinSpawner::coinPickStartSpeed);
    type.Field("coinStartPickDistance", &CoinSpawner::coinStartPickDistance);
    type.Field("coinCompletePickDistance", &CoinSpawner::coinCompletePickDistance);
    type.Field("scaleOnPick", &CoinSpawner::scaleOnPick);
    type.Field("pickEndScale", &CoinSpawner::pickEndScale);
    type.Field("dropForceVertAngle", &CoinSpawner::dropForceVertAngle);
    type.Field("dropForcePowerMinimum", &CoinSpawner::dropForcePowerMinimum);
    type.Field("dropForcePerCoin", &CoinSpawner::dropForcePerCoin);
    type.Field("dropForcePowerMaximum", &CoinSpawner::dropForcePowerMaximum);
    type.Field("_dropHeightOffset", &CoinSpawner::_dropHeightOffset);
    type.Field("coinsMaximum", &CoinSpawner::coinsMaximum);
    type.Field("spawnFrequency", &CoinSpawner::spawnFrequency);
    type.Field("spawnTimer", &CoinSpawner::spawnTimer);
    type.Field("spawnDistanceToPlayerMinimum", &CoinSpawner::spawnDistanceToPlayerMinimum);
    type.Field("nearSpawnPointsCount", &CoinSpawner::nearSpawnPointsCount);
    type.Field("startTimeWeight", &CoinSpawner::startTimeWeight);
    type.Field("timeWeight", &CoinSpawner::timeWeight);
    type.Field("occupancyWeight", &CoinSpawner::occupancyWeight);
    type.Field("coinTemplate", &CoinSpawner::coinTemplate);
    type.Field("poolTransform", &CoinSpawner::poolTransform);
    type.Field("spawnedCoinsTransform", &CoinSpawner::spawnedCoinsTransform);
    type.Field("scottishHitsCount", &CoinSpawner::scottishHitsCount);
    type.Property("SpawnedCoinsCount", &CoinSpawner::SpawnedCoinsCount, nullptr);
}

float CoinSpawner::CoinStartPickDistance() const
{
    // The skin's value replaces the normal distance and is not added to it.
    if (IsSkin(SkinManager::SkinId::Scottish))
        return SkinManager::Instance()->ScottishCoinsPickDistanceBonus();
    return coinStartPickDistance;
}

void CoinSpawner::OnInit()
{
    PlayerSpawner::spawnPlayerEvent.Add(this, &CoinSpawner::OnSpawnPlayer);
    // The player may have spawned before this object subscribed, and that event would not come
    // again.
    if (PlayerSpawner::IsPlayerSpawned())
        OnSpawnPlayer();
}

void CoinSpawner::OnDestroy()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this, &CoinSpawner::OnSpawnPlayer);
    ActorCombat::killEvent.Remove(this, &CoinSpawner::OnKill);
    if (subscribedPlayerCombat)
        subscribedPlayerCombat->hitEvent.Remove(this, &CoinSpawner::OnHit);
}

// May run once for each player spawn, so it rebuilds the point list and the distributor and renews
// the subscriptions.
void CoinSpawner::OnSpawnPlayer()
{
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    if (!cat)
        return;
    spawnPoints = std::make_shared<std::vector<CoinSpawnPoint*>>();
    for (const Engine::Ref<CoinSpawnPoint>& point : Engine::FindObjectsOfType<CoinSpawnPoint>())
        spawnPoints->push_back(point.Get());
    // The old distributor is destroyed before the new one is built, so the two never share the
    // point events.
    spawnDistributor.reset();
    spawnDistributor = std::make_unique<Kestrum::Spawn::SpawnDistributor<CoinSpawnPoint>>(spawnPoints,
        Engine::Ref<Engine::Object>(&cat->Object()), OccupyPointEvent, FreePointEvent, nearSpawnPointsCount,
        spawnDistanceToPlayerMinimum, timeWeight, occupancyWeight, startTimeWeight);
    InitialSpawn();
    // Removing before adding keeps a repeated player spawn from dropping the coins of one kill
    // twice.
    ActorCombat::killEvent.Remove(this, &CoinSpawner::OnKill);
    ActorCombat::killEvent.Add(this, &CoinSpawner::OnKill);
    if (subscribedPlayerCombat)
        subscribedPlayerCombat->hitEvent.Remove(this, &CoinSpawner::OnHit);
    // Remembered so that the handler can be taken off this same fighter later, when the player
    // instance may be another one.
    subscribedPlayerCombat = cat->PlayerCombat();
    if (subscribedPlayerCombat)
        subscribedPlayerCombat->hitEvent.Add(this, &CoinSpawner::OnHit);
}

// Works out how many coins should lie in the world at the start: the saved ones plus those that
// would have appeared while the game was off. Without loaded data or a last spawn time the world
// starts full.
int CoinSpawner::InitialTarget(bool dataLoaded, int coinsOnSpawnPoints, std::int64_t lastCoinSpawnTime,
    std::int64_t now, float spawnFrequency, int coinsMaximum)
{
    if (!dataLoaded || lastCoinSpawnTime == 0)
        return coinsMaximum;
    // All in floating point and clamped before the one conversion, so a clock set far off
    // cannot overflow the count.
    const double elapsed = static_cast<double>(now) - static_cast<double>(lastCoinSpawnTime);
    // Only whole periods count: 3 saved coins, 125 s elapsed and a frequency of 60 give 3 + 2 = 5.
    // A clock set back makes this negative, and the clamp below stops at zero.
    const double due = spawnFrequency > 0 ? std::trunc(elapsed / spawnFrequency) : 0.0;
    double target = static_cast<double>(coinsOnSpawnPoints) + due;
    if (!(target > 0))
        target = 0;
    target = std::min(target, static_cast<double>(coinsMaximum));
    return static_cast<int>(target);
}

// Fills the world up to the target, or as far as the free points allow.
void CoinSpawner::InitialSpawn()
{
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    const Engine::Ref<SaveManager> save = SaveManager::Instance();
    const int target = player
        ? InitialTarget(save && save->IsDataLoaded(), player->coinsOnSpawnPoints, player->lastCoinSpawnTime,
            Kestrum::TimeUtils::GetDeviceTime(Kestrum::TimeUtils::TimeType::System), spawnFrequency, coinsMaximum)
        : coinsMaximum;
    // The target is already worked out from the old count. SpawnCoin adds one for each coin it
    // lays on a point, so the count must start from zero or the saved coins would be counted
    // twice.
    if (player)
        player->coinsOnSpawnPoints = 0;
    // The loop ends only when the list grows, so a missing point or a failed spawn has to break
    // out of it.
    while (static_cast<int>(spawnedCoins.size()) < target) {
        CoinSpawnPoint* point = spawnDistributor ? spawnDistributor->SelectSpawnPoint() : nullptr;
        if (!point)
            break;
        if (!SpawnCoin(point, PlayerManager::Instance() ? PlayerManager::Instance()->CoinValue() : 1, true, {}))
            break;
    }
}

void CoinSpawner::OnFrame()
{
    if (!PlayerSpawner::IsPlayerSpawned() || !spawnDistributor)
        return;
    // Despite its name, spawnFrequency is the number of seconds between two coins.
    if (spawnTimer > 0) {
        spawnTimer -= Engine::Time::Delta();
        return;
    }
    // The timer restarts even when the world is full, so a coin picked up then is replaced at the
    // next turn of the timer, not at once.
    spawnTimer = spawnFrequency;
    if (static_cast<int>(spawnedCoins.size()) >= coinsMaximum)
        return;
    if (CoinSpawnPoint* point = spawnDistributor->SelectSpawnPoint())
        SpawnCoin(point, PlayerManager::Instance() ? PlayerManager::Instance()->CoinValue() : 1, true, {});
}

// Takes the coin that has waited longest, drops pooled references that are no longer valid, and
// makes a new copy from the template only when none is left.
Engine::Ref<Coin> CoinSpawner::GetCoinFromPool()
{
    while (!coinPool.empty()) {
        Engine::Ref<Coin> coin = coinPool.front();
        coinPool.erase(coinPool.begin());
        if (coin)
            return coin;
    }
    if (!coinTemplate) {
        Engine::Log::Error("CoinSpawner has no coin template");
        return {};
    }
    Engine::Ref<Engine::Object> copy = Engine::Instantiate(*coinTemplate, poolTransform.Get());
    Engine::Ref<Coin> coin = copy ? copy->GetComponent<Coin>() : Engine::Ref<Coin>();
    if (!coin)
        Engine::Log::Error("The coin template has no Coin");
    return coin;
}

// The common path for coins on points and dropped coins. A null point skips the point and save
// bookkeeping, but the coin still joins spawnedCoins and so counts towards coinsMaximum.
Engine::Ref<Coin> CoinSpawner::SpawnCoin(
    CoinSpawnPoint* spawnPoint, int coinValue, bool isSpawnedCoin, Engine::Ref<Coin> coin)
{
    if (!coin)
        coin = GetCoinFromPool();
    if (!coin)
        return {};
    if (spawnPoint) {
        // The point is occupied before the event is raised, so listeners already see it as busy.
        spawnPoint->Occupy(coin);
        OccupyPointEvent.Raise(spawnPoint);
        coin->SetPosition(spawnPoint->GetPosition());
        if (Engine::Ref<PlayerManager> player = PlayerManager::Instance()) {
            player->coinsOnSpawnPoints += 1;
            player->lastCoinSpawnTime = Kestrum::TimeUtils::GetDeviceTime(Kestrum::TimeUtils::TimeType::System);
        }
    }
    coin->Transform().SetParent(spawnedCoinsTransform.Get(), true);
    // The coin is made active before Spawn starts its routines, as OnUnspawn left it inactive in
    // the pool.
    coin->Object().SetActive(true);
    // Listed before Spawn is called, so the unspawn callback finds it whenever it comes.
    spawnedCoins.push_back(coin);
    // The handle of the marker is kept, so a marker destroyed meanwhile is not touched.
    Engine::Ref<CoinSpawnPoint> marker(spawnPoint);
    Engine::Ref<Coin> spawned = coin;
    coin->Spawn([this, spawned, marker,
                    hadMarker = spawnPoint != nullptr]() { OnUnspawn(spawned, hadMarker ? marker.Get() : nullptr); },
        coinValue, isSpawnedCoin);
    return coin;
}

Engine::Ref<Coin> CoinSpawner::SpawnCoin(Engine::Vector3 position, int coinValue, bool isSpawnedCoin)
{
    Engine::Ref<Coin> coin = GetCoinFromPool();
    if (!coin)
        return {};
    // The coin is taken from the pool here so that its position is set before Coin::Spawn measures
    // the processing distance.
    coin->SetPosition(position);
    return SpawnCoin(nullptr, coinValue, isSpawnedCoin, coin);
}

// Undoes SpawnCoin: the coin goes inactive into the pool, and a coin from a point also frees it
// and lowers the saved count. Coins dropped by enemies have no point and leave that count alone.
void CoinSpawner::OnUnspawn(Engine::Ref<Coin> coin, CoinSpawnPoint* spawnPoint)
{
    std::erase(spawnedCoins, coin);
    if (coin) {
        coin->Object().SetActive(false);
        coin->Transform().SetParent(poolTransform.Get(), true);
        coinPool.push_back(coin);
    }
    if (spawnPoint) {
        spawnPoint->Free();
        FreePointEvent.Raise(spawnPoint);
        if (Engine::Ref<PlayerManager> player = PlayerManager::Instance())
            player->coinsOnSpawnPoints -= 1;
    }
}

// Throws a fan of coins from one place, each with its own force. All of them have the same value,
// read once before the loop.
void CoinSpawner::DropCoins(
    Engine::Vector3 dropSource, Engine::Vector3 dropDirection, int coinsObjsCount, float forceSectorAngle)
{
    std::vector<Engine::Vector3> forces = Kestrum::SpawnUtils::GetDropForces(
        dropDirection, coinsObjsCount, dropForceVertAngle, forceSectorAngle, dropAngleOffset);
    if (forces.empty())
        return;
    // More coins allow stronger throws: with a minimum of 2, 0.5 per coin and 6 coins the
    // strongest is 5, or 4 if that is the maximum. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow.
    const float strongest = std::clamp(dropForcePowerMinimum + dropForcePerCoin * static_cast<float>(forces.size()),
        dropForcePowerMinimum, std::max(dropForcePowerMinimum, dropForcePowerMaximum));
    for (Engine::Vector3& force : forces)
        force = force * Engine::Random::Range(dropForcePowerMinimum, strongest);
    const int coinValue = PlayerManager::Instance() ? PlayerManager::Instance()->CoinValue() : 1;
    for (const Engine::Vector3& force : forces) {
        Engine::Ref<Coin> coin = SpawnCoin(dropSource, coinValue, false);
        // Without a template the remaining coins would fail in the same way.
        if (!coin)
            return;
        // The coin is set on the ground first, because the throw starts from where it stands.
        coin->AttachToGround();
        coin->ApplyForce(force, nullptr);
    }
}

// Drops coins for an enemy killed by the cat or a family member. Targets without an enemy
// controller or a scheme drop nothing.
void CoinSpawner::OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target)
{
    if (!IsPlayerSide(killer) || !target)
        return;
    const Engine::Ref<EnemyController> enemy = target->GetComponentInParent<EnemyController>(true);
    if (!enemy || !enemy->CurrentScheme())
        return;
    const Engine::Ref<EnemyScheme> scheme = enemy->CurrentScheme()->Scheme();
    if (!scheme)
        return;
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    const Engine::Vector3 origin = target->Transform().Position();
    // Points from the cat through the enemy, so the coins fly away from the cat; without a cat the
    // enemy's forward direction is used.
    const Engine::Vector3 direction = cat ? origin - cat->Transform().Position() : target->Transform().Forward();
    const Engine::Ref<FarmResidentManager> residents = FarmResidentManager::Instance();
    // An active Acorn bonus decides the drop alone: it comes before the scheme type is tested, so
    // simple enemies drop coins too, and the Mainecoon extra is not added.
    if (residents)
        for (const auto& bonus : residents->SuperBonusesData())
            if (bonus && bonus->id == SuperBonus::Id::Acorn && bonus->IsActive()) {
                DropCoins(origin, direction, scheme->CoinsByBonus(), dropSectorAngle);
                return;
            }
    if (scheme->Type() == EnemyScheme::SchemeType::Simple)
        return;
    int coins = scheme->Coins();
    // A mini-boss worth 5 coins with a bonus of 3 drops 8.
    if (scheme->Type() == EnemyScheme::SchemeType::MiniBoss && IsSkin(SkinManager::SkinId::Mainecoon))
        coins += SkinManager::Instance()->MainecoonCoinsFromMiniBossBonus();
    DropCoins(origin, direction, coins, dropSectorAngle);
}

// Counts hits only while the Scottish skin is worn. With 5 hits per coin, the first four only
// raise the counter, and the fifth resets it and drops one coin.
void CoinSpawner::OnHit(Engine::Ref<ActorCombat> attacker, Engine::Ref<ActorCombat> target)
{
    static_cast<void>(attacker);
    if (!target || !IsSkin(SkinManager::SkinId::Scottish))
        return;
    scottishHitsCount += 1;
    if (scottishHitsCount != SkinManager::Instance()->ScottishHitCountsPerCoinDropBonus())
        return;
    scottishHitsCount = 0;
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    const Engine::Vector3 origin = target->Transform().Position();
    const Engine::Vector3 direction = cat ? origin - cat->Transform().Position() : target->Transform().Forward();
    DropCoins(origin, direction, 1, dropSectorAngle);
}
