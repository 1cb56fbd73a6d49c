/*
 * A clew point takes its id from its place among its siblings and fetches its saved record from
 * the clew manager, keeping the record once it is found.
 */
#include "Game/Gameplay/Spawners/Clew/ClewSpawnPoint.h"

#include "Engine/Scene/Transform.h"

void ClewSpawnPoint::Describe(Engine::TypeBuilder<ClewSpawnPoint>& type)
{
    type.Field("clewTemplate", &ClewSpawnPoint::clewTemplate);
    type.Property("Id", &ClewSpawnPoint::Id, nullptr);
}

int ClewSpawnPoint::Id() const { return Transform().SiblingIndex(); }

std::shared_ptr<ClewManager::Data> ClewSpawnPoint::ClewData()
{
    // A failed lookup is not remembered, so a call made before the manager exists is simply tried
    // again next time.
    if (!_clewData)
        if (Engine::Ref<ClewManager> manager = ClewManager::Instance())
            _clewData = manager->GetClewData(Id());
    return _clewData;
}
