#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Core/ValueCodec.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/EnemyManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Tests/Support/SceneFixture.h"

/// Writes a configured field the way content loading does.
template<class C, class V> void SetFieldOf(C& component, std::string_view name, const V& value)
{
    void* declaring = nullptr;
    const Engine::FieldInfo* field = component.Type()->FindField(name, &component, &declaring);
    ASSERT_NE(field, nullptr) << name;
    field->set(declaring, Engine::ValueCodec<V>::Write(value));
}

/// The enemy test scene on a baked floor from -150 to 150, with an island at x 300 to 340 that no
/// path reaches. Load() stops before the first frame so that a test can prepare saved records.
class EnemyFixture : public SceneFixture {
protected:
    void SetUp() override
    {
        Prepare<Engine::Animator, Engine::BoxCollider, Engine::CharacterController, Engine::SphereCollider,
            Engine::ParentConstraint, Engine::StaticRenderer, Engine::NavMeshAgent, Engine::NavMeshObstacle>(
            "enemies", MEADOWPAW_TEST_CONTENT);
        BakeFloor({Square(150), Rect(300, -20, 340, 20)});
    }

    void Load() { Open("Enemies.scene.json", {.navigation = true}); }

    /// Loads and runs until the cat and the first population stand.
    void Start()
    {
        Load();
        Frames(3);
        ASSERT_TRUE(PlayerSpawner::IsPlayerSpawned());
        ASSERT_TRUE(Spawner().InitializeSpawnCompleted());
    }

    EnemySpawner& Spawner() const { return *EnemySpawner::Instance(); }
    EnemyManager& Enemies() const { return *EnemyManager::Instance(); }
    PlayerManager& Player() const { return *PlayerManager::Instance(); }
    Engine::Transform& Cat() const { return PlayerSpawner::PlayerInstance()->Transform(); }

    /// The living enemies of one kind and variant, in spawn order.
    std::vector<Engine::Ref<EnemyController>> Living(const std::string& kind, EnemyScheme::SchemeType type) const
    {
        std::vector<Engine::Ref<EnemyController>> found;
        for (const EnemySpawner::EnemyInstance& instance : Spawner().SpawnedEnemies())
            if (instance.logic.currentScheme->archetypeName == kind
                && instance.logic.currentScheme->Scheme()->Type() == type)
                found.push_back(instance.logic.controller);
        return found;
    }
};
