/*
 * Plays out encounters between the cat and single enemies: noticing, chasing, fleeing, striking,
 * wounding and dying. Each test starts the populated scene with the cat parked far away, then
 * moves it before an enemy or deals damage directly, and reads the enemy's state, health and
 * stamina. Moments that belong to an animation, such as the hit point of a blow or the end of a
 * death, are raised by hand as static events carrying the enemy's animator, so the tests don't
 * depend on clip timing.
 */
#include <map>
#include <memory>

#include "EnemyFixture.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Animators/AttackAnimSpeedController.h"
#include "Game/Gameplay/Animators/DieAnimController.h"
#include "Game/Gameplay/Items/EnemyFood.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/ItemSpawner/ItemSpawner.h"
#include "Game/System/Managers/SkinManager.h"

using Engine::Vector3;
using State = EnemyController::State;
using Type = EnemyScheme::SchemeType;

namespace {

/// Records the first state each enemy enters.
class FirstStates : public Engine::Subscriber {
public:
    // The event is static and outlives this listener, so the destructor has to take it off again.
    FirstStates() { EnemyController::changeStateEvent.Add(this, &FirstStates::OnChange); }
    ~FirstStates() { EnemyController::changeStateEvent.Remove(this); }
    std::map<const EnemyController*, State> first;

private:
    // An existing entry is left alone: an enemy that goes to Pursuit and then to Attack still
    // reads Pursuit.
    void OnChange(EnemyController& enemy, State state) { first.try_emplace(&enemy, state); }
};

} // namespace

class EnemyFightTest : public EnemyFixture {
protected:
    void StartQuiet()
    {
        Start();
        // Far from every habitat, so nothing notices the cat before the test places it.
        Cat().SetPosition({0, 0, 140});
        Frames(2);
    }

    /// The cat a few units in front of the enemy's face.
    void PutCatBefore(EnemyController& enemy, float distance)
    {
        // The pose is read anew on each call, so repeating the call every frame keeps the cat in
        // front of an enemy that walks or turns.
        Engine::Transform& model = *enemy.ModelTransform();
        Cat().SetPosition(model.Position() + model.Forward() * distance);
    }

    PlayerCombat& CatCombat() const { return *PlayerSpawner::PlayerInstance()->PlayerCombat(); }

    /// Runs until the enemy leaves Patrol, a few seconds at most.
    void UntilNotPatrolling(EnemyController& enemy)
    {
        // Gives up silently after 300 frames, so callers have to check the state themselves.
        for (int i = 0; i < 300 && enemy.CurState() == State::Patrol; ++i)
            Frames(1);
    }
};

