#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

class Quest;
class QuestGoalPanel;

/// A small item of a goal panel: a picture or a number about the running quest of its panel's
/// class.
class QuestInfoItem : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<QuestInfoItem>& type);

    void OnInitializeUI() override;
    bool IsInitialized() const { return isInitialized; }
    /// The quest is of its goal panel's class; with no goal panel above it, no quest is.
    bool IsTargetQuest(const Quest& quest);
    Engine::Ref<QuestGoalPanel> GoalPanel();

protected:
    virtual void Initialize() = 0;
    virtual void OnQuestStart(Quest& quest) = 0;
    virtual void OnQuestUpdateProgress(Quest& quest) = 0;
    void OnDestroy() override;

private:
    void OnQuestSpawnerInitialize();
    void OnStart(Quest& quest);
    void OnProgress(Quest& quest);

    bool isInitialized = false;
    Engine::Ref<QuestGoalPanel> _questGoalPanel;
};

/// The enemy to hunt.
class QuestInfoArchetype final : public QuestInfoItem {
public:
    static void Describe(Engine::TypeBuilder<QuestInfoArchetype>& type) { type.Base<QuestInfoItem>(); }

protected:
    void Initialize() override;
    void OnQuestStart(Quest& quest) override;
    void OnQuestUpdateProgress(Quest&) override { }

private:
    Engine::Ref<Engine::Image> archetypeImage;
};

/// The price of the next kitten.
class QuestInfoChildCost final : public QuestInfoItem {
public:
    static void Describe(Engine::TypeBuilder<QuestInfoChildCost>& type) { type.Base<QuestInfoItem>(); }

protected:
    void Initialize() override;
    void OnQuestStart(Quest& quest) override;
    void OnQuestUpdateProgress(Quest&) override { }

private:
    Engine::Ref<Engine::Text> childCostText;
};

/// The growing child as it is now (the first of its siblings) or as it will be after its stage.
class QuestInfoChildRole final : public QuestInfoItem {
public:
    static void Describe(Engine::TypeBuilder<QuestInfoChildRole>& type);

    bool IsCurRole() const { return isCurRole; }

protected:
    void Initialize() override;
    void OnQuestStart(Quest&) override { ShowRole(); }
    void OnQuestUpdateProgress(Quest&) override { ShowRole(); }

private:
    void ShowRole();

    Engine::Ref<Engine::Image> childRoleImage;
    bool isCurRole = true;
};

/// The farm resident to help. (Its field keeps the name it has always had.)
class QuestInfoFarmResident final : public QuestInfoItem {
public:
    static void Describe(Engine::TypeBuilder<QuestInfoFarmResident>& type) { type.Base<QuestInfoItem>(); }

protected:
    void Initialize() override;
    void OnQuestStart(Quest& quest) override;
    void OnQuestUpdateProgress(Quest&) override { }

private:
    Engine::Ref<Engine::Image> farmResidentNeedImage;
};

/// What the farm resident to help asks for. (Its field keeps the name it has always had.)
class QuestInfoNeed final : public QuestInfoItem {
public:
    static void Describe(Engine::TypeBuilder<QuestInfoNeed>& type) { type.Base<QuestInfoItem>(); }

protected:
    void Initialize() override;
    void OnQuestStart(Quest& quest) override;
    void OnQuestUpdateProgress(Quest&) override { }

private:
    Engine::Ref<Engine::Image> farmResidentImage;
};

/// "2/5": whole steps done of all.
class QuestInfoProgress final : public QuestInfoItem {
public:
    static constexpr int notInitializedProgress = -1;

    static void Describe(Engine::TypeBuilder<QuestInfoProgress>& type) { type.Base<QuestInfoItem>(); }

protected:
    void Initialize() override;
    void OnQuestStart(Quest& quest) override;
    void OnQuestUpdateProgress(Quest& quest) override;

private:
    void OnEnable() override;

    Engine::Ref<Engine::Text> progressText;
    int prevProgress = notInitializedProgress;
};

/// The shovel of a planting quest.
class QuestInfoVegetable final : public QuestInfoItem {
public:
    static void Describe(Engine::TypeBuilder<QuestInfoVegetable>& type) { type.Base<QuestInfoItem>(); }

protected:
    void Initialize() override;
    void OnQuestStart(Quest& quest) override;
    void OnQuestUpdateProgress(Quest&) override { }

private:
    Engine::Ref<Engine::Image> vegetableImage;
};
