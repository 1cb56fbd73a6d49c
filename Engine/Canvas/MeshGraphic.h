#pragma once

#include "Engine/Canvas/Graphic.h"

namespace Engine {

/// A graphic whose triangles the program fills, in the element's own space. An empty one
/// draws nothing and still takes pointer hits over its rectangle, which makes it a touch area.
class MeshGraphic final : public Graphic {
public:
    static void Describe(TypeBuilder<MeshGraphic>& type);

    CanvasMesh& Mesh() { return mesh; }
    void SetMesh(CanvasMesh value) { mesh = std::move(value); }

    void Draw(CanvasDrawList& list, const Matrix4x4& toScreen, Color tint, const CanvasDrawState& clip) override;
    void AddToFingerprint(DrawFingerprint& print) override;

private:
    CanvasMesh mesh;
};

} // namespace Engine
