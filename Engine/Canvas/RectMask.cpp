#include "Engine/Canvas/RectMask.h"

namespace Engine {

void RectMask::Describe(TypeBuilder<RectMask>&) { }

} // namespace Engine
