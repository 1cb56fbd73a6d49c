#pragma once

#include "Engine/Canvas/CanvasDrawList.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class RectTransform;

/// The root of an interface drawn over the screen, origin bottom left. Its rectangle covers the
/// screen in layout units; its scaler (if any) says how many pixels a unit is. Canvases draw in
/// ascending sorting order, then in the order they were created; inside one, sibling order is
/// drawing order.
class Canvas final : public Behaviour {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    Canvas();
    ~Canvas() override;

    int sortingOrder = 0;

    /// Fits the root rectangle to the screen with the scaler's factor; runs at once whenever
    /// the screen or the scaler changes, active or not.
    void UpdateRoot();
    float ScaleFactor() const { return scaleFactor; }
    const CanvasDrawList& DrawList() const { return drawList; }
    CanvasDrawList& MutableDrawList() { return drawList; }
    std::uint64_t Serial() const { return serial; }

private:
    void OnCreate() override;
    void OnEnable() override;

    CanvasDrawList drawList;
    float scaleFactor = 1;
    std::uint64_t serial;
};

} // namespace Engine
