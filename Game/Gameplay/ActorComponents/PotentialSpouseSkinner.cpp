/*
 * Dresses the candidate in the current skin's mesh and the material opposite to the player's
 * gender; a gender change swaps only the material.
 */
#include "Game/Gameplay/ActorComponents/PotentialSpouseSkinner.h"

#include "Game/System/Managers/PlayerManager.h"

void PotentialSpouseSkinner::SetCurrentSkin()
{
    ApplyMesh(CurrentSkin().catMesh);
    SelectMaterial();
}

void PotentialSpouseSkinner::SelectMaterial()
{
    const bool playerFemale = PlayerManager::Instance()->gender == FamilyManager::GenderType::Female;
    ApplyMaterial(playerFemale ? CurrentSkin().catMaleMaterial : CurrentSkin().catFemaleMaterial);
}
