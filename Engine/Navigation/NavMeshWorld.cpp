/*
 * Answers point and path queries on a Detour mesh and steps the registered agents. SetData pairs
 * the mesh with a query object; SamplePosition and CalculatePath turn the caller's filter into a
 * Detour one, snap points to the mesh and copy the results out. Update snapshots the active
 * agents, lets all of them plan and only then moves them. Agents and obstacles are held as plain
 * pointers that this class never deletes.
 */
#include "Engine/Navigation/NavMeshWorld.h"

#include <algorithm>

#include "Engine/Navigation/Detail/NavMeshDataNative.h"
#include "Engine/Navigation/Detail/NavMeshWorldNative.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavObstacle.h"

namespace Engine {

namespace {

constexpr int maxPathCorners = 256;

} // namespace

NavMeshWorld::NavMeshWorld()
    : native(std::make_unique<Native>())
{
}

NavMeshWorld::~NavMeshWorld() = default;

void NavMeshWorld::SetData(std::unique_ptr<NavMeshData> newData)
{
    // The query refers to the old mesh, so it goes before the assignment to data destroys that
    // mesh.
    dtFreeNavMeshQuery(native->query);
    native->query = nullptr;
    native->mesh = nullptr;
    data = std::move(newData);
    if (data) {
        native->mesh = data->GetNative().mesh;
        native->query = dtAllocNavMeshQuery();
        // After a failed init the query is freed and left null, while data and mesh stay set.
        if (dtStatusFailed(native->query->init(native->mesh, Native::maxNodes))) {
            dtFreeNavMeshQuery(native->query);
            native->query = nullptr;
        }
    }
    for (NavAgent* agent : agents)
        if (agent->Enabled())
            agent->Place();
}

bool NavMeshWorld::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const
{
    return SamplePosition(source, hit, maxDistance, NavMeshQueryFilter(areaMask));
}

bool NavMeshWorld::SamplePosition(
    Vector3 source, NavMeshHit& hit, float maxDistance, const NavMeshQueryFilter& filter) const
{
    hit = NavMeshHit {};
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!(maxDistance >= 0) || !source.IsFinite() || filter.AreaMask() == 0)
        return false;
    const float reach = std::max(maxDistance, 1e-4f);
    const dtQueryFilter query = Detail::MakeFilter(filter);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!native->FindNearest(source, {reach, reach, reach}, query, ref, nearest))
        return false;
    const float distance = Vector3::Distance(source, nearest);
    // The search volume is a box, whose corners lie beyond maxDistance. With a limit of 1, a point
    // offset by (0.9, 0, 0.9) is inside the box but about 1.27 away, so it is refused here.
    if (distance > maxDistance)
        return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    native->mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    hit.position = nearest;
    hit.normal = Vector3::Up();
    hit.distance = distance;
    hit.mask = NavMeshArea::Mask(poly->getArea());
    hit.hit = true;
    return true;
}

bool NavMeshWorld::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) const
{
    return CalculatePath(from, to, NavMeshQueryFilter(areaMask), path);
}

bool NavMeshWorld::CalculatePath(Vector3 from, Vector3 to, const NavMeshQueryFilter& filter, NavMeshPath& path) const
{
    // Clearing first means that each early return leaves an empty path with status PathInvalid.
    path.ClearCorners();
    const dtQueryFilter query = Detail::MakeFilter(filter);
    dtPolyRef startRef = 0, endRef = 0;
    Vector3 start, end;
    if (filter.AreaMask() == 0 || !native->FindNearest(from, queryExtents, query, startRef, start)
        || !native->FindNearest(to, queryExtents, query, endRef, end))
        return false;
    int count = 0;
    const dtStatus found = native->query->findPath(
        startRef, endRef, &start.x, &end.x, &query, native->polys.data(), &count, Native::maxPathPolys);
    if (dtStatusFailed(found) || count == 0)
        return false;
    // A search cut short by the polygon limit also ends on a polygon other than endRef, so it
    // counts as partial too.
    const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || native->polys[count - 1] != endRef;
    // The goal moves onto the last polygon reached, so the corners end inside the corridor.
    if (partial)
        native->query->closestPointOnPoly(native->polys[count - 1], &end.x, &end.x, nullptr);

    float corners[maxPathCorners * 3];
    int cornerCount = 0;
    native->query->findStraightPath(
        &start.x, &end.x, native->polys.data(), count, corners, nullptr, nullptr, &cornerCount, maxPathCorners);
    path.corners.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back(Detail::ToVector(corners + static_cast<std::ptrdiff_t>(i) * 3));
    // The polygon buffer is shared by all path queries and overwritten by the next one, so the
    // path keeps its own copy.
    path.polygons.assign(native->polys.begin(), native->polys.begin() + count);
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

void NavMeshWorld::Update(float deltaTime)
{
    // The snapshot holds values, not references to agent state, and is rebuilt on each update.
    native->snapshots.clear();
    for (const NavAgent* agent : agents)
        if (agent->Active())
            native->snapshots.push_back(
                {agent, agent->surfacePosition, agent->velocity, agent->desiredVelocity, agent->radius});
    for (NavAgent* agent : agents)
        agent->PlanVelocity(deltaTime);
    for (NavAgent* agent : agents)
        agent->Move(deltaTime);
}

void NavMeshWorld::Add(NavAgent* agent) { agents.push_back(agent); }

// Erasing keeps the others in order, as the member's ordering rule requires.
void NavMeshWorld::Remove(NavAgent* agent) { std::erase(agents, agent); }

void NavMeshWorld::Add(NavObstacle* obstacle) { obstacles.push_back(obstacle); }

void NavMeshWorld::Remove(NavObstacle* obstacle) { std::erase(obstacles, obstacle); }

} // namespace Engine
