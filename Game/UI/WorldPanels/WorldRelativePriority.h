#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentId.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Graphic;
class RectTransform;
} // namespace Engine

class ActorPicker;
class PlayerBrain;
class Quest;
class WorldRelativePanel;

/// The spinning ring on a world panel that the running quest is about.
class WorldRelativePriorityRing final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<WorldRelativePriorityRing>& type) { static_cast<void>(type); }

    /// The ring's layout rectangle and the graphic that draws it, each looked up once.
    Engine::Ref<Engine::RectTransform> RectTransform();
    Engine::Ref<Engine::Graphic> CanvasRenderer();

private:
    void OnFrame() override;

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Graphic> canvasRenderer;
};

/// Lights the rings of the world panels the running quest concerns, and turns the one rotation
/// every ring copies.
class WorldRelativePanelPriorityController final : public Engine::Behaviour, public IInitializableUI {
public:
    enum class QuestType {
        None = 0,
        Hunting = 1,
        QuenchThirst = 2,
        SatisfyHunger = 3,
        GetSpouse = 4,
        HelpFarmResident = 5,
        EducateChild = 6,
    };

    static void Describe(Engine::TypeBuilder<WorldRelativePanelPriorityController>& type);

    static Engine::Ref<WorldRelativePanelPriorityController> Instance() { return instance; }

    void OnInitializeUI() override;

    bool HaveActiveQuest() const;
    const std::vector<WorldRelativePanel*>& AllWorldRelativePanels() const;
    Engine::Ref<PlayerBrain> Player() const;
    Engine::Ref<ActorPicker> PlayerPicker() const;
    Engine::Quaternion PriorityRingRotation() const { return priorityRingRotation; }
    const std::vector<WorldRelativePanel*>& PriorityPanels() const { return priorityPanels; }

    QuestType GetQuestType() const;
    void GetActiveEnemyPanels(const std::string& archetype);
    void GetActiveMiniBossPanels();
    void GetActiveWaterPanels();
    void GetActiveFoodPanels(const std::string& foodName);
    void GetPotentialSpouseData();
    void GetFarmResidentData(FarmResidentId farmResidentId);
    void ActivateRings();
    void DisableRings();

    float rotationSpeed = 100; ///< Degrees a second.

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnQuestStart(Quest& quest);
    void OnQuestEnd(Quest& quest);
    void ChooseHelpFarmResidentPanels(Quest& quest);
    void ChooseEducateChildPanels();
    /// Food panels when some food or a carcass of the need is about, else the enemies of it.
    void ChooseNeedPanels(const std::string& need, bool carcassFirst);

    static inline Engine::Ref<WorldRelativePanelPriorityController> instance;

    Engine::Quaternion priorityRingRotation = Engine::Quaternion::Identity();
    std::vector<WorldRelativePanel*> priorityPanels;
};
