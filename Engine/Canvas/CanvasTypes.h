#pragma once

namespace Engine {

/// Makes every canvas component and enumeration known to reflection, so content can name them.
/// Call once before loading content; calling again does nothing.
void RegisterCanvasTypes();

} // namespace Engine
