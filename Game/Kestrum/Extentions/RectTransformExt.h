#pragma once

namespace Engine {
class RectTransform;
}

/// Screen tests of interface anchors.
class RectTransformExt {
public:
    /// The transform's position (its pivot in screen pixels) lies within the screen.
    static bool IsCenterVisibleOnScreen(const Engine::RectTransform& rectTransform);
};
