/*
 * Decides which quest runs and when. OnInit gathers the categories and subscribes to the spawners;
 * TryInitializeSpawn, called again at their signals, starts listening for completions and calls
 * StartNewQuest. A quest's end, through OnCompleteQuest or CancelQuest, clears _activeQuest and
 * sets betweenQuestsPauseTimer, which OnFrame counts down before it selects again. Passed start
 * quests are kept by name in QuestManager, so selection needs that manager to be loaded.
 */
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/ImportantQuestCategory.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/SatisfyHungerQuest.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/Gameplay/Spawners/Quest/StandartQuestCategory.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/Kestrum/Extentions/IEnumerableExt.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/QuestManager.h"
#include "Game/System/Managers/Save/SaveManager.h"

namespace {

bool IsPassed(const std::vector<std::string>& passed, const std::string& name)
{
    return std::find(passed.begin(), passed.end(), name) != passed.end();
}

} // namespace

void QuestSpawner::Describe(Engine::TypeBuilder<QuestSpawner>& type)
{
    type.Field("betweenQuestsPauseDuration", &QuestSpawner::betweenQuestsPauseDuration,
        PostfixAttribute(PostfixAttribute::Id::Seconds));
    type.Field("betweenQuestsPauseTimer", &QuestSpawner::betweenQuestsPauseTimer);
    type.Field("startQuests", &QuestSpawner::startQuests);
    type.Field("importantQuestCategory", &QuestSpawner::importantQuestCategory);
    type.Field("categories", &QuestSpawner::categories);
    type.Field("standartCategories", &QuestSpawner::standartCategories);
    type.Field("_quests", &QuestSpawner::_quests);
    type.Field("_activeQuest", &QuestSpawner::_activeQuest, ReadonlyInspectorAttribute {});
    type.Property("ActiveQuest", &QuestSpawner::ActiveQuest, nullptr);
    type.Field("prevQuest", &QuestSpawner::prevQuest, ReadonlyInspectorAttribute {});
    type.Field("InitializeSpawnCompleted", &QuestSpawner::initializeSpawnCompleted);
    type.Property("HaveActiveQuest", &QuestSpawner::HaveActiveQuest, nullptr);
}

// Searches the children at the first call and then returns the stored list, so quests added later
// are not in it. While the list is empty the search is repeated.
const std::vector<Engine::Ref<Quest>>& QuestSpawner::Quests()
{
    if (_quests.empty())
        _quests = GetComponentsInChildren<Quest>();
    return _quests;
}

bool QuestSpawner::NeedForceRunSatisfyHungerQuest() const
{
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    return player->satietyCurrent == 0 && player->healthCurrent / player->HealthMaximum() <= 0.8f;
}

void QuestSpawner::OnInit()
{
    // The records live with the menu scene's managers; a game scene loaded on its own has no quests.
    if (!QuestManager::Instance()) {
        Engine::Log::Warning("No quest manager is loaded: the quests stay idle");
        return;
    }
    categories = GetComponentsInChildren<QuestCategory>();
    importantQuestCategory = nullptr;
    standartCategories.clear();
    for (const Engine::Ref<QuestCategory>& category : categories) {
        if (!importantQuestCategory && category.As<ImportantQuestCategory>())
            importantQuestCategory = category;
        if (auto standart = category.As<StandartQuestCategory>())
            standartCategories.push_back(standart);
    }
    for (const Engine::Ref<QuestCategory>& category : categories)
        category->Init();
    // Empty entries and quests whose own object is switched off leave the list here, so
    // SelectStartQuest counts just the rest.
    std::erase_if(startQuests, [](const Engine::Ref<Quest>& quest) { return !quest || !quest->Object().ActiveSelf(); });
    SaveManager::LoadEndEvent.Add(this, &QuestSpawner::OnLoadEnd);

    PlayerSpawner::spawnPlayerEvent.Add(this, &QuestSpawner::TryInitializeSpawn);
    // A spawner the scene lacks leaves its reference empty, and TryInitializeSpawn then does not
    // wait for it.
    if (EnemySpawner::IsExist()) {
        enemySpawner = EnemySpawner::Instance();
        enemySpawner->initializeSpawnCompletedEvent.Add(this, &QuestSpawner::TryInitializeSpawn);
    }
    if (FarmResidentSpawner::IsExist()) {
        farmResidentSpawner = FarmResidentSpawner::Instance();
        farmResidentSpawner->initializeSpawnCompletedEvent.Add(this, &QuestSpawner::TryInitializeSpawn);
    }
    // The spawners may have finished before the subscriptions above were made, and no further
    // event would then come; this direct call covers that case.
    TryInitializeSpawn();
}

