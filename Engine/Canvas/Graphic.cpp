#include "Engine/Canvas/Graphic.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Field("colour", &Graphic::colour);
    type.Field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace Engine
