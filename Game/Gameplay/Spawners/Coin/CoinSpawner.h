#pragma once

#include "Game/Kestrum/Other/Singleton.h"

/// Keeps coins in the world and holds the tuning of a coin's flight to the cat, which clews and
/// super bonuses share.
class CoinSpawner final : public Singleton<CoinSpawner> {
public:
    static void Describe(Engine::TypeBuilder<CoinSpawner>& type);

    float CoinPickAcceleration() const { return coinPickAcceleration; }
    float CoinPickStartSpeed() const { return coinPickStartSpeed; }
    float CoinCompletePickDistance() const { return coinCompletePickDistance; }

private:
    void OnInit() override { }

    float coinPickAcceleration = 20; ///< Speed gained per second on the flight to the cat.
    float coinPickStartSpeed = 10;
    float coinCompletePickDistance = 2; ///< Where the flight ends.
};
