#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"
#include "Game/Kestrum/Other/Spawn/ISpawnPoint.h"

class Coin;

/// A place where the coin spawner lays one coin. It stamps the game time when its coin leaves.
class CoinSpawnPoint final : public Engine::Behaviour, public Kestrum::Spawn::ISpawnPoint {
public:
    static void Describe(Engine::TypeBuilder<CoinSpawnPoint>& type);

    Engine::Vector3 GetPosition() const override { return Transform().Position(); }
    bool IsBusy() const override;
    float FreeTime() const override { return freeTime; }
    Engine::Ref<Coin> Owner() const { return owner; }

    /// The coin lies here now; a busy point keeps its coin and logs an error.
    void Occupy(Engine::Ref<Coin> coin);
    /// The coin has gone; the point remembers when.
    void Free();

private:
    Engine::Ref<Coin> owner;
    float freeTime = 0;
};
