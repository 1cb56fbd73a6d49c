#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Kestrum {

/// Turns limited to a maximum angle, for facing characters toward a direction.
class QuaternionUtils {
public:
    /// The rotation turning startDir toward endDir by at most rotAngle degrees.
    static Engine::Quaternion GetRotation(Engine::Vector3 startDir, Engine::Vector3 endDir, float rotAngle);
    /// The same, turning about collinearVectorsRotAxis when the directions are exactly opposite.
    static Engine::Quaternion GetRotation(
        Engine::Vector3 startDir, Engine::Vector3 endDir, float rotAngle, Engine::Vector3 collinearVectorsRotAxis);

private:
    static Engine::Quaternion LimitedTurn(Engine::Vector3 start, Engine::Vector3 end, float rotAngle);
};

} // namespace Kestrum
