#include "Engine/Canvas/MeshGraphic.h"

namespace Engine {

void MeshGraphic::Describe(TypeBuilder<MeshGraphic>& type) { type.Base<Graphic>(); }

void MeshGraphic::Draw(CanvasDrawList& list, const Matrix4x4& toScreen, Color tint, const CanvasDrawState& clip)
{
    list.Append(mesh, toScreen, clip, colour * tint);
}

} // namespace Engine
