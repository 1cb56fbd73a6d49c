/*
 * Holds vertex streams on the CPU and copies them to OpenGL when the mesh is next bound. The
 * setters only store data and raise the dirty flag; Bind sees the flag, or a new context
 * generation, and calls Upload, which rebuilds the vertex array and both buffers. Positions are
 * the reference for the rest: index lists are checked against them, and streams of another length
 * stay out of the upload. Posing on the CPU goes through SkinningPalette and then BakePose, which
 * yields a separate unskinned mesh.
 */
#include "Engine/Rendering/Mesh.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "Engine/Rendering/GpuContext.h"
#include "Engine/Rendering/VertexLayout.h"

namespace Engine {

std::shared_ptr<Mesh> Mesh::Create(std::string name) { return std::shared_ptr<Mesh>(new Mesh(std::move(name))); }

Mesh::Mesh(std::string name_)
    : name(std::move(name_))
{
}

Mesh::~Mesh() { ReleaseGpu(); }

void Mesh::SetPositions(std::vector<Vector3> values)
{
    positions = std::move(values);
    bounds = Bounds();
    // The box starts at the first vertex, not at the origin, so a mesh far from the origin doesn't
    // get a box stretched back to it. With no positions the default box stays.
    if (!positions.empty()) {
        bounds = Bounds(positions[0], Vector3::Zero());
        for (const Vector3& p : positions)
            bounds.Encapsulate(p);
    }
    dirty = true;
}

void Mesh::SetNormals(std::vector<Vector3> values)
{
    normals = std::move(values);
    dirty = true;
}

void Mesh::SetUvs(std::vector<Vector2> values)
{
    uvs = std::move(values);
    dirty = true;
}

void Mesh::SetColors(std::vector<Color> values)
{
    colors = std::move(values);
    dirty = true;
}

void Mesh::SetWeights(std::vector<BoneWeights> values)
{
    weights = std::move(values);
    dirty = true;
}

void Mesh::SetBindPoses(std::vector<Matrix4x4> values)
{
    bindPoses = std::move(values);
    dirty = true;
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> values)
{
    if (values.size() % 3 != 0)
        return false;
    // The check runs against the positions held now, so they must be set before the indices.
    // Nothing is stored until it passes, which keeps the old list whole on failure.
    for (std::uint32_t index : values)
        if (index >= positions.size())
            return false;
    triangles = std::move(values);
    lines = false;
    dirty = true;
    return true;
}

bool Mesh::SetLines(std::vector<std::uint32_t> values)
{
    if (values.size() % 2 != 0)
        return false;
    for (std::uint32_t index : values)
        if (index >= positions.size())
            return false;
    // Line indices share the storage of the triangles; the lines flag alone tells how to read
    // them, so the two must change together.
    triangles = std::move(values);
    lines = true;
    dirty = true;
    return true;
}

void Mesh::RecalculateNormals()
{
    // One sum per vertex, so corners that share an index come out smooth and split corners stay
    // hard. A line mesh skips the loop and ends up with up normals throughout.
    std::vector<Vector3> sums(positions.size(), Vector3::Zero());
    for (std::size_t i = 0; !lines && i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Clockwise seen from the front in a left-handed frame: (b - a) x (c - a) points out.
        // Its length is twice the area, which weights each face.
        const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    // A vertex that no triangle uses, or whose faces cancel out, has a zero sum with no direction
    // to normalize, so it gets up.
    for (Vector3& n : sums)
        n = n.SqrMagnitude() > 0.0f ? n.Normalized() : Vector3::Up();
    normals = std::move(sums);
    dirty = true;
}

std::shared_ptr<Mesh> Mesh::BakePose(std::span<const Matrix4x4> palette) const
{
    std::vector<Vector3> normalsIn = normals;
    // This method is const, so absent normals are worked out on a throwaway mesh rather than
    // stored in this one.
    if (normalsIn.size() != positions.size()) {
        auto copy = Create();
        copy->SetPositions(positions);
        copy->triangles = triangles;
        copy->RecalculateNormals();
        normalsIn = copy->normals;
    }
    std::vector<Vector3> posed(positions.size());
    std::vector<Vector3> posedNormals(positions.size());
    for (std::size_t v = 0; v < positions.size(); ++v) {
        Vector3 p = Vector3::Zero(), n = Vector3::Zero();
        float total = 0.0f;
        if (v < weights.size()) {
            for (int k = 0; k < 4; ++k) {
                const float w = weights[v].weights[k];
                const std::uint16_t bone = weights[v].bones[k];
                // Bones past the palette are skipped like unused slots; the division by total
                // below makes up for the lost share.
                if (w <= 0.0f || bone >= palette.size())
                    continue;
                p += palette[bone].MultiplyPoint3x4(positions[v]) * w;
                n += palette[bone].MultiplyVector(normalsIn[v]) * w;
                total += w;
            }
        }
        // With weights 0.6, 0.2 and 0.2 and the last bone out of range, total is 0.8, and dividing
        // by it puts the vertex at the 3:1 blend of the other two instead of pulling it towards
        // the origin.
        if (total > 0.0f) {
            posed[v] = p / total;
            posedNormals[v] = n.Normalized();
        } else {
            posed[v] = positions[v];
            posedNormals[v] = normalsIn[v];
        }
    }
    auto baked = Create(name + " (baked)");
    baked->SetPositions(std::move(posed));
    baked->SetNormals(std::move(posedNormals));
    baked->SetUvs(uvs);
    baked->SetColors(colors);
    // Copied straight across, as these indices already belong to the same number of positions. No
    // weights or bind poses follow, so the result is not Skinned and can't be posed twice.
    baked->triangles = triangles;
    baked->lines = lines;
    return baked;
}

std::vector<Matrix4x4> SkinningPalette(std::span<const Matrix4x4> boneToMesh, std::span<const Matrix4x4> bindPoses)
{
    std::vector<Matrix4x4> palette(boneToMesh.size());
    // The bind pose acts first, taking a vertex from mesh space to bone space, and the bone's
    // current matrix brings it back. A bone without a bind pose uses its matrix alone.
    for (std::size_t i = 0; i < boneToMesh.size(); ++i)
        palette[i] = i < bindPoses.size() ? boneToMesh[i] * bindPoses[i] : boneToMesh[i];
    return palette;
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m)
{
    const Vector3 center = m.MultiplyPoint3x4(local.center);
    const Vector3 e = local.extents;
    // Absolute values add up the furthest reach of each rotated axis, so the box still encloses
    // the shape without visiting eight corners. Extents (2, 1, 1) turned 90 degrees about y become
    // (1, 1, 2).
    const Vector3 extents {std::fabs(m(0, 0)) * e.x + std::fabs(m(0, 1)) * e.y + std::fabs(m(0, 2)) * e.z,
        std::fabs(m(1, 0)) * e.x + std::fabs(m(1, 1)) * e.y + std::fabs(m(1, 2)) * e.z,
        std::fabs(m(2, 0)) * e.x + std::fabs(m(2, 1)) * e.y + std::fabs(m(2, 2)) * e.z};
    Bounds result;
    result.center = center;
    result.extents = extents;
    return result;
}

void Mesh::Bind()
{
    // After a context change the old names mean nothing, so they are dropped without a delete call
    // and the mesh is uploaded afresh from its CPU streams.
    if (generation != GpuContext::Current()) {
        vertexArray = vertexBuffer = indexBuffer = 0;
        dirty = true;
    }
    if (dirty)
        Upload();
    glBindVertexArray(vertexArray);
    // Constant attribute values belong to the context, not the vertex array: set them each bind.
    if (!gpuHasUvs)
        glVertexAttrib2f(VertexLayout::uv, 0, 0);
    if (!gpuHasColors)
        glVertexAttrib4f(VertexLayout::color, 1, 1, 1, 1);
}

void Mesh::ReleaseGpu()
{
    // Names are deleted only in the context that made them; in a later one the same numbers may
    // belong to other objects.
    if (vertexArray && generation == GpuContext::Current()) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
    vertexArray = vertexBuffer = indexBuffer = 0;
}

namespace {

/// Appends one stream to the vertex buffer's bytes and returns where it starts.
template<typename T> std::size_t AppendStream(std::vector<std::uint8_t>& bytes, const std::vector<T>& stream)
{
    // Streams lie one after another rather than interleaved, so each returned offset is the byte
    // where that stream's first vertex starts.
    const std::size_t offset = bytes.size();
    bytes.resize(offset + stream.size() * sizeof(T));
    if (!stream.empty())
        std::memcpy(bytes.data() + offset, stream.data(), stream.size() * sizeof(T));
    return offset;
}

void FloatAttribute(GLuint location, int components, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // Stride 0 means tightly packed. The call records whichever buffer is bound to
    // GL_ARRAY_BUFFER, so the vertex buffer must be bound first.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, VertexLayout::BufferOffset(offset));
}

} // namespace

void Mesh::Upload()
{
    if (normals.size() != positions.size())
        RecalculateNormals();
    // Must run before generation is updated, because ReleaseGpu compares it with the current
    // context to decide whether the old names may be deleted.
    ReleaseGpu();
    generation = GpuContext::Current();
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);

    const std::size_t count = positions.size();
    std::vector<std::uint8_t> bytes;
    const std::size_t positionAt = AppendStream(bytes, positions);
    const std::size_t normalAt = AppendStream(bytes, normals);
    // With 100 positions and 80 uvs, the uvs are left out and Bind supplies a constant instead.
    const bool hasUvs = uvs.size() == count, hasColors = colors.size() == count, skinned = Skinned();
    const std::size_t uvAt = hasUvs ? AppendStream(bytes, uvs) : 0;
    const std::size_t colorAt = hasColors ? AppendStream(bytes, colors) : 0;
    std::vector<std::array<std::uint16_t, 4>> bones;
    std::vector<std::array<float, 4>> boneWeights;
    // BoneWeights keeps bones and weights side by side, so they are split into two streams here.
    // An unskinned mesh loops over an empty list and adds no bytes.
    for (const BoneWeights& w : skinned ? weights : std::vector<BoneWeights> {}) {
        bones.push_back(w.bones);
        boneWeights.push_back(w.weights);
    }
    const std::size_t bonesAt = AppendStream(bytes, bones);
    const std::size_t weightsAt = AppendStream(bytes, boneWeights);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STATIC_DRAW);
    FloatAttribute(VertexLayout::position, 3, positionAt);
    FloatAttribute(VertexLayout::normal, 3, normalAt);
    if (hasUvs)
        FloatAttribute(VertexLayout::uv, 2, uvAt);
    if (hasColors)
        FloatAttribute(VertexLayout::color, 4, colorAt);
    gpuHasUvs = hasUvs;
    gpuHasColors = hasColors;
    if (skinned) {
        glEnableVertexAttribArray(VertexLayout::bones);
        // The indices are not normalized, so the shader receives bone 7 as 7.0.
        glVertexAttribPointer(
            VertexLayout::bones, 4, GL_UNSIGNED_SHORT, GL_FALSE, 0, VertexLayout::BufferOffset(bonesAt));
        FloatAttribute(VertexLayout::weights, 4, weightsAt);
    }
    // The index buffer binding is part of the vertex array's state, so it is made while that array
    // is bound and the array is unbound only afterwards.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)),
        triangles.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    dirty = false;
}

} // namespace Engine
