#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Kestrum/Other/Singleton.h"

class EnemySpawner;
class FarmResidentSpawner;
class Quest;
class QuestCategory;
class StandartQuestCategory;

/// The game scene's quest director: every category, and through them every quest, lies below it.
/// It keeps at most one quest running. Once the cat, the enemies and the farm residents are in
/// place it starts the first; after each end it pauses and selects again: the important category
/// first, then the start quests not yet passed, then the standard categories in a weighted
/// rotation. A starving, hurt cat gets the hunger quest at once.
class QuestSpawner final : public Singleton<QuestSpawner> {
public:
    /// A hook for the quest drawer; the spawner never raises it.
    static inline Engine::Event<> initializeEvent;

    static void Describe(Engine::TypeBuilder<QuestSpawner>& type);

    float BetweenQuestsPauseDuration() const { return betweenQuestsPauseDuration; }
    /// Every quest on the active descendants, in hierarchy order; listed once.
    const std::vector<Engine::Ref<Quest>>& Quests();
    Engine::Ref<Quest> ActiveQuest() const { return _activeQuest; }
    void SetActiveQuest(Engine::Ref<Quest> quest) { _activeQuest = quest; }
    bool HaveActiveQuest() const { return static_cast<bool>(_activeQuest); }
    bool InitializeSpawnCompleted() const { return initializeSpawnCompleted; }
    void SetInitializeSpawnCompleted(bool value) { initializeSpawnCompleted = value; }
    /// The cat's satiety is exactly 0 and its health at most 80 percent.
    bool NeedForceRunSatisfyHungerQuest() const;

    void StartNewQuest();
    Engine::Ref<Quest> SelectQuest();
    /// Ends the active quest without completing it; a start quest counts as passed all the same.
    void CancelQuest();

private:
    void OnInit() override;
    void OnFrame() override;
    void OnDestroy() override;
    void TryInitializeSpawn();
    void RemoveSpawnSubscriptions();
    void OnCompleteQuest(Quest& quest);
    void OnLoadEnd();
    void MarkStartQuestPassed(const Quest& quest);
    /// Makes quest the active one and starts it; a quest done inside its start stays cleared.
    void RunQuest(const Engine::Ref<Quest>& quest);
    Engine::Ref<Quest> SelectStartQuest();
    Engine::Ref<Quest> SelectStandartQuest();

    float betweenQuestsPauseDuration = 3;
    float betweenQuestsPauseTimer = 0;
    std::vector<Engine::Ref<Quest>> startQuests;
    Engine::Ref<QuestCategory> importantQuestCategory;
    std::vector<Engine::Ref<QuestCategory>> categories;
    std::vector<Engine::Ref<StandartQuestCategory>> standartCategories;
    std::vector<Engine::Ref<Quest>> _quests;
    Engine::Ref<Quest> _activeQuest;
    Engine::Ref<Quest> prevQuest;
    bool initializeSpawnCompleted = false;
    /// The spawners waited for at the start, when the scene has them.
    Engine::Ref<EnemySpawner> enemySpawner;
    Engine::Ref<FarmResidentSpawner> farmResidentSpawner;
};
