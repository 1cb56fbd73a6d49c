/*
 * Turns a colour preset into a concrete colour when a separator is constructed.
 */
#include "Game/Kestrum/Attributes/SeparatorAttribute.h"

#include <utility>

namespace {

// Components are red, green, blue and opacity. NONE is fully transparent, while the others are
// translucent to differing degrees.
Engine::Color PresetColor(SeparatorAttribute::Colors id)
{
    switch (id) {
    case SeparatorAttribute::Colors::NONE:
        return {0, 0, 0, 0};
    case SeparatorAttribute::Colors::GREEN:
        return {0, 1, 0, 0.5f};
    case SeparatorAttribute::Colors::BLUE:
        return {0, 0, 1, 0.3f};
    case SeparatorAttribute::Colors::RED:
        return {1, 0, 0, 0.5f};
    case SeparatorAttribute::Colors::GRAY:
        return {0.5f, 0.5f, 0.5f, 0.5f};
    case SeparatorAttribute::Colors::WHITE:
        return {1, 1, 1, 0.5f};
    case SeparatorAttribute::Colors::BLACK:
        return {0, 0, 0, 0.8f};
    case SeparatorAttribute::Colors::YELLOW:
        return {1, 0.92f, 0.016f, 0.5f};
    }
    // Reached by a value that matches no case, which then looks like NONE.
    return {0, 0, 0, 0};
}

} // namespace

SeparatorAttribute::SeparatorAttribute(std::string title_, Colors colorId, float height_, bool isReadOnly_)
    : title(std::move(title_))
    , height(height_)
    , isReadOnly(isReadOnly_)
    , color(PresetColor(colorId))
{
}
