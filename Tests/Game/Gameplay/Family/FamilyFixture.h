/*
 * Opens the family scene for a test and gives it short ways to the manager, the cat, its members
 * and the foods. The accessors dereference instances that exist only once SetUp has opened the
 * scene. AddMember leads from a saved record to a live controller: the record joins the manager's
 * family list, the cat's family controller spawns from it, and the newest controller is handed
 * back.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Tests/Support/SceneFixture.h"

/// The family test scene on a baked floor from -150 to 150, with an island at x 300 to 340 that no
/// path reaches; the cat stands at the centre, two apples and an egg lie 12 ahead of it.
class FamilyFixture : public SceneFixture {
protected:
    using Role = FamilyManager::FamilyMemberRole;
    using State = FamilyMemberController::State;

    void SetUp() override
    {
        Prepare<Engine::Animator, Engine::BoxCollider, Engine::CharacterController, Engine::SphereCollider,
            Engine::ParentConstraint, Engine::StaticRenderer, Engine::NavMeshAgent>(
            "family", std::string(MEADOWPAW_TEST_CONTENT) + "/..");
        BakeFloor({Square(150), Rect(300, -20, 340, 20)});
        Open("Family/Content/Family.scene.json", {.navigation = true, .animation = true});
        Frames(30);
        // The helpers below dereference the player instance, so a scene without its cat stops here
        // and the test body is not run.
        ASSERT_TRUE(PlayerSpawner::IsPlayerSpawned());
    }

    // Counts 60 frames to a second and drops any fraction: 0.5 runs 30 frames, 0.99 runs 59.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }

    FamilyManager& Family() const { return *FamilyManager::Instance(); }
    PlayerFamilyController& FamilyController() const
    {
        return *PlayerSpawner::PlayerInstance()->PlayerFamilyController();
    }
    Engine::Transform& Cat() const { return PlayerSpawner::PlayerInstance()->Transform(); }

    /// Appends a record and makes its member; waits until it stands in Following.
    FamilyMemberController& AddMember(Role role, bool spawnInFolowingPos = true, const std::string& need = "")
    {
        auto record = std::make_shared<FamilyManager::FamilyMemberData>();
        record->name = "Member";
        record->role = role;
        record->thirst = Family().ThirstMaximum();
        record->curNeed = need;
        Family().family.push_back(record);
        FamilyController().SpawnFamily(spawnInFolowingPos);
        // The record went in last, so its controller is read from the back of the list.
        FamilyMemberController& member = *FamilyController().FamilyMembersControllers().back();
        // An ASSERT cannot be used in a function that returns a value, so a late member is
        // reported as a failure and still returned.
        EXPECT_TRUE(Until([&] { return member.CurState() == State::Following; }, 3));
        return member;
    }

    Engine::Ref<Food> FoodNamed(const std::string& name) const { return Named<Food>(name); }

    // Ignores height: (0, 5, 0) and (3, 0, 4) are 5 apart.
    static float Flat(Engine::Vector3 a, Engine::Vector3 b)
    {
        return Engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }
};
