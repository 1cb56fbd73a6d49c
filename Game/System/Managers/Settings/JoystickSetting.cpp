/*
 * Stores the joystick kind the player picks and announces it through joystickTypeChangeEvent. The
 * event carries no value, so listeners have to read the kind from SettingsManager. The end of a
 * cloud load raises it again, because the load may have replaced the stored kind.
 */
#include "Game/System/Managers/Settings/JoystickSetting.h"

#include "Engine/Scene/Find.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/Settings/SettingsManager.h"

void JoystickSetting::Describe(Engine::TypeBuilder<JoystickSetting>& type) { static_cast<void>(type); }

Engine::Ref<JoystickSetting> JoystickSetting::Instance()
{
    if (!instance) {
        instance = Engine::FindObjectOfType<JoystickSetting>();
        if (instance)
            instance->Init();
    }
    return instance;
}

void JoystickSetting::OnBegin()
{
    if (!instance)
        instance = Engine::Ref<JoystickSetting>(this);
    Init();
}

void JoystickSetting::Init()
{
    // Static flag: the handlers are added by one component per run.
    if (isInited)
        return;
    Kestrum::Input::pressJoystickTypeChangeToggleEvent.Add(this, &JoystickSetting::OnJoystickTypeChange);
    SaveManager::LoadEndEvent.Add(this, &JoystickSetting::OnLoadEnd);
    joystickTypeChangeEvent.Raise();
    isInited = true;
}

void JoystickSetting::OnJoystickTypeChange(JoystickType joystickType)
{
    // Stored before the event, or listeners would read the old kind.
    SettingsManager::Instance()->curJoystickType = joystickType;
    joystickTypeChangeEvent.Raise();
}

void JoystickSetting::OnLoadEnd() { joystickTypeChangeEvent.Raise(); }
