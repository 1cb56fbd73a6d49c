/*
 * Turns touches into movement and camera input. A press or drag sets targetInput from the knob's
 * offset, and OnFrame eases curInput towards it and writes the result to Kestrum::Input, so the
 * output can go on changing after the touch has ended. The mobile stick gets its touches through
 * JoystickPanel, which moves it under the finger first and sends it home after release.
 * TouchRotatePanel stands apart: it keeps no touch state and forwards each drag step as a
 * rotation.
 */
#include "Game/UI/HUD/Joystick.h"

#include <algorithm>
#include <cmath>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/Settings/JoystickSetting.h"
#include "Game/System/Managers/Settings/SettingsManager.h"

void JoystickScript::Describe(Engine::TypeBuilder<JoystickScript>& type)
{
    type.Field("joystickBase", &JoystickScript::joystickBase);
    type.Field("PointerTransform", &JoystickScript::PointerTransform);
    type.Field("inputMultiplier", &JoystickScript::inputMultiplier);
    type.Field("minHorInput", &JoystickScript::minHorInput);
    type.Property("isPointerDown", &JoystickScript::IsPointerDown, nullptr);
    type.Property("targetInput", &JoystickScript::TargetInput, nullptr);
    type.Property("curInput", &JoystickScript::CurInput, nullptr);
    type.Operation("PointerDown", &JoystickScript::PointerDown);
    type.Operation("OnDrag", &JoystickScript::OnDrag);
    type.Operation("PointerUp", &JoystickScript::PointerUp);
}

void JoystickScript::OnInitializeUI()
{
    joystickRect = GetComponent<Engine::RectTransform>();
    if (joystickRect) {
        joystickStartPos = joystickRect->AnchoredPosition();
        haveStartPos = true;
    }
}

bool JoystickScript::IsMobileSetting()
{
    const Engine::Ref<SettingsManager> settings = SettingsManager::Instance();
    return !settings || settings->curJoystickType == JoystickType::Mobile;
}

// Returns the offset limited to a circle, its direction kept: with radius 100, a touch at (300,
// 400) from the centre has length 500 and gives (60, 80). Without a base the radius is 0, and so
// is the offset.
Engine::Vector2 JoystickScript::PlaceKnob(Engine::Vector2 touchPosition)
{
    // A mobile joystick stands exactly where it was touched down; its position read back from the
    // layout carries rounding, which would leak a tiny speed into a purely sideways push.
    const Engine::Vector3 own = Transform().Position();
    const Engine::Vector2 centre = hasTouchCentre ? touchCentre : Engine::Vector2(own.x, own.y);
    Engine::Vector2 offset = touchPosition - centre;
    // The offset is in screen pixels and the base's edge in layout units; they are compared as
    // they are, so the knob's reach follows the base's authored size.
    const float radius = joystickBase ? joystickBase->Rect().Max().x : 0;
    if (offset.SqrMagnitude() > radius * radius) {
        const float length = offset.Magnitude();
        offset = length > 0 ? offset * (radius / length) : Engine::Vector2();
    }
    if (PointerTransform)
        PointerTransform->Transform().SetLocalPosition(Engine::Vector3(offset.x, offset.y, 0));
    return offset;
}

// The multiplier brings full speed before the edge: with 1.45 and a base reaching 100 both ways,
// an offset of 50 gives 0.725 and anything from about 69 up gives 1.
float JoystickScript::VerticalTarget(Engine::Vector2 offset) const
{
    const float radius = joystickBase ? joystickBase->Rect().Max().x : 0;
    const float top = joystickBase ? joystickBase->Rect().Max().y : 0;
    if (top == 0)
        return 0;
    return std::clamp(inputMultiplier * offset.y, -radius, radius) / top;
}

