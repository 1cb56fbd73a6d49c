#include "Game/Gameplay/Spawners/Coin/CoinSpawner.h"

void CoinSpawner::Describe(Engine::TypeBuilder<CoinSpawner>& type)
{
    type.Field("coinPickAcceleration", &CoinSpawner::coinPickAcceleration);
    type.Field("coinPickStartSpeed", &CoinSpawner::coinPickStartSpeed);
    type.Field("coinCompletePickDistance", &CoinSpawner::coinCompletePickDistance);
}
