/*
 * Builds the map, bake settings, world and agents that the navigation tests share. Geometry and
 * Settings feed Bake, whose data MakeWorld hands to a new world; an agent from MakeAgent refers to
 * that world, which must outlive it. RunUntil then drives the world in fixed steps.
 */
#include "NavigationFixture.h"

using Engine::Vector3;

namespace NavFixture {

namespace {

// The corners run along z first and then along x, so the quad's winding faces up.
void AddFloor(Engine::NavMeshGeometry& g, float x0, float z0, float x1, float z1, int area = 0)
{
    g.AddQuad({x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, area);
}

} // namespace

Engine::NavMeshGeometry Geometry()
{
    Engine::NavMeshGeometry g;
    AddFloor(g, 0, 0, 20, 10);
    AddFloor(g, 23, 0, 40, 10, areaB);
    AddFloor(g, 0, 20, 10, 30);
    // The wall starts below the floor and outside its edge, which leaves no strip to pass at z 0.
    // The opening from z 7 to 10 is 2 wide once the agent radius of 0.5 is taken off both sides.
    g.AddBox({8, -0.5f, -0.5f}, {9, 3, 7});
    return g;
}

Engine::NavMeshBuildSettings Settings()
{
    Engine::NavMeshBuildSettings s;
    s.agentRadius = 0.5f;
    s.agentHeight = 2.0f;
    s.cellSize = 0.2f;
    s.cellHeight = 0.1f;
    // Counted in cells: 48 x 0.2 gives tiles of 9.6 units.
    s.tileSize = 48;
    return s;
}

std::unique_ptr<Engine::NavMeshData> Bake(bool linkBidirectional)
{
    Engine::OffMeshLinkSource link;
    link.start = linkStart;
    link.end = linkEnd;
    link.radius = 0.5f;
    link.bidirectional = linkBidirectional;
    link.id = 7;
    return Engine::NavMeshBuilder::Bake(Geometry(), Settings(), {&link, 1});
}

std::unique_ptr<Engine::NavMeshWorld> MakeWorld(bool linkBidirectional)
{
    auto world = std::make_unique<Engine::NavMeshWorld>();
    world->SetData(Bake(linkBidirectional));
    return world;
}

std::unique_ptr<Engine::NavAgent> MakeAgent(Engine::NavMeshWorld& world, Vector3 position)
{
    auto agent = std::make_unique<Engine::NavAgent>(world);
    // Placed before it is enabled, so the agent starts on the mesh at this position.
    agent->SetPose(position, Engine::Quaternion::Identity());
    agent->SetEnabled(true);
    return agent;
}

// Asks done before each step, so a condition that already holds returns 0 and leaves the world
// untouched. Running out of time returns the full count, such as 50 for one second.
int RunUntil(Engine::NavMeshWorld& world, float seconds, const std::function<bool()>& done)
{
    const int frames = static_cast<int>(seconds / frame);
    for (int i = 0; i < frames; ++i) {
        if (done())
            return i;
        world.Update(frame);
    }
    return frames;
}

} // namespace NavFixture
