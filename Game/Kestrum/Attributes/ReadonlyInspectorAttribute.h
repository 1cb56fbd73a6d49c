#pragma once

/// Run-time state that a tuning view shows but does not let anyone edit.
struct ReadonlyInspectorAttribute { };
