#pragma once

#include <string>
#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/Math/Vector2.h"
#include "Game/System/Settings/JoystickType.h"

namespace Kestrum {

/// Where the screen interface meets the game: the interface calls one raiser per action and the
/// game's components subscribe to the matching event. It also merges the keyboard's movement axes
/// with the on-screen joystick. It holds no logic: two numbers and the event lists.
class Input {
public:
    using TouchRotateHandler = void(Engine::Vector2 touchDelta);
    using pressJoystickTypeChangeToggleHandler = void(JoystickType joystickType);
    using pressVSyncChangeToggleHandler = void(int vSyncCount);
    using makeChildHandler = void(std::string childName);
    using MakeSpouseHandler = void(std::string spouseName);

    Input() = delete;

    /// The keyboard's "Horizontal" axis when it is not exactly 0, else what the joystick wrote.
    static float HorAxis();
    static void SetHorAxis(float value) { horAxis = value; }
    /// The keyboard's "Vertical" axis when it is not exactly 0, else what the joystick wrote.
    static float VertAxis();
    static void SetVertAxis(float value) { vertAxis = value; }

    static inline Engine::Event<Engine::Vector2> touchRotateEvent;
    static inline Engine::Event<> jumpPressedEvent;
    static inline Engine::Event<> attackPressedEvent;
    static inline Engine::Event<> invisibilityPressedEvent;
    static inline Engine::Event<> eatPressedEvent;
    static inline Engine::Event<> drinkPressedEvent;
    static inline Engine::Event<> pickPressedEvent;
    static inline Engine::Event<> dropPressedEvent;
    static inline Engine::Event<> familyEatPressedEvent;
    static inline Engine::Event<> sleepButtonPressedEvent;
    static inline Engine::Event<> plantPressedEvent;
    static inline Engine::Event<> satisfyFarmResidentPressedEvent;
    static inline Engine::Event<std::string> makeChildPressedEvent;
    static inline Engine::Event<std::string> makeSpousePressedEvent;
    static inline Engine::Event<> changeGenderPressedEvent;
    static inline Engine::Event<> startGamePressedEvent;
    static inline Engine::Event<> toMainMenuPressedEvent;
    static inline Engine::Event<> questHintPressedEvent;
    static inline Engine::Event<int> selectResolutionEvent;
    static inline Engine::Event<bool> pressAntiAliasingToggleEvent;
    static inline Engine::Event<JoystickType> pressJoystickTypeChangeToggleEvent;
    static inline Engine::Event<int> pressVSyncChangeToggleEvent;

    /// The camera drag surface's step, already scaled by the sensitivity and inversion settings.
    static void FireTouchRotate(Engine::Vector2 touchDelta) { touchRotateEvent.Raise(touchDelta); }
    static void FireJumpPressed() { jumpPressedEvent.Raise(); }
    /// Raised on press and again every frame while the attack button is held.
    static void FireAttackPressed() { attackPressedEvent.Raise(); }
    static void FireInvisibilityPressed() { invisibilityPressedEvent.Raise(); }
    static void FireEatPressed() { eatPressedEvent.Raise(); }
    static void FireDrinkPressed() { drinkPressedEvent.Raise(); }
    static void FirePickPressed() { pickPressedEvent.Raise(); }
    static void FireDropPressed() { dropPressedEvent.Raise(); }
    static void FireFamilyEatPressed() { familyEatPressedEvent.Raise(); }
    static void SleepButtonPressed() { sleepButtonPressedEvent.Raise(); }
    static void FirePlantPressed() { plantPressedEvent.Raise(); }
    static void FireSatisfyFarmResidentPressed() { satisfyFarmResidentPressedEvent.Raise(); }
    static void FireMakeChildPressed(std::string childName) { makeChildPressedEvent.Raise(std::move(childName)); }
    static void FireMakeSpousePressed(std::string spouseName) { makeSpousePressedEvent.Raise(std::move(spouseName)); }
    static void FireChangeGenderPressed() { changeGenderPressedEvent.Raise(); }
    static void FireStartGamePressed() { startGamePressedEvent.Raise(); }
    static void FireToMainMenuPressed() { toMainMenuPressedEvent.Raise(); }
    static void FireQuestHintPressed() { questHintPressedEvent.Raise(); }
    static void FireSelectResolutionEvent(int resolutionIndex) { selectResolutionEvent.Raise(resolutionIndex); }
    static void FirePressAntiAliasingToggleEvent(bool state) { pressAntiAliasingToggleEvent.Raise(state); }
    static void FirePressJoystickTypeChangeToggleEvent(JoystickType joystickType)
    {
        pressJoystickTypeChangeToggleEvent.Raise(joystickType);
    }
    static void FirePressVSyncTypeChangeToggleEvent(int vSyncCount) { pressVSyncChangeToggleEvent.Raise(vSyncCount); }

private:
    static inline float horAxis = 0; ///< The joystick's deflection, -1..1.
    static inline float vertAxis = 0;
};

} // namespace Kestrum
