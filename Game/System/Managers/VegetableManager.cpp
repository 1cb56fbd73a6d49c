/*
 * Registers the garden's settings and bed records with the type builder, works out how far a bed
 * has grown, and turns the rotation the markers share. The bonuses are registered with a percent
 * postfix, while the list of beds is the one field that carries the save attribute. OnFrame
 * advances only the marker rotation; the beds' growth times are left as they are.
 */
#include "Game/System/Managers/VegetableManager.h"

#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Math/Vector3.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/System/Managers/Save/SaveAttribute.h"

namespace {
const PostfixAttribute percents {PostfixAttribute::Id::Percents};
}

void VegetableManager::VegetableParams::Describe(Engine::TypeBuilder<VegetableParams>& type)
{
    type.Field("type", &VegetableParams::type);
    type.Field("growthTime", &VegetableParams::growthTime);
    type.Field("cost", &VegetableParams::cost);
    type.Field("growingModelMinScale", &VegetableParams::growingModelMinScale);
}

void VegetableManager::VegetableData::Describe(Engine::TypeBuilder<VegetableData>& type)
{
    type.Field("vegetableParams", &VegetableData::vegetableParams);
    type.Field("type", &VegetableData::type);
    type.Field("vegetableId", &VegetableData::vegetableId);
    type.Field("gardenId", &VegetableData::gardenId);
    type.Field("isPlanted", &VegetableData::isPlanted);
    type.Field("curGrowthTime", &VegetableData::curGrowthTime);
}

float VegetableManager::VegetableData::GrowthProgressPart() const
{
    // Measured against the bed's own copy of the parameters, not the manager's vegetablesParams.
    // With a growthTime of 10, 5 seconds give 0.5; the clamp holds the result at 1 once the bed is
    // ripe, however far curGrowthTime runs on.
    return Engine::Clamp01(curGrowthTime / vegetableParams.growthTime);
}

void VegetableManager::VegetableMaterials::Describe(Engine::TypeBuilder<VegetableMaterials>& type)
{
    type.Field("topMaterial", &VegetableMaterials::topMaterial);
    type.Field("vegetableMaterial", &VegetableMaterials::vegetableMaterial);
}

void VegetableManager::Describe(Engine::TypeBuilder<VegetableManager>& type)
{
    // Gives names to the values held by the type fields of both structs above; a new kind needs
    // its pair here too.
    type.Enum<VegetableType>("VegetableType",
        {{VegetableType::Beet, "Beet"}, {VegetableType::Carrot, "Carrot"}, {VegetableType::Pumpkin, "Pumpkin"},
            {VegetableType::Turnip, "Turnip"}});
    type.Field("vegetablesCount", &VegetableManager::vegetablesCount);
    type.Field("vegetablesParams", &VegetableManager::vegetablesParams);
    type.Field("carrotMoveSpeedBonus", &VegetableManager::carrotMoveSpeedBonus, percents);
    type.Field("pumpkinHealthBonus", &VegetableManager::pumpkinHealthBonus, percents);
    type.Field("turnipThirstBonus", &VegetableManager::turnipThirstBonus, percents);
    type.Field("beetHitPowerBonus", &VegetableManager::beetHitPowerBonus, percents);
    type.Field("previewMaterial", &VegetableManager::previewMaterial);
    type.Field("plantedMaterial", &VegetableManager::plantedMaterial);
    type.Field("plantSignalRotationSpeed", &VegetableManager::plantSignalRotationSpeed);
    type.Field("processingDistance", &VegetableManager::processingDistance);
    type.Field("vegetablesData", &VegetableManager::vegetablesData, SaveAttribute {});
}

void VegetableManager::OnFrame()
{
    const float delta = Engine::Time::Delta();
    // With no time passed the turn would be zero, so the rotation is left alone.
    if (delta == 0)
        return;
    // Speed times delta is this frame's angle: 100 degrees per second over 0.02 seconds adds 2
    // degrees about the up axis. The step builds on the stored value, so a rotation given to
    // SetPlantSignalRotation is where the next turn starts.
    plantSignalRotation
        = plantSignalRotation * Engine::Quaternion::AngleAxis(plantSignalRotationSpeed * delta, Engine::Vector3::Up());
}
