/*
 * Places the camera each late frame by building an ideal pose around the target and blending the
 * current pose toward it. Initialize records the starting target pose, subscribes to scene changes
 * and touch drags, and lets UpdateState switch the camera on. OnLateFrame then feeds
 * UpdateCamTransform, in small steps or in one, and CutOff shortens the ideal position when
 * scenery is in the way. The previous target pose is what the small steps interpolate from, so
 * UpdateCamInstant renews it as well.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerCamera.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/Kestrum/Input.h"
#include "Game/Kestrum/Utils/EulerUtils.h"

namespace {

constexpr float subStep = 0.005f; ///< Seconds of one follow step.

// The result is normalized because a linear blend of two unit quaternions is shorter than a unit.
// The clamp stops a large t from overshooting the goal.
Engine::Quaternion Blend(Engine::Quaternion from, Engine::Quaternion to, float t)
{
    return Engine::Quaternion::Lerp(from, to, Engine::Clamp01(t)).Normalized();
}

} // namespace

void PlayerCamera::Describe(Engine::TypeBuilder<PlayerCamera>& type)
{
    type.Field("offset", &PlayerCamera::offset);
    type.Field("startXAngle", &PlayerCamera::startXAngle);
    type.Field("minXAngle", &PlayerCamera::minXAngle);
    type.Field("maxXAngle", &PlayerCamera::maxXAngle);
    type.Field("moveSpeed", &PlayerCamera::moveSpeed);
    type.Field("rotSpeed", &PlayerCamera::rotSpeed);
    type.Field("alignRotSpeed", &PlayerCamera::alignRotSpeed);
    type.Field("resetTouchRotSpeed", &PlayerCamera::resetTouchRotSpeed);
    type.Field("cutoffMask", &PlayerCamera::cutoffMask);
    type.Field("cutoffTags", &PlayerCamera::cutoffTags);
    type.Field("localRotAngle", &PlayerCamera::localRotAngle, ReadonlyInspectorAttribute {});
    type.Field("audioListener", &PlayerCamera::audioListener);
    type.Field("camera", &PlayerCamera::camera);
    type.Field("closestCamPos", &PlayerCamera::closestCamPos);
    type.Field("target", &PlayerCamera::target);
    type.Field("enableStableLerp", &PlayerCamera::enableStableLerp);
    type.Property("camPrevXAngle", &PlayerCamera::CamPrevXAngle, nullptr);
}

void PlayerCamera::Initialize()
{
    if (target) {
        prevTargetPos = target->Position();
        prevTargetRot = target->Rotation();
    }
    camPrevXAngle = startXAngle;
    SceneController::changeActiveSceneEvent.Add(this, &PlayerCamera::OnChangeActiveScene);
    initialized = true;
    UpdateState();
    Kestrum::Input::touchRotateEvent.Add(this, &PlayerCamera::OnTouchRotate);
}

void PlayerCamera::UpdateState()
{
    Engine::Ref<SceneController> scenes = SceneController::Instance();
    const bool on = scenes && scenes->CurActiveScene() == SceneController::SceneType::Game;
    // Nothing to do when the state already matches, except before the first activation, when the
    // parent and the first snap are still to be set.
    if (on == Enabled() && enabledAtLeastOneTime)
        return;
    SetEnabled(on);
    if (camera)
        camera->SetEnabled(on);
    if (audioListener)
        audioListener->SetEnabled(on);
    if (!on)
        return;
    Engine::Ref<PlayerSpawner> spawner = PlayerSpawner::Instance();
    Transform().SetParent(spawner ? spawner->SpawnedObjsParent().Get() : nullptr);
    if (!enabledAtLeastOneTime && target) {
        enabledAtLeastOneTime = true;
        // Blend factors of 1 put the camera straight into its ideal pose, so it does not glide in
        // from where it was placed.
        UpdateCamTransform(target->Position(), target->Rotation(), 1, 1, 1);
    }
}

void PlayerCamera::OnTouchRotate(Engine::Vector2 touchDelta)
{
    // Drags are ignored while the cat is driven forward or back, the same condition under which
    // OnLateFrame unwinds the drag angle.
    if (Kestrum::Input::VertAxis() != 0)
        return;
    localRotAngle = Kestrum::EulerUtils::ToLowestAngle(localRotAngle + touchDelta.x);
}

void PlayerCamera::UpdateCamInstant()
{
    if (!target)
        return;
    prevTargetPos = target->Position();
    prevTargetRot = target->Rotation();
    UpdateCamTransform(prevTargetPos, prevTargetRot, 1, 1, 1);
}

void PlayerCamera::OnLateFrame()
{
    const float frame = Engine::Time::Delta();
    // A zero delta would move nothing, and the division by frame below needs a value other than
    // zero.
    if (frame == 0 || !initialized || !target)
        return;
    const Engine::Vector3 targetPos = target->Position();
    const Engine::Quaternion targetRot = target->Rotation();
    // A frame of 0.016 s runs as three steps of 0.005 and one of 0.001, aimed at 31.25%, 62.5%,
    // 93.75% and 100% of the way from the previous target pose to the current one.
    if (enableStableLerp) {
        float covered = 0;
        float left = frame;
        while (left > 0) {
            const float step = left > subStep ? subStep : left;
            left = left > subStep ? left - subStep : 0;
            covered += step;
            const float part = Engine::Clamp01(covered / frame);
            UpdateCamTransform(prevTargetPos + (targetPos - prevTargetPos) * part,
                Blend(prevTargetRot, targetRot, part), step * moveSpeed, step * rotSpeed, step * alignRotSpeed);
        }
        // Stored only after the loop, as every step interpolates from the old pose.
        prevTargetPos = targetPos;
        prevTargetRot = targetRot;
    } else {
        UpdateCamTransform(targetPos, targetRot, moveSpeed * frame, rotSpeed * frame, alignRotSpeed * frame);
    }
    // At a speed of 3, a frame of 0.02 s removes 6% of the angle, so 90 degrees becomes 84.6. The
    // clamp keeps a long frame from swinging it past zero.
    if (Kestrum::Input::VertAxis() != 0)
        localRotAngle += (0 - localRotAngle) * Engine::Clamp01(resetTouchRotSpeed * frame);
}

void PlayerCamera::UpdateCamTransform(
    Engine::Vector3 targetPos, Engine::Quaternion targetRot, float moveLerp, float rotLerp, float alignLerp)
{
    if (!target)
        return;
    Engine::Transform& cam = Transform();
    // The pose is saved first because the camera's own transform is used as the workspace for the
    // ideal pose and is overwritten below.
    const Engine::Vector3 fromPosition = cam.Position();
    const Engine::Quaternion fromRotation = cam.Rotation();

    // Starting from no rotation keeps the last frame's turn from adding to this one.
    cam.SetRotation(Engine::Quaternion::Identity());
    const Engine::Vector3 local = cam.LocalEulerAngles();
    cam.SetLocalEulerAngles({startXAngle, local.y, local.z});
    cam.SetPosition(targetPos + offset);

    const Engine::Vector3 euler = Kestrum::EulerUtils::ToLowestEuler(targetRot.EulerAngles());
    // The limits apply to the total pitch, so the base angle is taken off them: with 18, 10 and 50
    // the extra pitch lies between -8 and 32, and a target pitch of 40 gives 32.
    const float pitch = Engine::Clamp(euler.x, minXAngle - startXAngle, maxXAngle - startXAngle);
    camPrevXAngle += (pitch - camPrevXAngle) * Engine::Clamp01(alignLerp);
    cam.RotateAround(targetPos, cam.Right(), camPrevXAngle);
    float yaw = targetRot.EulerAngles().y;
    if (yaw < 0)
        yaw += 360;
    // The drag angle is added to the heading only, so dragging circles the target without changing
    // the pitch.
    cam.RotateAround(targetPos, Engine::Vector3::Up(), yaw + localRotAngle);

    Engine::Vector3 ideal = cam.Position();
    CutOff(ideal);
    const Engine::Quaternion idealRotation = cam.Rotation();
    // Going from the saved pose, only a part of the way is covered. The cut-off position is
    // blended too, so the camera eases in toward scenery and does not jump.
    cam.SetPositionAndRotation(
        fromPosition + (ideal - fromPosition) * Engine::Clamp01(moveLerp), Blend(fromRotation, idealRotation, rotLerp));
}

void PlayerCamera::CutOff(Engine::Vector3& position) const
{
    if (cutoffMask == 0 || !closestCamPos)
        return;
    const Engine::Vector3 from = closestCamPos->Position();
    const Engine::Vector3 toIdeal = position - from;
    const float length = toIdeal.Magnitude();
    // Without any distance there is no direction to sweep in, and the division below would fail.
    if (length <= 0)
        return;
    // Twice the near clip distance leaves room around the camera; without a camera this is 0.6.
    const float radius = 2 * (camera ? camera->NearClip() : 0.3f);
    const Engine::Vector3 direction = toIdeal / length;
    Engine::Physics::SphereCastAll(
        cutOffHits, from, radius, direction, length, cutoffMask, Engine::QueryTriggers::Ignore);
    const Engine::Object* own = &target->Object();
    // Negative means that nothing has been hit, as a real hit distance is zero or more.
    float nearest = -1;
    for (const Engine::RaycastHit& hit : cutOffHits) {
        // The target's own object must not count as scenery, or the cat would pull the camera in.
        if (!hit.collider || &hit.collider->Object() == own)
            continue;
        if (!cutoffTags.empty()
            && std::find(cutoffTags.begin(), cutoffTags.end(), hit.collider->Object().Tag()) == cutoffTags.end())
            continue;
        if (nearest < 0 || hit.distance < nearest)
            nearest = hit.distance;
    }
    // If the ideal position is 5 units away and the nearest hit is at 2, the camera goes to 2
    // units along the same line.
    if (nearest >= 0)
        position = from + direction * nearest;
}
