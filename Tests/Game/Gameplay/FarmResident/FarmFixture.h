/*
 * Opens the farm scene with its cat and residents and finds residents, habitats and foods for a
 * test. SetUp only prepares the content and bakes the floor; the test then calls Start, or calls
 * Load, changes the saved records and runs the first frames itself. The accessors need a loaded
 * scene. The lookups by id or name throw when nothing matches, which ends the test with a message
 * instead of a null dereference.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentHabitatArea.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/Gameplay/Utilities/PathWaypoint.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "Tests/Support/SceneFixture.h"

/// The farm test scene on a baked floor from -150 to 150. Load() stops before the first frame so
/// that a test can prepare saved records.
class FarmResidentTest : public SceneFixture {
protected:
    void SetUp() override
    {
        Prepare<Engine::BoxCollider, Engine::CharacterController, Engine::SphereCollider, Engine::ParentConstraint,
            Engine::Rigidbody, Engine::StaticRenderer, Engine::NavMeshAgent, Engine::NavMeshObstacle, Engine::Animator>(
            "farm", std::filesystem::path(MEADOWPAW_TEST_CONTENT).parent_path() / "FarmResident" / "Content");
        BakeFloor({Square(150)});
    }

    void Load() { Open("Farm.scene.json", {.navigation = true, .animation = true}); }

    // An ASSERT that fails in here leaves only this function; the calling test goes on unless it
    // checks for the failure itself.
    void Start()
    {
        Load();
        Frames(3);
        ASSERT_TRUE(PlayerSpawner::IsPlayerSpawned());
        ASSERT_TRUE(Spawner().InitializeSpawnCompleted());
        ASSERT_EQ(Spawner().SpawnedFarmResidents().size(), 3u);
    }

    FarmResidentSpawner& Spawner() const { return *FarmResidentSpawner::Instance(); }
    FarmResidentManager& Manager() const { return *FarmResidentManager::Instance(); }
    // Searches just the residents spawned so far, so it also throws for one that has not appeared
    // yet.
    FarmResident& Resident(FarmResidentId id) const
    {
        for (const Engine::Ref<FarmResident>& resident : Spawner().SpawnedFarmResidents())
            if (resident->Id() == id)
                return *resident;
        throw std::runtime_error("no resident");
    }
    // The name must match exactly; if two habitats share it, the first in the spawner's list is
    // returned.
    FarmResidentHabitatArea& Habitat(const std::string& name) const
    {
        for (const Engine::Ref<FarmResidentHabitatArea>& habitat : Spawner().Habitats())
            if (habitat->Object().Name() == name)
                return *habitat;
        throw std::runtime_error("no habitat " + name);
    }
    // The local handle ends with the call, so the reference is good only while the scene still
    // holds the food.
    Food& FoodNamed(const std::string& name) const
    {
        const Engine::Ref<Food> food = Named<Food>(name);
        if (!food)
            throw std::runtime_error("no food " + name);
        return *food;
    }
    Engine::Transform& Cat() const { return PlayerSpawner::PlayerInstance()->Transform(); }
    /// Keeps the cat at distance east of the resident for some frames, looking at it or away.
    void KeepCat(FarmResident& resident, float distance, bool facing, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // Read anew in each frame, because the resident may walk. With the resident at x 10
            // and a distance of 5, the cat stands at x 15 on the floor.
            const Engine::Vector3 at = resident.Transform().Position();
            Cat().SetPosition({at.x + distance, 0, at.z});
            // The cat is on the +x side, so looking left points it at the resident and looking
            // right turns its back.
            Cat().SetRotation(
                Engine::Quaternion::LookRotation(facing ? Engine::Vector3::Left() : Engine::Vector3::Right()));
            // The cat is placed before the frame runs, so the resident sees it at the wanted
            // distance during that frame.
            Frames(1);
        }
    }

    Engine::AudioSystem audio {clock}; // silent; the residents' sources play on it
};