void JoystickScript::PointerDown(const Engine::PointerEvent& eventData)
{
    // Once the stick is centred on the touch, the offset below is zero, so a mobile press alone
    // asks for no movement; a fixed stick can ask for it at once.
    if (IsMobileSetting() && joystickRect) {
        joystickRect->Transform().SetPosition(Engine::Vector3(eventData.position.x, eventData.position.y, 0));
        touchCentre = eventData.position;
        hasTouchCentre = true;
    }
    const Engine::Vector2 offset = PlaceKnob(eventData.position);
    const float radius = joystickBase ? joystickBase->Rect().Max().x : 0;
    targetInput.x = VerticalTarget(offset);
    targetInput.y = radius != 0 ? offset.x / radius : 0;
    isPointerDown = true;
}

void JoystickScript::OnDrag(const Engine::PointerEvent& eventData)
{
    if (!isPointerDown)
        return;
    const Engine::Vector2 offset = PlaceKnob(eventData.position);
    const float radius = joystickBase ? joystickBase->Rect().Max().x : 0;
    targetInput.x = VerticalTarget(offset);
    float x = radius != 0 ? offset.x / radius : 0;
    const float h = minHorInput;
    // A dead zone around the middle, rescaled so that the edge still gives 1: with minHorInput
    // 0.1, an x of 0.05 becomes 0 and 0.55 becomes 0.45 / 0.9 = 0.5.
    if (x > 0)
        x = std::max(0.0f, x - h);
    else if (x < 0)
        x = std::min(0.0f, x + h);
    targetInput.y = h < 1 ? x / (1 - h) : 0;
}

void JoystickScript::PointerUp(const Engine::PointerEvent&) { Release(); }

// Clears the target only; curInput is left for OnFrame to bring back to rest. The stick goes home
// only if OnInitializeUI stored a position.
void JoystickScript::Release()
{
    if (PointerTransform)
        PointerTransform->Transform().SetLocalPosition(Engine::Vector3());
    targetInput = Engine::Vector2();
    isPointerDown = false;
    hasTouchCentre = false;
    if (IsMobileSetting() && joystickRect && haveStartPos)
        joystickRect->SetAnchoredPosition(joystickStartPos);
}

void JoystickScript::OnDisable()
{
    if (isPointerDown)
        Release();
}

void JoystickScript::OnApplicationPause(bool paused)
{
    // A touch held when the application was paused is dropped on resuming, so the stick does not
    // stay pushed if its release never arrived.
    if (!paused && isPointerDown)
        Release();
}

float JoystickScript::Ease(float current, float target, float dt)
{
    // With no time passed the value must not change, so this check comes before the sign rule,
    // which could zero it.
    if (dt == 0 || current == target)
        return current;
    // Zero counts as positive here, so easing back or left from rest starts at once.
    if ((current >= 0) != (target >= 0))
        current = 0;
    // At dt 0.02 the step is 0.12: from 0.5 towards -1 the value drops to 0 and gives -0.12 in the
    // same frame. A release from -0.5 reaches 0 at once, while one from 0.5 takes five frames.
    const float step = easingSpeed * dt;
    if (current < target)
        return std::min(current + step, target);
    return std::max(current - step, target);
}

void JoystickScript::OnFrame()
{
    const float dt = Engine::Time::Delta();
    curInput.x = Ease(curInput.x, targetInput.x, dt);
    curInput.y = Ease(curInput.y, targetInput.y, dt);
    Kestrum::Input::SetVertAxis(curInput.x);
    Kestrum::Input::SetHorAxis(curInput.y);
}

void JoystickPanel::Describe(Engine::TypeBuilder<JoystickPanel>& type)
{
    type.Field("fixedJoystick", &JoystickPanel::fixedJoystick);
    type.Field("mobileJoystick", &JoystickPanel::mobileJoystick);
    type.Field("mobileJoystickRect", &JoystickPanel::mobileJoystickRect);
    type.Field("mobileJoystickBackground", &JoystickPanel::mobileJoystickBackground);
    type.Field("mobileJoystickPointer", &JoystickPanel::mobileJoystickPointer);
    type.Operation("PointerDown", &JoystickPanel::PointerDown);
    type.Operation("OnDrag", &JoystickPanel::OnDrag);
    type.Operation("PointerUp", &JoystickPanel::PointerUp);
    type.Operation("SetupJoystick", &JoystickPanel::SetupJoystick);
}

