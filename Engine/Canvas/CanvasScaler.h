/*
 * Wraps a CanvasScaling in a component, with getters that read it and setters that write it and
 * then notify the canvas.
 */
#pragma once

#include "Engine/Canvas/CanvasScaling.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// How its canvas turns pixels into layout units. Every change applies at once.
class CanvasScaler final : public Behaviour {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    // Read-only, because a change made past the setters would not reach the canvas.
    const CanvasScaling& Scaling() const { return scaling; }
    CanvasScaling::Mode Mode() const { return scaling.mode; }
    void SetMode(CanvasScaling::Mode value);
    Vector2 ReferenceResolution() const { return scaling.referenceResolution; }
    void SetReferenceResolution(Vector2 value);
    float Match() const { return scaling.match; }
    void SetMatch(float value);
    float ScaleFactor() const { return scaling.scaleFactor; }
    void SetScaleFactor(float value);

private:
    // A new setter has to call this after storing its value.
    void Changed();

    CanvasScaling scaling;
};

} // namespace Engine
