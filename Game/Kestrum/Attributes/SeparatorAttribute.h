#pragma once

#include <string>

#include "Engine/Math/Color.h"

/// A titled, coloured line that a tuning view draws above the field it marks.
class SeparatorAttribute {
public:
    /// Preset colours; a value outside them gives a transparent line.
    enum class Colors {
        NONE = 0,
        GREEN = 1,
        BLUE = 2,
        RED = 3,
        GRAY = 4,
        WHITE = 5,
        BLACK = 6,
        YELLOW = 7,
    };

    SeparatorAttribute() = default;
    explicit SeparatorAttribute(
        std::string title_, Colors colorId = Colors::WHITE, float height_ = 20, bool isReadOnly_ = false);

    Engine::Color GetColor() const { return color; }
    void SetColor(Engine::Color value) { color = value; }

    std::string title;
    float height = 20;       ///< Height of the line's band in view units.
    bool isReadOnly = false; ///< The marked field is shown read-only too.

private:
    Engine::Color color {0, 0, 0, 0};
};
