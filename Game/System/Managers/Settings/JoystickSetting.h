#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Settings/JoystickType.h"

/// Stores the player's joystick kind and tells the joystick panel which one to show.
class JoystickSetting final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<JoystickSetting>& type);

    /// The registered component; the first active one is registered and initialised when none is.
    static Engine::Ref<JoystickSetting> Instance();

    /// Raised at initialisation, on the player's choice and after every cloud load.
    Engine::Event<> joystickTypeChangeEvent;

private:
    void OnBegin() override;
    void Init();
    void OnJoystickTypeChange(JoystickType joystickType);
    void OnLoadEnd();

    static inline Engine::Ref<JoystickSetting> instance;
    static inline bool isInited = false; ///< Once per run.
};
