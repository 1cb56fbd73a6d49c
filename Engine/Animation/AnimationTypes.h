#pragma once

namespace Engine {

/// Makes the animation module's components and records known to reflection by name, so that
/// content can add and configure them.
void RegisterAnimationTypes();

} // namespace Engine
