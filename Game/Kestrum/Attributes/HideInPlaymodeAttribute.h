#pragma once

/// Hides a field in a tuning view while the game runs. No field carries it.
struct HideInPlaymodeAttribute { };
