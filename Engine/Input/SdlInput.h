#pragma once

#include <string>

#include "Engine/Input/KeyCode.h"

union SDL_Event;

namespace Engine {

/// Turns the window's keyboard, mouse, finger and text events into Input's events. The window owns
/// the event loop and hands each event here.
class SdlInput {
public:
    /// True when the event was an input event. `width` and `height` are the window's size in pixels,
    /// for turning top-left mouse and normalised finger positions into bottom-left pixels.
    static bool Handle(const SDL_Event& event, int width, int height);
    /// The key the window system calls by name ("Space", "Left Shift", "Up", "A"), ignoring case;
    /// None for a name it does not know or a key the game has no code for.
    static KeyCode KeyFromSdlName(const std::string& name);
};

} // namespace Engine
