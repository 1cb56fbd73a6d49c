#pragma once

// Module-private: the mesh object a NavMeshData owns.

#include "Engine/Navigation/Detail/NavMeshNative.h"
#include "Engine/Navigation/NavMeshData.h"

namespace Engine {

struct NavMeshData::Native {
    dtNavMesh* mesh = nullptr;

    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native() { dtFreeNavMesh(mesh); }
};

} // namespace Engine
