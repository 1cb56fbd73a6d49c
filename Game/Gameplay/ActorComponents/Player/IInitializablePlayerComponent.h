#pragma once

/// The set-up contract of the cat's components: the spawner calls Initialize once per spawned cat,
/// in hierarchy order with PlayerBrain first, in place of the engine's creation callbacks.
class IInitializablePlayerComponent {
public:
    virtual ~IInitializablePlayerComponent() = default;
    virtual void Initialize() = 0;
};
