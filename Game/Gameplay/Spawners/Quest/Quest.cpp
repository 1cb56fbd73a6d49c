/*
 * Runs the life cycle shared by the quests: StartQuest fixes goal and reward, SetCurProgress moves
 * towards the goal, and End closes the run for completion and cancellation alike. Derived kinds
 * supply the start condition, the goal and their event subscriptions, and report through
 * SetCurProgress.
 */
#include "Game/Gameplay/Spawners/Quest/Quest.h"

#include <algorithm>

#include "Game/Gameplay/Spawners/Quest/QuestCategory.h"
#include "Game/System/Managers/SkinManager.h"

void Quest::QuestReward::Describe(Engine::TypeBuilder<QuestReward>& type)
{
    type.Field("experience", &QuestReward::experience);
    type.Field("coins", &QuestReward::coins);
}

int Quest::QuestReward::Coins() const
{
    const Engine::Ref<SkinManager> skins = SkinManager::Instance();
    if (skins && skins->CurrentSkin().id == SkinManager::SkinId::Siamese)
        return coins + skins->SiameseCoinIncBonus();
    return coins;
}

void Quest::Describe(Engine::TypeBuilder<Quest>& type)
{
    type.Field("_category", &Quest::_category);
    type.Field("curProgress", &Quest::curProgress);
    type.Field("MaxProgress", &Quest::maxProgress);
    type.Field("experience", &Quest::experience);
    type.Field("coins", &Quest::coins);
    type.Field("Reward", &Quest::Reward);
    type.Field("IsInProgress", &Quest::isInProgress);
    type.Property("name", &Quest::Name, &Quest::SetName);
    type.Property("CurProgress", &Quest::CurProgress, &Quest::SetCurProgress);
    type.Property("DescriptionTerm", &Quest::DescriptionTerm, nullptr);
}

const std::string& Quest::Name() const { return Object().Name(); }

void Quest::SetName(std::string value) { Object().SetName(std::move(value)); }

Engine::Ref<QuestCategory> Quest::Category()
{
    // A failed lookup is not remembered and is repeated on the next call.
    if (!_category)
        _category = GetComponentInParent<QuestCategory>(true);
    return _category;
}

void Quest::SetCurProgress(float value)
{
    curProgress = std::min(std::max(value, 0.0f), maxProgress);
    if (isInProgress)
        updateProgressEvent(*this);
    // The clamp yields maxProgress itself at the goal, so exact comparison works. The flag is read
    // again because a progress handler may have ended the quest.
    if (maxProgress == curProgress && isInProgress)
        CompleteQuest();
}

bool Quest::StartQuest()
{
    if (isInProgress || !CanStart())
        return false;
    // The goal and the flag must be set before OnStart, where a quest may already report progress.
    maxProgress = CalculateMaxProgress();
    Reward = CalculateReward(experience, coins);
    isInProgress = true;
    OnStart();
    startEvent(*this);
    return true;
}

Quest::QuestReward Quest::CalculateReward(float baseExperience, int baseCoins)
{
    return QuestReward(baseExperience, baseCoins);
}

void Quest::CompleteQuest() { End(completeEvent); }

void Quest::CancelQuest() { End(cancelEvent); }

void Quest::End(Engine::Event<Quest&>& endEvent)
{
    OnEnd();
    // Cleared before the reset, so returning to 0 raises no progress event and cannot complete the
    // quest again.
    isInProgress = false;
    SetCurProgress(0);
    endEvent(*this);
}
