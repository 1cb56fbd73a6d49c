#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

class PlayerCombat;

/// The root component of the player cat; it holds the references to its sibling components.
class PlayerBrain final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PlayerBrain>& type);

    Engine::Ref<::PlayerCombat> PlayerCombat() const { return playerCombat; }

private:
    Engine::Ref<::PlayerCombat> playerCombat;
};
