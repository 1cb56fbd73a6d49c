// The family's common target: the enemies that bite the cat or that it hits while they fight it,
// and a fugitive near the cat when nobody fights it.

#include "FamilyFixture.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"

namespace {

/// An enemy that is never spawned: its controller only reports the state a test gives it.
struct TestEnemy {
    // The two components sit on different objects: the controller on the parent, the combat on its
    // "Model" child.
    Engine::Ref<EnemyController> controller;
    Engine::Ref<EnemyCombat> combat;
};

// Builds the parent and child pair, then sets the state by hand. Only the model is moved to the
// position; the parent stays where it was created.
TestEnemy MakeEnemy(Engine::Vector3 position, EnemyController::State state)
{
    const Engine::Ref<Engine::Object> logic = Engine::Object::Create("Enemy");
    const Engine::Ref<Engine::Object> model = Engine::Object::Create("Model");
    model->Transform().SetParent(&logic->Transform(), false);
    model->Transform().SetPosition(position);
    model->AddComponent<EnemyModel>();
    // Braced initialisers run from left to right, so the controller is added before the combat,
    // and both after EnemyModel.
    TestEnemy enemy {logic->AddComponent<EnemyController>(), model->AddComponent<EnemyCombat>()};
    enemy.controller->SetCurState(state);
    return enemy;
}

} // namespace

class FamilyFightTest : public FamilyFixture {
protected:
    // The family is filled in after Load and before the first frames, so the controller already
    // sees it when it starts to run.
    void StartWithFamily(bool withFamily = true)
    {
        Load();
        if (withFamily)
            Family().family = {Record(Role::Spouse)};
        Frames(3);
    }

    // Raises the cat's damage event directly, naming the enemy as the source; no real attack takes
    // place.
    void Bite(const TestEnemy& enemy)
    {
        Cat().PlayerCombat()->takeDamageEvent.Raise(
            ActorCombat::TakeDamageType::AttackedByEnemy, 5, Engine::Ref<ActorCombat>(enemy.combat));
    }

    // The cat is passed first as the one who hits, the enemy second as the one who is hit.
    void HitByCat(const TestEnemy& enemy)
    {
        Cat().PlayerCombat()->hitEvent.Raise(
            Engine::Ref<ActorCombat>(Cat().PlayerCombat()), Engine::Ref<ActorCombat>(enemy.combat));
    }

    /// Just over one choice interval.
    void NextChoice() { Frames(13); }

    // Target and target controller are kept separately, so both must belong to the same enemy.
    bool IsTarget(const TestEnemy& enemy) const
    {
        return Controller().FamilyAttackTarget() == Engine::Ref<ActorCombat>(enemy.combat)
            && Controller().FamilyAttackTargetController() == enemy.controller;
    }
};

TEST_F(FamilyFightTest, BiterBecomesTheTargetAndStaysOnlyWhenTheCatFightsIt)
{
    StartWithFamily();
    const TestEnemy fox = MakeEnemy({5, 0, 5}, EnemyController::State::Attack);
    Bite(fox);
    // The target is chosen at intervals, not on the bite itself, so one interval has to pass.
    NextChoice();
    EXPECT_TRUE(IsTarget(fox));

    // Four seconds after its last bite it no longer counts, and it was never hit.
    Frames(4 * 60);
    EXPECT_FALSE(Controller().FamilyAttackTarget());

    const TestEnemy mouse = MakeEnemy({-5, 0, 5}, EnemyController::State::Attack);
    Bite(mouse);
    HitByCat(mouse);
    // Five seconds are longer than a bite counts, so only the hit can be keeping this target.
    Frames(5 * 60);
    EXPECT_TRUE(IsTarget(mouse)) << "hit while it attacked: it stays after the bite is old";
}

TEST_F(FamilyFightTest, AmongBitersTheOneTheCatHitsWinsElseTheCurrentOrTheLatestBiter)
{
    StartWithFamily();
    const TestEnemy first = MakeEnemy({5, 0, 5}, EnemyController::State::Attack);
    const TestEnemy second = MakeEnemy({-5, 0, 5}, EnemyController::State::Pursuit);
    Bite(first);
    NextChoice();
    ASSERT_TRUE(IsTarget(first));
    // The second enemy is now the latest biter, yet the current target holds until the cat's own
    // hit outranks it.
    Bite(second);
    NextChoice();
    EXPECT_TRUE(IsTarget(first)) << "the current target is among the recent biters";

    HitByCat(second);
    NextChoice();
    EXPECT_TRUE(IsTarget(second));
}

TEST_F(FamilyFightTest, HittingAFugitiveDropsItAndTheNearestFugitiveIsChased)
{
    StartWithFamily();
    const TestEnemy fox = MakeEnemy({5, 0, 5}, EnemyController::State::Attack);
    Bite(fox);
    NextChoice();
    ASSERT_EQ(Controller().Pursuers().size(), 1u);
    // The state changes before the hit, because a hit on an escaping enemy is what removes it from
    // the pursuers; no frame is needed for that.
    fox.controller->SetCurState(EnemyController::State::Escape);
    HitByCat(fox);
    EXPECT_TRUE(Controller().Pursuers().empty());
    // Takes the fox out of the escape state so that it cannot be chosen as the nearest fugitive
    // below.
    fox.controller->SetCurState(EnemyController::State::Patrol);

    const Engine::Vector3 cat = Cat().Transform().Position();
    MakeEnemy(cat + Engine::Vector3 {16, 0, 0}, EnemyController::State::Escape);
    NextChoice();
    EXPECT_FALSE(Controller().FamilyAttackTarget()) << "16 units is beyond the pursuit radius";
    // At 10 units this one is within the radius, while the one at 16 is still escaping and has to
    // be passed over.
    const TestEnemy near = MakeEnemy(cat + Engine::Vector3 {0, 0, 10}, EnemyController::State::Escape);
    NextChoice();
    EXPECT_TRUE(IsTarget(near));
}

TEST_F(FamilyFightTest, DeadTargetIsReplacedInTheSameFrame)
{
    StartWithFamily();
    const TestEnemy first = MakeEnemy({5, 0, 5}, EnemyController::State::Attack);
    const TestEnemy second = MakeEnemy({-5, 0, 5}, EnemyController::State::Attack);
    // The second enemy bites too, so it is still a recent biter and ready to take over when the
    // first one dies.
    Bite(second);
    Bite(first);
    HitByCat(first);
    NextChoice();
    ASSERT_TRUE(IsTarget(first));
    // The state is set before the event, so handlers already read the enemy as dying. No frame
    // follows, so the replacement has to happen inside the event.
    first.combat->SetCurLifeState(ActorCombat::LifeState::Dying);
    first.combat->changeLifeStateEvent.Raise(ActorCombat::LifeState::Dying);
    EXPECT_TRUE(IsTarget(second));
}

TEST_F(FamilyFightTest, WithoutFamilyPursuersAreKeptButNoTargetIsChosen)
{
    StartWithFamily(false);
    const TestEnemy fox = MakeEnemy({5, 0, 5}, EnemyController::State::Attack);
    Bite(fox);
    // Health lost without an attack is not a bite.
    Cat().PlayerCombat()->takeDamageEvent.Raise(ActorCombat::TakeDamageType::LoseHealth, 5,
        Engine::Ref<ActorCombat>(MakeEnemy({}, EnemyController::State::Attack).combat));
    NextChoice();
    // Only the fox counts; the enemy named in the health loss was not added.
    EXPECT_EQ(Controller().Pursuers().size(), 1u);
    EXPECT_FALSE(Controller().FamilyAttackTarget());
}
