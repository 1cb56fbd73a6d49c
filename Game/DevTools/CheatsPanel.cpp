/*
 * Ties the panel object's active state to whether cheats are active, re-evaluated on two events.
 */
#include "Game/DevTools/CheatsPanel.h"

#include "Engine/Scene/Object.h"
#include "Game/DevTools/DebugManager.h"
#include "Game/System/GameConfigManager.h"

void CheatsPanel::OnInitializeUI()
{
    DebugManager::DebugModeChanged.Add(this, &CheatsPanel::OnDebugModeChanged);
    GameConfigManager::remoteConfigsLoadedEvent.Add(this, &CheatsPanel::OnRemoteConfigsLoaded);
}

void CheatsPanel::OnDestroy()
{
    // The subscriptions last until destruction, not just while the panel is shown: a hidden panel
    // must still hear the event that brings it back.
    DebugManager::DebugModeChanged.Remove(this, &CheatsPanel::OnDebugModeChanged);
    GameConfigManager::remoteConfigsLoadedEvent.Remove(this, &CheatsPanel::OnRemoteConfigsLoaded);
}

void CheatsPanel::OnDebugModeChanged(DebugManager&) { Refresh(); }

void CheatsPanel::OnRemoteConfigsLoaded() { Refresh(); }

void CheatsPanel::Refresh() { Object().SetActive(DebugManager::Instance()->AreCheatsActive()); }
