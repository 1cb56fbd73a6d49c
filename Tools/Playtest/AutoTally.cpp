/*
 * Counts what a play session achieves, partly by listening to the game's static events and partly
 * by comparing the managers' state from one poll to the next. The constructor subscribes and takes
 * the starting values, Poll moves the clock on and picks up changes, and Json gathers the totals
 * into one object. The event handlers have no clock of their own: they use the time of the last
 * Poll, so quest durations are only as fine as the polling.
 */
#include "Tools/Playtest/AutoTally.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Core/Log.h"
#include "Engine/Core/Value.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntKills.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/System/Managers/ClewManager.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/SkinManager.h"

AutoTally::AutoTally()
{
    // The handlers are registered under this and hold the bare pointer, so each event added here
    // needs its Remove in the destructor.
    ActorCombat::killEvent.Add(this, &AutoTally::OnKill);
    Quest::startEvent.Add(this, &AutoTally::OnQuestStart);
    Quest::completeEvent.Add(this, [this](Quest& quest) { OnQuestEnd(quest, true); });
    Quest::cancelEvent.Add(this, [this](Quest& quest) { OnQuestEnd(quest, false); });
    PlayerSleepController::sleepStartEvent.Add(this, [this] { ++sleeps; });
    VegetableBehaviour::plantEvent.Add(this, [this](Engine::Ref<VegetableBehaviour>) { ++planted; });
    SkinManager::buySkinEvent.Add(this, [this] { ++skins; });
    if (const auto players = PlayerManager::Instance())
        deathsAtStart = players->deathsCount;
    if (const auto clewManager = ClewManager::Instance())
        clewsAtStart = clewManager->ClewsCollected();
    // A quest already running when the journey starts counts from now.
    if (const auto spawner = QuestSpawner::Instance(); spawner && spawner->HaveActiveQuest())
        questStarted = 0;
    // Progress already made and bonuses already active are recorded first, so the first Poll does
    // not count them. Empty slots still get an entry, which keeps the indexes in step with the
    // managers' lists.
    if (const auto residents = FarmResidentManager::Instance()) {
        for (const auto& data : residents->FarmResidentsData())
            helpProgress.push_back(data ? data->helpProgressCurrent : 0);
        for (const auto& bonus : residents->SuperBonusesData())
            bonusActive.push_back(bonus && bonus->IsActive());
    }
}

AutoTally::~AutoTally()
{
    ActorCombat::killEvent.Remove(this);
    Quest::startEvent.Remove(this);
    Quest::completeEvent.Remove(this);
    Quest::cancelEvent.Remove(this);
    PlayerSleepController::sleepStartEvent.Remove(this);
    VegetableBehaviour::plantEvent.Remove(this);
    SkinManager::buySkinEvent.Remove(this);
}

// The time must run from the start of the journey, since a quest already under way then is timed
// from 0.
void AutoTally::Poll(double seconds)
{
    now = seconds;
    if (const auto clewManager = ClewManager::Instance())
        clews = clewManager->ClewsCollected() - clewsAtStart;
    const auto residents = FarmResidentManager::Instance();
    if (!residents)
        return;
    auto& data = residents->FarmResidentsData();
    // The record only ever grows, so a list that becomes shorter loses no earlier values; new
    // slots start at 0.
    helpProgress.resize(std::max(helpProgress.size(), data.size()), 0);
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!data[i])
            continue;
        // A need met shows as a step of the resident's help, or as the help filled up at once.
        if (data[i]->helpProgressCurrent != helpProgress[i])
            residentsHelped.insert(static_cast<int>(i));
        helpProgress[i] = data[i]->helpProgressCurrent;
    }
    auto& bonuses = residents->SuperBonusesData();
    bonusActive.resize(std::max(bonusActive.size(), bonuses.size()), false);
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        const bool active = bonuses[i] && bonuses[i]->IsActive();
        // Only the change from inactive to active counts: polls seeing off, on, on, off, on add 2.
        // A bonus that ends and starts again between two polls is not noticed.
        if (active && !bonusActive[i])
            ++superBonuses;
        bonusActive[i] = active;
    }
}

int AutoTally::Deaths() const
{
    const auto players = PlayerManager::Instance();
    return players ? players->deathsCount - deathsAtStart : 0;
}

// A negative start means no quest is running. Started at 120 with the clock at 300, it gives 180.
double AutoTally::RunningQuestSeconds() const { return questStarted < 0 ? 0 : now - questStarted; }

void AutoTally::OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target)
{
    if (!HuntKills::IsByPlayerSide(killer))
        return;
    const auto scheme = HuntKills::TargetScheme(target);
    if (!scheme)
        return;
    // A target without a scheme has already been left out; one whose scheme has no variant still
    // counts as a kill. Bosses and mini-bosses count here and in their own totals.
    ++kills;
    const Engine::Ref<EnemyScheme> variant = scheme->Scheme();
    if (!variant)
        return;
    if (variant->Type() == EnemyScheme::SchemeType::MiniBoss)
        ++miniBosses;
    else if (variant->Type() == EnemyScheme::SchemeType::Boss)
        ++bosses;
}

void AutoTally::OnQuestStart(Quest& quest)
{
    questStarted = now;
    Engine::Log::Info("autoplay: quest " + quest.Name() + " begins");
}

void AutoTally::OnQuestEnd(Quest& quest, bool completed)
{
    if (completed)
        ++quests;
    char minutes[32];
    std::snprintf(minutes, sizeof minutes, "%.1f", RunningQuestSeconds() / 60.0);
    Engine::Log::Info(
        "autoplay: quest " + quest.Name() + (completed ? " done" : " cancelled") + " after " + minutes + " minutes");
    // Cancelled quests compete for the longest too. The duration has to be read before the start
    // is reset below, or it would be 0.
    longestQuest = std::max(longestQuest, RunningQuestSeconds());
    questStarted = -1;
}

std::string AutoTally::Json() const
{
    const auto players = PlayerManager::Instance();
    const auto family = FamilyManager::Instance();
    Engine::Value line = Engine::Value::MakeObject();
    line.Set("level", players ? players->level : 0);
    line.Set("quests", quests);
    line.Set("kills", kills);
    line.Set("miniBosses", miniBosses);
    line.Set("bosses", bosses);
    line.Set("deaths", Deaths());
    line.Set("sleeps", sleeps);
    line.Set("family", family ? static_cast<int>(family->family.size()) : 0);
    line.Set("planted", planted);
    line.Set("residentsHelped", static_cast<int>(residentsHelped.size()));
    line.Set("superBonuses", superBonuses);
    line.Set("clews", clews);
    line.Set("skins", skins);
    // The quest still running is included, so one stuck until the end shows up: 240 seconds
    // finished and 600 running gives 10 minutes.
    line.Set("longestQuestMinutes", std::max(longestQuest, RunningQuestSeconds()) / 60.0);
    return line.ToJson(0);
}
