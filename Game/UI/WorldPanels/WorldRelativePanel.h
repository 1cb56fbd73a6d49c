#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace Engine

class WorldRelativePriorityRing;

/// A HUD element that stands over a thing of the world, its target. Late in every frame it moves
/// to the target's screen point and fades: out as the target turns away to the side, at once when
/// it lies behind the camera, while its shown part is off screen, and dimmed while solid ground
/// stands between the camera and the target. Kinds give the target, the offset above it and the
/// part shown now.
class WorldRelativePanel : public Engine::Behaviour {
public:
    static constexpr int notInitializedIndex = -1;

    static void Describe(Engine::TypeBuilder<WorldRelativePanel>& type);

    /// Every panel that has started and is not destroyed.
    static const std::vector<WorldRelativePanel*>& Instances() { return instances; }

    virtual bool HaveTarget() const = 0;
    virtual Engine::Vector3 GetTargetPosition() const = 0;
    /// The part of the panel shown now; its centre decides whether the panel is on screen.
    virtual Engine::Ref<Engine::RectTransform> GetEnabledRectTransform() const = 0;
    virtual Engine::Vector3 GetWorldPositionOffset() const = 0;
    /// Drops the target and every subscription made for it (on pooling and on turning off).
    virtual void ForgetTarget() { }

    /// Places the panel and moves its alpha.
    void UpdatePanel();
    /// The horizontal angle in degrees between the camera's view and the target; kept in curViewAngle.
    float GetViewAngle(Engine::Vector3 targetPosition);
    /// The screen point of the target plus the offset (pixels from the lower left, z the depth).
    Engine::Vector3 GetPanelPosition(Engine::Vector3 targetPosition) const;
    /// 1, or raycastAlphaMulty while the last ray test met the ground.
    float GetAlphaByRaycast();
    bool IsOnBackside() const { return IsOnBackside(curViewAngle); }
    static bool IsOnBackside(float angle) { return angle >= 90; }
    float GetAlphaByAngle() const { return GetAlphaByAngle(curViewAngle); }
    float GetAlphaByAngle(float viewAngle) const;
    void SetTargetAlpha(float value) { targetAlpha = value; }
    float TargetAlpha() const { return targetAlpha; }

    Engine::Ref<WorldRelativePriorityRing> IconPriorityRing() const { return iconPriorityRing; }
    const std::vector<Engine::Ref<Engine::Graphic>>& CanvasRenderers();
    const std::vector<Engine::Ref<Engine::CanvasGroup>>& CanvasGroups();
    float CurAlpha() const { return _curAlpha; }
    /// Stores the alpha and writes it to every cached graphic and then every cached group.
    void SetCurAlpha(float value);
    float CurViewAngle() const { return curViewAngle; }
    int InstanceIndex() const { return instanceIndex; }
    bool RaycastHittedCollider() const { return raycastHittedCollider; }

    bool changeAlphaOnBackside = true;
    bool useAngleChangeAlpha = true;
    float minAlphaAngle = 80;
    float maxAlphaAngle = 100;
    bool useRaycast = false;
    float raycastAlphaMulty = 0.3f;
    float alphaSwitchSpeed = 2; ///< Alpha a second.
    Engine::Ref<WorldRelativePriorityRing> iconPriorityRing;
    /// Set by a kind while it chooses the target alpha itself.
    bool alphaManualControl = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnLateFrame() override { UpdatePanel(); }
    int LateFrameOrder() const override { return 10; }

    int instanceIndex = notInitializedIndex;
    bool raycastHittedCollider = false;
    float curViewAngle = 0;
    float targetAlpha = 0;

private:
    static inline std::vector<WorldRelativePanel*> instances;

    void Leave();

    std::vector<Engine::Ref<Engine::Graphic>> _canvasRenderers;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _canvasGroups;
    bool renderersGathered = false;
    bool groupsGathered = false;
    bool joined = false;
    float _curAlpha = 1;
};

/// Keeps its object turned toward the player camera.
class Billboard final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Billboard>& type) { static_cast<void>(type); }

private:
    void OnLateFrame() override;
    int LateFrameOrder() const override { return 10; }
};
