/*
 * The picture is put on the physics part when enabled, then closes a share of the gap each frame:
 * at 10 per second, a frame of 0.02 s closes a fifth.
 */
#include "Game/Gameplay/Spawners/Coin/CoinGraphic.h"

#include "Engine/Core/Time.h"

void CoinGraphic::Describe(Engine::TypeBuilder<CoinGraphic>& type)
{
    type.Field("lerp", &CoinGraphic::lerp);
    type.Field("physic", &CoinGraphic::physic);
}

void CoinGraphic::OnEnable()
{
    if (physic)
        Transform().SetPosition(physic->Position());
}

void CoinGraphic::OnFrame()
{
    if (!physic)
        return;
    Transform().SetPosition(
        Engine::Vector3::Lerp(Transform().Position(), physic->Position(), lerp * Engine::Time::Delta()));
}
