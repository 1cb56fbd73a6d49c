#pragma once

#include <memory>
#include <vector>

#include "Engine/Navigation/NavObstacle.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// A capsule or box on its object that agents steer around; a carving one keeps them out. Its shape
/// and size can be read and set while it is off.
class NavMeshObstacle final : public Behaviour {
public:
    NavMeshObstacle();
    ~NavMeshObstacle() override;

    static void Describe(TypeBuilder<NavMeshObstacle>& type);

    NavObstacleShape Shape() const { return obstacle->Shape(); }
    void SetShape(NavObstacleShape value) { obstacle->SetShape(value); }
    Vector3 Center() const { return obstacle->Center(); }
    void SetCenter(Vector3 value) { obstacle->SetCenter(value); }
    Vector3 Size() const { return obstacle->Size(); }
    void SetSize(Vector3 value) { obstacle->SetSize(value); }
    float Radius() const { return obstacle->Radius(); }
    void SetRadius(float value) { obstacle->SetRadius(value); }
    float Height() const { return obstacle->Height(); }
    void SetHeight(float value) { obstacle->SetHeight(value); }
    bool Carving() const { return obstacle->Carving(); }
    void SetCarving(bool value) { obstacle->SetCarving(value); }
    /// Units per second, from the object's motion over the last frame.
    Vector3 Velocity() const { return obstacle->Velocity(); }

    /// The enabled obstacles in the order they were enabled.
    static const std::vector<NavMeshObstacle*>& Live() { return live; }
    /// Takes on the object's pose and the velocity it moved with over deltaTime seconds.
    void PullPose(float deltaTime);

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline std::vector<NavMeshObstacle*> live;

    std::unique_ptr<NavObstacle> obstacle;
    Vector3 lastPosition;
};

} // namespace Engine
