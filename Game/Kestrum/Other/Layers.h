#pragma once

namespace Kestrum {

/// Numbers of the physics layers the game tests by name.
class Layers {
public:
    Layers() = delete;

    /// Ground, terrain and solid geometry; looked up again while the cached number is 0.
    static int ColliderLayer();
    /// Trigger volumes: enemies' and items' triggers, water.
    static int TriggerLayer();

private:
    static int Lookup(int& cached, const char* name);

    static inline int colliderLayer = 0;
    static inline int triggerLayer = 0;
};

} // namespace Kestrum
