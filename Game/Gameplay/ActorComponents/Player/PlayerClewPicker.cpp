/*
 * Each frame, starts picking the clews within the spawner's pick distance of the cat's centre,
 * passing over those already being picked.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerClewPicker.h"

#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/Clew/ClewSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"

void PlayerClewPicker::OnFrame()
{
    const Engine::Ref<ClewSpawner> spawner = ClewSpawner::Instance();
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    if (!spawner || !cat || !cat->PlayerCenter())
        return;
    const Engine::Vector3 centre = cat->PlayerCenter()->Position();
    const float reach = spawner->ClewStartPickDistance();
    const std::vector<Engine::Ref<Clew>>& clews = spawner->SpawnedClews();
    for (std::size_t i = 0; i < clews.size();) {
        const Engine::Ref<Clew> clew = clews[i];
        if (clew && clew->OnProcessingDistance() && !clew->IsPicking()
            && (clew->Position() - centre).SqrMagnitude() <= reach * reach)
            clew->Pick();
        // Advances only if the clew is still in its place. When a pick removes the clew at index
        // 2, the next one moves into 2 and must be looked at there.
        if (i < clews.size() && clews[i] == clew)
            ++i;
    }
}
