#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/KeyCode.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

/// Keyboard, pointers and typed text, as of this frame. Events from the window or from the play-test
/// tool queue up and take effect together when the frame begins, so one input sequence always gives
/// one game.
class Input {
public:
    // Feeding, from the window's events or a play script.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void TypeText(std::string_view utf8);
    static void PointerDown(int id, Vector2 position);
    static void PointerMove(int id, Vector2 position);
    static void PointerUp(int id, Vector2 position);
    /// The mouse moved without a button held.
    static void MouseMove(Vector2 position);
    /// Releases every key and pointer, as when the window loses focus.
    static void ReleaseAll();

    /// Applies the queued events and moves the smoothed axes by real seconds.
    static void BeginFrame(double realSeconds);

    // Keys, also read as not pressed while a text field has focus or input is blocked.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    /// What a focused text field reads: keys regardless of focus, still nothing while blocked.
    static bool GetKeyDownForText(KeyCode key);
    /// Text typed this frame, UTF-8.
    static const std::string& TypedText();

    /// "Horizontal" (A D, arrows left and right) or "Vertical" (S W, arrows down and up), in -1..1,
    /// smoothed, settling at exactly 0. An unknown name reads 0.
    static float GetAxis(std::string_view name);
    /// The same without smoothing: -1, 0 or 1.
    static float GetAxisRaw(std::string_view name);

    /// Fingers and the held mouse, in the order they went down.
    static const std::vector<Pointer>& Pointers();
    /// The pointers even while input is blocked, for what blocks it (an advert card).
    static const std::vector<Pointer>& UnblockedPointers();
    static Vector2 MousePosition();

    /// The canvas sets this while a text field has focus: keys typed there do not steer.
    static void SetTextFieldFocused(bool focused);
    static bool TextFieldFocused();
    /// While set (an advert shows), the game sees no keys, text or pointers.
    static void SetBlocked(bool blocked);
    static bool Blocked();

    /// Forgets all state and queued events.
    static void Reset();
};

} // namespace Engine
