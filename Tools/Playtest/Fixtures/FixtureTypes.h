#pragma once

/// Makes the components of the engine's test scenes known to content. They drive a character
/// controller, bake a navigation mesh from the scene's boxes and switch animator states, so a play
/// script can watch the engine do its work. They are part of the driver and never shipped.
void RegisterFixtureTypes();
