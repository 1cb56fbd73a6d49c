/*
 * Plays fights between the real cat and three foxes, and checks attacks, targets, combat zones,
 * chases, stealth, death, skins, sounds and the panels above the enemies. The tests steer the
 * foxes by hand through their state, position and health, then let frames pass so that the cat's
 * own update notices. An attack runs over many frames, from trigger to animation state to hit
 * point to exit, so tests wait for each stage with FramesUntil. Tuning gives the PlayerManager
 * singleton the cat reads its numbers from, and tests change those fields directly.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/AnimatedModel.h"
#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/Renderable.h"
#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyFieldOfView.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerEatCommand.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCatSkinner.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSound.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Animators/AttackAnimSpeedController.h"
#include "Game/Gameplay/Animators/PlayerWalkingAnimation.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/UI/WorldPanels/EnemyInfoPanel.h"
#include "Game/UI/WorldPanels/ExternalPanels.h"
#include "Game/UI/WorldPanels/InfoPanels.h"
#include "Tests/Support/SceneFixture.h"

namespace {

using LifeState = ActorCombat::LifeState;
using State = EnemyController::State;

/// The cat with its real model and animator on a flat meadow, two foxes inside its attack box
/// (FoxLeft nearer and more in front than FoxRight) and one far ahead.
class FightTest : public SceneFixture {
protected:
    void SetUp() override
    {
        Prepare<Engine::BoxCollider, Engine::CharacterController, Engine::Model, Engine::Animator,
            Engine::SkinnedRenderer, Engine::StaticRenderer>("fight", MEADOWPAW_TEST_CONTENT);
        // Three sources meet here: the scene comes from the test content, models and skins from
        // the baked folder, and the cat's animator graph from the assets folder. Both roots are
        // set before the scene is opened.
        Engine::ModelLibrary::SetRoot(MEADOWPAW_BAKED_DIR);
        Engine::AnimatedModel::SetAssetRoot(MEADOWPAW_BAKED_DIR);
        Open("Fight.scene.json", {.animation = true});
        Frames(2);
        player = PlayerSpawner::PlayerInstance();
        ASSERT_TRUE(player);
        Animator().SetGraphPath(std::string(MEADOWPAW_ASSETS_DIR) + "/Animators/Cat.json");
        for (const char* name : {"FoxLeft", "FoxRight", "FoxFar"}) {
            Engine::Ref<EnemyController> fox = Fox(name);
            // The first number is the health that the tests count down from.
            FoxCombat(name).Configure(100, 10, 1);
            fox->SetCurState(State::Patrol);
            // The cat keeps a record for each enemy and makes it on this event; state changes of a
            // fox without a record are ignored. Raising it after the state is set means that each
            // fox enters the records on patrol.
            EnemySpawner::spawnEvent.Raise(*fox);
        }
        Frames(10);
    }

    void BeforeLoad() override
    {
        world->AddSubsystem(audio, Engine::AudioSubsystem::frameOrder);
        world->AddSubsystem(rendering, 100);
    }

    /// Runs frames until the condition holds, at most seconds of them; false when it never did.
    template<class F> bool FramesUntil(F condition, double seconds = 3)
    {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame. The default of 3 seconds is 180 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (condition())
                return true;
            Frames(1);
        }
        return condition();
    }

    static Engine::Ref<EnemyController> Fox(const char* name)
    {
        return Engine::FindObject(name)->GetComponent<EnemyController>();
    }
    static EnemyCombat& FoxCombat(const char* name) { return *Fox(name)->MyCombat(); }

    PlayerCombat& Combat() const { return *player->PlayerCombat(); }
    Engine::Animator& Animator() const { return *player->Model()->Animator(); }
    PlayerManager& Tuning() const { return *PlayerManager::Instance(); }
    bool Stealthy() const { return Combat().IsInvisibilityActive(); }

    Engine::AudioSubsystem audio {clock};
    Engine::RenderSystem rendering;
    Engine::Ref<PlayerBrain> player;
};

// ---- Actor combat ----

TEST_F(FightTest, AnAttackLandsAtItsHitPointAndEndsWithItsAnimation)
{
    ASSERT_EQ(Combat().TargetForAttackInBox().Get(), &FoxCombat("FoxLeft")) << "the nearer, more frontal fox";
    int hits = 0;
    int ends = 0;
    Combat().hitEvent.Add(&Combat(), [&](Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat>) { ++hits; });
    Combat().AttackBox([&] { ++ends; });
    // This callback must never run. Had the refused attack kept it, the count at the end would be
    // 100 or more instead of 1.
    Combat().AttackBox([&] { ends += 100; });
    EXPECT_FALSE(Combat().IsAttackTime()) << "a second attack in the same frame is refused";
    EXPECT_EQ(FoxCombat("FoxLeft").CurHealth(), 100) << "the damage waits for the hit point";

    // AttackBox merely sets the trigger, and the animation state begins on a later frame. The
    // waits therefore follow the stages in turn: state entered, hit point reached, state left.
    ASSERT_TRUE(FramesUntil([&] { return Combat().IsAttackAnimationPlaying(); }));
    ASSERT_TRUE(FramesUntil([&] { return hits == 1; }));
    // An ordinary hit is the hit power multiplied by the attack interval, unlike the stealth
    // attack, which is not multiplied. The fox beside the target stays unhurt.
    EXPECT_EQ(FoxCombat("FoxLeft").CurHealth(), 100 - Tuning().HitPower() * Tuning().HitFrequency());
    EXPECT_EQ(FoxCombat("FoxRight").CurHealth(), 100);
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(FramesUntil([&] { return !Combat().IsAttackAnimationPlaying(); }));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Animator().GetFloat("AttackSpeed"), 1);
    EXPECT_EQ(Combat().LastAttackedTarget().Get(), &FoxCombat("FoxLeft"));
}

TEST_F(FightTest, TheKillingHitReportsInOrderAndOnlyOnce)
{
    EnemyCombat& fox = FoxCombat("FoxLeft");
    // One point of health is left, so the next hit is the killing one.
    fox.SetCurHealth(1);
    // All four listeners write to one list, so it keeps the order across events. An entry with a
    // question mark means that the event named the wrong fighter.
    std::vector<std::string> reports;
    fox.changeLifeStateEvent.Add(
        &fox, [&](LifeState state) { reports.push_back(state == LifeState::Dying ? "dying" : "other"); });
    fox.takeDamageEvent.Add(&fox, [&](ActorCombat::TakeDamageType, float, Engine::Ref<ActorCombat> attacker) {
        reports.push_back(attacker.Get() == &Combat() ? "damage" : "damage?");
    });
    Combat().hitEvent.Add(
        &Combat(), [&](Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat>) { reports.push_back("hit"); });
    ActorCombat::killEvent.Add(&Combat(), [&](Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target) {
        reports.push_back(killer.Get() == &Combat() && target.Get() == &fox ? "kill" : "kill?");
    });
    Combat().AttackBox({});
    ASSERT_TRUE(FramesUntil([&] { return !Combat().IsAttackAnimationPlaying() && Combat().IsAttackTime(); }));
    // The life state changes before the damage is reported, so damage listeners already find the
    // fox dying. The attacker's own hit and kill reports follow.
    EXPECT_EQ(reports, (std::vector<std::string> {"dying", "damage", "hit", "kill"}));
    EXPECT_EQ(fox.CurLifeState(), LifeState::Dying);

    fox.TakeDamage(ActorCombat::TakeDamageType::AttackedByEnemy, 50, {});
    EXPECT_EQ(reports.size(), 4u) << "a dying fighter takes no more damage";
    EXPECT_NE(Combat().TargetForAttackInBox().Get(), &fox) << "the dying fox leaves the box's choice";
}

TEST_F(FightTest, AHitIsDroppedWhenAnotherFighterKillsTheTargetFirst)
{
    EnemyCombat& fox = FoxCombat("FoxLeft");
    int hits = 0;
    int kills = 0;
    Combat().hitEvent.Add(&Combat(), [&](Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat>) { ++hits; });
    ActorCombat::killEvent.Add(&Combat(), [&](Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat>) { ++kills; });
    Combat().AttackBox({});
    // No frame has passed since the attack began, so the fox is already dying when the cat's hit
    // point comes. The empty attacker means that this death is nobody's kill, and the kill count
    // has to stay 0.
    fox.TakeDamage(ActorCombat::TakeDamageType::AttackedByEnemy, 1000, {});
    ASSERT_TRUE(FramesUntil([&] { return !Combat().IsAttackAnimationPlaying() && Combat().IsAttackTime(); }));
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(kills, 0);
}

TEST_F(FightTest, AnAttackEndsWhenItsAnimatorIsSwitchedOffOrExchanged)
{
    // Switched off after the hit but before the state's end, as an enemy unspawned by the sleep
    // refresh: the exit reports run, and the reused fighter's next hit lands again.
    int ends = 0;
    EnemyCombat& fox = FoxCombat("FoxLeft");
    Combat().AttackBox([&] { ++ends; });
    ASSERT_TRUE(FramesUntil([&] { return fox.CurHealth() < 100; }));
    ASSERT_TRUE(Combat().IsAttackAnimationPlaying());
    // The exit reports have to run inside this call, since an animator that is switched off gets
    // no further frame to leave its state. The count is checked before the next frame for that
    // reason.
    Animator().Object().SetActive(false);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Combat().IsAttackAnimationPlaying());
    Animator().Object().SetActive(true);
    // 70 frames, a little over a second, let the attack interval run out.
    Frames(70);
    ASSERT_TRUE(Combat().IsAttackTime()) << "the fighter can attack again once reused";
    // The fox was already hurt by the first attack, so the second hit is measured from here and
    // not from 100.
    const float before = fox.CurHealth();
    Combat().AttackBox([&] { ++ends; });
    ASSERT_TRUE(FramesUntil([&] { return fox.CurHealth() < before; })) << "the hit point is reported again";
    ASSERT_TRUE(FramesUntil([&] { return Combat().IsAttackTime(); }));
    EXPECT_EQ(ends, 2);

    // Exchanged between the trigger and the state's start, as a kitten that grows up.
    Combat().AttackBox([&] { ++ends; });
    Engine::Ref<Engine::Animator> grown = Engine::Object::Create("Grown")->AddComponent<Engine::Animator>();
    Engine::Ref<Engine::Animator> young = player->Model()->animator;
    // The trigger was set on the young animator, and the grown one will never enter that attack
    // state. Waiting for its exit would leave the attack open for good, so the change of animator
    // itself has to end it.
    player->Model()->animator = grown;
    Frames(1);
    EXPECT_EQ(ends, 3) << "the swap ends the attack even before its animation started";
    // The real animator is put back before the fixture takes the scene down.
    player->Model()->animator = young;
}

TEST_F(FightTest, AttackTriggersFollowHowTheCatMoves)
{
    struct Case {
        const char* state;
        float speed;
        float movementSpeed;
        bool stealth;
        const char* trigger;
    };
    // The two Flying rows differ only in the animator's MovementSpeed: with 5 the cat strikes as
    // if walking, with 0 as if standing, although its own speed is 5 in both. Stealth wins over
    // the movement, so both stealth rows creep.
    const Case cases[] = {
        {"Idle", 0, 0, false, "Attack"},
        {"Walking", 5, 5, false, "WalkingAttack"},
        {"Running", 25, 25, false, "RunningAttack"},
        {"Flying", 5, 5, false, "WalkingAttack"},
        {"Flying", 5, 0, false, "Attack"},
        {"Idle", 0, 0, true, "CreepingAttack"},
        {"Creeping", 3, 3, true, "CreepingAttack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.stealth ? " in stealth" : ""));
        // SwitchInvisibility is a toggle, so it is called only when the case wants the other
        // state.
        if (c.stealth != Stealthy())
            Combat().SwitchInvisibility();
        Animator().Play(c.state, 0);
        Frames(1);
        // Both speeds are written after the frame and read at once, so no update of the cat can
        // replace them first.
        Tuning().curSpeed = c.speed;
        Animator().SetFloat("MovementSpeed", c.movementSpeed);
        EXPECT_EQ(Combat().AttackTriggers().front().trigger, c.trigger);
    }
}

TEST(AttackTriggerChoice, EveryTriggerOnceACycleAndASingleOneAlways)
{
    std::vector<ActorCombat::AttackTriggerInfo> two {{"A", false}, {"B", false}};
    // The first choice marks its trigger as used, which leaves the second choice just the other
    // one. Once both are used the marks are cleared, so the next cycle may begin with either.
    for (int cycle = 0; cycle < 5; ++cycle) {
        const std::string first = ActorCombat::ChooseAttackTrigger(two).trigger;
        const std::string second = ActorCombat::ChooseAttackTrigger(two).trigger;
        EXPECT_NE(first, second);
        EXPECT_FALSE(two[0].isUsed || two[1].isUsed) << "a finished cycle clears every mark";
    }
    // A single trigger ends its cycle with each choice; if its mark stayed, the second call would
    // have nothing left to choose.
    std::vector<ActorCombat::AttackTriggerInfo> one {{"A", false}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ActorCombat::ChooseAttackTrigger(one).trigger, "A");
    EXPECT_FALSE(one[0].isUsed);
}

// ---- Player combat: targets, zones and the combat state ----

TEST_F(FightTest, TheWeakestEnemyInTheBoxIsTheTargetAndPriorityBreaksTies)
{
    struct Case {
        float left;
        float right;
        const char* target;
    };
    const Case cases[] = {
        {50, 25, "FoxRight"},                     // the weaker wins wherever it stands
        {25, 50, "FoxLeft"}, {50, 50, "FoxLeft"}, // equal: nearer and more in front
    };
    for (const Case& c : cases) {
        FoxCombat("FoxLeft").SetCurHealth(c.left);
        FoxCombat("FoxRight").SetCurHealth(c.right);
        // The target is chosen during a frame, so new health values show in it only after one has
        // run.
        Frames(1);
        EXPECT_EQ(Combat().TargetForAttackInBox().Get(), &FoxCombat(c.target)) << c.left << " / " << c.right;
    }
}

TEST_F(FightTest, UnsetAttackTuningStillChoosesTheFirstOfTheWeakest)
{
    // With the code defaults the priority is 0 / 0; the choice must stay the first candidate.
    Engine::TypeOf<PlayerManager>().Write(&Tuning(),
        Engine::Value::MakeObject(
            {{"maxAngleToAttack", 0}, {"maxDistanceToAttack", 0}, {"angleWeight", 0}, {"distanceWeight", 0}}));
    // 0 / 0 is not a number and every comparison with it is false, so a search that waits for a
    // higher priority would end with no target at all. Three frames show that the choice also
    // stays the same.
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        ASSERT_TRUE(Combat().TargetForAttackInBox());
        EXPECT_EQ(Combat().TargetForAttackInBox().Get(), &FoxCombat("FoxLeft"));
    }
}

TEST_F(FightTest, TheBoxReportsOnlyWhenItsFirstOrLastLivingEnemyComesOrGoes)
{
    // The event tells of the box turning empty or occupied, not of each enemy. Going from two
    // living foxes to one leaves the count at 0, and going from one to none raises it to 1. A
    // dying fox no longer counts as living.
    int changes = 0;
    Combat().changeHaveEnemyInAttackBoxEvent.Add(&Combat(), [&] { ++changes; });
    ASSERT_TRUE(Combat().HaveEnemyInAttackBox());
    FoxCombat("FoxLeft").TakeDamage(ActorCombat::TakeDamageType::AttackedByEnemy, 1000, {});
    Frames(2);
    EXPECT_EQ(changes, 0) << "one living fox is still in reach";
    Fox("FoxRight")->Transform().SetPosition({0, 0, 20});
    Frames(2);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Combat().HaveEnemyInAttackBox());
    EXPECT_FALSE(Combat().TargetForAttackInBox());
}

TEST_F(FightTest, ZonesWeighEnemiesBehindAndAheadByTheirAngle)
{
    Engine::Ref<EnemyController> fox = Fox("FoxFar");
    struct Case {
        State state;
        float angleFromBehind; // degrees between the cat's back and the fox
        float smaller;
        float larger;
        float influence; // -1: in no zone
    };
    // The table treats the angles as full cones, so half of each counts to either side: 60 and 160
    // become 30 and 80 degrees from the cat's back. Up to 30 the influence is 1, then it falls
    // evenly to 0 at 80: at 55 it is (80 - 55) / (80 - 30) = 0.5, and 85 lies outside. A fox on
    // patrol is in no zone, however near the middle it stands.
    const Case cases[] = {
        {State::Attack, 0, 60, 160, 1},
        {State::Pursuit, 30, 60, 160, 1},
        {State::Attack, 55, 60, 160, 0.5f},
        {State::Attack, 80, 60, 160, 0},
        {State::Attack, 85, 60, 160, -1},
        {State::Attack, 40, 100, 100, 1}, // equal angles: a hard edge, not 0 / 0
        {State::Patrol, 0, 60, 160, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angleFromBehind);
        // Written through the type's field names, the way loaded data would be, which replaces
        // both angles together.
        Engine::TypeOf<PlayerManager>().Write(&Tuning(),
            Engine::Value::MakeObject({{"escapeZoneAngles",
                Engine::Value::MakeObject({{"smallerAngle", c.smaller}, {"largerAngle", c.larger}})}}));
        const float radians = c.angleFromBehind * 3.14159265f / 180;
        // Places the fox 30 units from the origin, turned by the angle from straight behind: 0
        // degrees gives (0, 0, -30), and 55 degrees about (24.6, 0, -17.2).
        fox->Transform().SetPosition({30 * std::sin(radians), 0, -30 * std::cos(radians)});
        fox->SetCurState(c.state);
        Frames(5);
        const PlayerCombat::AggressionTarget& record
            = *std::find_if(Combat().PotentialAggressionTargets().begin(), Combat().PotentialAggressionTargets().end(),
                [&](const PlayerCombat::AggressionTarget& target) { return target.enemyController == fox; });
        // A negative influence in the table stands for no zone, and then the record's influence is
        // not looked at.
        if (c.influence < 0) {
            EXPECT_EQ(record.zone, PlayerCombat::AggressionTarget::Zone::None);
        } else {
            EXPECT_EQ(record.zone, PlayerCombat::AggressionTarget::Zone::Escape);
            EXPECT_NEAR(record.zoneInfluencePart, c.influence, 1e-3f);
        }
    }
}

TEST_F(FightTest, EnemyNewsBeforeTheirRecordWriteNothing)
{
    // An enemy enters Patrol inside its spawn, before the spawn news: there is no record to write.
    Engine::Ref<Engine::Object> stray = Engine::Object::Create("Stray");
    Engine::Ref<EnemyController> enemy = stray->AddComponent<EnemyController>();
    stray->AddComponent<EnemyCombat>();
    const std::size_t before = Combat().PotentialAggressionTargets().size();
    // This would start a fight for a known enemy. The cat has no record of the stray, so it stays
    // out of combat.
    enemy->SetCurState(State::Attack);
    EXPECT_FALSE(Combat().InCombat());
    EnemySpawner::unspawnEvent.Raise(*enemy);
    EXPECT_EQ(Combat().PotentialAggressionTargets().size(), before);

    int combatChanges = 0;
    PlayerCombat::changeInCombatStateEvent.Add(&Combat(), [&](bool) { ++combatChanges; });
    // From here the enemy is known. Passing through Pursuit to Attack counts as one entry into
    // combat and the unspawn as one exit, which makes the 2 below; a report for each fighting
    // state would give more.
    EnemySpawner::spawnEvent.Raise(*enemy);
    enemy->SetCurState(State::Pursuit);
    enemy->SetCurState(State::Attack);
    EXPECT_TRUE(Combat().InCombat());
    EXPECT_TRUE(Animator().GetBool("InCombat"));
    EnemySpawner::unspawnEvent.Raise(*enemy);
    EXPECT_FALSE(Combat().InCombat());
    EXPECT_EQ(combatChanges, 2);
}

TEST_F(FightTest, TheNearestVisibleFleeingEnemyIsChasedAndTheCatSlowsToItsPace)
{
    // Only a fox the camera sees can be chased.
    Engine::Ref<Engine::Object> eye = Engine::Object::Create("Eye");
    eye->AddComponent<Engine::Camera>();
    eye->Transform().SetPosition({0, 10, -30});
    const auto giveBody = [](const char* name) {
        // The body hangs under the fox, so it moves with it. Its renderer is handed to the fox's
        // model component, which is where the chase looks for something drawn.
        Engine::Ref<Engine::Object> body = Engine::Object::Create("Body", &Fox(name)->Transform());
        body->Transform().SetLocalPosition({0, 0, 0});
        body->AddComponent<Engine::Model>()->SetPath("Models/Fox/Fox.Adult.glb");
        Fox(name)->EnemyModel()->SetRenderer(body->GetComponentInChildren<Engine::SkinnedRenderer>(true));
        ASSERT_TRUE(Fox(name)->EnemyModel()->Renderer());
    };
    giveBody("FoxRight");
    giveBody("FoxFar");
    // The nearest fox flees first but was given no body, so nearness alone must not make it the
    // chased one.
    Fox("FoxLeft")->SetCurState(State::Escape);
    Frames(3);
    EXPECT_FALSE(Combat().HavePursuitedEnemy()) << "a fox without a drawn model is never chased";

    Fox("FoxFar")->SetCurState(State::Escape);
    Fox("FoxRight")->SetCurState(State::Escape);
    Frames(3);
    EXPECT_EQ(Combat().PursuitedEnemy(), Fox("FoxRight")) << "the nearer of the two";
    EXPECT_EQ(Combat().RecommendedTargetForAttack().Get(), &FoxCombat("FoxRight"));

    // Within the final distance of a fox that stands, the cat's top speed is the fox's: 0.
    EXPECT_EQ(player->PlayerMovement()->MaxMoveSpeed(), 0);
}

TEST_F(FightTest, TheSteeringHelpFacesAChasedFoxWhileTheStickRestsAndLocksOnOnlyInItsCone)
{
    Engine::Ref<Engine::Object> eye = Engine::Object::Create("Eye");
    eye->AddComponent<Engine::Camera>();
    eye->Transform().SetPosition({0, 10, -30});
    Engine::Ref<Engine::Object> body = Engine::Object::Create("Body", &Fox("FoxFar")->Transform());
    body->AddComponent<Engine::Model>()->SetPath("Models/Fox/Fox.Adult.glb");
    Fox("FoxFar")->EnemyModel()->SetRenderer(body->GetComponentInChildren<Engine::SkinnedRenderer>(true));
    PlayerMovement& movement = *player->PlayerMovement();
    const auto angleToFox = [this] {
        Engine::Vector3 forward = player->Transform().Forward();
        Engine::Vector3 toFox = Fox("FoxFar")->ModelPosition() - player->Transform().Position();
        // Height is removed from both directions because the foxes here stand a unit above the
        // meadow. The clamp keeps a rounded product such as 1.0000001 from turning the arc cosine
        // into something that is not a number.
        forward.y = 0;
        toFox.y = 0;
        return std::acos(std::clamp(Engine::Vector3::Dot(forward.Normalized(), toFox.Normalized()), -1.0f, 1.0f))
            * 57.29578f;
    };
    const auto chase = [&](Engine::Vector3 at) {
        Fox("FoxFar")->Transform().SetPosition(at);
        Fox("FoxFar")->SetCurState(State::Escape);
        // A fox is chased once it has been drawn; the help acts from the frame after.
        ASSERT_TRUE(FramesUntil([&] { return Combat().PursuitedEnemy() == Fox("FoxFar"); }, 0.5));
        Frames(1);
    };
    Kestrum::Input::SetHorAxis(0);
    Kestrum::Input::SetVertAxis(0);

    // The stick rests: a chased fox 28 units away, 45 degrees to the right, is watched and faced.
    // The foxes stand a unit up, so that the camera's view of them never grazes the meadow.
    chase({20, 1, 20});
    EXPECT_TRUE(movement.IsHelpInNavigationEnabled());
    EXPECT_TRUE(FramesUntil([&] { return angleToFox() < 1; }, 1));
    EXPECT_TRUE(movement.IsHelpInNavigationEnabled());

    // Any stick input ends the watching (a turn away does not lock on); beyond the watching
    // distance a rested stick starts nothing.
    Kestrum::Input::SetHorAxis(1);
    Frames(1);
    EXPECT_FALSE(movement.IsHelpInNavigationEnabled());
    Kestrum::Input::SetHorAxis(0);
    // Seen from the origin this spot is about 44.7 units off, against 28.3 for the one before,
    // which puts it outside the watching distance.
    chase({20, 1, 40});
    const float before = angleToFox();
    // With the help off the cat must not turn by itself, so ten frames may change the angle by no
    // more than half a degree.
    Frames(10);
    EXPECT_FALSE(movement.IsHelpInNavigationEnabled());
    EXPECT_NEAR(angleToFox(), before, 0.5f);

    // Pushing ahead locks on a fox 20 degrees off at 10 units (cone 25), but not one 30 degrees off.
    const Engine::Vector3 cat = player->Transform().Position();
    const Engine::Quaternion heading = player->Transform().Rotation();
    Kestrum::Input::SetVertAxis(1);
    // The offset is turned by the cat's heading, so the angle is measured from where it faces:
    // 0.52 radians are about 29.8 degrees, outside the cone of 25.
    chase(cat + heading * Engine::Vector3 {std::sin(0.52f) * 10, 1, std::cos(0.52f) * 10});
    EXPECT_FALSE(movement.IsHelpInNavigationEnabled());
    // The stick rests for one frame, so the next push counts as a new one and is judged against
    // the fox's new place.
    Kestrum::Input::SetVertAxis(0);
    Frames(1);
    Kestrum::Input::SetVertAxis(1);
    // The position and heading are read again because the cat has moved while the stick was
    // pushed. 0.35 radians are about 20 degrees, inside the cone.
    chase(player->Transform().Position()
        + player->Transform().Rotation() * Engine::Vector3 {std::sin(0.35f) * 10, 1, std::cos(0.35f) * 10});
    EXPECT_TRUE(movement.IsHelpInNavigationEnabled());
    Kestrum::Input::SetVertAxis(0);
}

TEST_F(FightTest, ASleepingCatKeepsOneHealthAndDeathsAreCountedAtTheEnd)
{
    Tuning().isSleeping = true;
    // A bite of 50 would take 10 down to -40, and sleep holds it at 1. The floor is applied to the
    // result, not by refusing the loss, so the next step even lifts the health: 0.5 less 0.6 ends
    // at 1.
    Tuning().healthCurrent = 10;
    Combat().TakeDamage(ActorCombat::TakeDamageType::AttackedByEnemy, 50, {});
    EXPECT_EQ(Tuning().healthCurrent, 1);
    Tuning().healthCurrent = 0.5f;
    Combat().LoseHealth(0.6f);
    EXPECT_FLOAT_EQ(Tuning().healthCurrent, 1);
    EXPECT_EQ(Combat().CurLifeState(), LifeState::Alive);

    Tuning().isSleeping = false;
    const int deaths = Tuning().deathsCount;
    int deathEvents = 0;
    PlayerCombat::deathEvent.Add(&Combat(), [&] { ++deathEvents; });
    // The bite's hurt is still pending when the fatal loss comes: the death must not be cut short.
    Combat().LoseHealth(1000);
    EXPECT_EQ(Combat().CurLifeState(), LifeState::Dying);
    EXPECT_EQ(Tuning().deathsCount, deaths) << "not at the fatal hit";
    ASSERT_TRUE(FramesUntil([&] { return Combat().CurLifeState() == LifeState::Dead; }, 5));
    // Half a second more, in which a second report of the same death would show in both counts.
    Frames(30);
    EXPECT_EQ(Tuning().deathsCount, deaths + 1);
    EXPECT_EQ(deathEvents, 1);
}

// A death that another state cuts short, or whose animation never starts, still ends: the cat is
// never left dying for good.
TEST_F(FightTest, ADeathCutShortOrNeverBegunStillEnds)
{
    struct Case {
        const char* name;
        bool cutShort; ///< else the death's trigger is taken back before the animator sees it
        float within;  ///< seconds
    };
    // Both cases run in one scene, so each ends with a respawn. The first needs just half a
    // second, because leaving the death state ends the death. The second never enters that state,
    // so there is no exit to wait for and it gets 3 seconds.
    for (const Case& c : {Case {"cut short by a hurt", true, 0.5f}, Case {"never begun", false, 3}}) {
        SCOPED_TRACE(c.name);
        Combat().LoseHealth(1000);
        ASSERT_EQ(Combat().CurLifeState(), LifeState::Dying);
        if (c.cutShort) {
            // Three frames let the death state begin, so that the hurt really interrupts it.
            Frames(3);
            Animator().SetTrigger("TakeDamage");
        } else {
            // No frame has run since the fatal loss, so the animator never sees the trigger.
            Animator().ResetTrigger("Die");
        }
        EXPECT_TRUE(FramesUntil([&] { return Combat().CurLifeState() == LifeState::Dead; }, c.within));
        Combat().Respawn();
        ASSERT_TRUE(FramesUntil([&] { return Combat().CurLifeState() == LifeState::Alive; }, 1));
        Frames(30);
    }
}

// ---- Stealth ----

TEST_F(FightTest, StealthEndsOnTheListedActionsAndOnlyThere)
{
    struct Case {
        const char* action;
        std::function<void()> act;
        bool ends;
    };
    // Builds an action that announces a command of the given kind to the cat without carrying it
    // out. The probe lives on the stack for the length of the call, and its Execute is empty, so
    // any end of stealth comes from the announcement itself.
    const auto command = [this](CommandId id) {
        return [this, id] {
            struct Probe final : CommandBase {
                // Inside the struct the method CommandId hides the type of the same name, hence
                // the leading colons.
                explicit Probe(::CommandId value)
                    : value(value)
                {
                }
                ::CommandId CommandId() const override { return value; }
                void Execute() override { }
                ::CommandId value;
            } probe(id);
            player->beforeStartCommandEvent.Raise(&probe);
        };
    };
    // Hunger and a bite both cost 1 health, but only the bite ends stealth. A jump is tried by
    // both of its routes, as a command and as the movement's own event.
    const Case cases[] = {
        {"pick", command(CommandId::Pick), false},
        {"drop", command(CommandId::Drop), false},
        {"move", command(CommandId::Move), false},
        {"attack command", command(CommandId::Attack), false},
        {"eat", command(CommandId::Eat), true},
        {"drink", command(CommandId::Drink), true},
        {"feed the family", command(CommandId::FamilyEat), true},
        {"sleep", command(CommandId::Sleep), true},
        {"jump command", command(CommandId::Jump), true},
        {"jump", [this] { player->PlayerMovement()->jumpEvent.Raise(); }, true},
        {"hunger", [this] { Combat().LoseHealth(1); }, false},
        {"bite", [this] { Combat().TakeDamage(ActorCombat::TakeDamageType::AttackedByEnemy, 1, {}); }, true},
        {"a fight begins", [] { Fox("FoxFar")->SetCurState(State::Pursuit); }, true},
    };
    int switches = 0;
    PlayerCombat::InvisibilityAbility::switchInvisibilityEvent.Add(&Combat(), [&](bool) { ++switches; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The last case leaves this fox fighting, and stealth cannot begin during a fight, so the
        // patrol state comes first. Stealth is switched on only if the case before has ended it,
        // since the switch would otherwise turn it off.
        Fox("FoxFar")->SetCurState(State::Patrol);
        if (!Stealthy())
            Combat().SwitchInvisibility();
        ASSERT_TRUE(Stealthy());
        ASSERT_TRUE(Animator().GetBool("invisibility"));
        c.act();
        EXPECT_EQ(Stealthy(), !c.ends);
        EXPECT_EQ(Animator().GetBool("invisibility"), !c.ends);
        // While stealth goes on the cat must not be hearable; for the actions that end it, this
        // line checks nothing.
        EXPECT_FALSE(Combat().IsHearable() && !c.ends);
    }
    EXPECT_GT(switches, 0);
}

TEST_F(FightTest, InAFightStealthCannotBeginButCanEnd)
{
    Fox("FoxFar")->SetCurState(State::Attack);
    ASSERT_TRUE(Combat().InCombat());
    // The switch is refused during a fight, so stealth stays off and the next one, on patrol,
    // turns it on.
    Combat().SwitchInvisibility();
    EXPECT_FALSE(Stealthy());
    Fox("FoxFar")->SetCurState(State::Patrol);
    Combat().SwitchInvisibility();
    ASSERT_TRUE(Stealthy());
    Tuning().Invisibility().Interrupt();
    // The switch is a toggle: stealth is on after it only because Interrupt had turned it off
    // before.
    Combat().SwitchInvisibility();
    ASSERT_TRUE(Stealthy());
    // Another route into a fight with stealth on: the combat state itself ends it.
    Fox("FoxFar")->SetCurState(State::Escape);
    EXPECT_TRUE(Combat().InCombat());
    EXPECT_FALSE(Stealthy());
    Combat().SwitchInvisibility();
    EXPECT_FALSE(Stealthy());
}

TEST_F(FightTest, TheStealthAttackHitsHarderStopsTheCatAndEndsStealthAtItsStart)
{
    Combat().SwitchInvisibility();
    // Read while stealth is on, since the multiplier leaves the hit power when stealth ends. The
    // attack ends stealth at its start, yet the hit that lands later must still carry this
    // stronger value.
    const float stealthPower = Tuning().HitPower();
    EXPECT_FLOAT_EQ(stealthPower, 10 * Tuning().Invisibility().InvisibilityAttackPowerMulty());
    EXPECT_EQ(Combat().AttackPower(), stealthPower) << "not multiplied by the attack interval";
    // Stays at -1 if the attack event never comes, which would otherwise look like an attack
    // without stealth.
    int stealthyAtAttack = -1;
    Combat().attackEvent.Add(&Combat(), [&] { stealthyAtAttack = Stealthy() ? 1 : 0; });
    Tuning().curSpeed = 0;
    Combat().AttackBox({});
    EXPECT_EQ(stealthyAtAttack, 1) << "the sounds hear the start while stealth is on";
    EXPECT_FALSE(Stealthy()) << "stealth ends as the attack starts";
    EXPECT_TRUE(Animator().GetTrigger("CreepingAttack"));
    ASSERT_TRUE(FramesUntil([&] { return FoxCombat("FoxLeft").CurHealth() < 100; }));
    EXPECT_FLOAT_EQ(FoxCombat("FoxLeft").CurHealth(), 100 - stealthPower);
}

TEST_F(FightTest, InStealthTheNearestEnemiesShowTheirViewCones)
{
    const auto shown = [](const char* name) {
        return Fox(name)->GetComponentInChildren<EnemyFieldOfView>(true)->Object().ActiveSelf();
    };
    // Measured from the origin the foxes stand at 5, 10 and 20 units, and the two nearest show
    // their cones. When the far one comes to 2 units, the nearest two are at 2 and 5, so the one
    // at 10 loses its cone.
    Fox("FoxLeft")->Transform().SetPosition({0, 0, -5});
    Fox("FoxRight")->Transform().SetPosition({0, 0, 10});
    Fox("FoxFar")->Transform().SetPosition({20, 0, 0});
    Combat().SwitchInvisibility();
    EXPECT_TRUE(shown("FoxLeft"));
    EXPECT_TRUE(shown("FoxRight"));
    EXPECT_FALSE(shown("FoxFar"));
    Fox("FoxFar")->Transform().SetPosition({2, 0, 0});
    // Distances are not compared anew until the zone update, so a few frames have to pass;
    // switching stealth shows or hides the cones at once.
    Frames(5);
    EXPECT_TRUE(shown("FoxFar")) << "the zone update refreshes the cones";
    EXPECT_FALSE(shown("FoxRight"));
    Combat().SwitchInvisibility();
    EXPECT_FALSE(shown("FoxLeft") || shown("FoxRight") || shown("FoxFar"));
}

// ---- Skins ----

TEST_F(FightTest, TheCatWearsItsSkinAndItsGender)
{
    const Engine::Ref<Engine::SkinnedRenderer> body = player->GetComponent<PlayerCatSkinner>()->CatMeshRenderer();
    ASSERT_TRUE(body);
    const Engine::MaterialRef male = CatSkinner::LoadMaterial("Models/Cat/Cat.Simple.Adult.glb#Male");
    const Engine::MaterialRef female = CatSkinner::LoadMaterial("Models/Cat/Cat.Simple.Adult.glb#Female");
    // If both materials were the same, the checks after the gender change would prove nothing.
    ASSERT_TRUE(male && female && male != female);
    EXPECT_EQ(body->Mesh(), CatSkinner::LoadMesh("Models/Cat/Cat.Simple.Adult.glb")) << "dressed as it spawned";
    EXPECT_EQ(body->Material(), male);

    const Engine::MeshRef mesh = body->Mesh();
    // Writing the field tells nobody; the cat changes its material on the event fired next.
    Tuning().gender = FamilyManager::GenderType::Female;
    Kestrum::Input::FireChangeGenderPressed();
    EXPECT_EQ(body->Material(), female);
    EXPECT_EQ(body->Mesh(), mesh) << "a gender change keeps the mesh";

    SkinManager::Instance()->SetCurrentSkinIndex(1);
    EXPECT_EQ(body->Mesh(), CatSkinner::LoadMesh("Models/Cat/Cat.Bengal.Adult.glb"));
    // The new skin takes the female material, so the gender chosen before is kept across a change
    // of skin.
    EXPECT_EQ(body->Material(), CatSkinner::LoadMaterial("Models/Cat/Cat.Bengal.Adult.glb#Female"));
}

// ---- Sounds ----

TEST_F(FightTest, AListIsHeardWholeBeforeAnyClipRepeats)
{
    Engine::Ref<PlayerSound> sound = Engine::Object::Create("Voice")->AddComponent<PlayerSound>();
    std::vector<ActorSound::SoundEffect> clips;
    sound->audioSource = sound->Object().AddComponent<Engine::AudioSource>();
    EXPECT_FALSE(sound->GetRandomSound(clips)) << "an empty list gives no clip";
    for (const char* name : {"a", "b", "c"})
        clips.push_back({Engine::AudioClip::FromSamples(name, 1, 48000, std::vector<float>(480)), false});
    const Engine::Ref<Engine::AudioSource> main = sound->audioSource;
    // With the main source gone the call has to return before it picks a clip.
    sound->audioSource = {};
    EXPECT_FALSE(sound->GetRandomSound(clips)) << "without a main source nothing is chosen";
    sound->audioSource = main;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::string> heard;
        for (int i = 0; i < 3; ++i)
            heard.push_back(sound->GetRandomSound(clips)->Name());
        // The order within a round is random, so the names are sorted: the check is that each clip
        // was heard once, not when.
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, (std::vector<std::string> {"a", "b", "c"}));
    }
}

TEST_F(FightTest, StepsComeFasterTheFasterTheCatWalks)
{
    Engine::Ref<PlayerSound> sound = Engine::Object::Create("Voice")->AddComponent<PlayerSound>();
    const float medium = Tuning().SpeedMedium();
    struct Case {
        float speed;
        float walkRate; // the walking state's playback speed; 0 before it was first entered
        double delay;
    };
    // The rows fit 0.1 + 0.1 * (1 - speed / medium) / rate. At half the medium speed that is 0.1 +
    // 0.05 = 0.15, and with a rate of 2 it is 0.1 + 0.025 = 0.125. At twice the medium speed the
    // delay reaches 0. A rate of 0 would divide by zero, hence the row that expects it to count as
    // 1.
    const Case cases[] = {
        {medium, 1, 0.1},
        {medium / 2, 1, 0.15},
        {medium / 2, 2, 0.125},
        {medium / 2, 0, 0.15}, // an unknown rate counts as 1, not as a step at infinity
        {medium * 1.5f, 1, 0.05},
        {medium * 2, 1, 0},
    };
    for (const Case& c : cases) {
        Tuning().curSpeed = c.speed;
        PlayerWalkingAnimation::animationSpeed = c.walkRate;
        EXPECT_NEAR(sound->WalkSoundDelay(), c.delay, 1e-6) << c.speed << " at rate " << c.walkRate;
    }
    Tuning().curSpeed = Tuning().SpeedMaximum();
    EXPECT_NEAR(sound->RunSoundDelay(), 0.1, 1e-6);
}

} // namespace

TEST_F(FightTest, InAFightTheAdvisedEnemysPanelIsDrawnOverAllOthers)
{
    // Two foxes in view join the fight, and the cat settles on the one it advises attacking.
    Engine::Ref<Engine::Object> eye = Engine::Object::Create("Eye");
    eye->AddComponent<Engine::Camera>();
    eye->Transform().SetPosition({0, 10, -30});
    for (const char* name : {"FoxLeft", "FoxRight"}) {
        Engine::Ref<Engine::Object> body = Engine::Object::Create("Body", &Fox(name)->Transform());
        body->AddComponent<Engine::Model>()->SetPath("Models/Fox/Fox.Adult.glb");
        Fox(name)->EnemyModel()->SetRenderer(body->GetComponentInChildren<Engine::SkinnedRenderer>(true));
        // Each fox passes through Pursuit before Attack, and it needs a drawn body to be one the
        // camera sees.
        Fox(name)->SetCurState(State::Pursuit);
        Fox(name)->SetCurState(State::Attack);
    }
    Frames(3);
    ASSERT_TRUE(Combat().InCombat());
    const Engine::Ref<ActorCombat> advised = Combat().RecommendedTargetForAttack();
    ASSERT_TRUE(advised);

    // Panels of the three foxes and of a spouse candidate, as the manager hands them out.
    const auto panelTemplate = [](const char* name, auto kind) {
        // The argument kind carries only a type: type_identity is an empty object whose type
        // member names the panel component to add.
        Engine::Ref<Engine::Object> root = Engine::Object::Create(name);
        root->SetActive(false);
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<typename decltype(kind)::type>();
        root->AddComponent<ProcessingSwitch>()->manualControl = true;
        return root;
    };
    Engine::Ref<Engine::Object> managerObject = Engine::Object::Create("WorldPanels");
    managerObject->AddComponent<Engine::RectTransform>();
    Engine::Ref<ExternalPanels> manager = managerObject->AddComponent<ExternalPanels>();
    manager->SetEnabled(false); // no target pass of its own: the test sets the distances
    manager->enemyPanelsData.panelTemplate = panelTemplate("EnemyPanel", std::type_identity<EnemyInfoPanel> {});
    manager->potentialSpousePanelsData.panelTemplate
        = panelTemplate("SpousePanel", std::type_identity<PotentialSpouseInfoPanel> {});
    manager->OnInitializeUI();
    Engine::Ref<Engine::Object> candidateObject = Engine::Object::Create("Candidate");
    // Raised after the manager is set up, so that it hears of the candidate and makes a target for
    // it.
    SpouseSpawner::potentialSpouseSpawnEvent.Raise(candidateObject->AddComponent<PotentialSpouseController>());
    // The loop runs over a copy of the list, so handing out panels cannot disturb it.
    for (const auto& target : std::vector(manager->AllTargets())) {
        if (target->panelsData == &manager->enemyPanelsData
            || target->panelsData == &manager->potentialSpousePanelsData)
            manager->GetPanelFromPool(*target->panelsData, *target);
    }
    ASSERT_EQ(manager->AllActivePanels().size(), 4u);

    // The advised fox is the farthest, the candidate the nearest of all.
    const auto who = [&](const ExternalPanels::ExternalPanel& panel) -> std::string {
        // The cast gives an empty reference for a panel of another kind, and the only one here is
        // the candidate's.
        const Engine::Ref<EnemyInfoPanel> enemyPanel = panel.worldRelativePanel.As<EnemyInfoPanel>();
        if (!enemyPanel)
            return "candidate";
        const Engine::Ref<EnemyController> enemy = enemyPanel->EnemyController();
        return enemy && Engine::Ref<ActorCombat>(enemy->MyCombat()) == advised ? "advised" : enemy->Object().Name();
    };
    for (const auto& panel : manager->AllActivePanels()) {
        const std::string name = who(*panel);
        // These are squared distances: the candidate is 1 unit away, the other near fox 5, FoxFar
        // 10 and the advised fox 20. The advised fox is thus last by distance, and any first place
        // it gets comes from the fight.
        panel->target->sqrDistance = name == "candidate" ? 1.0f
            : name == "advised"                          ? 400.0f
            : name == "FoxFar"                           ? 100.0f
                                                         : 25.0f;
    }
    // The drawing order, first on top: the names by sibling index, the highest first.
    const auto order = [&] {
        manager->SortPanels();
        std::vector<std::string> names(4);
        // A later sibling is drawn over an earlier one, so index 3 goes to place 0. This counts on
        // the four panels holding the indices 0 to 3 under their parent.
        for (const auto& panel : manager->AllActivePanels())
            names[static_cast<std::size_t>(3 - panel->panelObject->Transform().SiblingIndex())] = who(*panel);
        return names;
    };
    const std::string other = Engine::Ref<ActorCombat>(&FoxCombat("FoxLeft")) == advised ? "FoxRight" : "FoxLeft";
    // In a fight the advised enemy leads, the other enemies follow by distance, and the candidate
    // comes last although it is the nearest.
    EXPECT_EQ(order(), (std::vector<std::string> {"advised", other, "FoxFar", "candidate"}));

    // Out of the fight the nearer panel is on top, whatever it shows.
    for (const char* name : {"FoxLeft", "FoxRight"})
        Fox(name)->SetCurState(State::Patrol);
    ASSERT_FALSE(Combat().InCombat());
    // With the same distances as before, the order is now 1, 25, 100, 400, so the change comes
    // from leaving the fight alone.
    EXPECT_EQ(order(), (std::vector<std::string> {"candidate", other, "FoxFar", "advised"}));
}
