/*
 * Ties a scene object to an obstacle in the navigation world. While enabled, the component is
 * listed in live, and PullPose copies the transform to the obstacle and derives its velocity from
 * the movement since the last call.
 */
#include "Engine/Navigation/NavMeshObstacle.h"

#include <algorithm>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

NavMeshObstacle::NavMeshObstacle()
    : obstacle(std::make_unique<NavObstacle>(NavMesh::World()))
{
    // Stays out of the world's way until OnEnable has given it a pose.
    obstacle->SetEnabled(false);
}

NavMeshObstacle::~NavMeshObstacle() { std::erase(live, this); }

void NavMeshObstacle::Describe(TypeBuilder<NavMeshObstacle>& type)
{
    type.Enum<NavObstacleShape>("Shape", {{NavObstacleShape::Capsule, "Capsule"}, {NavObstacleShape::Box, "Box"}});
    type.Property("shape", &NavMeshObstacle::Shape, &NavMeshObstacle::SetShape);
    type.Property("center", &NavMeshObstacle::Center, &NavMeshObstacle::SetCenter);
    type.Property("size", &NavMeshObstacle::Size, &NavMeshObstacle::SetSize);
    type.Property("carving", &NavMeshObstacle::Carving, &NavMeshObstacle::SetCarving);
}

void NavMeshObstacle::OnEnable()
{
    // Starting from the current position keeps a move made while disabled from counting as speed.
    lastPosition = Transform().Position();
    obstacle->SetPose(lastPosition, Transform().Rotation());
    obstacle->SetVelocity(Vector3::Zero());
    obstacle->SetEnabled(true);
    live.push_back(this);
}

void NavMeshObstacle::OnDisable()
{
    obstacle->SetEnabled(false);
    std::erase(live, this);
}

void NavMeshObstacle::PullPose(float deltaTime)
{
    const Vector3 position = Transform().Position();
    // Needs the old lastPosition: from x = 2 to x = 3 in 0.5 seconds gives 2 units per second.
    obstacle->SetVelocity(deltaTime > 0 ? (position - lastPosition) / deltaTime : Vector3::Zero());
    obstacle->SetPose(position, Transform().Rotation());
    lastPosition = position;
}

} // namespace Engine
