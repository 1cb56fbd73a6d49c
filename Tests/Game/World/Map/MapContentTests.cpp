#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/WallClock.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshFile.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentHabitatArea.h"
#include "Game/Gameplay/Spawners/Clew/ClewSpawnPoint.h"
#include "Game/Gameplay/Spawners/Coin/CoinSpawnPoint.h"
#include "Game/Gameplay/Spawners/Coin/CoinSpawner.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyHabitatArea.h"
#include "Game/Gameplay/Spawners/ItemSpawner/SpawnPoint.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawnPoint.h"
#include "Game/Gameplay/Utilities/DigZone.h"
#include "Game/Gameplay/Utilities/HabitatArea.h"
#include "Game/Gameplay/Utilities/PathWaypoint.h"
#include "Game/Gameplay/Utilities/PatrolZone.h"
#include "Game/Gameplay/Water.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Game/Kestrum/Other/Tags.h"
#include "Game/System/Managers/ClewManager.h"

using Engine::Ref;
using Engine::Vector3;

namespace {

/// How far a marker may stand from the mesh: beside it, as a point on a bank or by a tree is.
constexpr float nearMesh = 4;

/// The game scene alone, headless, with the navigation mesh in use.
struct Map {
    Map()
    {
        Engine::Log::SetConsoleOutput(false);
        sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
            if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
                errors.emplace_back(entry.message);
        });
        Engine::ApplicationOptions options;
        options.window = false;
        options.contentDir = MEADOWPAW_CONTENT_DIR;
        options.assetsDir = MEADOWPAW_ASSETS_DIR;
        options.dataDir
            = (std::filesystem::temp_directory_path() / ("map-test-" + std::to_string(::getpid()))).string();
        application = std::make_unique<Engine::Application>(options, clock, wallClock);
        RegisterGameTypes();
        application->GetWorld().Scenes().LoadSceneFile("Scenes/Game.scene.json", -1, false);
        for (int frame = 0; frame < 3; ++frame) {
            clock.Advance(1.0 / 60);
            application->Frame();
        }
    }
    ~Map()
    {
        application.reset();
        Engine::Log::RemoveSink(sink);
    }

    Engine::SimulatedClock clock;
    Engine::SimulatedWallClock wallClock {clock};
    std::unique_ptr<Engine::Application> application;
    std::vector<std::string> errors;
    int sink = 0;
};

/// A place the map's content names, and what it is.
struct Place {
    std::string what;
    Vector3 position;
};

template<class T> std::vector<Ref<T>> All() { return Engine::FindObjectsOfType<T>(true); }

} // namespace

// Every marker, clew, drink point, habitat, zone, digging spot, waypoint and food point lies on or
// by the navigation mesh, and the cat can walk there from where it starts.
TEST(WorldMap, EveryPlaceIsOnOrByTheMeshAndReachableFromTheStart)
{
    Map map;
    const Ref<Engine::NavMeshFile> navigation = Engine::FindObjectOfType<Engine::NavMeshFile>();
    ASSERT_TRUE(navigation && navigation->Loaded());
    const Ref<PlayerSpawnPoint> spawn = Engine::FindObjectOfType<PlayerSpawnPoint>();
    ASSERT_TRUE(spawn);
    // Where the cat lands: on the ground under its spawn point.
    Engine::RaycastHit ground;
    ASSERT_TRUE(Engine::Physics::Raycast(spawn->Transform().Position(), Vector3::Down(), ground, 1000,
        Engine::PhysicsLayers::MaskOf(Kestrum::Layers::ColliderLayer()), Engine::QueryTriggers::Ignore));
    Engine::NavMeshHit start;
    ASSERT_TRUE(Engine::NavMesh::SamplePosition(ground.point, start, nearMesh, Engine::NavMesh::AllAreas));

    std::vector<Place> places;
    for (const auto& point : All<CoinSpawnPoint>())
        places.push_back({"coin point " + point->Object().Name(), point->Transform().Position()});
    for (const auto& point : All<ClewSpawnPoint>())
        places.push_back({"clew point " + point->Object().Name(), point->Transform().Position()});
    for (const auto& water : All<Water>())
        for (const Water::DrinkPoint& point : water->DrinkPoints())
            places.push_back({"drink point " + water->Object().Name() + "/" + point.Point()->Object().Name(),
                point.Point()->Position()});
    for (const auto& habitat : All<HabitatArea>())
        places.push_back({"habitat centre " + habitat->Object().Name(), habitat->HabitatCenter()});
    for (const auto& zone : All<PatrolZone>())
        places.push_back({"patrol zone " + zone->Transform().Parent()->Object().Name() + "/" + zone->Object().Name(),
            zone->Transform().Position()});
    for (const auto& zone : All<DigZone>())
        for (int i = 0; i < zone->Transform().ChildCount(); ++i)
            places.push_back({"dig spot " + zone->Transform().GetChild(i).Object().Name(),
                zone->Transform().GetChild(i).Position()});
    for (const auto& waypoint : All<PathWaypoint>())
        places.push_back({"waypoint " + waypoint->Object().Name(), waypoint->Transform().Position()});
    ASSERT_GT(places.size(), 100u);
    // Food lies where the family can be sent to it: its reach test looks for the mesh within 2.
    const std::size_t firstFood = places.size();
    for (const auto& point : All<SpawnPoint>())
        places.push_back({"food point " + point->Object().Name(), point->Transform().Position()});
    ASSERT_GT(places.size(), firstFood);

    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place& place = places[i];
        Engine::NavMeshHit hit;
        const float radius = i >= firstFood ? 2 : nearMesh;
        if (!Engine::NavMesh::SamplePosition(place.position, hit, radius, Engine::NavMesh::AllAreas)) {
            ADD_FAILURE() << place.what << " at (" << place.position.x << ", " << place.position.y << ", "
                          << place.position.z << ") is not by the navigation mesh";
            continue;
        }
        Engine::NavMeshPath path;
        Engine::NavMesh::CalculatePath(start.position, hit.position, Engine::NavMesh::AllAreas, path);
        EXPECT_TRUE(path.Status() == Engine::NavMeshPathStatus::PathComplete)
            << place.what << " cannot be reached from (" << start.position.x << ", " << start.position.y << ", "
            << start.position.z << ")";
    }
}

