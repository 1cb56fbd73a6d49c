/*
 * Creates the spouse candidate from a template, either in OnInit when the player's level already
 * suffices or later from OnLevelChange. Both paths end in PotentialSpousSpawn, which finds a
 * navmesh point near the marker, places the copy there and announces it through
 * potentialSpouseSpawnEvent. Without both managers, or with a spouse already in the family, OnInit
 * neither spawns nor subscribes.
 */
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawnPoint.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"

void SpouseSpawner::Describe(Engine::TypeBuilder<SpouseSpawner>& type)
{
    type.Field("potentialSpouseTemplate", &SpouseSpawner::potentialSpouseTemplate);
    type.Field("spawnedObjsParent", &SpouseSpawner::spawnedObjsParent);
    type.Field("processingDistance", &SpouseSpawner::processingDistance);
    type.Field("infoPanelProcessingDistance", &SpouseSpawner::infoPanelProcessingDistance);
    type.Field("potentialSpouse", &SpouseSpawner::potentialSpouse);
    type.Property("SpawnPoint", &SpouseSpawner::SpawnPoint, nullptr);
    type.Operation("PotentialSpousSpawn", &SpouseSpawner::PotentialSpousSpawn);
}

// The method has the same name as the manager class. Before a double colon C++ ignores functions,
// so this finds the class; elsewhere in the members the type needs the leading double colon.
Engine::Ref<FamilyManager> SpouseSpawner::FamilyManager() { return FamilyManager::Instance(); }

Engine::Ref<PlayerManager> SpouseSpawner::PlayerManager() { return PlayerManager::Instance(); }

Engine::Ref<SpouseSpawnPoint> SpouseSpawner::FindSpawnPoint() const
{
    // The marker is stored once found; while there is none, the search is repeated at each call.
    if (!spawnPoint)
        spawnPoint = Engine::FindObjectOfType<SpouseSpawnPoint>();
    return spawnPoint;
}

Engine::Vector3 SpouseSpawner::SpawnPoint() const
{
    const Engine::Ref<SpouseSpawnPoint> point = FindSpawnPoint();
    return point ? point->Transform().Position() : Transform().Position();
}

void SpouseSpawner::OnInit()
{
    const Engine::Ref<::FamilyManager> family = FamilyManager();
    const Engine::Ref<::PlayerManager> player = PlayerManager();
    if (!family || !player || family->HaveSpouse())
        return;
    if (player->Level() >= family->SpouseLevelNeed())
        PotentialSpousSpawn();
    else
        PlayerManager::levelChangeEvent.Add(this, &SpouseSpawner::OnLevelChange);
}

void SpouseSpawner::OnDestroy() { PlayerManager::levelChangeEvent.Remove(this, &SpouseSpawner::OnLevelChange); }

void SpouseSpawner::OnLevelChange()
{
    const Engine::Ref<::FamilyManager> family = FamilyManager();
    const Engine::Ref<::PlayerManager> player = PlayerManager();
    if (!family || !player || player->Level() < family->SpouseLevelNeed())
        return;
    // Removed before the spawn so that further levels do not create a second candidate. Below the
    // needed level the subscription stays and the next change is tested.
    PlayerManager::levelChangeEvent.Remove(this, &SpouseSpawner::OnLevelChange);
    PotentialSpousSpawn();
}

void SpouseSpawner::PotentialSpousSpawn()
{
    const Engine::Vector3 spot = SpawnPoint();
    Engine::NavMeshHit hit;
    // A reported hit with an infinite or NaN coordinate counts as not found, which keeps such a
    // position away from Instantiate.
    const bool found = Kestrum::NavMeshUtils::SamplePositionIterative(spot, hit, 5, 100, 5, Engine::NavMesh::AllAreas)
        && std::isfinite(hit.position.x) && std::isfinite(hit.position.y) && std::isfinite(hit.position.z);
    if (!found) {
        const Engine::Ref<SpouseSpawnPoint> point = FindSpawnPoint();
        const std::string name = point ? point->Object().Name() : Object().Name();
        Engine::Log::Error("Навмеш не построен либо точка спавна " + name + " находится очень далеко от навмеша");
        return;
    }
    if (!potentialSpouseTemplate) {
        Engine::Log::Error("The spouse spawner has no candidate template");
        return;
    }
    const Engine::Ref<Engine::Object> copy = Engine::Instantiate(
        *potentialSpouseTemplate, hit.position, Engine::Quaternion::Identity(), spawnedObjsParent.Get());
    potentialSpouse = copy ? copy->GetComponent<PotentialSpouseController>() : Engine::Ref<PotentialSpouseController>();
    // A copy without the controller is of no use as a candidate, so it is destroyed and not left
    // in the scene.
    if (!potentialSpouse) {
        Engine::Log::Error("The spouse candidate's template has no PotentialSpouseController");
        Engine::Destroy(copy);
        return;
    }
    // The copy stands at the navmesh point, but Spawn is given the marker's own position. The
    // event comes last, so its handlers receive a candidate whose Spawn has already run.
    potentialSpouse->Spawn(spot);
    potentialSpouseSpawnEvent.Raise(potentialSpouse);
}
