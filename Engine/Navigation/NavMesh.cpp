/*
 * Forwards the game's mesh queries and settings to one shared world, which is created on the first
 * call to World and then reused. Loading reads the file into its own object first and hands it to
 * that world only when complete.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Navigation/NavMeshWorld.h"

namespace Engine {

NavMeshWorld& NavMesh::World()
{
    // Never destroyed: components may still unregister from it while the program exits.
    static NavMeshWorld* world = new NavMeshWorld();
    return *world;
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask)
{
    return World().SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

bool NavMesh::SamplePosition(
    Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, const NavMeshQueryFilter& filter)
{
    return World().SamplePosition(sourcePosition, hit, maxDistance, filter);
}

bool NavMesh::CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path)
{
    return World().CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

bool NavMesh::CalculatePath(
    Vector3 sourcePosition, Vector3 targetPosition, const NavMeshQueryFilter& filter, NavMeshPath& path)
{
    return World().CalculatePath(sourcePosition, targetPosition, filter, path);
}

float NavMesh::AvoidancePredictionTime() { return World().AvoidancePredictionTime(); }

void NavMesh::SetAvoidancePredictionTime(float seconds) { World().SetAvoidancePredictionTime(seconds); }

bool NavMesh::Load(const std::filesystem::path& path, std::string* error)
{
    std::unique_ptr<NavMeshData> data = NavMeshData::Load(path, error);
    // Leaving before SetData is what keeps the current mesh in place after a failed load.
    if (!data)
        return false;
    World().SetData(std::move(data));
    return true;
}

// Ownership passes on to the world, so the caller's pointer is empty afterwards. A null pointer is
// forwarded without a check.
void NavMesh::SetData(std::unique_ptr<NavMeshData> data) { World().SetData(std::move(data)); }

} // namespace Engine
