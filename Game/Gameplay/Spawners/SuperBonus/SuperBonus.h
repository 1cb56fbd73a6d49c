#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/ICollisionHandler.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonusId.h"
#include "Game/System/Managers/FarmResidentManager.h"

namespace Engine {
class Object;
class Rigidbody;
class SphereCollider;
} // namespace Engine

/// A farm resident's gift to the cat. Each resident gives one: the Farmer BootsWalkers, the Pig
/// Acorn and the Goat Milk. Thrown out of the resident, it flies to the cat once it has landed and
/// rides with it while its notice shows.
class SuperBonus final : public Engine::Behaviour, public Engine::ICollisionHandler {
public:
    using Id = SuperBonusId;

    static void DescribeId()
    {
        Engine::DescribeEnum<Id>(
            "SuperBonus.Id", {{Id::BootsWalkers, "BootsWalkers"}, {Id::Acorn, "Acorn"}, {Id::Milk, "Milk"}});
    }

    /// The template of one bonus.
    struct Params {
        static void Describe(Engine::TypeBuilder<Params>& type);

        Id id = Id::BootsWalkers;
        Engine::Ref<Engine::Object> superBonusTemplate;
    };

    /// The bonus has been taken; with the manager's record of it.
    using PickHandler = void(FarmResidentManager::SuperBonusData& superBonusData);
    static inline Engine::Event<FarmResidentManager::SuperBonusData&> pickEvent;

    static void Describe(Engine::TypeBuilder<SuperBonus>& type);

    Id GetId() const { return id; }
    Engine::Vector3 Position() const;
    void SetPosition(Engine::Vector3 value);
    bool IsApplyingForce() const { return isApplyingForce; }
    float Timer() const { return timer; }
    const std::shared_ptr<FarmResidentManager::SuperBonusData>& SuperBonusData() const { return superBonusData; }

    void Spawn(Id bonusId, Engine::Vector3 force);
    void AttachToGround();
    void ApplyForce(Engine::Vector3 force);
    void StopApplyForce();
    void CheckCollision(const Engine::Collision& collision);
    void DestroyObject();

    void OnCollisionEnter(const Engine::Collision& collision) override { CheckCollision(collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { CheckCollision(collision); }

private:
    void OnDestroy() override;
    Engine::Routine Life(Engine::Vector3 force);
    /// A cloud load replaced the manager's records: take the new one of this bonus.
    void OnLoadEnd();
    /// The largest edge of the collider's bounding box, also while the collider is disabled.
    float ColliderLargestEdge() const;

    Engine::Ref<Engine::SphereCollider> collider;
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::Object> graphicGO;
    bool isApplyingForce = false;
    Id id = Id::BootsWalkers;
    std::shared_ptr<FarmResidentManager::SuperBonusData> superBonusData;
    float timer = 0;
    bool picked = false;
};
