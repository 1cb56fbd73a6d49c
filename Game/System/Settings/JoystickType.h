#pragma once

/// How the on-screen joystick behaves: fixed in its corner, or following the first touch.
enum class JoystickType {
    Fixed = 0,
    Mobile = 1,
};
