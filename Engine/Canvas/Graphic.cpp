/*
 * Exposes two fields to reflection and mixes both colours, plus the rectangle where a
 * RectTransform exists, into the fingerprint of what is drawn.
 */
#include "Engine/Canvas/Graphic.h"

#include "Engine/Canvas/RectTransform.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Field("colour", &Graphic::colour);
    type.Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::AddToFingerprint(DrawFingerprint& print)
{
    print.Add(colour);
    print.Add(stateTint);
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>())
        print.Add(rect->Rect());
}

} // namespace Engine
