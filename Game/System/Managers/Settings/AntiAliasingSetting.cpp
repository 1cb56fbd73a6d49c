/*
 * Keeps the stored multisampling flag and the renderer in step. Initialisation, the player's
 * toggle and the end of a cloud load all pass through SetAntiAliasing, which writes the flag, sets
 * the sample count and tells listeners. The toggle alone also records the player's choice, which
 * FPSController consults when it picks a step.
 */
#include "Game/System/Managers/Settings/AntiAliasingSetting.h"

#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Scene/Find.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/Settings/SettingsManager.h"

void AntiAliasingSetting::Describe(Engine::TypeBuilder<AntiAliasingSetting>& type) { static_cast<void>(type); }

Engine::Ref<AntiAliasingSetting> AntiAliasingSetting::Instance()
{
    if (!instance) {
        instance = Engine::FindObjectOfType<AntiAliasingSetting>();
        if (instance)
            instance->Init();
    }
    return instance;
}

bool AntiAliasingSetting::AntiAliasing() const { return SettingsManager::Instance()->antiAliasing; }

void AntiAliasingSetting::SetAntiAliasing(bool antiAliasing)
{
    SettingsManager::Instance()->antiAliasing = antiAliasing;
    Engine::RenderSettings::SetMultisampling(antiAliasing ? 2 : 0);
    changeAntiAliasingEvent.Raise();
}

void AntiAliasingSetting::OnBegin()
{
    if (!instance)
        instance = Engine::Ref<AntiAliasingSetting>(this);
    Init();
}

void AntiAliasingSetting::Init()
{
    // The flag is static, so a second component returns here and the handlers are added once per
    // run.
    if (isInited)
        return;
    Kestrum::Input::pressAntiAliasingToggleEvent.Add(this, &AntiAliasingSetting::OnToggle);
    SaveManager::LoadEndEvent.Add(this, &AntiAliasingSetting::OnLoadEnd);
    SetAntiAliasing(SettingsManager::Instance()->antiAliasing);
    isInited = true;
}

void AntiAliasingSetting::OnToggle(bool antiAliasing)
{
    // Recorded apart from the value in force, and first, so handlers of both events read the new
    // choice.
    SettingsManager::Instance()->settingsAntiAliasing = antiAliasing;
    SetAntiAliasing(antiAliasing);
    changeAAFromSettingsEvent.Raise();
}

void AntiAliasingSetting::OnLoadEnd() { SetAntiAliasing(SettingsManager::Instance()->antiAliasing); }