void QuestSpawner::RemoveSpawnSubscriptions()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this, &QuestSpawner::TryInitializeSpawn);
    if (EnemySpawner* enemies = enemySpawner.Get())
        enemies->initializeSpawnCompletedEvent.Remove(this, &QuestSpawner::TryInitializeSpawn);
    if (FarmResidentSpawner* residents = farmResidentSpawner.Get())
        residents->initializeSpawnCompletedEvent.Remove(this, &QuestSpawner::TryInitializeSpawn);
    enemySpawner = nullptr;
    farmResidentSpawner = nullptr;
}

// Goes on when the last condition is met, so the order in which player, enemies and residents get
// ready does not matter. The initializeSpawnCompleted test keeps it from running a second time.
void QuestSpawner::TryInitializeSpawn()
{
    if (enemySpawner && !enemySpawner->InitializeSpawnCompleted())
        return;
    if (farmResidentSpawner && !farmResidentSpawner->InitializeSpawnCompleted())
        return;
    if (!PlayerSpawner::IsPlayerSpawned() || initializeSpawnCompleted)
        return;
    RemoveSpawnSubscriptions();
    // Subscribed before the start because a quest can complete inside StartQuest; OnCompleteQuest
    // would otherwise miss that end.
    Quest::completeEvent.Add(this, &QuestSpawner::OnCompleteQuest);
    StartNewQuest();
    initializeSpawnCompleted = true;
}

void QuestSpawner::OnDestroy()
{
    RemoveSpawnSubscriptions();
    Quest::completeEvent.Remove(this, &QuestSpawner::OnCompleteQuest);
    SaveManager::LoadEndEvent.Remove(this, &QuestSpawner::OnLoadEnd);
}

void QuestSpawner::OnLoadEnd()
{
    // A game loaded from the cloud in the middle of play may have passed the start quest running
    // now: it ends unpaid, and the next quest is chosen from the loaded game.
    const Engine::Ref<Quest> quest = _activeQuest;
    if (!quest || !QuestManager::Instance())
        return;
    const bool isStartQuest = std::any_of(startQuests.begin(), startQuests.end(),
        [&quest](const Engine::Ref<Quest>& own) { return own.Get() == quest.Get(); });
    if (isStartQuest && IsPassed(QuestManager::Instance()->passedStartQuests, quest->Name()))
        CancelQuest();
}

void QuestSpawner::RunQuest(const Engine::Ref<Quest>& quest)
{
    // Set before the start so that code run by StartQuest already finds the quest active. If the
    // quest completes there, OnCompleteQuest clears the field, and the test below sets it again
    // just for a quest still in progress.
    _activeQuest = quest;
    quest->StartQuest();
    if (quest && quest->IsInProgress())
        _activeQuest = quest;
}

// When nothing can start, the pause begins anew, so the next search waits for
// betweenQuestsPauseDuration instead of coming in the next frame.
void QuestSpawner::StartNewQuest()
{
    const Engine::Ref<Quest> quest = SelectQuest();
    if (quest && quest->CanStart())
        RunQuest(quest);
    else
        betweenQuestsPauseTimer = betweenQuestsPauseDuration;
}

// Not a plain query: choosing a start or standard quest can lower a category's current priority,
// so a call whose result is dropped may still use up a turn.
Engine::Ref<Quest> QuestSpawner::SelectQuest()
{
    if (importantQuestCategory)
        if (Engine::Ref<Quest> quest = importantQuestCategory->SelectQuest())
            return quest;
    if (Engine::Ref<Quest> quest = SelectStartQuest())
        return quest;
    return SelectStandartQuest();
}

