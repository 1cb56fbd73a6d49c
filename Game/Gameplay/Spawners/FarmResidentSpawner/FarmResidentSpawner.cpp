/*
 * Places the farm residents once the player has spawned and the enemy spawner, if there is one,
 * reports completion. OnInit gathers the habitats and subscribes to both events, and
 * TryInitializeSpawn then passes each of the manager's entries to Spawn. Spawn picks a habitat,
 * looks for a point in it that can be walked to from the spawn point, and instantiates the
 * template there. Infinite vectors stand for "no place" along the way, so positions are tested
 * with IsFinite before use. GetNewHabitat works from the same habitat list to find a resident
 * another home.
 */
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentHabitatArea.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Utilities/PatrolZone.h"
#include "Game/Kestrum/Extentions/IEnumerableExt.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"

namespace {

/// Draws of a reachable place before the spawn point itself is taken.
constexpr int maxPlaceDraws = 30;

// Moves a position onto the navigation mesh. Callers must test the result with IsFinite, since a
// search that finds no mesh gives no usable point.
Engine::Vector3 SampleOnMesh(Engine::Vector3 position)
{
    Engine::NavMeshHit hit;
    Kestrum::NavMeshUtils::SamplePositionIterative(position, hit, 5, 100, 5, Engine::NavMesh::AllAreas);
    return hit.position;
}

bool IsFinite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Keeps the habitats that have no inhabitant and allow this resident, in their original order. A
// null zoneId means any zone; null references are skipped.
std::vector<Engine::Ref<FarmResidentHabitatArea>> FreeAllowed(
    const std::vector<Engine::Ref<FarmResidentHabitatArea>>& habitats, FarmResidentId id, const int* zoneId)
{
    std::vector<Engine::Ref<FarmResidentHabitatArea>> found;
    for (const Engine::Ref<FarmResidentHabitatArea>& habitat : habitats)
        if (habitat && !habitat->Inhabitant() && habitat->Allows(id) && (!zoneId || habitat->ZoneId() == *zoneId))
            found.push_back(habitat);
    return found;
}

} // namespace

void FarmResidentSpawner::Describe(Engine::TypeBuilder<FarmResidentSpawner>& type)
{
    type.Field("spawnedObjsParent", &FarmResidentSpawner::spawnedObjsParent);
    type.Field("processingDistance", &FarmResidentSpawner::processingDistance);
    type.Field("infoPanelProcessingDistance", &FarmResidentSpawner::infoPanelProcessingDistance);
    type.Property("InitializeSpawnCompleted", &FarmResidentSpawner::InitializeSpawnCompleted,
        &FarmResidentSpawner::SetInitializeSpawnCompleted);
    // The null setter makes the count read-only. The unary plus turns the lambda into a plain
    // function pointer.
    type.Property(
        "SpawnedCount",
        +[](const FarmResidentSpawner& self) { return static_cast<int>(self.spawnedFarmResidents.size()); }, nullptr);
}

void FarmResidentSpawner::OnInit()
{
    // Without a spawn point in the scene the reference stays null, and Spawn later logs an error
    // and creates nobody.
    if (const Engine::Ref<FarmResidentSpawnPoint> point = Engine::FindObjectOfType<FarmResidentSpawnPoint>())
        spawnPoint = Engine::Ref<Engine::Transform>(&point->Transform());
    habitats = Engine::FindObjectsOfType<FarmResidentHabitatArea>();
    // Sorting by id makes the list independent of the order in which the scene search returns the
    // habitats.
    std::stable_sort(habitats.begin(), habitats.end(),
        [](const Engine::Ref<FarmResidentHabitatArea>& a, const Engine::Ref<FarmResidentHabitatArea>& b) {
            return a->HabitatId() < b->HabitatId();
        });
    // Either event may come last, so both lead to the same method, which checks both conditions
    // itself.
    PlayerSpawner::spawnPlayerEvent.Add(this, &FarmResidentSpawner::TryInitializeSpawn);
    if (const Engine::Ref<EnemySpawner> enemies = EnemySpawner::Instance()) {
        enemies->initializeSpawnCompletedEvent.Add(this, &FarmResidentSpawner::TryInitializeSpawn);
        subscribedToEnemies = true;
    }
    // Both conditions may already hold by now, in which case neither event would come to start the
    // spawn.
    TryInitializeSpawn();
}

