/*
 * Runs a bonus from its throw to its removal, with the coroutine Life as the backbone. Spawn sets
 * the id and record and starts Life, which throws the object and waits on isApplyingForce until
 * CheckCollision reports a landing. Life then steers the bonus to the player, has the manager
 * upgrade the record, raises pickEvent and carries the bonus along until the timer runs out.
 * OnLoadEnd may swap the record at any point between.
 */
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Physics/ColliderShape.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/Coin/CoinSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/Save/SaveManager.h"

namespace {

/// The manager's record of a bonus; none when its list has none.
std::shared_ptr<FarmResidentManager::SuperBonusData> FindData(SuperBonus::Id id)
{
    // The manager is used without a test, so it must exist whenever a bonus spawns or a load ends.
    // Empty entries in its list are skipped.
    Engine::Ref<FarmResidentManager> manager = FarmResidentManager::Instance();
    for (const std::shared_ptr<FarmResidentManager::SuperBonusData>& data : manager->SuperBonusesData())
        if (data && data->id == id)
            return data;
    return nullptr;
}

} // namespace

void SuperBonus::Params::Describe(Engine::TypeBuilder<Params>& type)
{
    DescribeId();
    type.Field("id", &Params::id);
    type.Field("superBonusTemplate", &Params::superBonusTemplate);
}

void SuperBonus::Describe(Engine::TypeBuilder<SuperBonus>& type)
{
    DescribeId();
    type.Field("collider", &SuperBonus::collider);
    type.Field("rigidbody", &SuperBonus::rigidbody);
    type.Field("graphicGO", &SuperBonus::graphicGO);
    type.Property("isApplyingForce", &SuperBonus::IsApplyingForce, nullptr);
    type.Property("id", &SuperBonus::GetId, nullptr);
    type.Property("timer", &SuperBonus::Timer, nullptr);
    type.Property(
        "picked", +[](const SuperBonus& self) { return self.picked; }, nullptr);
}

Engine::Vector3 SuperBonus::Position() const { return Transform().Position(); }

void SuperBonus::SetPosition(Engine::Vector3 value) { Transform().SetPosition(value); }

void SuperBonus::Spawn(Id bonusId, Engine::Vector3 force)
{
    id = bonusId;
    superBonusData = FindData(id);
    // Removing first keeps a repeated Spawn from subscribing the same handler twice.
    SaveManager::LoadEndEvent.Remove(this, &SuperBonus::OnLoadEnd);
    SaveManager::LoadEndEvent.Add(this, &SuperBonus::OnLoadEnd);
    StartRoutine(Life(force));
}

void SuperBonus::OnLoadEnd() { superBonusData = FindData(id); }

void SuperBonus::OnDestroy() { SaveManager::LoadEndEvent.Remove(this, &SuperBonus::OnLoadEnd); }

float SuperBonus::ColliderLargestEdge() const
{
    if (!collider)
        return 0;
    // A sphere's box has the same edge however it turns; the shape gives it before the collider
    // has ever been enabled, when the physics has no bounds for it yet.
    Engine::ColliderShape shape = Engine::ColliderShape::Sphere(collider->Radius(), collider->Center());
    shape.scale = collider->Transform().LossyScale();
    // The edge of a sphere's box is its diameter: a scaled radius of 0.5 gives 1.
    return 2 * shape.ScaledRadius();
}

void SuperBonus::AttachToGround()
{
    Engine::NavMeshHit hit;
    if (!Kestrum::NavMeshUtils::SamplePositionIterative(Position(), hit, 1, 10, 4, Engine::NavMesh::AllAreas))
        return;
    // Raised by the whole diameter, not the radius: with a scaled radius of 0.5 the object is set
    // 1 above the navmesh point. Without a collider it is set on the point itself.
    SetPosition(hit.position + Engine::Vector3::Up() * ColliderLargestEdge());
}

void SuperBonus::ApplyForce(Engine::Vector3 force)
{
    isApplyingForce = true;
    if (collider)
        collider->SetEnabled(true);
    if (rigidbody) {
        rigidbody->SetIsKinematic(false);
        // The force is added straight to the velocity, so the body's mass plays no part.
        rigidbody->SetVelocity(rigidbody->Velocity() + force);
    }
}

