/*
 * Adds up the experience percentages the growing child gains during a run, and spaces runs with a
 * timer held in QuestManager. OnEnd sets the timer, OnFrame counts it down and CanStart refuses
 * while any of it is left. The timer is shared, so a second quest object of this class receiving
 * frames would make it run down twice as fast.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/EducateChildQuest.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/System/Managers/QuestManager.h"

void EducateChildQuest::Describe(Engine::TypeBuilder<EducateChildQuest>& type)
{
    type.Base<Quest>();
    type.Field(
        "questCooldownMin", &EducateChildQuest::questCooldownMin, PostfixAttribute(PostfixAttribute::Id::Minutes));
    type.Field("neededChildProgressPerc", &EducateChildQuest::neededChildProgressPerc,
        PostfixAttribute(PostfixAttribute::Id::Percents));
}

bool EducateChildQuest::CanStart()
{
    return FamilyManager::Instance()->HaveGrowingChild() && QuestManager::Instance()->educateChildQuestTimer <= 0;
}

void EducateChildQuest::OnStart() { FamilyManager::gotExperienceEvent.Add(this, &EducateChildQuest::OnGotExperience); }

void EducateChildQuest::OnGotExperience(FamilyManager::FamilyMemberData& member, float, float experiencePercent)
{
    // GrowingChild is asked for only once one is known to exist. Members are compared by address,
    // so gains of others in the family add nothing.
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    // The gain that grew the last growing child out of its childhood ends the lesson at once.
    if (!family->HaveGrowingChild())
        SetCurProgress(MaxProgress());
    else if (family->GrowingChild().get() == &member)
        SetCurProgress(CurProgress() + experiencePercent);
}

void EducateChildQuest::OnEnd()
{
    FamilyManager::gotExperienceEvent.Remove(this, &EducateChildQuest::OnGotExperience);
    // The timer is in seconds: the default 7.5 minutes become 450.
    QuestManager::Instance()->educateChildQuestTimer = questCooldownMin * 60.0f;
}

void EducateChildQuest::OnFrame()
{
    const Engine::Ref<QuestManager> quests = QuestManager::Instance();
    if (!quests)
        return;
    float& timer = quests->educateChildQuestTimer;
    // Clamped so that a last frame longer than the remainder ends at exactly zero.
    if (timer > 0)
        timer = std::max(timer - Engine::Time::Delta(), 0.0f);
}