void FarmResidentSpawner::OnDestroy() { Unsubscribe(); }

// Runs when the spawn begins and again on destruction. The flag makes the second run skip the
// enemy spawner, while the player event is static and outlives this object, so it must not keep
// the handler.
void FarmResidentSpawner::Unsubscribe()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this, &FarmResidentSpawner::TryInitializeSpawn);
    if (subscribedToEnemies)
        if (const Engine::Ref<EnemySpawner> enemies = EnemySpawner::Instance())
            enemies->initializeSpawnCompletedEvent.Remove(this, &FarmResidentSpawner::TryInitializeSpawn);
    subscribedToEnemies = false;
}

void FarmResidentSpawner::TryInitializeSpawn()
{
    const Engine::Ref<EnemySpawner> enemies = EnemySpawner::Instance();
    // A scene without an enemy spawner counts as ready; otherwise its completion is required.
    if ((enemies && !enemies->InitializeSpawnCompleted()) || !PlayerSpawner::IsPlayerSpawned()
        || initializeSpawnCompleted)
        return;
    // Done before the loop because the completed flag is still false while residents are created:
    // an event raised meanwhile would otherwise enter here again and create them twice.
    Unsubscribe();
    const Engine::Ref<FarmResidentManager> manager = FarmResidentManager::Instance();
    if (manager) {
        // A copy: a resident's set-up may raise events whose handlers read the manager.
        const std::vector<FarmResidentManager::FarmResidentParams> params = manager->FarmResidentsParams();
        for (const FarmResidentManager::FarmResidentParams& entry : params)
            Spawn(entry);
    }
    // Set before the event so that handlers asking for the state see it completed. This point is
    // also reached when the manager is absent or some residents could not be placed.
    initializeSpawnCompleted = true;
    initializeSpawnCompletedEvent();
}

Engine::Ref<FarmResident> FarmResidentSpawner::Spawn(const FarmResidentManager::FarmResidentParams& farmResidentParams)
{
    const FarmResidentId id = farmResidentParams.farmResidentId;
    const auto record = farmResidentParams.FarmResidentData();
    Engine::Ref<FarmResidentHabitatArea> habitat;
    // Tests only that the saved id is still present on the map, not its zone or whether the
    // resident is allowed there. That decides between the saved habitat and the start habitat.
    const bool savedIdExists = record && record->curHabitatId != FarmResidentHabitatArea::notDefinedHabitatId
        && std::any_of(habitats.begin(), habitats.end(), [&record](const Engine::Ref<FarmResidentHabitatArea>& h) {
               return h && h->HabitatId() == record->curHabitatId;
           });
    if (savedIdExists) {
        // Id, zone and permission must all match. If habitat 7 exists but now lies in another zone
        // than the saved one, nothing is chosen here and the random fallback below applies, not
        // the start habitat.
        for (const Engine::Ref<FarmResidentHabitatArea>& candidate : habitats)
            if (candidate && candidate->Allows(id) && candidate->ZoneId() == record->curZoneId
                && candidate->HabitatId() == record->curHabitatId) {
                habitat = candidate;
                break;
            }
    } else if (const Engine::Ref<FarmResidentHabitats> starts = FarmResidentHabitats::Instance()) {
        // Every id other than Pig and Goat gets the farmer's start habitat.
        habitat = id == FarmResidentId::Pig ? starts->PigStartHabitat()
            : id == FarmResidentId::Goat    ? starts->GoatStartHabitat()
                                            : starts->FarmerStartHabitat();
    }
    if (!habitat)
        habitat = IEnumerableExt::Random(FreeAllowed(habitats, id, nullptr));
    if (!habitat) {
        Engine::Log::Error(Engine::Format("No free habitat for the farm resident {}", id));
        return {};
    }

    // A missing spawn point becomes infinity, so one finite test covers both that case and a point
    // too far from the mesh.
    const Engine::Vector3 from
        = spawnPoint ? SampleOnMesh(spawnPoint->Position()) : Engine::Vector3::PositiveInfinity();
    if (!IsFinite(from)) {
        Engine::Log::Error("Навмеш не построен либо точка спавна "
            + (spawnPoint ? spawnPoint->Object().Name() : std::string("null")) + " находится очень далеко от навмеша");
        return {};
    }
    Engine::Vector3 place = FindReachablePoint(*habitat, from);
    if (!IsFinite(place)) {
        Engine::Log::Error(Engine::Format(
            "No reachable place in the habitat {} for the farm resident {}", habitat->Object().Name(), id));
        // An unreachable habitat does not stop the resident: it is created at the spawn point and
        // still belongs to the chosen habitat.
        place = from;
    }

    if (!farmResidentParams.farmResidentTemplate) {
        Engine::Log::Error(Engine::Format("The farm resident {} has no template", id));
        return {};
    }
    const Engine::Ref<Engine::Object> copy = Engine::Instantiate(
        *farmResidentParams.farmResidentTemplate, place, Engine::Quaternion::Identity(), spawnedObjsParent.Get());
    const Engine::Ref<FarmResident> resident = copy ? copy->GetComponent<FarmResident>() : Engine::Ref<FarmResident> {};
    if (!resident) {
        Engine::Log::Error(Engine::Format("The template of the farm resident {} has no FarmResident", id));
        return {};
    }
    // Set-up and listing come before the event, so handlers receive a resident that knows its
    // habitat and is already counted.
    resident->Spawn(farmResidentParams, habitat);
    spawnedFarmResidents.push_back(resident);
    spawnEvent(*resident);
    return resident;
}

