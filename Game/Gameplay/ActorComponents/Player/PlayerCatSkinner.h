#pragma once

#include "Game/Gameplay/ActorComponents/CatSkinner.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// Dresses the player cat.
class PlayerCatSkinner final : public CatSkinner, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerCatSkinner>& type) { type.Base<CatSkinner>(); }

    void Initialize() override { CatSkinner::Initialize(); }
};