void JoystickPanel::OnInitializeUI()
{
    SetupJoystick();
    subscribedSetting = JoystickSetting::Instance();
    if (subscribedSetting)
        subscribedSetting->joystickTypeChangeEvent.Add(this, &JoystickPanel::SetupJoystick);
}

void JoystickPanel::OnDestroy()
{
    if (subscribedSetting)
        subscribedSetting->joystickTypeChangeEvent.Remove(this, &JoystickPanel::SetupJoystick);
}

// Runs at set-up and on each change of the setting. The touch area itself goes with the mobile
// stick, so it catches no touches while the fixed one is shown.
void JoystickPanel::SetupJoystick()
{
    const Engine::Ref<SettingsManager> settings = SettingsManager::Instance();
    const bool mobile = !settings || settings->curJoystickType == JoystickType::Mobile;
    Object().SetActive(mobile);
    if (mobileJoystick)
        mobileJoystick->Object().SetActive(mobile);
    if (fixedJoystick)
        fixedJoystick->Object().SetActive(!mobile);
}

void JoystickPanel::PointerDown(const Engine::PointerEvent& eventData)
{
    if (mobileJoystickRect) {
        // Home must be read before the first move, or it would be the touch position; later
        // presses keep the first reading.
        if (!haveStartPos) {
            joystickStartPos = mobileJoystickRect->AnchoredPosition();
            haveStartPos = true;
        }
        mobileJoystickRect->Transform().SetPosition(Engine::Vector3(eventData.position.x, eventData.position.y, 0));
    }
    if (mobileJoystick)
        mobileJoystick->PointerDown(eventData);
}

void JoystickPanel::OnDrag(const Engine::PointerEvent& eventData)
{
    if (mobileJoystick)
        mobileJoystick->OnDrag(eventData);
}

void JoystickPanel::PointerUp(const Engine::PointerEvent& eventData)
{
    if (mobileJoystick)
        mobileJoystick->PointerUp(eventData);
    if (mobileJoystickRect && haveStartPos)
        mobileJoystickRect->SetAnchoredPosition(joystickStartPos);
}

void TouchRotatePanel::Describe(Engine::TypeBuilder<TouchRotatePanel>& type)
{
    type.Base<Engine::Graphic>();
    type.Operation("OnDrag", &TouchRotatePanel::OnDrag);
}

// The factor is 1 at 96 dpi and 0.5 at 288. Averaging with 96 softens it: plain 96 / dpi would
// give a third at 288.
void TouchRotatePanel::OnCreate() { sensScreenCorrection = 96.0f / ((Engine::Device::ScreenDpi() + 96.0f) * 0.5f); }

// Sensitivity scales the sideways part alone. A drag of (10, 4) with sensitivity 2 and correction
// 0.5 gives (10, 2), then (-10, 2) when inverted and (10, -2) otherwise, so one axis is flipped in
// either case.
Engine::Vector2 TouchRotatePanel::RotationFor(Engine::Vector2 delta, float screenCorrection)
{
    const Engine::Ref<SettingsManager> settings = SettingsManager::Instance();
    const float sensitivity = settings ? settings->sensitivity : 1;
    const bool invert = settings ? settings->invertRotation : true;
    float x = delta.x * sensitivity * screenCorrection;
    float y = delta.y * screenCorrection;
    if (invert)
        x = -x;
    else
        y = -y;
    return {x, y};
}

void TouchRotatePanel::OnDrag(const Engine::PointerEvent& eventData)
{
    Kestrum::Input::FireTouchRotate(RotationFor(eventData.delta, sensScreenCorrection));
}
