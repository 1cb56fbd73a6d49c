#pragma once

namespace Engine {

/// Makes every component and record type of the engine known to content loading by name.
void RegisterEngineTypes();

} // namespace Engine
