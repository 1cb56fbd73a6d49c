#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

/// A link between two places of the mesh that agents cross without walking, such as a jump over a gap.
struct OffMeshLinkSource {
    Vector3 start;
    Vector3 end;
    float radius = 0.5f;       ///< How far from its ends the link still connects to the mesh.
    bool bidirectional = true; ///< False: agents cross only from start to end.
    int area = 0;              ///< Area index, so queries can leave links out by mask.
    int id = 0;                ///< Free for the caller, reported back to agents crossing it.
};

/// The link an agent stands on: where it leaves the mesh and where it lands.
struct OffMeshLinkData {
    Vector3 startPos;
    Vector3 endPos;
    int id = 0;
    bool valid = false;
};

} // namespace Engine
