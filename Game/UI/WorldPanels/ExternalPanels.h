#pragma once

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Component.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Object;
} // namespace Engine

class EnemyController;
class EnemyInfoPanel;
class EnemyModel;
class FoodInfoPanel;
class FamilyMemberController;
class FarmResident;
class Food;
class PotentialSpouseController;
class ProcessingSwitch;
class VegetableBehaviour;
class VegetableInfoPanel;
class Water;
class WorldRelativePanel;

/// Decides which things of the world get an info panel and keeps the panels in pools, one per
/// kind. Five times a second every tracked target is asked whether it wants a panel; a panel goes
/// back to its pool when its own distance switch has turned off, or at once when its target leaves.
/// Every frame the most important panel is drawn over the others.
class ExternalPanels final : public Engine::Behaviour, public IInitializableUI {
public:
    class ExternalPanelsData;
    struct ExternalPanel;

    /// A tracked thing of the world. Its object is held by a handle, so a destroyed target reads
    /// as none and wants no panel.
    struct ExternalPanelTarget {
        virtual ~ExternalPanelTarget() = default;
        ExternalPanelsData* panelsData = nullptr;
        ExternalPanel* panel = nullptr;
        Engine::Ref<Engine::Object> targetGO;
        float sqrDistance = std::numeric_limits<float>::max();
        bool isVisible = false;
    };
    struct EnemyTarget final : ExternalPanelTarget {
        Engine::Ref<::EnemyModel> enemyModel;
    };
    struct VegetableTarget final : ExternalPanelTarget {
        Engine::Ref<VegetableBehaviour> vegetable;
    };
    struct FamilyMemberTarget final : ExternalPanelTarget {
        Engine::Ref<::FamilyMemberController> familyMemberController;
    };

    /// A panel of the pool: none as target while pooled.
    struct ExternalPanel {
        ExternalPanelTarget* target = nullptr;
        Engine::Ref<Engine::Object> panelObject;
        Engine::Ref<WorldRelativePanel> worldRelativePanel;
        Engine::Ref<ProcessingSwitch> processingSwitch;
    };

    /// One kind of target: its panel template, its targets and its panels.
    class ExternalPanelsData {
    public:
        virtual ~ExternalPanelsData() = default;

        /// Prepares the panel for the target (calls the kind's Spawn).
        virtual void SetupExternalPanel(ExternalPanel& externalPanel, ExternalPanelTarget& externalPanelTarget) = 0;
        /// Whether the target wants a panel now, and its squared distance from the player camera.
        virtual std::pair<bool, float> GetProcessingData(ExternalPanelTarget& externalPanelTarget);
        void UpdateTargetProcessingData(ExternalPanelTarget& target);

        Engine::Ref<WorldRelativePanel> TemplatePanel();
        Engine::Ref<ProcessingSwitch> TemplateSwitch();

        Engine::Ref<Engine::Object> panelTemplate;
        std::vector<std::shared_ptr<ExternalPanelTarget>> targets;
        std::vector<std::shared_ptr<ExternalPanel>> activePanels;
        std::vector<std::shared_ptr<ExternalPanel>> pool;

    protected:
        /// The default rule: the template switch's distance decides.
        std::pair<bool, float> MeasureByTemplate(const ExternalPanelTarget& target);

    private:
        Engine::Ref<WorldRelativePanel> templatePanel;
        Engine::Ref<ProcessingSwitch> templateSwitch;
    };

    class FoodPanelsData final : public ExternalPanelsData {
    public:
        static void Describe(Engine::TypeBuilder<FoodPanelsData>& type);
        void SetupExternalPanel(ExternalPanel& externalPanel, ExternalPanelTarget& externalPanelTarget) override;
    };
    class WaterPanelsData final : public ExternalPanelsData {
    public:
        static void Describe(Engine::TypeBuilder<WaterPanelsData>& type);
        void SetupExternalPanel(ExternalPanel& externalPanel, ExternalPanelTarget& externalPanelTarget) override;
    };
    class FarmResidentPanelsData final : public ExternalPanelsData {
    public:
        static void Describe(Engine::TypeBuilder<FarmResidentPanelsData>& type);
        void SetupExternalPanel(ExternalPanel& externalPanel, ExternalPanelTarget& externalPanelTarget) override;
        std::pair<bool, float> GetProcessingData(ExternalPanelTarget& externalPanelTarget) override;
    };
    class EnemyPanelsData final : public ExternalPanelsData {
    public:
        static void Describe(Engine::TypeBuilder<EnemyPanelsData>& type);
        void SetupExternalPanel(ExternalPanel& externalPanel, ExternalPanelTarget& externalPanelTarget) override;
        std::pair<bool, float> GetProcessingData(ExternalPanelTarget& externalPanelTarget) override;
    };
    class FamilyMemberPanelsData final : public ExternalPanelsData {
    public:
        static void Describe(Engine::TypeBuilder<FamilyMemberPanelsData>& type);
        void SetupExternalPanel(ExternalPanel& externalPanel, ExternalPanelTarget& externalPanelTarget) override;
        std::pair<bool, float> GetProcessingData(ExternalPanelTarget& externalPanelTarget) override;
    };
    class VegetablePanelsData final : public ExternalPanelsData {
    public:
        static void Describe(Engine::TypeBuilder<VegetablePanelsData>& type);
        void SetupExternalPanel(ExternalPanel& externalPanel, ExternalPanelTarget& externalPanelTarget) override;
        std::pair<bool, float> GetProcessingData(ExternalPanelTarget& externalPanelTarget) override;
    };
    class PotentialSpousePanelsData final : public ExternalPanelsData {
    public:
        static void Describe(Engine::TypeBuilder<PotentialSpousePanelsData>& type);
        void SetupExternalPanel(ExternalPanel& externalPanel, ExternalPanelTarget& externalPanelTarget) override;
        std::pair<bool, float> GetProcessingData(ExternalPanelTarget& externalPanelTarget) override;
    };

