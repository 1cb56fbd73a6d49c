/*
 * Opens a scene and runs it until the cat has been spawned and has had some frames to settle.
 * SetUp takes the file from the virtual SceneFile, so a derived fixture swaps the scene by
 * overriding that alone. The movement and position accessors go through the stored player and work
 * only after SetUp.
 */
#pragma once

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Tests/Support/SceneFixture.h"

/// A meadow with physics and the managers the cat reads, and the cat spawned on its flat ground.
class PlayerFixture : public SceneFixture {
protected:
    void SetUp() override
    {
        Prepare<Engine::BoxCollider, Engine::CharacterController>("player", MEADOWPAW_TEST_CONTENT);
        Open(SceneFile());
        Frames(2);
        player = PlayerSpawner::PlayerInstance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with an
        // empty player.
        ASSERT_TRUE(player);
        Frames(10);
    }

    virtual const char* SceneFile() const { return "Meadow.scene.json"; }

    PlayerMovement& Movement() const { return *player->PlayerMovement(); }
    Engine::Vector3 Position() const { return Movement().Transform().Position(); }

    Engine::Ref<PlayerBrain> player;
};