void SuperBonus::StopApplyForce()
{
    isApplyingForce = false;
    if (collider)
        collider->SetEnabled(false);
    if (rigidbody)
        rigidbody->SetIsKinematic(true);
}

void SuperBonus::CheckCollision(const Engine::Collision& collision)
{
    if (!isApplyingForce || !collision.collider
        || collision.collider->Object().Layer() != Kestrum::Layers::ColliderLayer())
        return;
    for (const Engine::ContactPoint& contact : collision.contacts) {
        const float length = contact.normal.Magnitude();
        // Floors and upright walls end the flight, ceilings do not: a normal of (0, 1, 0) gives 1
        // and (1, 0, 0) gives 0, which both stop it, while (0, -1, 0) gives -1 and it flies on. A
        // zero normal also stops it, and is tested first to avoid dividing by zero.
        if (length == 0 || Engine::Vector3::Dot(contact.normal / length, Engine::Vector3::Up()) >= 0) {
            StopApplyForce();
            return;
        }
    }
}

void SuperBonus::DestroyObject()
{
    StopAllRoutines();
    Engine::Destroy(&Object());
}

Engine::Routine SuperBonus::Life(Engine::Vector3 force)
{
    AttachToGround();
    ApplyForce(force);
    while (isApplyingForce)
        co_await Engine::NextFrame();
    StopApplyForce();

    Engine::Ref<CoinSpawner> coinSpawner = CoinSpawner::Instance();
    const float acceleration = coinSpawner ? coinSpawner->CoinPickAcceleration() : 20.0f;
    const float completeDistance = coinSpawner ? coinSpawner->CoinCompletePickDistance() : 2.0f;
    float speed = coinSpawner ? coinSpawner->CoinPickStartSpeed() : 10.0f;
    while (true) {
        Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
        // With no player or pick point the bonus waits in place and gains no speed.
        if (player && player->SuperBonusPickTransform()) {
            const float delta = Engine::Time::Delta();
            speed += delta * acceleration;
            const float step = speed * delta;
            const Engine::Vector3 toTarget = player->SuperBonusPickTransform()->Position() - Position();
            // The step counts as reach too, so a fast bonus cannot jump past its target: at speed
            // 60 and a frame of 0.05 seconds the step is 3, and a target 2.5 away is reached even
            // if completeDistance is 2.
            if (toTarget.Magnitude() <= std::max(completeDistance, step))
                break;
            SetPosition(Position() + toTarget.Normalized() * step);
        }
        co_await Engine::NextFrame();
    }

    picked = true;
    Engine::Ref<FarmResidentManager> manager = FarmResidentManager::Instance();
    // The local copy keeps the record alive through the upgrade and the event, even if a load
    // replaces superBonusData meanwhile. The upgrade comes first, so handlers of pickEvent run
    // after it.
    if (const std::shared_ptr<FarmResidentManager::SuperBonusData> data = superBonusData) {
        manager->UpgradeSuperBonus(*data);
        pickEvent.Raise(*data);
    } else
        Engine::Log::Error("A super bonus without a record was taken");
    std::shared_ptr<FarmResidentManager::FarmResidentData> resident
        = manager->FindFarmResidentData(FarmResidentManager::ConvertBonusToFarmResident(id));
    // A missing resident record falls back to the ordinary lifetime.
    timer = resident && resident->helpProgressCurrent == 1 ? manager->superBonusFirstLifeTime
                                                           : manager->superBonusLifeTime;
    while (true) {
        if (Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
            player && player->SuperBonusPickTransform())
            SetPosition(player->SuperBonusPickTransform()->Position());
        // The time runs on even while there is no player to follow. With a timer of 3 and frames
        // of 0.5 seconds, the sixth pass destroys the object.
        timer -= Engine::Time::Delta();
        if (timer <= 0) {
            Engine::Destroy(&Object());
            co_return;
        }
        co_await Engine::NextFrame();
    }
}
