/*
 * Applies the mesh first and then the material; a gender change needs only SelectMaterial, since
 * both genders share the skin's mesh.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerCatSkinner.h"

#include "Game/System/Managers/PlayerManager.h"

void PlayerCatSkinner::SetCurrentSkin()
{
    ApplyMesh(CurrentSkin().catMesh);
    SelectMaterial();
}

void PlayerCatSkinner::SelectMaterial()
{
    const bool female = PlayerManager::Instance()->gender == FamilyManager::GenderType::Female;
    ApplyMaterial(female ? CurrentSkin().catFemaleMaterial : CurrentSkin().catMaleMaterial);
}
