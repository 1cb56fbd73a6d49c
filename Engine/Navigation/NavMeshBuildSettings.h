#pragma once

namespace Engine {

/// The agent the mesh is baked for and the resolution of the bake. Lengths in world units.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f;   ///< Steepest walkable slope, degrees.
    float agentClimb = 0.4f;    ///< Highest step an agent walks up.
    float cellSize = 0.2f;      ///< Horizontal voxel size.
    float cellHeight = 0.1f;    ///< Vertical voxel size.
    int tileSize = 64;          ///< Tile edge in cells.
    float minRegionArea = 4.0f; ///< Islands smaller than this many square units are dropped.
    float mergeRegionArea = 20.0f;
    float maxEdgeLength = 12.0f;
    float maxSimplificationError = 1.3f; ///< In cells.
    float detailSampleDistance = 6.0f;   ///< In cells; 0 keeps the polygons flat.
    float detailSampleMaxError = 1.0f;   ///< In cell heights.
};

} // namespace Engine
