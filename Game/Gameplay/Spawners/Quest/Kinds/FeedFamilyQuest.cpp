/*
 * Mirrors the family's satiety, as a percentage, into the quest's progress whenever the satiety
 * changes during a run.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/FeedFamilyQuest.h"

#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/System/Managers/FamilyManager.h"

void FeedFamilyQuest::Describe(Engine::TypeBuilder<FeedFamilyQuest>& type)
{
    type.Base<Quest>();
    const PostfixAttribute percents(PostfixAttribute::Id::Percents);
    type.Field("maxSatietyPercToStart", &FeedFamilyQuest::maxSatietyPercToStart, percents);
    type.Field("neededSatietyPerc", &FeedFamilyQuest::neededSatietyPerc, percents);
}

// A share that is not a number makes this comparison false; rewritten as a negated "greater than"
// it would let the quest start without a family.
bool FeedFamilyQuest::CanStart() { return FamilyManager::Instance()->SatietyPart() * 100.0f <= maxSatietyPercToStart; }

void FeedFamilyQuest::OnStart()
{
    PlayerFamilyController::familyChangeSatietyEvent.Add(this, &FeedFamilyQuest::OnFamilyChangeSatiety);
    // Called once by hand so that the progress begins at the present satiety and not at zero until
    // the next change.
    OnFamilyChangeSatiety();
}

void FeedFamilyQuest::OnFamilyChangeSatiety() { SetCurProgress(FamilyManager::Instance()->SatietyPart() * 100.0f); }

void FeedFamilyQuest::OnEnd()
{
    PlayerFamilyController::familyChangeSatietyEvent.Remove(this, &FeedFamilyQuest::OnFamilyChangeSatiety);
}
