/*
 * Throws super bonuses into the scene and runs down the timers of those the farm resident manager
 * holds. Spawn looks up the configured parameters by id, asks GetDropForce for the throw,
 * instantiates the template and hands id and force to the new bonus. OnFrame works apart from that
 * path: it reads the manager's data, not the objects Spawn made.
 */
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonusSpawner.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Kestrum/Other/Spawn/SpawnUtils.h"
#include "Game/System/Managers/FarmResidentManager.h"

void SuperBonusSpawner::Describe(Engine::TypeBuilder<SuperBonusSpawner>& type)
{
    type.Field("superBonusesParams", &SuperBonusSpawner::superBonusesParams);
    type.Field("dropForceVertAngle", &SuperBonusSpawner::dropForceVertAngle);
    type.Field("dropForcePower", &SuperBonusSpawner::dropForcePower);
    type.Field("spawnedObjsParent", &SuperBonusSpawner::spawnedObjsParent);
}

Engine::Vector3 SuperBonusSpawner::GetDropForce(Engine::Vector3 dropDirection) const
{
    const std::vector<Engine::Vector3> forces
        = Kestrum::SpawnUtils::GetDropForces(dropDirection, 1, dropForceVertAngle, dropForcePower, 30);
    // One force is requested, so the first entry is the whole result. An empty list gives a zero
    // vector, and Spawn then still creates the bonus.
    return forces.empty() ? Engine::Vector3 {} : forces.front() * dropForcePower;
}

Engine::Ref<SuperBonus> SuperBonusSpawner::Spawn(
    SuperBonus::Id id, Engine::Vector3 dropPosition, Engine::Vector3 dropDirection)
{
    const SuperBonus::Params* params = nullptr;
    // The first entry with a matching id wins; a later duplicate is not looked at, even if the
    // first has no template.
    for (const SuperBonus::Params& candidate : superBonusesParams)
        if (candidate.id == id) {
            params = &candidate;
            break;
        }
    if (!params || !params->superBonusTemplate) {
        Engine::Log::Error("No super bonus template for id " + std::to_string(static_cast<int>(id)));
        return {};
    }
    const Engine::Vector3 force = GetDropForce(dropDirection);
    Engine::Ref<Engine::Object> created = Engine::Instantiate(
        *params->superBonusTemplate, dropPosition, Engine::Quaternion::Identity(), spawnedObjsParent.Get());
    Engine::Ref<SuperBonus> bonus = created->GetComponent<SuperBonus>();
    if (bonus)
        bonus->Spawn(id, force);
    return bonus;
}

void SuperBonusSpawner::OnFrame()
{
    const float delta = Engine::Time::Delta();
    if (delta == 0)
        return;
    Engine::Ref<FarmResidentManager> manager = FarmResidentManager::Instance();
    if (!manager)
        return;
    // Over a copy: a timer's events may change the list.
    const auto& bonuses = manager->SuperBonusesData();
    ticking.assign(bonuses.begin(), bonuses.end());
    // Permanent bonuses and timers already at zero or below are left alone. The last step may pass
    // zero: 0.01 left with a delta of 0.016 is stored as -0.006, and the next frame skips it.
    for (const std::shared_ptr<FarmResidentManager::SuperBonusData>& data : ticking)
        if (data && !data->IsPermanent() && data->Timer() > 0)
            data->SetTimer(data->Timer() - delta);
    // Drops the shared ownership taken for this frame, so the list does not keep removed bonuses
    // alive until the next one.
    ticking.clear();
}
