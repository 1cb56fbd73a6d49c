/*
 * Registers each canvas with the CanvasSystem for its lifetime and fits its root rectangle to the
 * screen.
 */
#include "Engine/Canvas/Canvas.h"

#include "Engine/Canvas/CanvasScaler.h"
#include "Engine/Canvas/CanvasSystem.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {

std::uint64_t nextCanvasSerial = 1;

} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) { type.Field("sortingOrder", &Canvas::sortingOrder); }

Canvas::Canvas()
    : serial(nextCanvasSerial++)
{
    CanvasSystem::Instance().Add(*this);
}

Canvas::~Canvas() { CanvasSystem::Instance().Remove(*this); }

void Canvas::OnCreate() { UpdateRoot(); }

void Canvas::OnEnable() { UpdateRoot(); }

void Canvas::UpdateRoot()
{
    Ref<RectTransform> root = GetComponent<RectTransform>();
    if (!root)
        root = Object().AddComponent<RectTransform>();
    const Vector2 screen = CanvasSystem::Instance().ScreenSize();
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    scaleFactor = scaler ? scaler->Scaling().Factor(screen) : 1.0f;
    // Rotation and scale are overwritten on every call, so values set from outside do not last.
    Transform().SetLocalRotation(Quaternion::Identity());
    Transform().SetLocalScale({scaleFactor, scaleFactor, 1});
    root->SetAnchorMin({0.5f, 0.5f});
    root->SetAnchorMax({0.5f, 0.5f});
    root->SetPivot({0.5f, 0.5f});
    // The size is in layout units, the position in pixels. On a 1920 x 1080 screen with factor 2
    // the size is 960 x 540, which the scale of 2 brings back to the full screen, centred at 960,
    // 540.
    root->SetSizeDelta(screen / scaleFactor);
    root->SetAnchoredPosition(screen * 0.5f);
}

} // namespace Engine
