#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

/// Up to four bones that move a vertex, with weights that sum to one.
struct BoneWeights {
    std::array<std::uint16_t, 4> bones {};
    std::array<float, 4> weights {};
};

/// Triangles with their vertex streams, on the CPU and, once drawn, on the GPU.
///
/// Triangles wind clockwise seen from their front. Normals are optional: a mesh without them gets
/// area-weighted normals from its triangles when it is first drawn or baked. A skinned mesh carries
/// bone weights and one bind pose (mesh space to bone space) per bone. Meshes are shared by
/// reference count (MeshRef); changing one changes every renderer that holds it.
class Mesh {
public:
    static std::shared_ptr<Mesh> Create(std::string name = {});

    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& Name() const { return name; }

    const std::vector<Vector3>& Positions() const { return positions; }
    const std::vector<Vector3>& Normals() const { return normals; }
    const std::vector<Vector2>& Uvs() const { return uvs; }
    const std::vector<Color>& Colors() const { return colors; }
    const std::vector<BoneWeights>& Weights() const { return weights; }
    const std::vector<Matrix4x4>& BindPoses() const { return bindPoses; }
    const std::vector<std::uint32_t>& Triangles() const { return triangles; }

    /// Replaces the positions and recomputes the bounds. Streams of another length are dropped
    /// when drawn, so set positions first and the other streams after.
    void SetPositions(std::vector<Vector3> values);
    void SetNormals(std::vector<Vector3> values);
    void SetUvs(std::vector<Vector2> values);
    void SetColors(std::vector<Color> values);
    void SetWeights(std::vector<BoneWeights> values);
    void SetBindPoses(std::vector<Matrix4x4> values);
    /// Three indices a triangle, clockwise. Indices past the positions are rejected: returns false
    /// and keeps the old triangles.
    bool SetTriangles(std::vector<std::uint32_t> values);

    /// Makes this a line mesh: two indices a segment, drawn as lines by the debug pass.
    bool SetLines(std::vector<std::uint32_t> values);
    bool IsLines() const { return lines; }

    /// Area-weighted vertex normals from the clockwise triangles.
    void RecalculateNormals();

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return lines ? 0 : triangles.size() / 3; }
    bool Skinned() const { return !weights.empty() && weights.size() == positions.size() && !bindPoses.empty(); }
    /// The box round the positions, in mesh space.
    const Bounds& LocalBounds() const { return bounds; }

    /// A static copy of this skinned mesh in the pose given by one skinning matrix per bone
    /// (see SkinningPalette). Vertices whose weights are all zero stay where they are.
    std::shared_ptr<Mesh> BakePose(std::span<const Matrix4x4> palette) const;

    /// Makes the GPU copy current and binds its vertex array. Needs a current context.
    void Bind();

private:
    explicit Mesh(std::string name_);
    void Upload();
    void ReleaseGpu();

    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<BoneWeights> weights;
    std::vector<Matrix4x4> bindPoses;
    std::vector<std::uint32_t> triangles;
    Bounds bounds;
    bool lines = false;

    std::uint32_t vertexArray = 0;
    std::uint32_t vertexBuffer = 0;
    std::uint32_t indexBuffer = 0;
    std::uint32_t generation = 0; ///< Context generation the GPU names belong to.
    bool dirty = true;
    bool gpuHasUvs = false;
    bool gpuHasColors = false;
};

using MeshRef = std::shared_ptr<Mesh>;

/// Skinning matrices: for each bone, its current mesh-space matrix times its bind pose.
std::vector<Matrix4x4> SkinningPalette(std::span<const Matrix4x4> boneToMesh, std::span<const Matrix4x4> bindPoses);

/// The world box round a local box moved by a matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);

} // namespace Engine
