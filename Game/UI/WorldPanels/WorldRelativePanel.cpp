/*
 * Keeps a screen panel over a point in the world and fades it by view angle, screen bounds and
 * obstacles. UpdatePanel does the work: it asks the subclass for its target, projects the
 * position, picks targetAlpha and moves the current alpha towards it, while SetCurAlpha passes the
 * value on to the child graphics and groups. The view angle and the last raycast result are kept
 * between calls and reused when they are not refreshed. Panels stay in a shared list from OnCreate
 * to OnDestroy. Billboard works apart from this and turns its object along the line from the
 * camera.
 */
#include "Game/UI/WorldPanels/WorldRelativePanel.h"

#include <algorithm>
#include <cmath>

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Kestrum/Extentions/RectTransformExt.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Game/Kestrum/Other/ProcessingSwitch/LoadBalancingUtils.h"
#include "Game/Kestrum/Utils/CameraUtils.h"
#include "Game/UI/WorldPanels/WorldRelativePriority.h"

void WorldRelativePanel::Describe(Engine::TypeBuilder<WorldRelativePanel>& type)
{
    type.Field("changeAlphaOnBackside", &WorldRelativePanel::changeAlphaOnBackside);
    type.Field("useAngleChangeAlpha", &WorldRelativePanel::useAngleChangeAlpha);
    type.Field("minAlphaAngle", &WorldRelativePanel::minAlphaAngle);
    type.Field("maxAlphaAngle", &WorldRelativePanel::maxAlphaAngle);
    type.Field("useRaycast", &WorldRelativePanel::useRaycast);
    type.Field("raycastAlphaMulty", &WorldRelativePanel::raycastAlphaMulty);
    type.Field("alphaSwitchSpeed", &WorldRelativePanel::alphaSwitchSpeed);
    type.Field("iconPriorityRing", &WorldRelativePanel::iconPriorityRing);
    type.Property("instanceIndex", &WorldRelativePanel::InstanceIndex, nullptr);
    type.Property("curViewAngle", &WorldRelativePanel::CurViewAngle, nullptr);
    type.Property("targetAlpha", &WorldRelativePanel::TargetAlpha, nullptr);
    type.Property("CurAlpha", &WorldRelativePanel::CurAlpha, nullptr);
    type.Property("raycastHittedCollider", &WorldRelativePanel::RaycastHittedCollider, nullptr);
}

const std::vector<Engine::Ref<Engine::Graphic>>& WorldRelativePanel::CanvasRenderers()
{
    // Gathered once and kept, so a graphic added under the panel later does not get its alpha.
    // SetCurAlpha skips entries that have become null.
    if (!renderersGathered) {
        _canvasRenderers = GetComponentsInChildren<Engine::Graphic>(true);
        renderersGathered = true;
    }
    return _canvasRenderers;
}

const std::vector<Engine::Ref<Engine::CanvasGroup>>& WorldRelativePanel::CanvasGroups()
{
    if (!groupsGathered) {
        _canvasGroups = GetComponentsInChildren<Engine::CanvasGroup>(true);
        groupsGathered = true;
    }
    return _canvasGroups;
}

void WorldRelativePanel::SetCurAlpha(float value)
{
    _curAlpha = value;
    // A graphic's own colour keeps its designed translucency; the panel's alpha rides on the tint.
    for (const Engine::Ref<Engine::Graphic>& graphic : CanvasRenderers())
        if (graphic)
            graphic->stateTint.a = value;
    for (const Engine::Ref<Engine::CanvasGroup>& group : CanvasGroups())
        if (group)
            group->SetAlpha(value);
}

void WorldRelativePanel::OnCreate()
{
    if (iconPriorityRing)
        iconPriorityRing->Object().SetActive(false);
    UpdatePanel();
    // The index gives the panel its turn for raycasts and is not renumbered when others leave:
    // with panels 0, 1 and 2, once 0 is gone the next one gets 2 again. It is neither a unique key
    // nor a position in the list.
    instanceIndex = static_cast<int>(instances.size());
    instances.push_back(this);
    joined = true;
}

void WorldRelativePanel::OnEnable() { SetCurAlpha(_curAlpha); }

void WorldRelativePanel::OnDestroy() { Leave(); }

void WorldRelativePanel::Leave()
{
    if (joined)
        std::erase(instances, this);
    joined = false;
}

float WorldRelativePanel::GetViewAngle(Engine::Vector3 targetPosition)
{
    const Engine::Ref<Engine::Camera> camera = Kestrum::CameraUtils::PlayerCamera();
    if (!camera)
        return curViewAngle;
    const Engine::Transform& cameraTransform = camera->Object().Transform();
    Engine::Vector3 forward = cameraTransform.Forward();
    Engine::Vector3 toTarget = targetPosition - cameraTransform.Position();
    // Height is dropped from both vectors, so the angle is a purely horizontal one.
    forward.y = 0;
    toTarget.y = 0;
    const float lengths = forward.Magnitude() * toTarget.Magnitude();
    // A target straight above or below the camera, or a camera looking straight up or down, leaves
    // no horizontal direction. Angle 0 is used then, which avoids dividing by zero.
    if (lengths < 1e-15f) {
        curViewAngle = 0;
    } else {
        // Rounding can push the quotient just past 1 or -1, where acos gives NaN.
        const float cosine = std::clamp(Engine::Vector3::Dot(forward, toTarget) / lengths, -1.0f, 1.0f);
        curViewAngle = std::acos(cosine) * 57.29578f;
    }
    return curViewAngle;
}

