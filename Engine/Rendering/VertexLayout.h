#pragma once

#include <cstddef>

namespace Engine::VertexLayout {

/// Attribute locations shared by meshes and every shader.
inline constexpr unsigned position = 0;
inline constexpr unsigned normal = 1;
inline constexpr unsigned uv = 2;
inline constexpr unsigned color = 3;
inline constexpr unsigned bones = 4;
inline constexpr unsigned weights = 5;
/// Four consecutive locations holding an instance's model matrix, one column each.
inline constexpr unsigned instance = 6;

/// A byte offset into the bound buffer, in the pointer form the attribute and draw calls take.
inline const void* BufferOffset(std::size_t bytes)
{
    // The GL calls read the offset as a pointer: there is no other way to hand it over.
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace Engine::VertexLayout
