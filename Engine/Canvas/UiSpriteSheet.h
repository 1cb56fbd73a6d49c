#pragma once

#include <array>
#include <memory>

#include "Engine/Canvas/Sprite.h"
#include "Engine/Math/Color.h"

namespace Engine {

/// The interface's own pictures, painted at start-up into one texture so that every panel and
/// button of a canvas draws from the same place: cream rounded panels with a soft shadow, big
/// round buttons in the accent colour with a pressed state, and white shapes to tint.
class UiSpriteSheet {
public:
    enum class Id {
        Panel,              ///< Cream rounded panel with a soft shadow; sliced.
        RoundButton,        ///< Accent disc with highlight, rim and shadow.
        RoundButtonPressed, ///< The same, pushed in.
        RoundedWhite,       ///< White rounded rectangle for bars and fills; sliced, tint it.
        Pill,               ///< White capsule for slider tracks; sliced, tint it.
        Knob,               ///< White disc with a soft shadow, for slider handles.
        Circle,             ///< Plain white disc.
        Vignette, ///< White at the edges and corners, clear in the middle; stretch it over the screen and tint it.
        Count
    };

    static constexpr Color Cream = Color(1.0f, 0.96f, 0.86f);
    static constexpr Color Accent = Color(0.97f, 0.55f, 0.24f);
    static constexpr Color Ink = Color(0.30f, 0.20f, 0.13f); ///< Text on cream.

    UiSpriteSheet();

    const Sprite& Get(Id id) const { return sprites[static_cast<std::size_t>(id)]; }
    const std::shared_ptr<CanvasTexture>& Texture() const { return texture; }

private:
    std::shared_ptr<CanvasTexture> texture;
    std::array<Sprite, static_cast<std::size_t>(Id::Count)> sprites;
};

} // namespace Engine
