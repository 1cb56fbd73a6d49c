/*
 * A spawn point holds its coin between Occupy and Free, and being busy is read from that
 * reference, so there is no separate flag to keep in step.
 */
#include "Game/Gameplay/Spawners/Coin/CoinSpawnPoint.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Game/Gameplay/Spawners/Coin/Coin.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"

void CoinSpawnPoint::Describe(Engine::TypeBuilder<CoinSpawnPoint>& type)
{
    type.Property("FreeTime", &CoinSpawnPoint::FreeTime, nullptr);
    type.Property("IsBusy", &CoinSpawnPoint::IsBusy, nullptr);
    type.Property("owner", &CoinSpawnPoint::Owner, nullptr, ReadonlyInspectorAttribute {});
}

void CoinSpawnPoint::Occupy(Engine::Ref<Coin> coin)
{
    if (owner) {
        Engine::Log::Error("Попытка занять уже занятую точку спавна");
        return;
    }
    owner = coin;
}

void CoinSpawnPoint::Free()
{
    // Freeing an empty point must not move the time at which its last coin left.
    if (owner)
        freeTime = Engine::Time::GameTime();
    owner = {};
}

bool CoinSpawnPoint::IsBusy() const { return static_cast<bool>(owner); }
