#pragma once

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

} // namespace Engine::VertexLayout
