#pragma once

#include "Game/Gameplay/ActorComponents/CatSkinner.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// Dresses the player cat: the skin's mesh and the material of the player's gender.
class PlayerCatSkinner final : public CatSkinner, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerCatSkinner>& type) { type.Base<CatSkinner>(); }

    void Initialize() override { CatSkinner::Initialize(); }

protected:
    void SetCurrentSkin() override;
    void OnChangeGenderPressed() override { SelectMaterial(); }

private:
    void SelectMaterial();
};
