#pragma once

namespace Engine {

/// What a frame cost, for the play-test tool and the budget for scenery.
struct RenderStats {
    int draws = 0;     ///< Draw calls of the main pass, instanced ones counted once.
    int triangles = 0; ///< Triangles of the main pass, every instance counted.
    int shadowDraws = 0;
    int shadowTriangles = 0;
    int culled = 0; ///< Submissions dropped as out of view.
};

} // namespace Engine
