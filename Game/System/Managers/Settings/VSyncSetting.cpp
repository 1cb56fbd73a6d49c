/*
 * Sets the target frame rate from the stored choice at start and after a load, and from the
 * event's value when the player toggles it. All three paths meet in Apply, so the stored choice
 * and the cap change together.
 */
#include "Game/System/Managers/Settings/VSyncSetting.h"

#include "Engine/Core/Time.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/Settings/SettingsManager.h"

void VSyncSetting::Describe(Engine::TypeBuilder<VSyncSetting>& type) { static_cast<void>(type); }

void VSyncSetting::OnBegin()
{
    Kestrum::Input::pressVSyncChangeToggleEvent.Add(this, &VSyncSetting::OnVSyncChange);
    SaveManager::LoadEndEvent.Add(this, &VSyncSetting::OnLoadEnd);
    Apply(SettingsManager::Instance()->vSyncCount);
}

void VSyncSetting::OnVSyncChange(int vSyncCount) { Apply(vSyncCount); }

void VSyncSetting::OnLoadEnd() { Apply(SettingsManager::Instance()->vSyncCount); }

void VSyncSetting::Apply(int vSyncCount)
{
    // After a start or a load this writes back the value just read; only the toggle brings a new
    // one.
    SettingsManager::Instance()->vSyncCount = vSyncCount;
    Engine::Time::SetTargetFrameRate(vSyncCount == 1 ? 60 : 30);
}
