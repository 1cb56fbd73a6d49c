#pragma once

#include <vector>

#include "Engine/Math/Vector3.h"

namespace Kestrum {

/// Launch directions for things thrown out of one place at once.
class SpawnUtils {
public:
    /// forcesCount unit directions spread over a horizontal sector of forceSectorAngle degrees
    /// centred on dropDirection, each in the widest gap the others left (kept prefferedAngleOffset
    /// degrees from them), tilted up by verticalAngle degrees.
    static std::vector<Engine::Vector3> GetDropForces(Engine::Vector3 dropDirection, int forcesCount,
        float verticalAngle, float forceSectorAngle = 180, float prefferedAngleOffset = 30);

private:
    static float NextAngle(std::vector<float>& taken, float sector, float offset);
};

} // namespace Kestrum
