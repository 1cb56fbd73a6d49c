#pragma once

#include <functional>
#include <memory>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Navigation/NavMeshWorld.h"

/// The test map, in world units, all at height 0:
///   floor A: x 0..20, z 0..10, with a wall x 8..9, z 0..7 (pass it at z > 7)
///   a gap x 20..23, bridged by a link from (19, 0, 5) to (24, 0, 5)
///   floor B: x 23..40, z 0..10, of area `fixtureAreaB`
///   floor C: x 0..10, z 20..30, reached by nothing
namespace NavFixture {

inline constexpr int areaB = 3;
inline constexpr Engine::Vector3 linkStart {19, 0, 5};
inline constexpr Engine::Vector3 linkEnd {24, 0, 5};

Engine::NavMeshGeometry Geometry();
Engine::NavMeshBuildSettings Settings();
std::unique_ptr<Engine::NavMeshData> Bake(bool linkBidirectional = true);
/// A world holding the baked fixture.
std::unique_ptr<Engine::NavMeshWorld> MakeWorld(bool linkBidirectional = true);
/// An enabled agent standing at position.
std::unique_ptr<Engine::NavAgent> MakeAgent(Engine::NavMeshWorld& world, Engine::Vector3 position);

inline constexpr float frame = 0.02f;
/// Steps the world a frame at a time until done returns true or the time is up; the frames run.
int RunUntil(Engine::NavMeshWorld& world, float seconds, const std::function<bool()>& done);

} // namespace NavFixture
