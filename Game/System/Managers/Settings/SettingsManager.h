#pragma once

#include <string>

#include "Engine/Math/Vector2.h"
#include "Game/System/Managers/ManagerBase.h"
#include "Game/System/Settings/JoystickType.h"

/// The player's settings, one saved record. The setting components write it and apply it; the
/// volumes, the camera drag, the language and the frame-rate target are read where they are used.
class SettingsManager final : public ManagerBase<SettingsManager> {
public:
    static void Describe(Engine::TypeBuilder<SettingsManager>& type);

    /// The interface reference resolution for curUIScale, between minUIResolution and maxUIResolution.
    Engine::Vector2 UIScaleResolution() const;

    JoystickType curJoystickType = JoystickType::Mobile;
    float musicVolume = 1;      ///< Factor of every music volume.
    float effectsVolume = 1;    ///< Factor of every sound-effect volume.
    int curResolutionWidth = 0; ///< Render size last applied; 0 until the first run takes the screen's.
    int curResolutionHeight = 0;
    float settingsResolutionHeight = 1080; ///< Size last chosen by the player.
    float settingsResolutionWidth = 1920;
    float defaultResolutionHeight = 0; ///< The screen's size at the first run; bounds the list.
    float defaultResolutionWidth = 0;
    Engine::Vector2 minUIResolution {1920, 1080}; ///< Reference resolution at UI scale 0.
    Engine::Vector2 maxUIResolution {1360, 768};  ///< Reference resolution at UI scale 1.
    float curUIScale = 0;                         ///< 0..1.
    float sensitivity = 1;                        ///< Camera drag factor on the horizontal axis.
    bool antiAliasing = false;                    ///< Multisampling in effect.
    bool settingsAntiAliasing = false;            ///< Multisampling last chosen by the player.
    bool invertRotation = true;
    std::string language; ///< Empty until the language panel takes the system's.
    int vSyncCount = 2;   ///< 1 caps the frame rate at 60, any other value at 30.
    int targetFPS = 60;   ///< The frame-rate panel's target.

private:
    void OnInit() override;
};
