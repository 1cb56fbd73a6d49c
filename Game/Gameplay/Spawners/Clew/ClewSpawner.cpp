/*
 * At scene start this finds the clew points, places a copy of each point's template where the
 * saved record says the clew is still unpicked, and keeps the copies in a list. Each clew gets a
 * callback that takes it off that list when it goes. When a load ends, the cached records are
 * dropped and the clews that the new data marks as picked are removed.
 */
#include "Game/Gameplay/Spawners/Clew/ClewSpawner.h"

#include "Engine/Scene/Find.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/Gameplay/Spawners/Clew/ClewSpawnPoint.h"
#include "Game/System/Managers/Save/SaveManager.h"

void ClewSpawner::Describe(Engine::TypeBuilder<ClewSpawner>& type)
{
    type.Field("clewStartPickDistance", &ClewSpawner::clewStartPickDistance);
    type.Field("spawnedObjsParent", &ClewSpawner::spawnedObjsParent);
    type.Property(
        "SpawnedClewsCount", [](const ClewSpawner& spawner) { return static_cast<int>(spawner.spawnedClews.size()); },
        nullptr);
}

void ClewSpawner::OnInit()
{
    SaveManager::LoadEndEvent.Add(this, &ClewSpawner::OnLoadEnd);
    spawnPoints = Engine::FindObjectsOfType<ClewSpawnPoint>();
    for (const Engine::Ref<ClewSpawnPoint>& point : spawnPoints) {
        const std::shared_ptr<ClewManager::Data> record = point->ClewData();
        // Without a record there is nowhere to save the pick, so such a point stays empty just
        // like a picked one.
        if (!record || record->isPicked)
            continue;
        if (!point->ClewTemplate()) {
            Engine::Log::Error("Clew point " + point->Object().Name() + " has no clew template");
            continue;
        }
        const Engine::Transform& place = point->Transform();
        Engine::Ref<Engine::Object> copy
            = Engine::Instantiate(*point->ClewTemplate(), place.Position(), place.Rotation(), spawnedObjsParent.Get());
        Engine::Ref<Clew> clew = copy ? copy->GetComponent<Clew>() : Engine::Ref<Clew>();
        if (!clew) {
            Engine::Log::Error("The clew template has no Clew");
            Engine::Destroy(copy);
            continue;
        }
        // The point's own scale sets the clew's size, replacing the one from the template.
        copy->Transform().SetLocalScale(place.LocalScale());
        spawnedClews.push_back(clew);
        clew->Spawn([this, clew]() { OnUnspuwn(clew); }, point);
    }
}

void ClewSpawner::OnDestroy() { SaveManager::LoadEndEvent.Remove(this, &ClewSpawner::OnLoadEnd); }

void ClewSpawner::OnUnspuwn(Engine::Ref<Clew> clew) { std::erase(spawnedClews, clew); }

void ClewSpawner::OnLoadEnd()
{
    // The points drop their records before any clew is asked again, so a clew that goes through
    // its point cannot get the old one.
    for (const Engine::Ref<ClewSpawnPoint>& point : spawnPoints)
        if (point)
            point->ResetClewData();
    // Over a copy: a removal leaves the list.
    const std::vector<Engine::Ref<Clew>> lying = spawnedClews;
    for (const Engine::Ref<Clew>& clew : lying) {
        if (!clew)
            continue;
        clew->ResetClewData();
        const std::shared_ptr<ClewManager::Data> record = clew->ClewData();
        if (record && record->isPicked)
            clew->Remove();
    }
}
