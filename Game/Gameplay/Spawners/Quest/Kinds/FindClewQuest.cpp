/*
 * Listens for clew pick-ups for the length of a run, and can start only while fewer clews are
 * collected than ClewManager counts in total.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/FindClewQuest.h"

#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/System/Managers/ClewManager.h"

bool FindClewQuest::CanStart()
{
    const Engine::Ref<ClewManager> clews = ClewManager::Instance();
    return clews->ClewsCollected() < clews->ClewsCount();
}

void FindClewQuest::OnStart() { Clew::pickEvent.Add(this, &FindClewQuest::OnClewPick); }

void FindClewQuest::OnEnd() { Clew::pickEvent.Remove(this, &FindClewQuest::OnClewPick); }
