#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"
#include "Game/System/SceneController.h"

/// The third-person camera behind and above the cat. It takes over the target's heading and, within
/// limits, its pitch; a drag turns it around the standing cat, and that turn melts away once the cat
/// moves. It follows in fixed 5 ms sub-steps, so the smoothing is the same at every frame rate, and
/// it pulls in toward the cat when scenery comes between. Other code reaches its camera through
/// Kestrum::CameraUtils::PlayerCamera.
class PlayerCamera final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerCamera>& type);

    void Initialize() override;
    /// On exactly while the game scene is the active one; detaches from the cat and snaps the first time.
    void UpdateState();
    /// Snaps to the target at once.
    void UpdateCamInstant();
    /// One follow step toward the ideal pose for the target pose given; nothing without a target.
    void UpdateCamTransform(
        Engine::Vector3 targetPos, Engine::Quaternion targetRot, float moveLerp, float rotLerp, float alignLerp);
    void OnTouchRotate(Engine::Vector2 touchDelta);

    Engine::Ref<Engine::Camera> Camera() const { return camera; }
    float LocalRotAngle() const { return localRotAngle; }
    float CamPrevXAngle() const { return camPrevXAngle; }
    int LateFrameOrder() const override { return -100; }

private:
    void OnLateFrame() override;
    void OnChangeActiveScene(SceneController::SceneType) { UpdateState(); }
    void CutOff(Engine::Vector3& position) const;

    Engine::Vector3 offset;              ///< From the target point before the orbit turns.
    float startXAngle = 18;              ///< Degrees of base downward pitch.
    float minXAngle = 10;                ///< Degrees, smallest total pitch.
    float maxXAngle = 50;                ///< Degrees, largest total pitch.
    float moveSpeed = 1;                 ///< Position smoothing, per second.
    float rotSpeed = 1;                  ///< Rotation smoothing, per second.
    float alignRotSpeed = 10;            ///< Extra pitch following the target's, per second.
    float resetTouchRotSpeed = 3;        ///< Drag turn melting away while the cat moves, per second.
    std::uint32_t cutoffMask = 0;        ///< Layers that push the camera in (bit n for layer n); 0 switches it off.
    std::vector<std::string> cutoffTags; ///< When not empty, only these tags push the camera in.
    mutable std::vector<Engine::RaycastHit> cutOffHits; ///< CutOff's sweep, kept from frame to frame.
    float localRotAngle = 0;                            ///< Degrees of drag turn around the cat.
    Engine::Ref<Engine::AudioListener> audioListener;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Transform> closestCamPos; ///< The nearest point scenery may pull the camera to.
    Engine::Ref<Engine::Transform> target;        ///< The point of the cat that is followed.
    bool enableStableLerp = true;

    Engine::Vector3 prevTargetPos;
    Engine::Quaternion prevTargetRot;
    float camPrevXAngle = 0; ///< Degrees of extra pitch now.
    bool enabledAtLeastOneTime = false;
    bool initialized = false;
};
