#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/PointerDispatcher.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

class JoystickSetting;

/// One on-screen joystick, fixed in the layout or carried to the touch by its touch area. It
/// writes the input hub's vertical (speed) and horizontal (turning) values every frame, eased
/// towards what the touch asks for.
class JoystickScript final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<JoystickScript>& type);

    /// How fast the written values follow the touch, in units a second.
    static constexpr float easingSpeed = 6;

    void OnInitializeUI() override;
    void PointerDown(const Engine::PointerEvent& eventData);
    void OnDrag(const Engine::PointerEvent& eventData);
    void PointerUp(const Engine::PointerEvent& eventData);

    Engine::Ref<Engine::RectTransform> BaseRect() const { return joystickBase; }
    bool IsPointerDown() const { return isPointerDown; }
    Engine::Vector2 TargetInput() const { return targetInput; }
    Engine::Vector2 CurInput() const { return curInput; }

    /// One lane's step towards its target over dt; 0 counts as positive when the signs differ.
    static float Ease(float current, float target, float dt);

    Engine::Ref<Engine::RectTransform> joystickBase;
    Engine::Ref<Engine::RectTransform> PointerTransform;
    float inputMultiplier = 1.45f;
    float minHorInput = 0.1f;

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    /// The touch's offset from the joystick, kept within the base's radius; moves the knob there.
    Engine::Vector2 PlaceKnob(Engine::Vector2 touchPosition);
    float VerticalTarget(Engine::Vector2 offset) const;
    void Release();
    static bool IsMobileSetting();

    Engine::Ref<Engine::RectTransform> joystickRect;
    bool isPointerDown = false;
    /// Where the joystick returns on release, as an anchored layout position so that it stays
    /// right across changes of resolution and interface scale.
    Engine::Vector2 joystickStartPos;
    bool haveStartPos = false;
    Engine::Vector2 touchCentre; ///< Where the mobile joystick was touched down, while held.
    bool hasTouchCentre = false;
    Engine::Vector2 targetInput; ///< x vertical, y horizontal.
    Engine::Vector2 curInput;
};

/// The touch area of the mobile joystick: a touch anywhere in it brings the joystick there. It also
/// shows the fixed or the mobile joystick as the player's setting asks.
class JoystickPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<JoystickPanel>& type);

    void OnInitializeUI() override;
    void SetupJoystick();
    void PointerDown(const Engine::PointerEvent& eventData);
    void OnDrag(const Engine::PointerEvent& eventData);
    void PointerUp(const Engine::PointerEvent& eventData);

    Engine::Ref<JoystickScript> fixedJoystick;
    Engine::Ref<JoystickScript> mobileJoystick;
    Engine::Ref<Engine::RectTransform> mobileJoystickRect;
    Engine::Ref<Engine::Image> mobileJoystickBackground;
    Engine::Ref<Engine::Image> mobileJoystickPointer;

private:
    void OnDestroy() override;

    bool haveStartPos = false;
    /// The mobile joystick's home, as an anchored layout position.
    Engine::Vector2 joystickStartPos;
    Engine::Ref<JoystickSetting> subscribedSetting;
};

/// The camera drag surface: it draws nothing and only catches drags on the free screen area,
/// which it turns into the hub's camera rotation.
class TouchRotatePanel final : public Engine::Graphic {
public:
    static void Describe(Engine::TypeBuilder<TouchRotatePanel>& type);

    void OnDrag(const Engine::PointerEvent& eventData);
    /// The step handed to the hub for a drag of delta pixels.
    static Engine::Vector2 RotationFor(Engine::Vector2 delta, float screenCorrection);

    void Draw(Engine::CanvasDrawList&, const Engine::Matrix4x4&, Engine::Color, const Engine::CanvasDrawState&) override
    {
    }

    float SensScreenCorrection() const { return sensScreenCorrection; }

private:
    void OnCreate() override;

    float sensScreenCorrection = 1;
};