// The counts and the shapes that the spawners, the residents and the save rely on.
TEST(WorldMap, CountsAndShapesMatchWhatTheGameExpects)
{
    Map map;
    Engine::Object& clewTuning = Engine::ContentLoader::LoadTemplateTree("Templates/Managers/ClewManager.json");
    const Ref<ClewManager> clewManager = clewTuning.GetComponent<ClewManager>();
    ASSERT_TRUE(clewManager);

    // Clew ids are sibling indices: one parent for all, as many as the manager counts.
    const auto clewPoints = All<ClewSpawnPoint>();
    EXPECT_EQ(static_cast<int>(clewPoints.size()), clewManager->ClewsCount());
    for (const auto& point : clewPoints) {
        EXPECT_EQ(point->Transform().Parent(), clewPoints.front()->Transform().Parent());
        EXPECT_TRUE(point->ClewTemplate()) << point->Object().Name();
    }

    // More coin points than coins, none closer to the cat's start than the spawner allows.
    const Ref<CoinSpawner> coins = Engine::FindObjectOfType<CoinSpawner>();
    ASSERT_TRUE(coins);
    const Vector3 start = Engine::FindObjectOfType<PlayerSpawnPoint>()->Transform().Position();
    const auto coinPoints = All<CoinSpawnPoint>();
    EXPECT_GT(static_cast<int>(coinPoints.size()), coins->CoinsMaximum());
    for (const auto& point : coinPoints) {
        Vector3 offset = point->Transform().Position() - start;
        offset.y = 0;
        EXPECT_GT(offset.Magnitude(), coins->SpawnDistanceToPlayerMinimum()) << point->Object().Name();
    }

    // Drinkable water: a trigger on "Trigger", tagged "Water", with drink points.
    const auto waters = All<Water>();
    EXPECT_GE(waters.size(), 2u);
    for (const auto& water : waters) {
        EXPECT_TRUE(water->Object().CompareTag(Kestrum::Tags::Water));
        EXPECT_EQ(water->Object().Layer(), Kestrum::Layers::TriggerLayer());
        ASSERT_TRUE(water->Collider()) << water->Object().Name();
        EXPECT_TRUE(water->Collider()->IsTrigger());
        EXPECT_TRUE(water->HaveDrinkPoints()) << water->Object().Name();
    }

    // An enemy habitat's direct children are all its patrol zones, and its zone is its parent.
    const auto enemyHabitats = All<EnemyHabitatArea>();
    EXPECT_GE(enemyHabitats.size(), 9u);
    for (const auto& habitat : enemyHabitats) {
        EXPECT_GE(habitat->PatrolZones().size(), 1u);
        EXPECT_EQ(static_cast<int>(habitat->PatrolZones().size()), habitat->Transform().ChildCount())
            << habitat->Object().Name();
        EXPECT_EQ(habitat->ZoneId(), habitat->Transform().Parent()->SiblingIndex());
    }
    // Each farm resident has at least two habitats to move between, and the farmer somewhere to dig.
    for (FarmResidentId resident : {FarmResidentId::Farmer, FarmResidentId::Goat, FarmResidentId::Pig}) {
        int homes = 0;
        for (const auto& habitat : All<FarmResidentHabitatArea>())
            for (FarmResidentId allowed : habitat->AllowedFarmResidents())
                homes += allowed == resident ? 1 : 0;
        EXPECT_GE(homes, 2) << static_cast<int>(resident);
    }
    bool digging = false;
    for (const auto& zone : All<DigZone>())
        digging = digging || zone->HaveFarmerDigPoints();
    EXPECT_TRUE(digging);

    // The road graph is linked both ways and holds together.
    const auto waypoints = All<PathWaypoint>();
    EXPECT_GE(waypoints.size(), 10u);
    for (const auto& waypoint : waypoints)
        for (const Ref<PathWaypoint>& neighbor : waypoint->ConfiguredNeighbors()) {
            ASSERT_TRUE(neighbor);
            bool back = false;
            for (const Ref<PathWaypoint>& other : neighbor->ConfiguredNeighbors())
                back = back || other == waypoint;
            EXPECT_TRUE(back) << waypoint->Object().Name() << " to " << neighbor->Object().Name();
        }
    for (const auto& waypoint : waypoints)
        EXPECT_TRUE(Kestrum::Pathfinding::FindPath<PathWaypoint>(*waypoints.front(), *waypoint).has_value())
            << waypoint->Object().Name();
    for (const std::string& error : map.errors)
        ADD_FAILURE() << error;
}
