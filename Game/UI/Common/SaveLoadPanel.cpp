/*
 * Logs one line at each of four SaveManager events. OnInitializeUI subscribes the handlers and
 * OnDestroy unsubscribes them.
 */
#include "Game/UI/Common/SaveLoadPanel.h"

#include "Engine/Core/Log.h"
#include "Game/System/Managers/Save/SaveManager.h"

void SaveLoadPanel::Describe(Engine::TypeBuilder<SaveLoadPanel>&) { }

void SaveLoadPanel::OnInitializeUI()
{
    SaveManager::LoadStartEvent.Add(this, &SaveLoadPanel::OnLoadStart);
    SaveManager::LoadEndEvent.Add(this, &SaveLoadPanel::OnLoadEnd);
    SaveManager::SaveStartEvent.Add(this, &SaveLoadPanel::OnSaveStart);
    SaveManager::SaveEndEvent.Add(this, &SaveLoadPanel::OnSaveEnd);
}

void SaveLoadPanel::OnDestroy()
{
    // The events are static and can outlive this panel, so each subscription made in
    // OnInitializeUI needs its matching removal here; a new one must be added in both places.
    SaveManager::LoadStartEvent.Remove(this, &SaveLoadPanel::OnLoadStart);
    SaveManager::LoadEndEvent.Remove(this, &SaveLoadPanel::OnLoadEnd);
    SaveManager::SaveStartEvent.Remove(this, &SaveLoadPanel::OnSaveStart);
    SaveManager::SaveEndEvent.Remove(this, &SaveLoadPanel::OnSaveEnd);
}

void SaveLoadPanel::OnLoadStart() { Engine::Log::Info("OnLoadStart"); }
void SaveLoadPanel::OnLoadEnd() { Engine::Log::Info("OnLoadEnd"); }
void SaveLoadPanel::OnSaveStart() { Engine::Log::Info("OnSaveStart"); }
void SaveLoadPanel::OnSaveEnd() { Engine::Log::Info("OnSaveEnd"); }
