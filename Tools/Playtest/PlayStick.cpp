/*
 * Steers the cat through a single simulated touch, or through the input axes when there is no
 * joystick to touch. The constructor puts the touch down and runs a frame to see whether the
 * joystick took it; Steer then moves that touch, and Release lifts it. The held flag picks the
 * route in both.
 */
#include "Tools/Playtest/PlayStick.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Canvas/CanvasSystem.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Find.h"
#include "Game/Kestrum/Input.h"
#include "Game/UI/HUD/Joystick.h"

PlayStick::PlayStick(std::function<void()> stepFrame_)
    : stepFrame(std::move(stepFrame_))
{
    stick = Engine::FindObjectOfType<JoystickScript>();
    if (!stick || !stick->BaseRect())
        return;
    // The mobile joystick comes to a touch anywhere on its area; the fixed one is touched at
    // its centre. Either way the touch starts at the joystick's centre, at rest.
    const Engine::Ref<JoystickPanel> area = Engine::FindObjectOfType<JoystickPanel>();
    const Engine::Ref<Engine::RectTransform> touched
        = area ? area->GetComponent<Engine::RectTransform>() : stick->BaseRect();
    centre = touched->ScreenRect().Center();
    const Engine::Vector2 screen = Engine::CanvasSystem::Instance().ScreenSize();
    // The far edges are outside: on a screen 1280 wide, x = 1280 is refused and x = 0 accepted.
    if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y)
        throw std::runtime_error("the joystick is off screen");
    Engine::Input::PointerDown(touchId, centre);
    stepFrame();
    if (!stick->IsPointerDown()) {
        // Lifted by hand, because the destructor does not run when a constructor throws.
        Engine::Input::PointerUp(touchId, centre);
        const Engine::RectTransform* top
            = Engine::RectTransform::FindBySerial(Engine::CanvasSystem::Instance().HitTest(centre));
        throw std::runtime_error("the joystick is covered" + (top ? " by " + top->Object().Name() : std::string()));
    }
    held = true;
}

void PlayStick::Steer(float forward, float turn)
{
    if (!held) {
        Kestrum::Input::SetVertAxis(forward);
        Kestrum::Input::SetHorAxis(turn);
        return;
    }
    const Engine::Rect base = stick->BaseRect()->Rect();
    // The rect's far corner serves as half its width and height, which fits a rect centred on its
    // origin.
    const float radius = base.Max().x;
    const float top = base.Max().y;
    // Turning starts at minHorInput: with 0.2, a turn of -0.5 gives -(0.2 + 0.8 * 0.5) = -0.6 of
    // the radius. Zero is its own case, or it would give 0.2.
    const float side
        = turn == 0 ? 0 : std::copysign(stick->minHorInput + (1 - stick->minHorInput) * std::fabs(turn), turn);
    const Engine::Vector2 offset {side * radius, forward * top / stick->inputMultiplier};
    Engine::Input::PointerMove(touchId, centre + offset);
}

void PlayStick::Release()
{
    if (held) {
        Engine::Input::PointerUp(touchId, centre);
        held = false;
    } else {
        // Written axes stay as they are, so they have to be zeroed here.
        Kestrum::Input::SetHorAxis(0);
        Kestrum::Input::SetVertAxis(0);
    }
}
