#pragma once

#include "Engine/Scene/Behaviour.h"

/// The player's fighting. This holds what the music reads: whether the cat fights and whether it
/// sneaks.
class PlayerCombat final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PlayerCombat>& type);

    bool InCombat() const { return inCombat; }
    void SetInCombat(bool value) { inCombat = value; }
    bool IsInvisibilityActive() const { return invisibilityActive; }
    void SwitchInvisibility(bool state) { invisibilityActive = state; }

private:
    bool inCombat = false;
    bool invisibilityActive = false;
};
