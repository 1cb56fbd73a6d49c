#pragma once

#include "Engine/Canvas/CanvasDrawList.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Something an interface element draws. Its colour's alpha multiplies with the canvas groups
/// above it. A graphic that takes hits catches the pointer whether or not it is transparent.
class Graphic : public Behaviour {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color colour = Color::White();
    bool raycastTarget = true; ///< Catches pointer hits.
    /// Run-time tint a control lays over its graphic (pressed, locked); multiplies the colour.
    Color stateTint = Color::White();

    /// Appends the graphic placed by `toScreen`; `tint` carries the groups' alpha, `clip` the
    /// scroll views' clipping.
    virtual void Draw(CanvasDrawList& list, const Matrix4x4& toScreen, Color tint, const CanvasDrawState& clip) = 0;
    /// Adds what Draw makes its triangles from, besides the placement and the tint it is handed:
    /// here the colours and the rectangle. A graphic that draws from more adds that too.
    virtual void AddToFingerprint(DrawFingerprint& print);
};

} // namespace Engine