Engine::Vector3 FarmResidentSpawner::FindReachablePoint(FarmResidentHabitatArea& habitat, Engine::Vector3 from) const
{
    const auto& zones = habitat.PatrolZones();
    if (zones.empty())
        return Engine::Vector3::PositiveInfinity();
    // A draw is used up both by a point off the mesh and by one without a complete path, so the
    // loop ends after 30 failures at the latest.
    for (int draw = 0; draw < maxPlaceDraws; ++draw) {
        const Engine::Ref<PatrolZone> zone = IEnumerableExt::Random(zones);
        const Engine::Vector3 point = SampleOnMesh(zone->GetRandomPoint());
        if (!IsFinite(point))
            continue;
        Engine::NavMeshPath path;
        Engine::NavMesh::CalculatePath(from, point, Engine::NavMesh::AllAreas, path);
        // A partial path stops short of the point, so only a complete one is accepted.
        if (path.Status() == Engine::NavMeshPathStatus::PathComplete)
            return point;
    }
    return Engine::Vector3::PositiveInfinity();
}

// Tries the zones in rising order of useCount and takes a random free habitat from the first zone
// that has one. With counts 2, 0 and 1 the zone with 0 is tried first, then 1, then 2. The counts
// are only read here.
Engine::Ref<FarmResidentHabitatArea> FarmResidentSpawner::GetNewHabitat(FarmResidentId farmResidentId)
{
    const Engine::Ref<FarmResidentManager> manager = FarmResidentManager::Instance();
    if (manager) {
        auto& zones = manager->ZonesPriorities();
        // Sorts the list obtained from the manager in place; the stable sort lets zones with equal
        // counts keep their relative order.
        std::stable_sort(
            zones.begin(), zones.end(), [](const auto& a, const auto& b) { return a->useCount < b->useCount; });
        for (const auto& zone : zones) {
            const int zoneId = zone->zoneId;
            const auto free = FreeAllowed(habitats, farmResidentId, &zoneId);
            if (!free.empty())
                return IEnumerableExt::Random(free);
        }
    }
    // Reached when there is no manager or no listed zone has room; habitats in unlisted zones are
    // considered here too.
    return IEnumerableExt::Random(FreeAllowed(habitats, farmResidentId, nullptr));
}
