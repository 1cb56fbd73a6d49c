#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

class CanvasTexture;

struct CanvasVertex {
    Vector2 position; ///< Screen pixels, origin bottom left.
    Vector2 uv;
    Color colour; ///< Straight alpha, already multiplied by the element's and its groups' alpha.
};

/// How the renderer treats a batch's texture.
enum class CanvasMaterial {
    Image,       ///< Rgba8 sampled and tinted; no texture means plain white.
    DistanceText ///< Alpha8 distance field: 0.5 is the edge; tinted, with an optional outline.
};

/// Everything that must be the same across one draw call.
struct CanvasDrawState {
    const CanvasTexture* texture = nullptr;
    CanvasMaterial material = CanvasMaterial::Image;
    Color outlineColour = Color::Clear();
    float outlineWidth = 0; ///< In distance-field units (0..0.5): how far the outline reaches out.
    bool clipped = false;
    Rect clip; ///< Screen pixels; only when `clipped`.

    bool operator==(const CanvasDrawState&) const = default;
};

struct CanvasBatch {
    CanvasDrawState state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Triangles in element space, before they are placed on screen.
struct CanvasMesh {
    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    /// Corners counter-clockwise from the lower left.
    void AddQuad(const Rect& rect, const Rect& uv, Color colour);
    void AddTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);
};

/// A digest of everything a canvas's picture is made from, gathered while it is walked, so that a
/// frame in which nothing changed keeps the draw list it has.
class DrawFingerprint {
public:
    void Add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < size; ++i)
            value = (value ^ bytes[i]) * 0x100000001b3ull;
    }
    template<class T> void Add(const T& item)
    {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>, "an object is added by AddAddress");
        Add(&item, sizeof(T));
    }
    /// Which object it is, not what it holds.
    void AddAddress(const void* object) { Add(reinterpret_cast<std::uintptr_t>(object)); }
    void Add(std::string_view text)
    {
        Add(text.size());
        Add(text.data(), text.size());
    }
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 0xcbf29ce484222325ull;
};

/// A whole canvas ready for the renderer: one vertex and index list, cut into batches. A mesh
/// joins an earlier batch of the same state when nothing drawn since then overlaps it, so the
/// picture is the same as drawing in sibling order, while a canvas whose panels come from one
/// sprite sheet and whose text comes from one atlas stays a handful of draws.
class CanvasDrawList {
public:
    void Clear();
    /// Appends a mesh placed on screen by `toScreen`, multiplying its colours by `tint`.
    void Append(
        const CanvasMesh& mesh, const Matrix4x4& toScreen, const CanvasDrawState& state, Color tint = Color::White());

    const std::vector<CanvasVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const;
    const std::vector<CanvasBatch>& Batches() const;

    /// Rises each time the list is filled anew, so that its vertices are uploaded only then.
    std::uint64_t Generation() const { return generation; }
    /// Marks a refill done; `from` is the digest of what it was made from.
    void MarkBuilt(std::uint64_t from)
    {
        ++generation;
        builtFrom = from;
        built = true;
    }
    /// Whether the list holds the picture of exactly that digest.
    bool BuiltFrom(std::uint64_t from) const { return built && builtFrom == from; }

private:
    struct Group {
        CanvasDrawState state;
        Rect bounds; ///< Screen area covered so far by the group's triangles.
        std::vector<std::uint32_t> indices;
    };

    void Assemble() const;

    std::vector<CanvasVertex> vertices;
    std::vector<Group> groups;
    std::uint64_t generation = 0;
    std::uint64_t builtFrom = 0;
    bool built = false; ///< Cleared with the list: an empty list is no picture of anything.
    mutable bool assembled = true;
    mutable std::vector<std::uint32_t> indices;
    mutable std::vector<CanvasBatch> batches;
};

} // namespace Engine
