/*
 * Runs one follow step per frame, and PlayerMovement's Teleport asks for an extra one. Position is
 * copied outright, while heading and tilt each close a part of their gap to the body and are then
 * combined into one rotation.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerGraphic.h"

#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Math/Quaternion.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/PlayerManager.h"

void PlayerGraphic::Describe(Engine::TypeBuilder<PlayerGraphic>& type)
{
    type.Field("playerPhysic", &PlayerGraphic::playerPhysic);
    type.Field("playerMovement", &PlayerGraphic::playerMovement);
}

void PlayerGraphic::Initialize()
{
    Engine::Ref<PlayerSpawner> spawner = PlayerSpawner::Instance();
    // Without a spawner the model is left with no parent.
    Transform().SetParent(spawner ? spawner->SpawnedObjsParent().Get() : nullptr);
    Transform().SetRotation(playerMovement->Transform().Rotation());
}

void PlayerGraphic::UpdateGraphicTransform()
{
    if (!playerPhysic || !playerMovement)
        return;
    const PlayerManager& tuning = *PlayerManager::Instance();
    Engine::Transform& graphic = Transform();
    const Engine::Transform& body = playerMovement->Transform();
    graphic.SetPosition(playerPhysic->Position());

    const Engine::Vector3 f = Engine::Vector3::ProjectOnPlane(graphic.Forward(), Engine::Vector3::Up());
    const Engine::Vector3 g = Engine::Vector3::ProjectOnPlane(body.Forward(), Engine::Vector3::Up());
    // A rate of 10 and a 0.02 s frame close 0.2 of the gap; the clamp stops a long frame from
    // overshooting.
    const float k = Engine::Clamp01(tuning.GraphicRotLerp() * Engine::Time::Delta());
    const Engine::Quaternion heading = Engine::Quaternion::FromToRotation(f, f + (g - f) * k);

    // Only the pitch along the heading: the part of the normal across the cat is dropped.
    const Engine::Vector3 n = Engine::Vector3::ProjectOnPlane(playerMovement->AlignGroundNormal(), body.Right());
    const Engine::Vector3 u = graphic.Up();
    const float k2 = Engine::Clamp01(tuning.GraphicAlignLerp() * Engine::Time::Delta());
    const Engine::Quaternion tilt = Engine::Quaternion::FromToRotation(u, u + (n - u) * k2);

    // The heading turns about the vertical and is applied on the right, so about the model's own
    // up; the tilt was measured in world axes and goes on the left.
    graphic.SetRotation(tilt * (graphic.Rotation() * heading));
}
