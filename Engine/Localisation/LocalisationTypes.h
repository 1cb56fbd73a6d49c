#pragma once

namespace Engine {

/// Makes the localisation components known to reflection (and the canvas's with them).
void RegisterLocalisationTypes();

} // namespace Engine
