/*
 * Gives family tests a scene they can fill with saved members, run for some frames and inspect
 * through the live managers. SetUp prepares the component types and bakes the floor but opens no
 * scene, so a test calls Load or Start itself. The roster and the level are written between Load
 * and the first Frames call, because the cat and its family are spawned from them during those
 * frames. The accessors look the objects up again on each call, so they follow a reload, but they
 * need the object to exist already.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Tests/Support/SceneFixture.h"

/// The family test scene on a baked floor from -150 to 150. Load() stops before the first frame so
/// that a test can set the level and the saved family; Start() then runs until the cat stands.
class FamilyFixture : public SceneFixture {
protected:
    using Role = FamilyManager::FamilyMemberRole;
    using Gender = FamilyManager::GenderType;

    void SetUp() override
    {
        Prepare<Engine::Animator, Engine::BoxCollider, Engine::CharacterController, Engine::NavMeshAgent,
            Engine::NavMeshObstacle, Engine::ParentConstraint, Engine::Rigidbody, Engine::SphereCollider,
            Engine::StaticRenderer>("family", MEADOWPAW_TEST_CONTENT);
        // The floor is baked before any scene is opened, since Load opens the scene with
        // navigation on.
        BakeFloor({Square(150)});
    }

    // Tests with several cases call this again after Unload, so that each case starts from a
    // freshly opened scene.
    void Load() { Open("Family.scene.json", {.navigation = true}); }

    void Start()
    {
        Load();
        Frames(3);
        ASSERT_TRUE(PlayerSpawner::IsPlayerSpawned());
    }

    /// A saved member of the given role.
    std::shared_ptr<FamilyManager::FamilyMemberData> Record(
        Role role, Gender gender = Gender::Female, const std::string& name = "member")
    {
        // The record joins no roster here: the caller puts it into Family().family. Fields other
        // than these three keep their defaults.
        auto record = std::make_shared<FamilyManager::FamilyMemberData>();
        record->name = name;
        record->role = role;
        record->genderType = gender;
        return record;
    }

    FamilyManager& Family() const { return *FamilyManager::Instance(); }
    PlayerManager& Player() const { return *PlayerManager::Instance(); }
    PlayerBrain& Cat() const { return *PlayerSpawner::PlayerInstance(); }
    PlayerFamilyController& Controller() const { return *Cat().PlayerFamilyController(); }
    // The index follows the controller's list, which has the order of the saved roster; at()
    // throws if no such member has been spawned.
    FamilyMemberController& Member(std::size_t i) const { return *Controller().FamilyMembersControllers().at(i); }
};
