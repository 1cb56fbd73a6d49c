#pragma once

#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/Clew/ClewSpawner.h"
#include "Game/Gameplay/Spawners/Coin/Coin.h"
#include "Game/Gameplay/Spawners/Coin/CoinSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/ClewManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Tests/Support/SceneFixture.h"

/// Flat ground with the managers, the cat at the origin, eight coin points (two too near the cat)
/// and three clew points; before each test's set-up, before the scene loads.
class WorldFixture : public SceneFixture {
protected:
    /// Runs after the scene file was read and before its first frame.
    virtual void BeforeFirstFrame() { }

    void SetUp() override
    {
        Prepare<Engine::BoxCollider, Engine::CharacterController, Engine::SphereCollider, Engine::Rigidbody>(
            "world", MEADOWPAW_TEST_CONTENT);
        Open("Field.scene.json");
        BeforeFirstFrame();
        Frames(2);
        cat = PlayerSpawner::PlayerInstance();
        ASSERT_TRUE(cat);
        Frames(2);
    }

    void BeforeLoad() override { Engine::Physics::SetGravity({0, -98.1f, 0}); }

    void TearDown() override
    {
        SceneFixture::TearDown();
        Engine::Time::SetScale(1);
    }

    CoinSpawner& Spawner() const { return *CoinSpawner::Instance(); }
    ClewSpawner& Clews() const { return *ClewSpawner::Instance(); }
    PlayerManager& Player() const { return *PlayerManager::Instance(); }
    ClewManager& ClewRecords() const { return *ClewManager::Instance(); }
    Engine::Vector3 Centre() const { return cat->PlayerCenter()->Position(); }

    Engine::Ref<PlayerBrain> cat;
};
