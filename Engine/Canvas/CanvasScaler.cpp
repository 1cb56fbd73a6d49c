/*
 * Each setter stores its value as given and calls Changed, which makes the canvas on the same
 * object refit its root. The settings are registered as properties, not fields, so that writing
 * them through reflection takes the same path.
 */
#include "Engine/Canvas/CanvasScaler.h"

#include "Engine/Canvas/Canvas.h"
#include "Engine/Scene/Object.h"

namespace Engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type)
{
    type.Property("mode", &CanvasScaler::Mode, &CanvasScaler::SetMode);
    type.Property("referenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution);
    type.Property("match", &CanvasScaler::Match, &CanvasScaler::SetMatch);
    type.Property("scaleFactor", &CanvasScaler::ScaleFactor, &CanvasScaler::SetScaleFactor);
}

void CanvasScaler::SetMode(CanvasScaling::Mode value)
{
    scaling.mode = value;
    Changed();
}

void CanvasScaler::SetReferenceResolution(Vector2 value)
{
    scaling.referenceResolution = value;
    Changed();
}

void CanvasScaler::SetMatch(float value)
{
    scaling.match = value;
    Changed();
}

void CanvasScaler::SetScaleFactor(float value)
{
    scaling.scaleFactor = value;
    Changed();
}

void CanvasScaler::Changed()
{
    // On an object without a canvas only the stored settings change.
    if (Ref<Canvas> canvas = GetComponent<Canvas>())
        canvas->UpdateRoot();
}

} // namespace Engine
