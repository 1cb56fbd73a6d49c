#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Game/System/Managers/ManagerBase.h"

/// The garden: the vegetable kinds, the bonus each planted vegetable gives the cat, and one saved
/// record per garden bed. It also turns the plant-here markers, all in step.
class VegetableManager final : public ManagerBase<VegetableManager> {
public:
    enum class VegetableType {
        Beet = 0,
        Carrot = 1,
        Pumpkin = 2,
        Turnip = 3,
    };

    /// The parameters of one vegetable kind.
    struct VegetableParams {
        static void Describe(Engine::TypeBuilder<VegetableParams>& type);

        VegetableType type = VegetableType::Beet;
        float growthTime = 10; ///< Seconds until ripe.
        int cost = 10;         ///< Coins to plant.
        float growingModelMinScale = 0.3f;
    };

    /// One garden bed, known by (type, gardenId, vegetableId). It keeps its own copy of its kind's
    /// parameters, as saved.
    struct VegetableData {
        static void Describe(Engine::TypeBuilder<VegetableData>& type);

        bool IsBonusActive() const { return isPlanted; }
        bool IsGrowedUp() const { return curGrowthTime >= vegetableParams.growthTime; }
        float GrowthProgressPart() const;

        VegetableParams vegetableParams;
        VegetableType type = VegetableType::Beet;
        int vegetableId = 0; ///< Place among the beds of its kind under one parent, in sibling order.
        int gardenId = 0;    ///< Sibling index of the garden.
        bool isPlanted = false;
        float curGrowthTime = 0; ///< Seconds grown so far.
    };

    /// The looks of the leaves and of the vegetable body.
    struct VegetableMaterials {
        static void Describe(Engine::TypeBuilder<VegetableMaterials>& type);

        std::string topMaterial;
        std::string vegetableMaterial;
    };

    static void Describe(Engine::TypeBuilder<VegetableManager>& type);

    int VegetablesCount() const { return vegetablesCount; }
    const std::vector<VegetableParams>& VegetablesParams() const { return vegetablesParams; }
    float CarrotMoveSpeedBonus() const { return carrotMoveSpeedBonus; }
    float PumpkinHealthBonus() const { return pumpkinHealthBonus; }
    float TurnipThirstBonus() const { return turnipThirstBonus; }
    float BeetHitPowerBonus() const { return beetHitPowerBonus; }
    const VegetableMaterials& PreviewMaterial() const { return previewMaterial; }
    const VegetableMaterials& PlantedMaterial() const { return plantedMaterial; }
    float ProcessingDistance() const { return processingDistance; }
    Engine::Quaternion PlantSignalRotation() const { return plantSignalRotation; }
    void SetPlantSignalRotation(Engine::Quaternion value) { plantSignalRotation = value; }

    std::vector<std::shared_ptr<VegetableData>> vegetablesData;

protected:
    void OnInit() override { }
    void OnFrame() override;

private:
    int vegetablesCount = 80;
    std::vector<VegetableParams> vegetablesParams;
    float carrotMoveSpeedBonus = 3; ///< Percent per planted carrot.
    float pumpkinHealthBonus = 3;
    float turnipThirstBonus = 3;
    float beetHitPowerBonus = 3;
    VegetableMaterials previewMaterial;
    VegetableMaterials plantedMaterial;
    float plantSignalRotationSpeed = 100; ///< Degrees per second.
    float processingDistance = 150;
    Engine::Quaternion plantSignalRotation = Engine::Quaternion::Identity();
};
