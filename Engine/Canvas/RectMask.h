#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Clips everything below its object, drawing and pointer hits alike, to its rectangle (on
/// screen, axis aligned). A scroll view's viewport carries one.
class RectMask final : public Behaviour {
public:
    static void Describe(TypeBuilder<RectMask>& type);
};

} // namespace Engine
