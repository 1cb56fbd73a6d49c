/*
 * Describes the settings record field by field, works out the interface reference resolution and
 * brings up the save manager on initialisation. Fields that carry SaveAttribute are the saved
 * ones; the two interface resolutions do not carry it, while the scale that picks a point between
 * them does. Other components read and write the public members directly, so no setter guards the
 * ranges here.
 */
#include "Game/System/Managers/Settings/SettingsManager.h"

#include "Engine/Math/MathUtils.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/System/Managers/Save/SaveAttribute.h"
#include "Game/System/Managers/Save/SaveManager.h"

void SettingsManager::Describe(Engine::TypeBuilder<SettingsManager>& type)
{
    // The enum is described before the first field of its type.
    Engine::DescribeEnum<JoystickType>(
        "JoystickType", {{JoystickType::Fixed, "Fixed"}, {JoystickType::Mobile, "Mobile"}});
    type.Field("curJoystickType", &SettingsManager::curJoystickType, SaveAttribute {});
    type.Field("musicVolume", &SettingsManager::musicVolume, SaveAttribute {});
    type.Field("effectsVolume", &SettingsManager::effectsVolume, SaveAttribute {});
    type.Field(
        "curResolutionWidth", &SettingsManager::curResolutionWidth, SaveAttribute {}, ReadonlyInspectorAttribute {});
    type.Field(
        "curResolutionHeight", &SettingsManager::curResolutionHeight, SaveAttribute {}, ReadonlyInspectorAttribute {});
    type.Field("settingsResolutionHeight", &SettingsManager::settingsResolutionHeight, SaveAttribute {},
        ReadonlyInspectorAttribute {});
    type.Field("settingsResolutionWidth", &SettingsManager::settingsResolutionWidth, SaveAttribute {},
        ReadonlyInspectorAttribute {});
    type.Field("defaultResolutionHeight", &SettingsManager::defaultResolutionHeight, SaveAttribute {});
    type.Field("defaultResolutionWidth", &SettingsManager::defaultResolutionWidth, SaveAttribute {});
    // Both ends of the interface range are described without SaveAttribute, so only curUIScale
    // belongs to the saved record.
    type.Field("minUIResolution", &SettingsManager::minUIResolution);
    type.Field("maxUIResolution", &SettingsManager::maxUIResolution);
    type.Field("curUIScale", &SettingsManager::curUIScale, SaveAttribute {});
    type.Field("sensitivity", &SettingsManager::sensitivity, SaveAttribute {});
    type.Field("antiAliasing", &SettingsManager::antiAliasing, SaveAttribute {});
    type.Field("settingsAntiAliasing", &SettingsManager::settingsAntiAliasing, SaveAttribute {},
        ReadonlyInspectorAttribute {});
    type.Field("invertRotation", &SettingsManager::invertRotation, SaveAttribute {});
    type.Field("language", &SettingsManager::language, SaveAttribute {});
    type.Field("vSyncCount", &SettingsManager::vSyncCount, SaveAttribute {});
    type.Field("targetFPS", &SettingsManager::targetFPS, SaveAttribute {});
}

// Moves in a straight line from the minimum to the maximum, each axis separately. With the default
// ends a scale of 0.5 gives 1920 + (1360 - 1920) * 0.5 = 1640 by 1080 + (768 - 1080) * 0.5 = 924.
// The clamp is needed because curUIScale is a public, saved value: 1.5 counts as 1 and -1 as 0.
Engine::Vector2 SettingsManager::UIScaleResolution() const
{
    return minUIResolution + (maxUIResolution - minUIResolution) * Engine::Clamp(curUIScale, 0.0f, 1.0f);
}

// Instance() is called for its effect alone; the result is dropped.
void SettingsManager::OnInit()
{
    // The saved settings must be in place before anything reads them.
    SaveManager::Instance();
}
