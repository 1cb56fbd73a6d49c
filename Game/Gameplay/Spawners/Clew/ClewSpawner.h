#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Kestrum/Other/Singleton.h"

/// Lays the clews that are still to be found when the game scene starts.
class ClewSpawner final : public Singleton<ClewSpawner> {
public:
    static void Describe(Engine::TypeBuilder<ClewSpawner>& type);

    /// How near the cat's centre a clew must be for its pick to start.
    float ClewStartPickDistance() const { return clewStartPickDistance; }
    /// The clews lying in the world.
    std::vector<Engine::Ref<Clew>>& SpawnedClews() { return spawnedClews; }
    void OnUnspuwn(Engine::Ref<Clew> clew);

private:
    void OnInit() override;
    void OnDestroy() override;
    /// A cloud load replaced the saved records: look them up again and take away what was found.
    void OnLoadEnd();

    float clewStartPickDistance = 4;
    Engine::Ref<Engine::Transform> spawnedObjsParent;
    std::vector<Engine::Ref<Clew>> spawnedClews;
    std::vector<Engine::Ref<ClewSpawnPoint>> spawnPoints;
};
