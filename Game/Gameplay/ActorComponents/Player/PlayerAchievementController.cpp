/*
 * Turns gameplay events into achievement progress. Initialize subscribes the handlers to the
 * events of managers, spawners and the cat's own components, but only for groups with something
 * left to earn. Each handler filters its event, updates counters or flags in AchievementsManager
 * where the deed needs them, and then asks for the affected achievements to be tested, in that
 * order, so the test sees the new values. The one count held here is the bunnies killed in the
 * current fight. OnDestroy ends all the subscriptions.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerAchievementController.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/Items/EnemyFood.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntKills.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/System/Managers/Achievements/AchievementsManager.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

using A = AchievementId;

// A group has two possible uses: Initialize checks it to decide whether to subscribe, and some
// handlers also pass it whole to the test.
const std::vector<AchievementId> coinsGroup = {A::Rich, A::GoldenFever, A::Spender};
const std::vector<AchievementId> superBonusGroup = {A::FurryAssistant, A::EndlessPower, A::SuperCat};
const std::vector<AchievementId> familyGroup = {A::OnceAndForever, A::FirstBorn, A::DangerousFlock, A::Teenager};
// The family group is split by event: a new member can complete these three, while growing up is
// tested through stageUpTests alone.
const std::vector<AchievementId> addFamilyMemberTests = {A::OnceAndForever, A::FirstBorn, A::DangerousFlock};
const std::vector<AchievementId> stageUpTests = {A::Teenager};
const std::vector<AchievementId> levelGroup = {A::FarmProtector, A::GreatHundred, A::MaximumLevel};
const std::vector<AchievementId> plantGroup = {A::VitaminSalad, A::GreenField};
const std::vector<AchievementId> combatGroup = {A::Invisible, A::OutwittedTrick, A::PowerSharing, A::LeadersWillNotPass,
    A::KingOfTheMouse, A::KingOfTheForest, A::NoMoreWeb, A::ThievesAway, A::TwoNotProblem};
// Together with killTests this makes up combatGroup. A new combat achievement belongs in
// combatGroup and in one of the two test lists: left out of the first, its events go unheard once
// the others are received; left out of the second, it is not tested here.
const std::vector<AchievementId> attackTests = {A::Invisible, A::OutwittedTrick};
const std::vector<AchievementId> killTests = {A::PowerSharing, A::LeadersWillNotPass, A::KingOfTheMouse,
    A::KingOfTheForest, A::NoMoreWeb, A::ThievesAway, A::TwoNotProblem};
const std::vector<AchievementId> eatingGroup
    = {A::FullBelly, A::IAteSomething, A::AppleFromAppleTree, A::CoCoCo, A::Mushroomer, A::UnquenchableThirst};
const std::vector<AchievementId> questGroup = {A::EmployeeOfTheMonth};
const std::vector<AchievementId> movementGroup = {A::Skipjack, A::Cross};
const std::vector<AchievementId> collectorGroup = {A::Collector};

AchievementsManager& Achievements() { return *AchievementsManager::Instance(); }

// For deeds that bear on a single achievement; the id is wrapped in a one-element list.
void Test(AchievementId id) { Achievements().TryGetAchievements({id}); }

} // namespace

void PlayerAchievementController::Describe(Engine::TypeBuilder<PlayerAchievementController>& type)
{
    type.Property(
        "countBunnyKilledInOneFight",
        +[](const PlayerAchievementController& self) { return self.countBunnyKilledInOneFight; }, nullptr);
    type.Property(
        "catScale", +[](const PlayerAchievementController& self) { return self.catScale; }, nullptr);
}

// Reads the brain's component references, so these have to be in place before it runs. A missing
// component only leaves its own events unheard; the other subscriptions still go ahead.
void PlayerAchievementController::Initialize()
{
    // Makes a repeated call harmless: without it each event would reach its handler twice and
    // count double.
    Unsubscribe();
    AchievementsManager& achievements = Achievements();
    const Engine::Ref<PlayerBrain> brain = Object().GetComponent<PlayerBrain>();
    // Falls back to 1 when there is no brain or model, which leaves the object's own scale as the
    // cat's size.
    const float modelScale = brain && brain->Model() ? brain->Model()->StartModelScale().x : 1.0f;
    // The object's scale times the model's: 1.2 and 0.5 give 0.6, and OnPlayerMove then counts 0.3
    // units of ground as half a cat length.
    catScale = Transform().LocalScale().x * modelScale;
    // Kept here so that OnPlayerMove can compare against it without asking the manager at each
    // move.
    crossAchievementParam = static_cast<float>(achievements.GetAchievementParam(A::Cross));

    // A group whose achievements are all received is not heard for as long as this cat lives.
    if (!achievements.IsAllAchievementsReceived(coinsGroup)) {
        PlayerManager::notRewardedChangeCoinsEvent.Add(this, &PlayerAchievementController::OnCoinsChange);
        // Sleep belongs with the coins because it resets the golden-fever count.
        PlayerSleepController::sleepEvent.Add(this, &PlayerAchievementController::OnSleep);
    }
    if (!achievements.IsAllAchievementsReceived(superBonusGroup))
        SuperBonus::pickEvent.Add(this, &PlayerAchievementController::OnSuperBonusPick);
    if (!achievements.IsAllAchievementsReceived(familyGroup)) {
        PlayerFamilyController::addFamilyMemberEvent.Add(this, &PlayerAchievementController::OnAddFamilyMember);
        FamilyManager::stageUpEvent.Add(this, &PlayerAchievementController::OnFamilyMemberStageUp);
    }
    if (!achievements.IsAllAchievementsReceived(levelGroup))
        PlayerManager::levelChangeEvent.Add(this, &PlayerAchievementController::OnPlayerLevelChange);
    if (!achievements.IsAllAchievementsReceived(plantGroup))
        VegetableBehaviour::plantEvent.Add(this, &PlayerAchievementController::OnVegetablePlant);
    if (!achievements.IsAllAchievementsReceived(combatGroup)) {
        // The attack event belongs to this cat's own combat component, so its handler needs no
        // check of who attacked. The kill event below is shared by the whole ActorCombat class,
        // which is why OnPlayerKill checks the killer.
        if (brain && brain->PlayerCombat())
            brain->PlayerCombat()->attackEvent.Add(this, &PlayerAchievementController::OnPlayerAttack);
        ActorCombat::killEvent.Add(this, &PlayerAchievementController::OnPlayerKill);
        PlayerCombat::changeInCombatStateEvent.Add(this, &PlayerAchievementController::OnPlayerChangeInCombatState);
    }
    if (!achievements.IsAllAchievementsReceived(eatingGroup) && brain && brain->PlayerEating()) {
        brain->PlayerEating()->endEatingFoodEvent.Add(this, &PlayerAchievementController::OnPlayerEndEatingFood);
        brain->PlayerEating()->compleateDrinkEvent.Add(this, &PlayerAchievementController::OnPlayerEndDrinking);
    }
    if (!achievements.IsAllAchievementsReceived(questGroup))
        Quest::completeEvent.Add(this, &PlayerAchievementController::OnQuestComplete);
    if (!achievements.IsAllAchievementsReceived(movementGroup) && brain && brain->PlayerMovement()) {
        brain->PlayerMovement()->jumpEvent.Add(this, &PlayerAchievementController::OnPlayerJump);
        brain->PlayerMovement()->moveEvent.Add(this, &PlayerAchievementController::OnPlayerMove);
    }
    if (!achievements.IsAllAchievementsReceived(collectorGroup))
        Clew::pickEvent.Add(this, &PlayerAchievementController::OnClewPick);
}

// The class-wide events outlive this cat and would otherwise go on calling a destroyed listener.
void PlayerAchievementController::OnDestroy() { Unsubscribe(); }

// Goes through every event whatever the groups were, so it need not remember what Initialize
// subscribed. It also runs before the first subscription, which relies on Remove accepting a
// listener that was not added. An event added to Initialize must be added here as well.
void PlayerAchievementController::Unsubscribe()
{
    PlayerManager::notRewardedChangeCoinsEvent.Remove(this);
    PlayerSleepController::sleepEvent.Remove(this);
    SuperBonus::pickEvent.Remove(this);
    PlayerFamilyController::addFamilyMemberEvent.Remove(this);
    FamilyManager::stageUpEvent.Remove(this);
    PlayerManager::levelChangeEvent.Remove(this);
    VegetableBehaviour::plantEvent.Remove(this);
    ActorCombat::killEvent.Remove(this);
    PlayerCombat::changeInCombatStateEvent.Remove(this);
    Quest::completeEvent.Remove(this);
    Clew::pickEvent.Remove(this);
    // The cat's own events can be reached only through the brain, so they are skipped when it is
    // not found.
    if (const Engine::Ref<PlayerBrain> brain = Object().GetComponent<PlayerBrain>()) {
        if (brain->PlayerCombat())
            brain->PlayerCombat()->attackEvent.Remove(this);
        if (brain->PlayerEating()) {
            brain->PlayerEating()->endEatingFoodEvent.Remove(this);
            brain->PlayerEating()->compleateDrinkEvent.Remove(this);
        }
        if (brain->PlayerMovement()) {
            brain->PlayerMovement()->jumpEvent.Remove(this);
            brain->PlayerMovement()->moveEvent.Remove(this);
        }
    }
}

// The golden-fever count is 8 bits wide in the save file, so it wraps at 256.
void PlayerAchievementController::OnCoinsChange(int coinsInc)
{
    // Gains go to golden fever and losses to Spender as a positive amount. With 250 stored, a gain
    // of 10 makes 260 and is kept as 4; a change of -30 adds 30 to Spender, and a change of 0 adds
    // nothing.
    AchievementsManager& achievements = Achievements();
    if (coinsInc > 0)
        achievements.ValueToGoldenFeverAchievement
            = static_cast<std::uint8_t>(achievements.ValueToGoldenFeverAchievement + coinsInc);
    else
        achievements.ValueToSpenderAchievement += std::abs(coinsInc);
    // The whole group is tested after either kind of change, which also covers Rich, for which no
    // counter is kept here.
    achievements.TryGetAchievements(coinsGroup);
}

// Golden fever therefore measures the coins gained since the last sleep. No test is needed, as a
// reset cannot bring it closer.
void PlayerAchievementController::OnSleep() { Achievements().ValueToGoldenFeverAchievement = 0; }

void PlayerAchievementController::OnSuperBonusPick(FarmResidentManager::SuperBonusData&)
{
    // No counter is advanced for a bonus; the event only prompts the test.
    Achievements().TryGetAchievements(superBonusGroup);
}

void PlayerAchievementController::OnAddFamilyMember(FamilyManager::FamilyMemberData&)
{
    Achievements().TryGetAchievements(addFamilyMemberTests);
}

void PlayerAchievementController::OnFamilyMemberStageUp(FamilyManager::FamilyMemberData&)
{
    Achievements().TryGetAchievements(stageUpTests);
}

void PlayerAchievementController::OnPlayerLevelChange() { Achievements().TryGetAchievements(levelGroup); }

void PlayerAchievementController::OnVegetablePlant(Engine::Ref<VegetableBehaviour>)
{
    Achievements().TryGetAchievements(plantGroup);
}

// Only a stealth attack that has a target counts.
void PlayerAchievementController::OnPlayerAttack()
{
    const Engine::Ref<PlayerBrain> brain = Object().GetComponent<PlayerBrain>();
    if (!brain || !brain->PlayerCombat())
        return;
    // Read while the attack event is being handled, so it is the target at the moment of the
    // attack.
    const Engine::Ref<ActorCombat> target = brain->PlayerCombat()->TargetForAttackInBox();
    if (!target || !PlayerManager::Instance()->Invisibility().IsActive())
        return;
    // Each attack that gets this far advances Invisible; one on a Fox advances OutwittedTrick as
    // well. A target without a scheme still counts for the first.
    AchievementsManager& achievements = Achievements();
    ++achievements.ValueToInvisibleAchievement;
    const std::shared_ptr<EnemyCurrentScheme> scheme = HuntKills::TargetScheme(target);
    if (scheme && scheme->archetypeName == "Fox")
        ++achievements.ValueToOutwittedTrickAchievement;
    achievements.TryGetAchievements(attackTests);
}

void PlayerAchievementController::OnPlayerKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target)
{
    // Kills by anyone not on the player's side are dropped before any counter is touched.
    if (!HuntKills::IsByPlayerSide(killer))
        return;
    const std::shared_ptr<EnemyCurrentScheme> scheme = HuntKills::TargetScheme(target);
    // Everything below is decided by the scheme's archetype and type, so a target without one
    // counts for nothing.
    if (!scheme)
        return;
    AchievementsManager& achievements = Achievements();
    const std::string& archetype = scheme->archetypeName;
    const Engine::Ref<EnemyScheme> kind = scheme->Scheme();
    // A scheme whose kind cannot be found is treated as Simple: it earns no boss credit but still
    // counts by its archetype below.
    const EnemyScheme::SchemeType schemeType = kind ? kind->Type() : EnemyScheme::SchemeType::Simple;
    if (schemeType == EnemyScheme::SchemeType::MiniBoss) {
        ++achievements.ValueToPowerSharingAchievement;
        // A mini-boss of an archetype the saved list does not know has no record to mark.
        for (const auto& record : achievements.MiniBossArchetypesKilled())
            if (record && record->archetypeName == archetype) {
                record->isKilled = true;
                // One record is marked at most, the first with this archetype name.
                break;
            }
    } else if (schemeType == EnemyScheme::SchemeType::Boss) {
        // Only these two archetypes have a boss flag; a boss of another kind changes nothing in
        // this branch.
        if (archetype == "Mouse")
            achievements.IsMouseBossKilled = true;
        else if (archetype == "Boar")
            achievements.IsBoarBossKilled = true;
    }
    // A separate test, not a further branch of the one above, so one kill can count twice: a
    // Spider mini-boss advances both PowerSharing and NoMoreWeb.
    if (archetype == "Spider") {
        ++achievements.ValueToNoMoreWebAchievement;
    } else if (archetype == "Raccoon") {
        ++achievements.ValueToThievesAwayAchievement;
    } else if (archetype == "Bunny") {
        // The manager is given the result as a flag because the count for the fight lives only in
        // this component. The flag is worked out again at each bunny kill and has to be set before
        // the test below.
        ++countBunnyKilledInOneFight;
        achievements.IsTwoNotProblemAchievementCompleated
            = achievements.CheckAchievementIsCompleated(A::TwoNotProblem, countBunnyKilledInOneFight);
    }
    achievements.TryGetAchievements(killTests);
}

void PlayerAchievementController::OnPlayerChangeInCombatState(bool inCombat)
{
    // Reset on entering combat, not on leaving it, so a kill reported just after the fight ends
    // still adds to that fight's count.
    if (inCombat)
        countBunnyKilledInOneFight = 0;
}

void PlayerAchievementController::OnPlayerEndEatingFood(Food* food)
{
    if (!food)
        return;
    AchievementsManager& achievements = Achievements();
    // Enemy food is dealt with first and always returns here, so it never reaches the switch on
    // item ids. Of it, only food named Mouse counts.
    if (dynamic_cast<EnemyFood*>(food)) {
        if (food->Name() == "Mouse") {
            ++achievements.ValueToFullBellyAchievement;
            Test(A::FullBelly);
        }
        return;
    }
    // Each case advances its own counter and tests only its own achievement; food with another id
    // is ignored.
    switch (food->Id()) {
    case ItemId::Apple:
        ++achievements.ValueToAppleFromAppleTreeAchievement;
        Test(A::AppleFromAppleTree);
        break;
    case ItemId::Egg:
        ++achievements.ValueToCoCoCoAchievement;
        Test(A::CoCoCo);
        break;
    case ItemId::GoodMushroom:
        ++achievements.ValueToMushroomerAchievement;
        Test(A::Mushroomer);
        break;
    case ItemId::BadMushroom:
        // A flag and not a counter: eating one is recorded, and further ones change nothing.
        achievements.IsBadMushroomEated = true;
        Test(A::IAteSomething);
        break;
    default:
        break;
    }
}

void PlayerAchievementController::OnPlayerEndDrinking()
{
    ++Achievements().ValueToUnquenchableThirstAchievement;
    Test(A::UnquenchableThirst);
}

void PlayerAchievementController::OnQuestComplete(Quest&)
{
    ++Achievements().ValueToEmployeeOfTheMonthAchievement;
    Test(A::EmployeeOfTheMonth);
}

void PlayerAchievementController::OnPlayerJump()
{
    ++Achievements().ValueToSkipjackAchievement;
    Test(A::Skipjack);
}

// Distance is counted on the ground, in cat lengths; climbing and falling add nothing.
void PlayerAchievementController::OnPlayerMove(Engine::Vector3 displacement)
{
    // A displacement of (3, 5, 4) has a ground length of 5, the height of 5 being left out; with a
    // catScale of 0.5 it adds 10 cat lengths.
    const float length = std::sqrt(displacement.x * displacement.x + displacement.z * displacement.z);
    // A purely vertical move, or none at all, ends here.
    if (length == 0)
        return;
    AchievementsManager& achievements = Achievements();
    achievements.ValueToCrossAchievement += length / catScale;
    // The comparison with the cached threshold spares the manager a test on moves that cannot
    // complete Cross. The distance itself goes on adding up past it.
    if (achievements.ValueToCrossAchievement >= crossAchievementParam)
        Test(A::Cross);
}

void PlayerAchievementController::OnClewPick()
{
    ++Achievements().ValueToCollectorAchievement;
    Test(A::Collector);
}