Engine::Vector3 WorldRelativePanel::GetPanelPosition(Engine::Vector3 targetPosition) const
{
    const Engine::Ref<Engine::Camera> camera = Kestrum::CameraUtils::PlayerCamera();
    if (!camera)
        return Transform().Position();
    return camera->WorldToScreenPoint(targetPosition + GetWorldPositionOffset());
}

float WorldRelativePanel::GetAlphaByAngle(float viewAngle) const
{
    // With limits 30 and 60, an angle of 45 gives t = 0.5 and alpha 0.5; below 30 alpha is 1,
    // above 60 it is 0. Equal limits leave t at 0: full alpha, and no division by zero.
    float t = 0;
    if (minAlphaAngle != maxAlphaAngle)
        t = std::clamp((viewAngle - minAlphaAngle) / (maxAlphaAngle - minAlphaAngle), 0.0f, 1.0f);
    return 1 - t;
}

float WorldRelativePanel::GetAlphaByRaycast()
{
    const Engine::Ref<Engine::Camera> camera = Kestrum::CameraUtils::PlayerCamera();
    // When ByFrames declines, the last hit result stands, so a change in cover can show a little
    // late.
    if (camera && Kestrum::LoadBalancingUtils::ByFrames(instanceIndex, 0.5f)) {
        const Engine::Vector3 origin = camera->Object().Transform().Position();
        const Engine::Vector3 point = GetTargetPosition() + GetWorldPositionOffset() * 0.5f;
        const Engine::Vector3 toPoint = point - origin;
        const float distance = toPoint.Magnitude();
        // The ray stops at the point, so colliders behind it do not count. A zero distance has no
        // direction and counts as no hit.
        raycastHittedCollider = distance > 0
            && Engine::Physics::Raycast(origin, toPoint / distance, distance,
                1u << static_cast<unsigned>(Kestrum::Layers::ColliderLayer()), Engine::QueryTriggers::Ignore);
    }
    return raycastHittedCollider ? raycastAlphaMulty : 1.0f;
}

void WorldRelativePanel::UpdatePanel()
{
    if (!HaveTarget() || !Kestrum::CameraUtils::PlayerCamera() || Engine::Time::Delta() == 0)
        return;
    const Engine::Vector3 targetPosition = GetTargetPosition();
    // Called to refresh curViewAngle; the returned angle is not needed here.
    if (useAngleChangeAlpha || changeAlphaOnBackside)
        GetViewAngle(targetPosition);
    Transform().SetPosition(GetPanelPosition(targetPosition));

    const Engine::Ref<Engine::RectTransform> shown = GetEnabledRectTransform();
    if (shown && !RectTransformExt::IsCenterVisibleOnScreen(*shown)) {
        targetAlpha = 0;
    } else if (changeAlphaOnBackside && IsOnBackside()) {
        // Off screen only the goal drops to 0 and the panel fades; here the current alpha is cut
        // as well, so it vanishes at once.
        targetAlpha = 0;
        SetCurAlpha(0);
    } else if (!alphaManualControl) {
        bool haveCandidate = true;
        float candidate = 1;
        if (useAngleChangeAlpha)
            candidate = GetAlphaByAngle();
        else if (!changeAlphaOnBackside && !useRaycast)
            haveCandidate = false;
        // With none of the automatic options on, targetAlpha keeps the value it had.
        if (haveCandidate) {
            if (candidate != 0 && useRaycast)
                candidate *= GetAlphaByRaycast();
            targetAlpha = candidate;
        }
    }

    if (_curAlpha != targetAlpha) {
        // At speed 4 and a frame of 0.02 s the step is 0.08; going from 0.95 towards 1, the clamp
        // stops at 1 instead of 1.03.
        const float step = alphaSwitchSpeed * Engine::Time::Delta();
        if (_curAlpha < targetAlpha)
            SetCurAlpha(std::clamp(_curAlpha + step, 0.0f, targetAlpha));
        else
            SetCurAlpha(std::clamp(_curAlpha - step, targetAlpha, 1.0f));
    }
}

void Billboard::OnLateFrame()
{
    const Engine::Ref<Engine::Camera> camera = Kestrum::CameraUtils::PlayerCamera();
    if (!camera)
        return;
    const Engine::Vector3 forward = Transform().Position() - camera->Object().Transform().Position();
    Engine::Quaternion rotation;
    // When no rotation can be made from the direction, the old one stays.
    if (Engine::Quaternion::TryLookRotation(forward, Engine::Vector3::Up(), rotation))
        Transform().SetRotation(rotation);
}