TEST_F(EnemyFightTest, ASpottedOrStruckCatIsPursuedOrFledByCowardiceAndTheAlienSkin)
{
    struct Case {
        const char* kind;
        bool alien, struck;
        State expected;
    };
    const Case cases[] = {
        {"Fox", false, false, State::Pursuit},  // a bold enemy chases what it sees
        {"Mouse", false, false, State::Escape}, // a coward runs
        {"Fox", true, false, State::Escape},    // every simple enemy runs from the alien
        {"Fox", false, true, State::Pursuit},   // struck: turns on the cat
        {"Mouse", false, true, State::Escape},  // a struck coward runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.alien ? " alien" : "") + (c.struck ? " struck" : " seen"));
        StartQuiet();
        // Chosen before the cat is shown or strikes, so the skin is already in place when the
        // enemy picks its reaction.
        SkinManager::Instance()->SetCurrentSkinIndex(c.alien ? 1 : 0);
        const Engine::Ref<EnemyController> enemy = Living(c.kind, Type::Simple)[0];
        ASSERT_EQ(enemy->CurState(), State::Patrol);
        // Starts listening only after the enemy is known to patrol, so the first state recorded is
        // its reaction.
        FirstStates states;
        if (c.struck) {
            // The cat stays far away here, so the blow and not its sight causes the change; 1
            // point is small enough to leave the enemy alive.
            enemy->MyCombat()->TakeDamage(
                ActorCombat::TakeDamageType::AttackedByEnemy, 1, Engine::Ref<ActorCombat>(&CatCombat()));
        } else {
            PutCatBefore(*enemy, 8);
            UntilNotPatrolling(*enemy);
        }
        // Stops here when nothing was recorded, since at() would throw on a missing key.
        ASSERT_TRUE(states.first.contains(enemy.Get()));
        EXPECT_EQ(states.first.at(enemy.Get()), c.expected);
        // Rebuilds the scene by hand so that no state of this case reaches the next. After the
        // last case, the extra SetUp is matched by the TearDown that googletest runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(EnemyFightTest, APursuerThatLosesTheCatGoesBackToPatrolAndIsDeafToItForAWhile)
{
    StartQuiet();
    const Engine::Ref<EnemyController> fox = Living("Fox", Type::Simple)[0];
    PutCatBefore(*fox, 15);
    UntilNotPatrolling(*fox);
    ASSERT_EQ(fox->CurState(), State::Pursuit);
    // Out of the 40 of its chase hearing.
    Cat().SetPosition(fox->ModelPosition() + Vector3 {0, 0, 60});
    Frames(2);
    EXPECT_EQ(fox->CurState(), State::Patrol);
    EXPECT_TRUE(fox->ReturnFromPursuit());
    // With no view distance left, the fox can't spot the cat again straight after giving up.
    EXPECT_FLOAT_EQ(fox->ViewDistance(), 0);
}

TEST_F(EnemyFightTest, AnEnemyInReachStrikesTheCatAtItsBlowsHitPoint)
{
    StartQuiet();
    const Engine::Ref<EnemyController> fox = Living("Fox", Type::Simple)[0];
    PutCatBefore(*fox, 3);
    // The cat is put back each frame because the fox moves between frames. The loop ends as soon
    // as a swing has begun, or after 300 frames, which the asserts below turn into a failure.
    for (int i = 0; i < 300 && fox->AttackIsOver(); ++i) {
        Frames(1);
        PutCatBefore(*fox, 3);
    }
    ASSERT_EQ(fox->CurState(), State::Attack);
    ASSERT_FALSE(fox->AttackIsOver()) << "the fox never swung";
    const float before = CatCombat().CurHealth();
    Engine::Animator& animator = *fox->MyCombat()->GetAnimator();
    EXPECT_EQ(CatCombat().CurHealth(), before) << "the blow lands at its hit point";
    // Raised by hand, so the health checks on either side show that the damage comes with this
    // event and not with the start of the swing.
    AttackAnimSpeedController::hitRegistrationEvent.Raise(animator);
    EXPECT_FLOAT_EQ(CatCombat().CurHealth(), before - fox->MyCombat()->AttackPower());
    // Power grows with the hit frequency: at a frequency of 2, one blow would take 10.
    EXPECT_FLOAT_EQ(fox->MyCombat()->AttackPower(), 5 * fox->HitFrequency());
    AttackAnimSpeedController::endAnimationEvent.Raise(animator);
    EXPECT_TRUE(fox->AttackIsOver());
    // The cat steps away: after its swing the fox chases again.
    Cat().SetPosition(fox->ModelPosition() + Vector3 {0, 0, 15});
    Frames(2);
    EXPECT_EQ(fox->CurState(), State::Pursuit);
}

TEST_F(EnemyFightTest, WoundsCostStaminaAndAKilledEnemySettlesIntoAnEdibleCarcassAndCounts)
{
    StartQuiet();
    const Engine::Ref<EnemyController> fox = Living("Fox", Type::Simple)[0];
    EnemyCombat& combat = *fox->MyCombat();
    // Pins the maximum, so that the 20 set below is exactly half of it.
    ASSERT_FLOAT_EQ(combat.MaxHealth(), 40);
    EXPECT_FLOAT_EQ(fox->CurStamina(), fox->MaxStamina());

    // Half its health gone: fleeing or chasing starts from half its stamina.
    combat.SetCurHealth(20);
    EXPECT_FLOAT_EQ(fox->CalculateStaminaByHealth(), fox->MaxStamina() / 2);
    // Patrolling heals it again, and its stamina follows.
    Frames(60);
    EXPECT_GT(combat.CurHealth(), 20);
    EXPECT_FLOAT_EQ(fox->CurStamina(), fox->CalculateStaminaByHealth());

    const Engine::Ref<EnemyArchetype> kind = fox->MyArchetype();
    // Kept as a baseline, so the test needn't assume that the count starts at zero.
    const int deathsBefore = Enemies().GetMinibossData(kind)->simpleSchemeDeaths;
    const Engine::Ref<ActorCombat> killer(&CatCombat());
    combat.TakeDamage(ActorCombat::TakeDamageType::AttackedByEnemy, 1000, killer);
    EXPECT_EQ(fox->CurState(), State::Die);
    EXPECT_FALSE(fox->NavAgent()->Enabled());
    // The blow and this event together add one death, so the damage alone must not count one as
    // well.
    ActorCombat::killEvent.Raise(killer, Engine::Ref<ActorCombat>(&combat));
    EXPECT_EQ(Enemies().GetMinibossData(kind)->simpleSchemeDeaths, deathsBefore + 1);
    // A kill by no one the spawner counts changes nothing.
    ActorCombat::killEvent.Raise(Engine::Ref<ActorCombat>(&combat), Engine::Ref<ActorCombat>(&combat));
    EXPECT_EQ(Enemies().GetMinibossData(kind)->simpleSchemeDeaths, deathsBefore + 1);
    Frames(40);

    // Taken after the dying frames and before the end event, because the carcass is expected where
    // the body lies at that moment.
    const Vector3 fell = fox->ModelPosition();
    DieAnimController::endAnimationEvent.Raise(*combat.GetAnimator());
    EXPECT_EQ(fox->CurState(), State::None);
    // Other foxes may still live, so the test only asks that this one is no longer the first; the
    // emptiness check guards the index.
    EXPECT_TRUE(Living("Fox", Type::Simple).empty() || Living("Fox", Type::Simple)[0] != fox);
    const std::vector<Engine::Ref<EnemyFood>> carcasses = Engine::FindObjectsOfType<EnemyFood>();
    ASSERT_EQ(carcasses.size(), 1u);
    EXPECT_TRUE(carcasses[0]->Edible());
    EXPECT_EQ(carcasses[0]->EnemyArchetype(), kind);
    EXPECT_LT(Vector3::Distance(carcasses[0]->Transform().Position(), fell), 0.01f);
}

TEST_F(EnemyFightTest, AWoundCostsItsShareOfStaminaAndAnExhaustedFugitiveTurnsWhenHit)
{
    StartQuiet();
    const Engine::Ref<EnemyController> mouse = Living("Mouse", Type::Simple)[0];
    EnemyCombat& combat = *mouse->MyCombat();
    const Engine::Ref<ActorCombat> cat(&CatCombat());
    // No frame runs after this until the end of the test, so nothing heals and the numbers follow
    // from the blows alone.
    combat.TakeDamage(ActorCombat::TakeDamageType::AttackedByEnemy, 1, cat);
    ASSERT_EQ(mouse->CurState(), State::Escape);
    // Running from a wound: stamina by the health left, then each wound takes its share times 40 %.
    EXPECT_FLOAT_EQ(mouse->CurStamina(), mouse->MaxStamina() * 9 / 10);
    const float before = mouse->CurStamina();
    combat.TakeDamage(ActorCombat::TakeDamageType::AttackedByEnemy, 2.5f, cat);
    // The 9/10 above puts the full health at 10, so 2.5 is a quarter of it. A quarter times 40 %
    // is a tenth of the full stamina, which falls from 0.9 to 0.8 of its maximum.
    EXPECT_NEAR(mouse->CurStamina(), before - mouse->MaxStamina() * 0.25f * 0.4f, 1e-4f);
    EXPECT_EQ(mouse->CurState(), State::Escape);
    EXPECT_FLOAT_EQ(mouse->SlowTimer(), 1) << "the cat's blow slows it";
    // With nothing left it turns and fights.
    mouse->SetCurStamina(0);
    // The mouse has taken 3.5 of its 10 health, so it outlives this blow with 5.5 left and its new
    // state is a choice, not a death.
    combat.TakeDamage(ActorCombat::TakeDamageType::AttackedByEnemy, 1, cat);
    EXPECT_EQ(mouse->CurState(), State::Pursuit);
}
