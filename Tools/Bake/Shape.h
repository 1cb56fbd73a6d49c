#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Bake {

/// A piece of a creature's body as a distance field: a chain of tapered capsules through its
/// points (one point makes an ellipsoid). Units are model units, about 10 cm.
struct Shape {
    std::string name;
    std::vector<Engine::Vector3> points;
    std::vector<float> radii;         ///< One per point.
    float blend = 0;                  ///< Smooth-minimum width against what came before.
    float jointBlend = 0;             ///< Smooth-minimum width between the chain's own segments.
    Engine::Vector3 squash {1, 1, 1}; ///< Scales the shape about its first point.
    std::vector<std::string> bones;   ///< One per segment (the last repeats when short).
    std::string mesh = "skin";        ///< "skin" joins the body; "eye" and "nose" are meshed alone.

    int Segments() const { return points.size() < 2 ? 1 : static_cast<int>(points.size()) - 1; }
    const std::string& BoneOfSegment(int segment) const;
    /// Signed distance to one segment; negative inside.
    float SegmentDistance(int segment, Engine::Vector3 p) const;
    /// Signed distance to the whole chain, segments joined with jointBlend.
    float Distance(Engine::Vector3 p) const;
    /// Corner points of a box that holds the shape.
    void Extend(Engine::Vector3& low, Engine::Vector3& high) const;
};

/// Polynomial smooth minimum: equals min(a, b) where they differ by more than k.
float SmoothMin(float a, float b, float k);

/// Exact distance to a cone with round ends of radius ra at a and rb at b.
float RoundConeDistance(Engine::Vector3 p, Engine::Vector3 a, Engine::Vector3 b, float ra, float rb);

} // namespace Bake
