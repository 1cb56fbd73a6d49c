#pragma once

#include <functional>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"

class JoystickScript;

/// The on-screen joystick a player would steer with now, held by one touch; without a shown
/// joystick (the game window hidden) it writes the hub's axes itself, which then stay as written.
class PlayStick {
public:
    static constexpr int touchId = 90;

    /// Takes hold of the joystick; throws when it is off screen or covered.
    explicit PlayStick(std::function<void()> stepFrame);
    ~PlayStick() { Release(); }
    PlayStick(const PlayStick&) = delete;
    PlayStick& operator=(const PlayStick&) = delete;

    /// Asks for forward speed and turning, each -1 to 1; the touch moves to where the joystick
    /// gives them (as near as its rim allows).
    void Steer(float forward, float turn);
    void Release();
    bool Held() const { return held; }

private:
    std::function<void()> stepFrame;
    Engine::Ref<JoystickScript> stick;
    Engine::Vector2 centre;
    bool held = false;
};
