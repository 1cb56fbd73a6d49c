#pragma once

#include "Game/Gameplay/ActorComponents/CatSkinner.h"

/// Dresses the spouse candidate: the skin's mesh and the material of the other gender.
class PotentialSpouseSkinner final : public CatSkinner {
public:
    static void Describe(Engine::TypeBuilder<PotentialSpouseSkinner>& type) { type.Base<CatSkinner>(); }

protected:
    void SetCurrentSkin() override;
    void OnChangeGenderPressed() override { SelectMaterial(); }

private:
    void SelectMaterial();
};
