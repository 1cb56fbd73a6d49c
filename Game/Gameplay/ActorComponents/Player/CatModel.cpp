/*
 * Registers the model's attachment points and animator as fields, and its starting scale as a
 * property without a setter.
 */
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"

void CatModel::Describe(Engine::TypeBuilder<CatModel>& type)
{
    type.Field("pickSlot", &CatModel::pickSlot);
    type.Field("mouthDrinkPos", &CatModel::mouthDrinkPos);
    type.Field("animator", &CatModel::animator);
    type.Property("StartModelScale", &CatModel::StartModelScale, nullptr);
}
