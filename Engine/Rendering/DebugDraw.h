#pragma once

#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

/// Shapes drawn unlit over the frame for developers, gathered during a frame and drawn at its end.
///
/// A colour and a matrix apply to every shape given after them, the way a pen keeps its ink.
class DebugDraw {
public:
    struct Shape {
        MeshRef mesh;
        Matrix4x4 matrix;
        Color color;
    };

    /// The debug pass of the running game (none before rendering starts). Shapes given to it are
    /// drawn only while the pass is switched on; the play-test driver switches it for a picture.
    static DebugDraw* Current() { return current; }
    static void SetCurrent(DebugDraw* value) { current = value; }
    static bool Enabled() { return enabled; }
    static void SetEnabled(bool value) { enabled = value; }

    void SetColor(Color value) { color = value; }
    Color GetColor() const { return color; }
    /// The space the next shapes are given in; identity is world space.
    void SetMatrix(const Matrix4x4& value) { matrix = value; }
    const Matrix4x4& GetMatrix() const { return matrix; }

    void Line(Vector3 from, Vector3 to);
    void Cube(Vector3 center, Vector3 size);
    void WireCube(Vector3 center, Vector3 size);
    void Sphere(Vector3 center, float radius);
    void WireSphere(Vector3 center, float radius);
    /// Any mesh, solid, or as lines when it is a line mesh.
    void DrawMesh(const MeshRef& mesh, Vector3 position, Quaternion rotation = {}, Vector3 scale = Vector3::One());

    /// Lines gathered this frame as one line mesh in world space, with their colours.
    MeshRef BuildLines() const;
    const std::vector<Shape>& Shapes() const { return shapes; }
    bool Empty() const { return shapes.empty() && lineEnds.empty(); }
    /// Forgets the frame's shapes; keeps the colour and matrix.
    void Clear();

private:
    static inline DebugDraw* current = nullptr;
    static inline bool enabled = false;

    Color color = Color::White();
    Matrix4x4 matrix;
    std::vector<Shape> shapes;
    std::vector<Vector3> lineEnds; ///< World space, two a line.
    std::vector<Color> lineColors; ///< One an end.
    MeshRef box, sphere, wireBox, wireSphere;
};

} // namespace Engine