Engine::Ref<Quest> QuestSpawner::SelectStartQuest()
{
    const std::vector<std::string>& passed = QuestManager::Instance()->passedStartQuests;
    if (startQuests.size() == passed.size())
        return nullptr;
    for (const Engine::Ref<Quest>& quest : startQuests) {
        if (!quest || IsPassed(passed, quest->Name()) || !quest->CanStart())
            continue;
        // A start quest uses up a turn of its standard category, which then weighs less in the
        // next draws.
        if (auto standart = quest->Category().As<StandartQuestCategory>())
            standart->SetCurPriority(standart->CurPriority() - 1);
        return quest;
    }
    return nullptr;
}

// Draws categories by current priority until one yields a quest, trying each at most once per
// call. With priorities 2 and 1 and quests on offer in both, a cycle gives two turns to the first
// and one to the second, then both are refilled from 0.
Engine::Ref<Quest> QuestSpawner::SelectStandartQuest()
{
    std::vector<Engine::Ref<StandartQuestCategory>> left = standartCategories;
    while (!left.empty()) {
        // Tested over the full list, not just the categories left in this call: one already tried
        // that still has weight holds back the refill.
        const bool allSpent = std::all_of(standartCategories.begin(), standartCategories.end(),
            [](const Engine::Ref<StandartQuestCategory>& category) { return category->CurPriority() == 0; });
        if (allSpent)
            for (const Engine::Ref<StandartQuestCategory>& category : standartCategories)
                category->SetCurPriority(category->Priority());

        Engine::Ref<StandartQuestCategory> picked
            = IEnumerableExt::Random(left, [](const Engine::Ref<StandartQuestCategory>& category) {
                  return static_cast<float>(category->CurPriority());
              });
        // If the draw gives none, the first category left is tried anyway; a priority of 0 stays 0
        // in the next step.
        if (!picked)
            picked = left.front();
        // Spent before the category is asked, so one with no quest to offer loses the turn too.
        picked->SetCurPriority(picked->CurPriority() - 1);
        std::erase(left, picked);
        if (Engine::Ref<Quest> quest = picked->SelectQuest())
            return quest;
    }
    return nullptr;
}

void QuestSpawner::MarkStartQuestPassed(const Quest& quest)
{
    const bool isStartQuest = std::any_of(startQuests.begin(), startQuests.end(),
        [&quest](const Engine::Ref<Quest>& own) { return own.Get() == &quest; });
    std::vector<std::string>& passed = QuestManager::Instance()->passedStartQuests;
    if (isStartQuest && !IsPassed(passed, quest.Name()))
        passed.push_back(quest.Name());
}

void QuestSpawner::OnCompleteQuest(Quest& quest)
{
    MarkStartQuestPassed(quest);
    prevQuest = Engine::Ref<Quest>(&quest);
    _activeQuest = nullptr;
    betweenQuestsPauseTimer = betweenQuestsPauseDuration;
}

void QuestSpawner::CancelQuest()
{
    if (!_activeQuest)
        return;
    const Engine::Ref<Quest> quest = _activeQuest;
    prevQuest = quest;
    MarkStartQuestPassed(*quest);
    quest->CancelQuest();
    _activeQuest = nullptr;
    betweenQuestsPauseTimer = betweenQuestsPauseDuration;
}

void QuestSpawner::OnFrame()
{
    if (!PlayerSpawner::IsPlayerSpawned() || !QuestManager::Instance())
        return;
    // The second test keeps a running hunger quest from being cancelled and started again in each
    // frame while the cat stays hungry.
    if (NeedForceRunSatisfyHungerQuest() && !_activeQuest.As<SatisfyHungerQuest>()) {
        CancelQuest();
        for (const Engine::Ref<Quest>& quest : Quests()) {
            if (!quest.As<SatisfyHungerQuest>())
                continue;
            if (quest->CanStart())
                RunQuest(quest);
            // The first hunger quest found settles the matter even when it cannot start.
            break;
        }
    }
    if (_activeQuest)
        return;
    // With a pause of 3 and frames of 0.5 seconds, six frames bring the timer to 0 and the seventh
    // starts a quest.
    if (betweenQuestsPauseTimer > 0)
        betweenQuestsPauseTimer -= Engine::Time::Delta();
    else
        StartNewQuest();
}