    static void Describe(Engine::TypeBuilder<ExternalPanels>& type);

    /// The manager set up by the interface, else the first one in the loaded scenes.
    static Engine::Ref<ExternalPanels> Instance();

    void OnInitializeUI() override;

    void OnSpawnTarget(Engine::Ref<Engine::Object> target, ExternalPanelsData& externalPanelsData);
    void OnUnspawnTarget(const Engine::Object* target, ExternalPanelsData& externalPanelsData);
    ExternalPanel& GetPanelFromPool(ExternalPanelsData& externalPanelsData, ExternalPanelTarget& externalPanelTarget);
    void PushPanelToPool(ExternalPanel& externalPanel, ExternalPanelsData& externalPanelsData);

    void OnFoodSpawn(Food* food);
    void OnFoodUnspawn(Food* food);
    void OnWaterSpawn(Water& water);
    void OnFarmResidentSpawn(FarmResident& farmResident);
    void OnEnemySpawn(EnemyController& enemy);
    void OnEnemyUnspawn(EnemyController& enemy);
    void OnFamilyMemberControllerSpawn(FamilyMemberController& member);
    void OnVegetableSpawn(Engine::Ref<VegetableBehaviour> vegetable);
    void OnPotentialSpouseSpawn(PotentialSpouseController& potentialSpouse);
    void OnProcessingSwitch(ProcessingSwitch& processingSwitch);

    /// Runs the target pass at once (the frame step runs it every updatePanelsFrequency seconds).
    void UpdateTargets();
    /// Orders the active panels so that the first of them is drawn last, over the others.
    void SortPanels();

    const std::vector<std::shared_ptr<ExternalPanel>>& AllActivePanels() const { return allActivePanels; }
    const std::vector<ExternalPanelsData*>& AllPanelsData() const { return allPanelsData; }
    const std::vector<std::shared_ptr<ExternalPanelTarget>>& AllTargets() const { return allTargets; }

    float updatePanelsFrequency = 0.2f;
    FoodPanelsData foodPanelsData;
    WaterPanelsData waterPanelsData;
    FarmResidentPanelsData farmResidentPanelsData;
    EnemyPanelsData enemyPanelsData;
    FamilyMemberPanelsData familyMemberPanelsData;
    VegetablePanelsData vegetablePanelsData;
    PotentialSpousePanelsData potentialSpousePanelsData;

private:
    void OnFrame() override;
    void OnDestroy() override;
    void AddTarget(std::shared_ptr<ExternalPanelTarget> target, ExternalPanelsData& externalPanelsData);
    bool Tracks(const Engine::Object* target, const ExternalPanelsData& externalPanelsData) const;

    static inline Engine::Ref<ExternalPanels> instance;

    float updatePanelsTimer = 0;
    bool initialized = false;
    std::vector<std::shared_ptr<ExternalPanel>> allActivePanels;
    std::vector<ExternalPanelsData*> allPanelsData;
    std::vector<std::shared_ptr<ExternalPanelTarget>> allTargets;
    /// One panel's place in SortPanels' order.
    struct PanelOrder {
        int group;
        float sqrDistance;
        std::size_t index;
        std::shared_ptr<ExternalPanel> panel;
    };
    // Working lists of a frame's walk and sort, kept so that they allocate nothing.
    std::vector<std::shared_ptr<ExternalPanelTarget>> targetsWalk;
    std::vector<PanelOrder> sortEntries;
};

/// An older spawner that gives every enemy a panel of its own, never taken back.
class EnemyInfosPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<EnemyInfosPanel>& type);
    void OnInitializeUI() override;
    void OnSpawn(EnemyController& enemy);

    std::vector<Engine::Ref<EnemyInfoPanel>> spawnedInfoPanels;
    Engine::Ref<Engine::Object> enemyInfoPanelTemplate;

private:
    void OnDestroy() override;
};

/// An older spawner that gives every garden bed a new panel.
class VegetableInfosPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<VegetableInfosPanel>& type);
    void OnInitializeUI() override;
    void OnVegetableSpawn(Engine::Ref<VegetableBehaviour> spawnedVegetable);

    Engine::Ref<Engine::Object> vegetableInfoPanelTemplate;

private:
    void OnDestroy() override;
};

// Holders of panel templates, kept for scenes that name them; nothing reads them.

class FamilyMemberInfosPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FamilyMemberInfosPanel>& type);
    Engine::Ref<Engine::Object> childPanelTemplate;
    Engine::Ref<Engine::Object> potentialSpousePanelTemplate;
};

class FarmResidentInfosPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FarmResidentInfosPanel>& type);
    Engine::Ref<Engine::Object> farmResidentPanelTemplate;
};

class FoodInfosPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FoodInfosPanel>& type);
    std::vector<Engine::Ref<FoodInfoPanel>> spawnedInfoPanels;
    Engine::Ref<Engine::Object> foodInfoPanelTemplate;
};

class WaterInfosPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WaterInfosPanel>& type);
    Engine::Ref<Engine::Object> waterInfoPanelTemplate;
};
