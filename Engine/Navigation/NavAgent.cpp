/*
 * Keeps one agent's place on the navigation mesh and its path, held as a Detour corridor of
 * polygons from where it stands to its goal. New goals arrive through SetDestination or SetPath,
 * which reuse the corridor or polygons they are given where they can and fall back to Replan.
 * Moves made from outside arrive through AdoptPosition, which slides the corridor's start or jumps
 * it. The corners, steering target and remaining distance are derived from the corridor by
 * RefreshCorners, so it has to run after the corridor, pathEnd, hasPath or linkState has been
 * updated.
 */
#include "Engine/Navigation/NavAgent.h"

#include <algorithm>

#include "Engine/Navigation/Detail/NavAgentNative.h"
#include "Engine/Navigation/Detail/NavMeshWorldNative.h"
#include "Engine/Navigation/NavMeshWorld.h"

namespace Engine {

namespace {

// Leaves height out, so callers can allow a vertical difference of their own: (0, 5, 0) and (3, 9,
// 4) are 5 apart here.
float HorizontalDistance(Vector3 a, Vector3 b)
{
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

// The world is held by reference and called again in the destructor, so it must outlive the agent.
NavAgent::NavAgent(NavMeshWorld& world_)
    : world(world_)
    , native(std::make_unique<Native>())
{
    native->Filter(areaMask);
    world.Add(this);
}

NavAgent::~NavAgent() { world.Remove(this); }

void NavAgent::SetEnabled(bool value)
{
    // Enabling twice must not reach Place, which would drop the current path.
    if (value == enabled)
        return;
    enabled = value;
    // Disabling leaves onMesh and linkState as they were, which is why Active tests enabled as
    // well; the next Place sets both afresh.
    if (enabled)
        Place();
    else
        ClearPath();
}

/// Onto the mesh below the object, standing, with no path.
void NavAgent::Place()
{
    const NavMeshWorld::Native& shared = world.GetNative();
    dtPolyRef ref = 0;
    Vector3 nearest;
    // Searches every area rather than areaMask, so the agent can be placed on ground its own mask
    // excludes from planning.
    onMesh = shared.FindNearest(
        surfacePosition, world.QueryExtents(), native->Filter(NavMeshArea::AllAreas), ref, nearest);
    // Cleared before ClearPath, which resets the corridor only when no link is in progress.
    linkState = LinkState::None;
    velocity = desiredVelocity = Vector3::Zero();
    if (onMesh) {
        surfacePosition = nearest;
        // Gives the corridor its new first polygon, which ClearPath below reads back and keeps.
        native->corridor.reset(ref, &nearest.x);
        poseChanged = true;
    }
    ClearPath();
}

void NavAgent::ClearPath()
{
    hasPath = false;
    status = NavMeshPathStatus::PathComplete;
    remaining = 0;
    steeringTarget = surfacePosition;
    steeringAtEnd = true;
    steeringAtLink = false;
    desiredVelocity = Vector3::Zero();
    native->cornerCount = 0;
    // Shrinks the corridor to the polygon underfoot so the next plan can start from it. On a link
    // the corridor and linkState stay as they are.
    if (onMesh && linkState == LinkState::None)
        native->corridor.reset(native->corridor.getFirstPoly(), &surfacePosition.x);
}

/// A failed plan: no path, and how far the destination is cannot be told.
void NavAgent::Invalidate()
{
    // Has to come first, since it writes PathComplete and a distance of 0.
    ClearPath();
    status = NavMeshPathStatus::PathInvalid;
    remaining = Infinity;
}

float NavAgent::RemainingDistance() const { return IsOnNavMesh() ? remaining : Infinity; }

// Holds the corners last found by RefreshCorners, at most Native::maxCorners of them, so on a long
// path the list can stop before the end.
std::vector<Vector3> NavAgent::PathCorners() const
{
    std::vector<Vector3> corners;
    if (!HasPath())
        return corners;
    corners.push_back(surfacePosition);
    for (int i = 0; i < native->cornerCount; ++i)
        corners.push_back(native->Corner(i));
    return corners;
}

void NavAgent::SetVelocity(Vector3 value)
{
    if (!Active() || !value.IsFinite())
        return;
    velocity = value;
    velocityWritten = true;
}

// Tries the cheapest answer first: the same point, then a point at the current path's end, then
// sliding the corridor's end, and last a full plan.
bool NavAgent::SetDestination(Vector3 target)
{
    if (!Active() || !target.IsFinite())
        return false;
    const bool sameDestination = hasPath && target.ExactlyEquals(destination);
    destination = target;
    dtPathCorridor& corridor = native->corridor;
    if (sameDestination)
        return true;
    // Within a millimetre sideways and less than the agent's height up or down counts as the same
    // end. With height 2, a target 1.5 above pathEnd keeps the path, though Destination already
    // reports the new point.
    if (hasPath && HorizontalDistance(target, pathEnd) < 1e-3f && std::fabs(target.y - pathEnd.y) < height)
        return true;
    if (hasPath && status == NavMeshPathStatus::PathComplete) {
        // A destination that slid along the surface needs only the corridor's end moved.
        const NavMeshWorld::Native& shared = world.GetNative();
        // Slides the end over the surface and stops at walls, so the point reached is compared
        // with the target. If it fell short, Replan builds the path anew.
        corridor.moveTargetPosition(&target.x, shared.query, &native->Filter(areaMask));
        const Vector3 moved = Detail::ToVector(corridor.getTarget());
        if (HorizontalDistance(moved, target) < 1e-3f && std::fabs(moved.y - target.y) < height) {
            pathEnd = moved;
            RefreshCorners();
            return true;
        }
    }
    return Replan(target);
}

bool NavAgent::Replan(Vector3 target)
{
    const NavMeshWorld::Native& shared = world.GetNative();
    const dtQueryFilter& filter = native->Filter(areaMask);
    dtPathCorridor& corridor = native->corridor;
    dtPolyRef endRef = 0;
    Vector3 end;
    // A first polygon of 0 means the corridor has no place to start from.
    if (!shared.FindNearest(target, world.QueryExtents(), filter, endRef, end) || corridor.getFirstPoly() == 0) {
        Invalidate();
        return false;
    }
    auto& polys = native->scratch;
    int count = 0;
    const dtStatus found = shared.query->findPath(
        corridor.getFirstPoly(), endRef, corridor.getPos(), &end.x, &filter, polys.data(), &count, Native::maxPath);
    if (dtStatusFailed(found) || count == 0) {
        Invalidate();
        return false;
    }
    // The search can succeed without reaching the goal: polygons 4, 7, 9 with endRef 12 are a
    // partial path. Its end is then pulled onto polygon 9, the last one reached.
    const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
    if (partial)
        shared.query->closestPointOnPoly(polys[count - 1], &end.x, &end.x, nullptr);
    // Replaces the polygons and the target but keeps the corridor's position, so the path still
    // starts at the agent.
    corridor.setCorridor(&end.x, polys.data(), count);
    hasPath = true;
    status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    pathEnd = end;
    RefreshCorners();
    return true;
}

bool NavAgent::SetPath(const NavMeshPath& path)
{
    if (!Active())
        return false;
    // An unusable path also drops the one being followed.
    if (path.Status() == NavMeshPathStatus::PathInvalid || path.polygons.empty()) {
        Invalidate();
        return false;
    }
    const Vector3 end = path.Corners().empty() ? surfacePosition : path.Corners().back();
    destination = end;
    // The polygons can be taken over only if they start on the polygon the agent stands on and fit
    // in maxPath.
    if (path.polygons.front() != native->corridor.getFirstPoly() || path.polygons.size() > Native::maxPath)
        return Replan(end); // planned from elsewhere: keep its end, plan from here
    native->corridor.setCorridor(&end.x, path.polygons.data(), static_cast<int>(path.polygons.size()));
    hasPath = true;
    status = path.Status();
    pathEnd = end;
    RefreshCorners();
    return true;
}

void NavAgent::ResetPath()
{
    if (Active())
        ClearPath();
}

/// Corners from the corridor, the steering target and the distance left along them.
void NavAgent::RefreshCorners()
{
    if (!hasPath) {
        native->cornerCount = 0;
        steeringTarget = surfacePosition;
        steeringAtEnd = true;
        steeringAtLink = false;
        remaining = status == NavMeshPathStatus::PathInvalid ? Infinity : 0;
        return;
    }
    const NavMeshWorld::Native& shared = world.GetNative();
    dtPathCorridor& corridor = native->corridor;
    int& count = native->cornerCount;
    count = corridor.findCorners(native->cornerVerts.data(), native->cornerFlags.data(), native->cornerPolys.data(),
        Native::maxCorners, shared.query, &native->Filter(areaMask));
    Vector3 from = surfacePosition;
    float length = 0;
    // While on a link the path goes on from its far end, so the straight stretch to that end is
    // counted first.
    if (linkState != LinkState::None) {
        length += Vector3::Distance(from, link.endPos);
        from = link.endPos;
    }
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = native->Corner(i);
        length += Vector3::Distance(from, corner);
        from = corner;
    }
    // The corner list can stop early, at a link or when the buffer is full. The rest is then
    // estimated as a straight line: corners 3 and 4 units along with the end 5 further give 12.
    const bool reachesEnd = count > 0 && (native->cornerFlags[count - 1] & DT_STRAIGHTPATH_END);
    if (!reachesEnd)
        length += Vector3::Distance(from, pathEnd);
    remaining = length;
    steeringAtLink = count > 0 && (native->cornerFlags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION);
    steeringAtEnd = count == 0 || (count == 1 && reachesEnd);
    if (linkState != LinkState::None)
        steeringTarget = link.endPos;
    else
        steeringTarget = count > 0 ? native->Corner(0) : pathEnd;
}

OffMeshLinkData NavAgent::CurrentOffMeshLinkData() const { return IsOnOffMeshLink() ? link : OffMeshLinkData {}; }

void NavAgent::CompleteOffMeshLink()
{
    if (!IsOnOffMeshLink())
        return;
    FinishLink();
    // The owner carries the object across itself, starting where it stands: leave the object alone
    // this frame even if it has not been moved yet.
    adopted = true;
}

void NavAgent::FinishLink()
{
    surfacePosition = link.endPos;
    // Must be cleared before RefreshCorners, which would otherwise go on steering to the link's
    // end. poseChanged is not set here.
    linkState = LinkState::None;
    linkProgress = 0;
    RefreshCorners();
}

bool NavAgent::Warp(Vector3 position)
{
    // Tests enabled rather than Active, so a warp can bring back an agent that is off the mesh.
    if (!enabled || !position.IsFinite())
        return false;
    const Vector3 previous = surfacePosition;
    surfacePosition = position - Vector3::Up() * baseOffset;
    // A miss still clears the path and leaves the agent off the mesh; only the position is put
    // back.
    Place();
    if (!onMesh)
        surfacePosition = previous;
    return onMesh;
}

void NavAgent::SetPose(Vector3 position, Quaternion rotation_)
{
    rotation = rotation_;
    if (!Active())
        surfacePosition = position - Vector3::Up() * baseOffset;
    else
        AdoptPosition(position);
}

void NavAgent::AdoptPosition(Vector3 position)
{
    const Vector3 target = position - Vector3::Up() * baseOffset;
    if (!Active()) {
        surfacePosition = target;
        return;
    }
    // Set even when the position is not taken on, as on a link or for a non-finite point.
    adopted = true;
    if (linkState != LinkState::None || !target.IsFinite())
        return;
    dtPathCorridor& corridor = native->corridor;
    corridor.movePosition(&target.x, world.GetNative().query, &native->Filter(areaMask));
    // The slide stops at the mesh's edges. Ending more than 0.01 away means the surface does not
    // lead there, so a jump is tried; if that fails, the point the slide reached stands.
    if (HorizontalDistance(Detail::ToVector(corridor.getPos()), target) > 0.01f)
        JumpAlongCorridor(target);
    surfacePosition = Detail::ToVector(corridor.getPos());
    RefreshCorners();
}

/// The object was put somewhere the surface does not lead to, such as over a gap. When that place lies
/// on the path ahead, the path is cut to start there; when it lies off the path, the agent stands there
/// and plans again to the same end; over no mesh, it stays at the nearest point it could walk to.
bool NavAgent::JumpAlongCorridor(Vector3 target)
{
    const NavMeshWorld::Native& shared = world.GetNative();
    const dtQueryFilter& filter = native->Filter(areaMask);
    dtPolyRef ref = 0;
    Vector3 nearest;
    // The floor of 0.1 keeps the search box from collapsing for an agent of zero radius or height.
    const Vector3 extents {std::max(radius, 0.1f), std::max(height, 0.1f), std::max(radius, 0.1f)};
    if (!shared.FindNearest(target, extents, filter, ref, nearest) || HorizontalDistance(nearest, target) > 0.01f)
        return false;
    dtPathCorridor& corridor = native->corridor;
    const dtPolyRef* path = corridor.getPath();
    const int count = corridor.getPathCount();
    const int at = static_cast<int>(std::find(path, path + count, ref) - path);
    if (at < count) {
        // The target and the polygons are saved before the reset, which overwrites both. With 4
        // polygons and a match at index 2, the last 2 remain.
        const Vector3 end = Detail::ToVector(corridor.getTarget());
        auto& tail = native->scratch;
        std::copy(path + at, path + count, tail.begin());
        corridor.reset(ref, &nearest.x);
        corridor.setCorridor(&end.x, tail.data(), count - at);
        return true;
    }
    corridor.reset(ref, &nearest.x);
    // Set before Replan, because a failed plan resets the corridor to surfacePosition.
    surfacePosition = nearest;
    if (hasPath)
        Replan(pathEnd);
    return true;
}

} // namespace Engine
