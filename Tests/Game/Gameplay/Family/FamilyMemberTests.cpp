/*
 * Drives family members in the running scene through spawning, following, queued orders, the cat's
 * death, demands, growth and meowing. A test adds members, gives them orders and lets frames pass
 * until a condition holds, because most orders take many frames. Checks placed directly after an
 * order, with no frame between, tell what began at once from what was queued. Calls and StateLog
 * keep what callbacks and state events reported in the meantime, so that a test can check their
 * number and order afterwards.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCatSkinner.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberSound.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Items/EnemyFood.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Tests/Game/Gameplay/EnemyFixture.h"
#include "Tests/Game/Gameplay/Family/FamilyFixture.h"

namespace {

/// Counts the calls of a meal's callback and notes whether each ate.
struct Calls {
    int count = 0;
    std::vector<bool> ate;
    // The returned function keeps a pointer to this object, so the object must stay in place for
    // as long as the order may still call back.
    std::function<void(bool)> Meal()
    {
        return [this](bool eaten) {
            ++count;
            ate.push_back(eaten);
        };
    }
};

// Records the states a member enters, in order. Changes made before it is built are missing, so
// build it just ahead of the orders to be watched.
class StateLog : public Engine::Subscriber {
public:
    explicit StateLog(FamilyMemberController& member)
    {
        member.changeStateEvent.Add(this, [this](FamilyMemberController::State state) { states.push_back(state); });
    }
    std::vector<FamilyMemberController::State> states;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Spawn, following and walking about.

TEST_F(FamilyFixture, ASavedMemberAppearsAtItsSlotFollowsAndStrollsBesideAStandingCat)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    const Engine::Vector3 slot = Cat().Find("followerPos1")->Position();
    EXPECT_LT(Flat(spouse.Transform().Position(), slot), 1.5f);
    // The list of instances is shared by the members, and the newest one stands at its back.
    EXPECT_EQ(FamilyMemberController::Instances().back().Get(), &spouse);

    // A cat that stands still leaves the whole walk space even with followAvgSpeed 0.
    EXPECT_FLOAT_EQ(spouse.CurWalkSpace(), Family().WalkSpaceMaximum());
    EXPECT_TRUE(Until([&] { return spouse.CurState() == State::WalkingAround; }, 3));
    Seconds(8);
    // The walk space bounds the stroll around the cat; the extra 2 leaves room for a member that
    // slightly overshoots.
    EXPECT_LT(Flat(spouse.Transform().Position(), Cat().Position()), Family().WalkSpaceMaximum() + 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FamilyFixture, AMemberLeftFarBehindIsBroughtBehindTheCat)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    // The island lies more than 300 away and no path leads from it.
    spouse.NavAgent()->Warp({320, 0, 0});
    // Two frames are far too few to walk some 300 units, so a member found near the cat afterwards
    // was moved there, not led there.
    Frames(2);
    const Engine::Vector3 behind = Cat().Position() - Cat().Forward() * 7;
    EXPECT_LT(Flat(spouse.Transform().Position(), behind), 2.0f);
    EXPECT_EQ(spouse.CurState(), State::Following);
}

// The second argument asks for a spawn beside the spouse rather than at the slot. With no spouse
// to come out of, the child must fall back to the first follower slot.
TEST_F(FamilyFixture, ANewChildWithoutASpawnedSpouseComesOutAtItsOwnSlot)
{
    FamilyMemberController& child = AddMember(Role::FirstStageChild, false);
    EXPECT_LT(Flat(child.Transform().Position(), Cat().Find("followerPos1")->Position()), 1.5f);
}

TEST_F(FamilyFixture, ANewChildComesOutBesideTheSpouse)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    Seconds(0.5f);
    // The place is copied before the child is added, because the spouse may walk on while
    // AddMember waits.
    const Engine::Vector3 spousePos = spouse.Transform().Position();
    FamilyMemberController& child = AddMember(Role::FirstStageChild, false);
    EXPECT_TRUE(Until([&] { return child.CurState() != State::Disabled; }, 1));
    // The child starts beside the spouse, then heads for its own slot.
    EXPECT_LT(Flat(child.Transform().Position(), spousePos), 6.0f);
}

// The latest ChangeState owns the member: a wake-up outside the walk space turns from strolling to
// following inside the first step, and after a reset no routine may still drive the member.
TEST_F(FamilyFixture, AResetAfterAWakeUpLeavesNoRoutineDrivingTheMember)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    // Its own position serves as the bed, so no long walk comes before the sleep.
    spouse.Sleep(spouse.Transform().Position());
    ASSERT_TRUE(Until([&] { return spouse.IsSleeping(); }, 5));
    spouse.NavAgent()->Warp(Cat().Position() + Engine::Vector3 {40, 0, 0});
    spouse.AwakeFamilyMember();
    ASSERT_TRUE(Until([&] { return spouse.CurState() == State::Following; }, 3));

    spouse.ResetController();
    // At its slot a leftover follow routine would have nothing left to walk and could go on to the
    // next state. Staying Disabled for three seconds shows that no such routine is running.
    spouse.NavAgent()->Warp(Cat().Find("followerPos1")->Position());
    Seconds(3);
    EXPECT_EQ(spouse.CurState(), State::Disabled);
}

// With no pause before strolling, a member that finds itself outside the walk space goes back to
// following a frame later instead of bouncing between the two states within one call.
TEST_F(FamilyFixture, WithoutAPauseBeforeStrollingAMemberOutsideTheWalkSpaceStillFollows)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    // The pause is written straight into the manager's field, after the member has spawned with
    // the usual value.
    SetFieldOf(Family(), "followPauseTime", 0.0f);
    ASSERT_TRUE(Until([&] { return spouse.CurState() == State::WalkingAround; }, 2));
    spouse.SwitchInvisibility(true); // no walk space at all
    Seconds(3);
    // Either state is right, since the member may alternate from one frame to the next. What
    // matters is that the frames above ran to their end: switching back and forth inside one call
    // would never get here.
    EXPECT_TRUE(spouse.CurState() == State::Following || spouse.CurState() == State::WalkingAround);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A path the agent cannot measure (its plan failed) counts as nothing left along its corners, not
// as the straight way to wherever its last path ended.
TEST_F(FamilyFixture, AStrollingMemberWithAFailedPlanWalksAtItsLowSpeed)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    Engine::NavMeshAgent& agent = *spouse.NavAgent();
    // Waits for a standstill between two strolls, so that neither an old path nor leftover speed
    // affects the measurement.
    ASSERT_TRUE(Until(
        [&] {
            return spouse.CurState() == State::WalkingAround && !agent.HasPath()
                && agent.Velocity() == Engine::Vector3::Zero();
        },
        10));
    Frames(5); // wherever it strolls next
    const Engine::Vector3 here = spouse.Transform().Position();
    // The first order gives the agent a valid path ending 60 away, and the second fails to plan.
    // Were the straight way to the old end taken as the distance left, the member would see 60
    // units to go and pick a higher speed than the low one expected here.
    agent.SetDestination(here + Engine::Vector3 {60, 0, 0});
    agent.SetDestination({2000, 0, 2000}); // no mesh anywhere near
    ASSERT_EQ(agent.PathStatus(), Engine::NavMeshPathStatus::PathInvalid);
    // A failed plan has no finite remaining distance, so code that compares it with a limit has to
    // handle that case apart.
    ASSERT_FALSE(std::isfinite(agent.RemainingDistance()));
    // One frame lets the member choose its speed from the failed path before it can plan another
    // stroll.
    Frames(1);
    EXPECT_FLOAT_EQ(agent.Speed(), spouse.FamilyMemberParams().SpeedLow());
}
// ---------------------------------------------------------------------------------------------
// The command queue.

TEST_F(FamilyFixture, AStealthOrderWaitsBehindTheMealAndTheMemberThenFollows)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    Calls eaten;
    // The queue is empty, so the meal starts inside this call and the state is Eating before any
    // frame has run.
    spouse.Eat(FoodNamed("NearApple"), eaten.Meal());
    spouse.SwitchInvisibility(true);
    EXPECT_EQ(spouse.CurState(), State::Eating);
    // The count holds only orders that wait: the stealth order is in it, the running meal is not.
    // HaveCommands, by contrast, stays true while an order is still running.
    EXPECT_EQ(spouse.QueuedCommandsCount(), 1u);
    EXPECT_FALSE(spouse.IsInvisibilityActive());

    ASSERT_TRUE(Until([&] { return eaten.count == 1; }, 10));
    // The stealth order must already be in force when the meal's end is noticed; no further frames
    // are run for it.
    EXPECT_TRUE(spouse.IsInvisibilityActive());
    EXPECT_FALSE(spouse.HaveCommands());
    EXPECT_EQ(spouse.CurState(), State::Following);
    EXPECT_TRUE(spouse.HoldedFood().empty());
    EXPECT_FLOAT_EQ(spouse.CurWalkSpace(), 0);
}

// Unlike a stealth order, a sleep order given during a meal is not queued but refused, so the
// count stays at 0. After a reset the member is Disabled and refuses it as well.
TEST_F(FamilyFixture, SleepOrdersAreRefusedWhileBusyOrDisabled)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    spouse.Eat(FoodNamed("NearApple"), nullptr);
    spouse.Sleep(spouse.Transform().Position());
    EXPECT_EQ(spouse.QueuedCommandsCount(), 0u);
    EXPECT_FALSE(spouse.CanSleep());

    spouse.ResetController();
    EXPECT_EQ(spouse.CurState(), State::Disabled);
    spouse.Sleep(spouse.Transform().Position());
    EXPECT_FALSE(spouse.HaveCommands());
    EXPECT_FALSE(spouse.CanSleep());
}

// Three orders are given: the meal runs, the drink and the stealth order wait. When the drink's
// turn comes there is no thirst to quench, and it must make way for the stealth order instead of
// blocking the queue.
TEST_F(FamilyFixture, ADrinkOrderForAMemberThatIsNotThirstyIsDroppedAndTheNextStarts)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    ASSERT_FALSE(spouse.HaveThirst());
    spouse.Eat(FoodNamed("NearApple"), nullptr);
    spouse.Drink(spouse.Transform().Position(), FamilyMemberController::DrinkType::FromNearestWaterPoint, {});
    spouse.SwitchInvisibility(true);
    ASSERT_TRUE(Until([&] { return !spouse.HaveCommands(); }, 10));
    EXPECT_TRUE(spouse.IsInvisibilityActive());
    EXPECT_EQ(spouse.CurState(), State::Following);

    // Thirsty only while more than one part is missing: with thirst in a single part, even a
    // member drained to 0 lacks exactly that part.
    spouse.ChangeThirst(-Family().ThirstMaximum());
    EXPECT_FALSE(spouse.HaveThirst());
}

TEST_F(FamilyFixture, AWokenMemberEatsBeforeItStrolls)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    spouse.Sleep(spouse.Transform().Position());
    // The sleep order counts as a command until it is finished, so both conditions are needed
    // before the next orders start from an empty queue.
    ASSERT_TRUE(Until([&] { return spouse.IsSleeping() && !spouse.HaveCommands(); }, 5));
    EXPECT_EQ(spouse.CurState(), State::Sleeping);

    // Built only now, so that Awaking is the first state in the log and not the states of going to
    // bed.
    StateLog log(spouse);
    Calls eaten;
    spouse.AwakeFamilyMember();
    // Waits behind the waking order, and must come before the member's own return to following or
    // strolling.
    spouse.Eat(FoodNamed("NearApple"), eaten.Meal());
    ASSERT_TRUE(Until([&] { return eaten.count == 1; }, 10));
    Frames(2);
    // An assertion, because the three lookups below would read past the end of a shorter log.
    ASSERT_GE(log.states.size(), 3u);
    EXPECT_EQ(log.states[0], State::Awaking);
    EXPECT_EQ(log.states[1], State::Eating);
    EXPECT_EQ(log.states[2], State::Following);
    EXPECT_FALSE(spouse.IsSleeping());
}

// A reset must clear the sleeping flag along with the state. Were it left set, the later wake-up
// would find a sleeper and queue an order for a Disabled member.
TEST_F(FamilyFixture, AResetLeavesNoMemberAsleep)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    spouse.Sleep(spouse.Transform().Position());
    ASSERT_TRUE(Until([&] { return spouse.IsSleeping(); }, 5));
    spouse.ResetController();
    EXPECT_FALSE(spouse.IsSleeping());
    spouse.AwakeFamilyMember();
    EXPECT_FALSE(spouse.HaveCommands()) << "nothing to wake";
}

// The bed is 12 units from the cat, so after two frames the member is still walking. The wake-up
// is queued behind the sleep order rather than cancelling it: the member first lies down, then
// gets up.
TEST_F(FamilyFixture, AMemberWokenOnItsWayToBedGetsUpOnceItLies)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    spouse.Sleep(Cat().Position() + Engine::Vector3 {-12, 0, 0});
    Frames(2);
    ASSERT_FALSE(spouse.IsSleeping());
    spouse.AwakeFamilyMember();
    EXPECT_EQ(spouse.QueuedCommandsCount(), 1u);
    ASSERT_TRUE(Until([&] { return spouse.IsSleeping(); }, 8));
    EXPECT_TRUE(Until([&] { return !spouse.IsSleeping() && !spouse.HaveCommands(); }, 5));
    // Without a sleep order there is nothing to wake.
    spouse.AwakeFamilyMember();
    EXPECT_FALSE(spouse.HaveCommands());
}

// The apple lies on the island that no path reaches. The meal must still end, with its callback
// told that the food was eaten; otherwise the order would hold up the queue for good and the
// member could not sleep.
TEST_F(FamilyFixture, FoodThatCannotBeReachedIsStillEatenAndFreesTheQueue)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    Calls eaten;
    const Engine::Ref<Food> apple = FoodNamed("IslandApple");
    spouse.Eat(apple, eaten.Meal());
    EXPECT_TRUE(Until([&] { return eaten.count == 1; }, 30));
    EXPECT_EQ(eaten.ate, std::vector<bool> {true});
    EXPECT_FALSE(spouse.HaveCommands());
    EXPECT_TRUE(spouse.CanSleep());
}

// ---------------------------------------------------------------------------------------------
// The cat's death.

TEST_F(FamilyFixture, TheCatsDeathResetsTheFamilyTwiceAndItsRespawnBringsThemBack)
{
    FamilyMemberController& spouse = AddMember(Role::Spouse);
    Calls first;
    Calls second;
    const Engine::Ref<Food> apple = FoodNamed("NearApple");
    spouse.Eat(apple, first.Meal());
    // With the first meal running, this one and the stealth order wait, so the reset has both a
    // running order to break off and waiting ones to drop.
    spouse.Eat(FoodNamed("NearEgg"), second.Meal());
    spouse.SwitchInvisibility(true);
    Frames(2);
    PlayerCombat& cat = *PlayerSpawner::PlayerInstance()->PlayerCombat();

    // Dying and Dead each reset the family. The second reset meets a member that is already
    // Disabled and must change nothing more, which is why the first meal's count is still 1 after
    // both.
    for (const auto state : {ActorCombat::LifeState::Dying, ActorCombat::LifeState::Dead}) {
        cat.changeLifeStateEvent(state);
        EXPECT_EQ(spouse.CurState(), State::Disabled);
        EXPECT_FALSE(spouse.HaveCommands());
        EXPECT_TRUE(spouse.HoldedFood().empty());
        EXPECT_FALSE(spouse.IsInvisibilityActive());
    }
    // The running meal's caller hears of its end, and that nothing was eaten; the queued one
    // never hears.
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(first.ate, std::vector<bool> {false});
    EXPECT_EQ(second.count, 0);
    // The broken-off meal must give back the portion it had reserved, or the apple would stay
    // partly taken.
    EXPECT_EQ(apple->CountOccupiedFoodUnits(), 0);

    cat.changeLifeStateEvent(ActorCombat::LifeState::Alive);
    EXPECT_TRUE(Until([&] { return spouse.CurState() == State::Following; }, 3));
}

// ---------------------------------------------------------------------------------------------
// Needs.

TEST_F(FamilyFixture, AChildDemandsFoodWhenNoHuntCanBeMetAndNeverWater)
{
    EXPECT_EQ(
        FamilyMemberController::ItemIds(), (std::vector<std::string> {"Apple", "Egg", "GoodMushroom", "BadMushroom"}));
    FamilyMemberController& child = AddMember(Role::FirstStageChild);
    EXPECT_EQ(child.familyMemberData->curNeed, "Apple");
    EXPECT_FALSE(child.IsNeedAvailableToSatisfy("Fox"));
    // Water is a need by name but is never on offer as a child's demand.
    EXPECT_FALSE(child.IsNeedAvailableToSatisfy(FamilyMemberController::WaterNeed));
    // Every draw wants a hunt, but no fox is out: the food demand is drawn instead.
    SetFieldOf(Family(), "huntDemandChance", 1.0f);
    SetFieldOf(Family(), "eatDemandChance", 0.0f);
    // Demands are drawn at random, so one draw could come out right by luck; twenty make that
    // unlikely.
    for (int i = 0; i < 20; ++i) {
        child.GenerateNeed();
        EXPECT_EQ(child.familyMemberData->curNeed, "Apple");
    }
}

// The record starts with its demand already set, so the test does not depend on a draw.
TEST_F(FamilyFixture, EatingTheDemandedFoodPaysDoubleAndPausesTheNextDemand)
{
    FamilyMemberController& child = AddMember(Role::FirstStageChild, true, "Apple");
    ASSERT_EQ(child.familyMemberData->curNeed, "Apple");
    const float start = child.familyMemberData->experience;

    // Another food gives the plain experience and leaves the demand.
    child.Eat(FoodNamed("NearEgg"), nullptr);
    ASSERT_TRUE(Until([&] { return !child.HaveCommands(); }, 10));
    EXPECT_FLOAT_EQ(child.familyMemberData->experience, start + Family().ChildEatingExperience());
    EXPECT_EQ(child.familyMemberData->curNeed, "Apple");

    int satisfied = 0;
    Engine::Subscriber listener;
    FamilyMemberController::satisfyNeedEvent.Add(&listener, [&](FamilyMemberController&) { ++satisfied; });
    child.Eat(FoodNamed("NearApple"), nullptr);
    ASSERT_TRUE(Until([&] { return !child.HaveCommands(); }, 10));
    // Both meals add up here. If a meal gave 10 and the multiplier were 2, the egg would add 10
    // and the demanded apple 20, which is 10 * (1 + 2) = 30 above the start.
    EXPECT_FLOAT_EQ(
        child.familyMemberData->experience, start + Family().ChildEatingExperience() * (1 + Family().DemandExpMulty()));
    EXPECT_EQ(satisfied, 1);
    EXPECT_TRUE(child.familyMemberData->curNeed.empty());
    EXPECT_TRUE(child.IsNeedPauseRunning());
    // Half a second more than the cooldown, so that the pause has surely run out and the next
    // demand is drawn.
    Seconds(Family().DemandCooldown() + 0.5f);
    EXPECT_EQ(child.familyMemberData->curNeed, "Apple");
}

// ---------------------------------------------------------------------------------------------
// Growth, skin and voice.

TEST_F(FamilyFixture, AChildKeepsItsKittenBodyUntilItsThirdStage)
{
    FamilyMemberController& child = AddMember(Role::FirstStageChild);
    auto& skinner = *child.skinner;
    ASSERT_TRUE(skinner.CurModel());
    EXPECT_EQ(skinner.CurModel()->Object().Name(), "Kitten");
    const float radius = child.NavAgent()->Radius();
    EXPECT_NEAR(radius, 0.4f, 1e-4f);

    FamilyManager::FamilyMemberData& data = *child.familyMemberData;
    // Exactly the experience asked for lifts the child by one stage. The amount is read again for
    // the second step, when the record has its new role.
    Family().AddExperience(data.RequireParams().LevelUpExperience(), data);
    EXPECT_EQ(data.role, Role::SecondStageChild);
    // The second stage keeps the kitten model and changes only its height offset and the agent's
    // radius, from 0.4 to 0.6.
    EXPECT_EQ(skinner.CurModel()->Object().Name(), "Kitten");
    EXPECT_FLOAT_EQ(skinner.CurModel()->Transform().LocalPosition().y, 0.2f);
    EXPECT_NEAR(child.NavAgent()->Radius(), 0.6f, 1e-4f);

    Family().AddExperience(data.RequireParams().LevelUpExperience(), data);
    EXPECT_EQ(data.role, Role::ThirdStageChild);
    EXPECT_EQ(skinner.CurModel()->Object().Name(), "Adult");
    // The kitten body stays in the hierarchy after the change to the adult one and is only
    // switched off.
    EXPECT_FALSE(child.Object().Transform().Find("Kitten")->Object().ActiveSelf());
    // A grown child has no demand and never draws one again.
    EXPECT_TRUE(data.curNeed.empty());
    child.GenerateNeed();
    EXPECT_TRUE(data.curNeed.empty());
}

// The timer starts somewhere between the sound's two limits, so the test compares it with its own
// earlier value and not with a fixed number. After the reset the child is Disabled, and six more
// frames must leave the timer untouched.
TEST_F(FamilyFixture, ADemandingChildCountsDownToAMeowOnlyWhileFollowingOrStrolling)
{
    FamilyMemberController& child = AddMember(Role::FirstStageChild, true, "Apple");
    FamilyMemberSound& sound = *child.GetComponent<FamilyMemberSound>();
    const float before = sound.Timer();
    EXPECT_GE(before, sound.minMeowDuration);
    EXPECT_LE(before, sound.maxMeowDuration);
    Frames(6);
    EXPECT_LT(sound.Timer(), before);

    child.ResetController();
    const float standing = sound.Timer();
    Frames(6);
    EXPECT_FLOAT_EQ(sound.Timer(), standing);
}

// A carcass is food of the kind "Enemy": a fox's carcass never meets a demand to hunt a fox,
// though it answers to the fox's name.
TEST_F(FamilyFixture, ACarcassNeverMeetsAHuntingDemand)
{
    FamilyMemberController& child = AddMember(Role::FirstStageChild, true, "Apple");
    // Written directly into the record, since with no fox about the child would not draw this
    // demand itself.
    child.familyMemberData->curNeed = "Fox";
    const Engine::Ref<EnemyArchetype> fox = Engine::Object::Create("Fox")->AddComponent<EnemyArchetype>();
    fox->name = "Fox";
    const Engine::Ref<EnemyFood> carcass = Engine::Object::Create("Carcass")->AddComponent<EnemyFood>();
    carcass->SetId(ItemId::Enemy);
    carcass->SetEnemyArchetype(fox);
    // Makes sure the names do match; otherwise the refusal below would prove nothing about the
    // kind of food.
    ASSERT_EQ(carcass->Name(), "Fox");
    EXPECT_FALSE(child.IsNeededFood(carcass));
    child.familyMemberData->curNeed = "Apple";
    // The same check accepts a real apple for an apple demand, so the refusal above is not simply
    // its answer to everything.
    EXPECT_TRUE(child.IsNeededFood(FoodNamed("NearApple")));
}
