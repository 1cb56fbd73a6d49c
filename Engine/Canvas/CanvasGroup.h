#pragma once

#include "Engine/Math/MathUtils.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Fades, locks or hides from the pointer everything below its object. Nested groups multiply.
class CanvasGroup final : public Behaviour {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float alpha = 1;
    bool interactable = true;   ///< Buttons, sliders and fields below answer the pointer.
    bool blocksRaycasts = true; ///< Off: the pointer passes through to what lies beneath.

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
};

} // namespace Engine
