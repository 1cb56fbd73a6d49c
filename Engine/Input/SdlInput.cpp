/*
 * Translates SDL events into calls on Input, turning positions into bottom-left pixels on the way.
 * Handle chooses by event type; keys go through FromSdl, and fingers through a shared map that
 * gives each one a small number from press to release. Nothing takes effect here, since Input
 * queues what it is given. The map carries over between calls, so events must be handed in as SDL
 * orders them.
 */
#include "Engine/Input/SdlInput.h"

#include <SDL.h>
#include <algorithm>
#include <map>

#include "Engine/Input/Input.h"

namespace Engine {

namespace {
KeyCode FromSdl(SDL_Keycode code)
{
    // The three ranges rely on KeyCode listing letters, digits and function keys in unbroken
    // order: SDLK_c is SDLK_a + 2 and so becomes A + 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (code - SDLK_0));
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDLK_F1));
    // Built once, at the first key outside those ranges. Return and the keypad's Enter share a
    // code, so Input cannot tell them apart.
    static const std::map<SDL_Keycode, KeyCode> others {{SDLK_SPACE, KeyCode::Space}, {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab}, {SDLK_DELETE, KeyCode::Delete}, {SDLK_INSERT, KeyCode::Insert},
        {SDLK_HOME, KeyCode::Home}, {SDLK_END, KeyCode::End}, {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown}, {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_UP, KeyCode::UpArrow}, {SDLK_DOWN, KeyCode::DownArrow}, {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt}, {SDLK_RALT, KeyCode::RightAlt}, {SDLK_MINUS, KeyCode::Minus},
        {SDLK_EQUALS, KeyCode::Equals}, {SDLK_COMMA, KeyCode::Comma}, {SDLK_PERIOD, KeyCode::Period},
        {SDLK_SLASH, KeyCode::Slash}, {SDLK_BACKQUOTE, KeyCode::Backquote}};
    auto it = others.find(code);
    // Input drops None, so a key without a code does nothing.
    return it == others.end() ? KeyCode::None : it->second;
}

} // namespace

// SDL answers an unknown name with SDLK_UNKNOWN, which is in no range or table and so gives None.
KeyCode SdlInput::KeyFromSdlName(const std::string& name) { return FromSdl(SDL_GetKeyFromName(name.c_str())); }

namespace {

// Fingers get the smallest free number, as touch code expects ids that stay small.
std::map<SDL_FingerID, int>& Fingers()
{
    static std::map<SDL_FingerID, int> fingers;
    return fingers;
}

int FingerId(SDL_FingerID finger, bool create)
{
    auto& fingers = Fingers();
    if (auto it = fingers.find(finger); it != fingers.end())
        return it->second;
    // -2 is neither a finger number nor the mouse's -1; HandleFinger ignores such an event.
    if (!create)
        return -2;
    // With 0 and 2 in use, the next finger gets 1.
    int id = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& entry) { return entry.second == id; }))
        ++id;
    fingers[finger] = id;
    return id;
}

// SDL counts y from the top: in a window 720 high, y 700 becomes 20.
Vector2 MousePoint(int x, int y, int height) { return {static_cast<float>(x), static_cast<float>(height - y)}; }

Vector2 FingerPoint(float x, float y, int width, int height)
{
    // SDL gives fingers as fractions of the window: 0.25, 0.25 in 1280 by 720 becomes 320, 540.
    return {x * static_cast<float>(width), (1.0f - y) * static_cast<float>(height)};
}

void HandleFinger(const SDL_TouchFingerEvent& e, int width, int height)
{
    // Only a press may create a number, so a stray move or release cannot bring a finger into
    // being.
    int id = FingerId(e.fingerId, e.type == SDL_FINGERDOWN);
    if (id < 0)
        return;
    Vector2 point = FingerPoint(e.x, e.y, width, height);
    if (e.type == SDL_FINGERDOWN) {
        Input::PointerDown(id, point);
    } else if (e.type == SDL_FINGERMOTION) {
        Input::PointerMove(id, point);
    } else {
        Input::PointerUp(id, point);
        // Freed after the release is sent, because the number was needed for it; a later press may
        // take it again.
        Fingers().erase(e.fingerId);
    }
}
} // namespace

bool SdlInput::Handle(const SDL_Event& event, int width, int height)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        // Holding a key makes SDL repeat the event; only the first one is a press.
        if (!event.key.repeat)
            Input::PressKey(FromSdl(event.key.keysym.sym));
        return true;
    case SDL_KEYUP:
        Input::ReleaseKey(FromSdl(event.key.keysym.sym));
        return true;
    case SDL_TEXTINPUT:
        Input::TypeText(event.text.text);
        return true;
    case SDL_MOUSEMOTION:
        // Touch screens also send mouse events; the finger events already carry them.
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return true;
        // With the left button held, the motion belongs to the mouse's pointer; otherwise only the
        // mouse position changes.
        if (event.motion.state & SDL_BUTTON_LMASK)
            Input::PointerMove(Pointer::mouseId, MousePoint(event.motion.x, event.motion.y, height));
        else
            Input::MouseMove(MousePoint(event.motion.x, event.motion.y, height));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Only the left button makes a pointer. Other buttons still return true, as they are input
        // all the same.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return true;
        if (event.type == SDL_MOUSEBUTTONDOWN)
            Input::PointerDown(Pointer::mouseId, MousePoint(event.button.x, event.button.y, height));
        else
            Input::PointerUp(Pointer::mouseId, MousePoint(event.button.x, event.button.y, height));
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, width, height);
        return true;
    case SDL_WINDOWEVENT:
        // The numbers go along with the pointers. A finger still on the screen is then unknown,
        // and its moves are ignored until it is pressed again. The result is false, so the caller
        // can still act on the window event.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Input::ReleaseAll();
            Fingers().clear();
        }
        return false;
    default:
        return false;
    }
}

} // namespace Engine
