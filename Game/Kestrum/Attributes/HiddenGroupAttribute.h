#pragma once

/// Hides a group of fields in a tuning view. No field carries it.
struct HiddenGroupAttribute { };
