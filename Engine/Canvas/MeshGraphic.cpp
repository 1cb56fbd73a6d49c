#include "Engine/Canvas/MeshGraphic.h"

namespace Engine {

void MeshGraphic::Describe(TypeBuilder<MeshGraphic>& type) { type.Base<Graphic>(); }

void MeshGraphic::Draw(CanvasDrawList& list, const Matrix4x4& toScreen, Color tint, const CanvasDrawState& clip)
{
    list.Append(mesh, toScreen, clip, colour * tint);
}

void MeshGraphic::AddToFingerprint(DrawFingerprint& print)
{
    Graphic::AddToFingerprint(print);
    print.Add(mesh.vertices.size());
    print.Add(mesh.vertices.data(), mesh.vertices.size() * sizeof(CanvasVertex));
    print.Add(mesh.indices.size());
    print.Add(mesh.indices.data(), mesh.indices.size() * sizeof(std::uint32_t));
}

} // namespace Engine
