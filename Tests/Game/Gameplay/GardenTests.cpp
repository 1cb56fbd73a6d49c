/*
 * Drives a loaded garden scene frame by frame and checks beds, markers, planting, saved records,
 * the cat's sleep and idle poses, and thrown bonuses. GardenTest adds lookups by object name, a
 * coin setter and a cat mover to PlayerFixture, and SleepTest builds on it with a log of sleep
 * events. Tests change state through the manager singletons, static events or faked input, run
 * Frames(n) where time has to pass, then read the result back from the scene. Sixty frames make
 * one second, so frame counts here are durations. Managers, events and navigation data are shared
 * statics, so handlers are tied to the fixture's listener.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Subscriber.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerIdleController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerLevelUpEffectController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerPlanter.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonusSpawner.h"
#include "Game/Gameplay/Spawners/VegetableSignals/VegetableSignalObject.h"
#include "Game/Gameplay/Spawners/VegetableSignals/VegetableSignalsSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/VegetableManager.h"
#include "Tests/Game/Gameplay/PlayerFixture.h"
#include "Tests/Game/Support/FightingCat.h"

namespace {

/// The garden scene: the cat at the origin, carrot beds from x = 20 and beet beds beside them.
class GardenTest : public PlayerFixture {
protected:
    const char* SceneFile() const override { return "Garden.scene.json"; }

    void SetUp() override
    {
        // These calls drop their results, so they matter only for their effect on the engine,
        // which has to be in place before the base SetUp runs.
        Engine::TypeOf<Engine::SphereCollider>();
        Engine::TypeOf<Engine::ParticleSystem>();
        Engine::TypeOf<Engine::Animator>();
        Engine::TypeOf<Engine::Rigidbody>();
        PlayerFixture::SetUp();
        world->AddSubsystem(animation, 60);
    }

    Engine::Subscriber listener; ///< Holds the test's handlers on the static events for one test only.

    // Searches the live instances by object name and skips empty references. An unknown name gives
    // an empty reference, and most callers dereference the result directly, so the name must exist
    // in the scene.
    Engine::Ref<VegetableBehaviour> Bed(const std::string& name) const
    {
        for (const Engine::Ref<VegetableBehaviour>& bed : VegetableBehaviour::Instances())
            if (bed && bed->Object().Name() == name)
                return bed;
        return {};
    }
    // An empty reference counts as inactive. EXPECT_FALSE(Active(...)) therefore also passes when
    // the object does not exist; where that difference matters, the tests check the reference
    // itself.
    bool Active(const Engine::Ref<Engine::Object>& object) const { return object && object->ActiveInHierarchy(); }
    Engine::Ref<Engine::Object> Child(const std::string& bed, const std::string& child) const
    {
        Engine::Transform* found = Bed(bed)->Transform().Find(child);
        return found ? Engine::Ref<Engine::Object>(&found->Object()) : Engine::Ref<Engine::Object> {};
    }
    // Finds a marker by the bed it currently serves, so one marker object answers for different
    // beds over time. An empty result means no marker is assigned to the bed, which is not the
    // same as a hidden marker.
    Engine::Ref<Engine::Object> MarkerOf(const std::string& bed) const
    {
        for (const Engine::Ref<VegetableSignalObject>& signal : VegetableSignalsSpawner::Instance()->VegetableSignals())
            if (signal && signal->CurBehaviour() == Bed(bed))
                return Engine::Ref<Engine::Object>(&signal->Object());
        return {};
    }
    // The manager takes a change rather than a total, so the difference is passed: with 20 coins
    // held and 100 wanted, it adds 80.
    void SetCoins(int coins) const
    {
        PlayerManager& manager = *PlayerManager::Instance();
        manager.ChangeCoins(coins - manager.CurCoins(), false);
    }
    // Reads the manager's list afresh on each call, so after a load it returns the new record,
    // while a pointer obtained earlier keeps the old record alive for comparison. Gives nullptr
    // when no record has the id.
    static std::shared_ptr<FarmResidentManager::SuperBonusData> BonusRecord(SuperBonus::Id id)
    {
        for (const auto& data : FarmResidentManager::Instance()->SuperBonusesData())
            if (data->id == id)
                return data;
        return nullptr;
    }
    // Runs two frames after the teleport so that whatever depends on the cat's position can react
    // before the caller checks it.
    void MoveCat(Engine::Vector3 position)
    {
        Movement().Teleport(position, Engine::Quaternion::Identity());
        Frames(2);
    }
};

TEST_F(GardenTest, BedsOfOneKindUnderOneParentFormARowInSiblingOrder)
{
    struct Case {
        const char* bed;
        int vegetableId;
        bool nextToPlant;
    };
    // Ids count from 0 within each kind, so Carrot0 and Beet0 both have id 0 in the same garden,
    // and each row has its own next bed to plant.
    for (const Case& c : std::vector<Case> {{"Carrot0", 0, true}, {"Carrot1", 1, false}, {"Carrot2", 2, false},
             {"Beet0", 0, true}, {"Beet1", 1, false}}) {
        SCOPED_TRACE(c.bed);
        EXPECT_EQ(Bed(c.bed)->VegetableId(), c.vegetableId);
        EXPECT_EQ(Bed(c.bed)->GardenId(), 1);
        EXPECT_EQ(Bed(c.bed)->IsNextToPlant(), c.nextToPlant);
    }
    // One record per bed: three carrots and two beets.
    EXPECT_EQ(VegetableManager::Instance()->vegetablesData.size(), 5u);
    // One marker per row, over its first bed, while the cat is away.
    EXPECT_EQ(VegetableSignalsSpawner::Instance()->VegetableSignals().size(), 2u);
    EXPECT_TRUE(Active(MarkerOf("Carrot0")));
    EXPECT_TRUE(Active(MarkerOf("Beet0")));
    EXPECT_FLOAT_EQ(MarkerOf("Carrot0")->Transform().Position().y, 0.5f);
}

TEST_F(GardenTest, AMarkerFloatsOverTheGroundBelowItsBedElseAboveElseOverTheBed)
{
    // The ground is a slab from y = -2 to 0.
    struct Case {
        // Worked through: at 5 the slab's top (0) lies below the bed, giving 0 + 0.5. At -50
        // nothing lies below, so the underside (-2) is found above, giving -1.5. At -200 the slab
        // is too far away to be found, so the marker sits 0.5 over the bed itself.
        float bedHeight;
        float markerHeight;
    };
    // Which marker is taken does not matter, because Spawn assigns it to Carrot2 in each case.
    Engine::Ref<VegetableSignalObject> marker = VegetableSignalsSpawner::Instance()->VegetableSignals().front();
    for (const Case& c : std::vector<Case> {{5, 0.5f}, {-50, -1.5f}, {-200, -199.5f}}) {
        SCOPED_TRACE(c.bedHeight);
        Bed("Carrot2")->Transform().SetPosition({30, c.bedHeight, 0});
        // Spawn comes after the bed has moved, because the marker's height is worked out from the
        // bed's position at that moment.
        marker->Spawn(Bed("Carrot2"));
        EXPECT_NEAR(marker->Transform().Position().y, c.markerHeight, 1e-3f);
        EXPECT_FLOAT_EQ(marker->Transform().Position().x, 30);
    }
}

TEST_F(GardenTest, PlantingNeedsCoinsAndRowOrderThenGrowsAndHandsTheMarkerOn)
{
    std::vector<std::string> grown;
    VegetableBehaviour::grownEvent.Add(
        &listener, [&](Engine::Ref<VegetableBehaviour> bed) { grown.push_back(bed->Object().Name()); });
    // A carrot costs 10 coins, so 5 are too few even for the bed whose turn it is.
    SetCoins(5);
    Bed("Carrot0")->Plant();
    EXPECT_FALSE(Bed("Carrot0")->IsPlanted());
    // With plenty of coins the refusal of Carrot1 can only come from the row order, since Carrot0
    // is still unplanted.
    SetCoins(100);
    Bed("Carrot1")->Plant();
    EXPECT_FALSE(Bed("Carrot1")->IsPlanted());

    Bed("Carrot0")->Plant();
    ASSERT_TRUE(Bed("Carrot0")->IsPlanted());
    EXPECT_TRUE(Bed("Carrot1")->IsNextToPlant());
    // The marker has moved to Carrot1 rather than being hidden: no marker refers to Carrot0 any
    // more, and the total stays at two.
    EXPECT_FALSE(MarkerOf("Carrot0"));
    EXPECT_TRUE(Active(MarkerOf("Carrot1")));
    EXPECT_EQ(VegetableSignalsSpawner::Instance()->VegetableSignals().size(), 2u);
    EXPECT_TRUE(Active(Child("Carrot0", "Growing")));
    EXPECT_NEAR(Child("Carrot0", "Growing")->Transform().LocalScale().x, 0.3f, 0.01f);

    Frames(300); // 5 s of a 10 s growth
    // Scale grows linearly from 0.3 to 1, so halfway through it is 0.3 + 0.7 * 0.5 = 0.65.
    EXPECT_NEAR(Child("Carrot0", "Growing")->Transform().LocalScale().x, 0.65f, 0.01f);
    EXPECT_FALSE(Active(Child("Carrot0", "Grown")));
    // Brings the total to 610 frames, ten more than the 600 that growth takes, so rounding in the
    // summed frame times cannot leave the bed unfinished.
    Frames(310);
    EXPECT_TRUE(Bed("Carrot0")->IsGrowedUp());
    EXPECT_FALSE(Active(Child("Carrot0", "Growing")));
    EXPECT_TRUE(Active(Child("Carrot0", "Grown")));
    // Comparing the whole list also proves that the event was raised just once, and for no other
    // bed.
    EXPECT_EQ(grown, std::vector<std::string> {"Carrot0"});
}

TEST_F(GardenTest, NearnessSwapsMarkerForPreviewAndCombatHidesBoth)
{
    EXPECT_TRUE(Active(MarkerOf("Carrot0")));
    EXPECT_FALSE(Active(Child("Carrot0", "Grown")));
    MoveCat({20, 0, -1});
    EXPECT_TRUE(Bed("Carrot0")->IsPlayerInTrigger());
    EXPECT_FALSE(Active(MarkerOf("Carrot0")));
    // On an unplanted bed the grown model serves as the preview, so here an active "Grown" child
    // does not mean that anything has grown.
    EXPECT_TRUE(Active(Child("Carrot0", "Grown")));

    SetCatFighting(true);
    EXPECT_FALSE(Active(Child("Carrot0", "Grown")));
    // The cat is not at the beet bed, so this shows that combat hides markers across the garden
    // and not just at the bed beside the cat.
    EXPECT_FALSE(Active(MarkerOf("Beet0")));
    // The cat has not moved, so ending combat must bring back what its position calls for: the
    // preview at Carrot0 and the marker at Beet0.
    SetCatFighting(false);
    EXPECT_TRUE(Active(Child("Carrot0", "Grown")));
    EXPECT_TRUE(Active(MarkerOf("Beet0")));

    MoveCat({0, 0, -20});
    EXPECT_FALSE(Bed("Carrot0")->IsPlayerInTrigger());
    EXPECT_TRUE(Active(MarkerOf("Carrot0")));
    EXPECT_FALSE(Active(Child("Carrot0", "Grown")));
}

TEST_F(GardenTest, ThePlanterPlantsTheNearestBedItCanAffordAndPaysForIt)
{
    // The beet bed (50 coins) is nearer than the carrot bed (10 coins); 20 coins buy only the carrot.
    SetCoins(20);
    MoveCat({20.5f, 0, 3.4f});
    PlayerPlanter& planter = *player->PlayerPlanter();
    ASSERT_TRUE(planter.HaveNearPotentialPlants());
    // True although the nearest bed is too dear: one affordable bed within reach is enough.
    ASSERT_TRUE(planter.CanAffordPlant());
    Kestrum::Input::FirePlantPressed();
    EXPECT_TRUE(Bed("Carrot0")->IsPlanted());
    EXPECT_FALSE(Bed("Beet0")->IsPlanted());
    EXPECT_EQ(PlayerManager::Instance()->CurCoins(), 10);
    // The 10 coins left do not cover the beet's 50, so the second press neither plants nor
    // charges.
    EXPECT_FALSE(planter.CanAffordPlant());
    Kestrum::Input::FirePlantPressed();
    EXPECT_FALSE(Bed("Beet0")->IsPlanted());
    EXPECT_EQ(PlayerManager::Instance()->CurCoins(), 10);
}

TEST_F(GardenTest, ALoadThatReplacesTheRecordsIsFollowedByEveryBed)
{
    // Beet0 is planted first so that the load has something to undo; the loaded list holds no beet
    // record, and the bed must go back to unplanted.
    SetCoins(100);
    Bed("Beet0")->Plant();
    // The loaded list: the first carrot planted with the price and growth time it was bought at,
    // the beets never planted.
    auto loaded = std::make_shared<VegetableManager::VegetableData>();
    loaded->type = loaded->vegetableParams.type = VegetableManager::VegetableType::Carrot;
    // Cost and growth time differ from the scene's own 10 coins and 10 seconds, so the checks
    // below can tell whose values the bed uses.
    loaded->vegetableParams.cost = 3;
    loaded->vegetableParams.growthTime = 99;
    loaded->gardenId = 1;
    loaded->vegetableId = 0;
    loaded->isPlanted = true;
    // The list is replaced before the event is raised, because the beds look up their records in
    // response to it.
    VegetableManager::Instance()->vegetablesData = {loaded};
    SaveManager::LoadEndEvent.Raise();

    // Compares shared pointers, so the bed must hold this very record; an equal copy would not
    // receive the growth checked further down.
    EXPECT_EQ(Bed("Carrot0")->VegetableData(), loaded);
    EXPECT_EQ(Bed("Carrot0")->PlantCost(), 3);
    EXPECT_TRUE(Active(Child("Carrot0", "Growing")));
    EXPECT_FALSE(Bed("Beet0")->IsPlanted());
    EXPECT_TRUE(Bed("Beet0")->IsNextToPlant());
    EXPECT_FALSE(Bed("Beet1")->IsNextToPlant());
    EXPECT_TRUE(Active(MarkerOf("Carrot1")));
    EXPECT_TRUE(Active(MarkerOf("Beet0")));
    EXPECT_FALSE(MarkerOf("Carrot0"));
    // New records join the list that is saved now, and growth goes into it.
    EXPECT_EQ(VegetableManager::Instance()->vegetablesData.size(), 5u);
    Frames(60);
    // Sixty frames add one second to the loaded record, which started at zero.
    EXPECT_NEAR(loaded->curGrowthTime, 1.0f, 0.05f);
    Bed("Carrot1")->Plant();
    EXPECT_TRUE(Bed("Carrot1")->VegetableData()->isPlanted);
    // Looks the record up in the manager's list instead of through the bed, so a bed writing to a
    // record outside the saved list would fail here.
    bool savedCarrot1Planted = false;
    for (const auto& data : VegetableManager::Instance()->vegetablesData)
        if (data->type == VegetableManager::VegetableType::Carrot && data->vegetableId == 1)
            savedCarrot1Planted = data->isPlanted;
    EXPECT_TRUE(savedCarrot1Planted);
}

/// The cat's sleep and idle poses, with no family.
class SleepTest : public GardenTest {
protected:
    PlayerSleepController& Sleep() const { return *player->PlayerSleepController(); }
    PlayerIdleController& Idle() const { return *player->PlayerIdleController(); }
    Engine::Animator& Animator() const { return *player->Model()->Animator(); }
    // Sleep events in the order they were raised, once Listen has been called.
    std::vector<std::string> events;
    int savesAsleep = 0;

    // Has to run before the sleep under test starts, since events raised earlier are not logged.
    void Listen()
    {
        PlayerSleepController::sleepStartEvent.Add(&listener, [this] { events.push_back("start"); });
        PlayerSleepController::fallingAsleepEvent.Add(&listener, [this] { events.push_back("fallingAsleep"); });
        PlayerSleepController::sleepEvent.Add(&listener, [this] { events.push_back("sleep"); });
        PlayerSleepController::sleepEndEvent.Add(&listener, [this] { events.push_back("end"); });
        PlayerSleepController::awakeEndEvent.Add(&listener, [this] { events.push_back("awake"); });
    }
};

TEST_F(SleepTest, SleepIsPossibleOnlyWhenNothingStandsInTheWay)
{
    struct Case {
        const char* what;
        float sleepTimer;
        bool inCombat;
        bool canSleep;
    };
    // A timer at or below zero counts as run out, so 0 and -5 both allow sleep, while combat
    // forbids it even at 0.
    for (const Case& c : std::vector<Case> {{"timer running", 10, false, false}, {"timer out", 0, false, true},
             {"timer below zero", -5, false, true}, {"in combat", 0, true, false}}) {
        SCOPED_TRACE(c.what);
        PlayerManager::Instance()->sleepTimer = c.sleepTimer;
        SetCatFighting(c.inCombat);
        EXPECT_EQ(Sleep().CanSleep(), c.canSleep);
    }
    // Combat is ended so that the running timer is the only thing left to refuse the sleep.
    SetCatFighting(false);
    bool called = false;
    PlayerManager::Instance()->sleepTimer = 10;
    Sleep().Sleep([&] { called = true; });
    // A refused sleep still calls the callback, and does so at once, so a caller waiting for it is
    // not left hanging.
    EXPECT_TRUE(called);
    EXPECT_FALSE(PlayerManager::Instance()->isSleeping);
}

TEST_F(SleepTest, ASleepRunsItsStepsInOrderAndSavesWhileAsleep)
{
    Listen();
    // Counted in the fixture: the game also saves when it quits, after this body has returned.
    SaveManager::LocalSaveStartEvent.Add(&listener, [this] {
        if (PlayerManager::Instance()->isSleeping)
            ++savesAsleep;
    });
    PlayerManager::Instance()->sleepTimer = 0;
    Frames(2);
    bool ended = false;
    Sleep().Sleep([&] { ended = true; });
    EXPECT_TRUE(PlayerManager::Instance()->isSleeping);
    // The timer is still out, but a cat already asleep cannot start a second sleep.
    EXPECT_FALSE(Sleep().CanSleep());
    // Bounded at ten seconds, so a sleep that does not finish fails the check below instead of
    // looping forever.
    for (int i = 0; i < 600 && !ended; ++i)
        Frames(1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(savesAsleep, 1);
    EXPECT_FALSE(PlayerManager::Instance()->isSleeping);
    EXPECT_EQ(events, (std::vector<std::string> {"start", "fallingAsleep", "sleep", "end", "awake"}));
    // Waking refills the timer, which then starts to run again; the tolerance covers the frames
    // since.
    EXPECT_NEAR(PlayerManager::Instance()->sleepTimer, PlayerManager::Instance()->SleepFrequency(), 0.1f);
    EXPECT_EQ(Idle().CurIdleType(), PlayerIdleController::IdleAnimationId::Standart);
    EXPECT_FALSE(Animator().GetBool("isSleeping"));
}

TEST_F(SleepTest, ACatLoadedAsleepWakesAtOnceWithoutANewSleep)
{
    Listen();
    // Sets up the state a load would leave behind: the flag is already true when Initialize reads
    // it.
    PlayerManager::Instance()->isSleeping = true;
    Sleep().Initialize();
    for (int i = 0; i < 120 && PlayerManager::Instance()->isSleeping; ++i)
        Frames(1);
    Frames(2);
    EXPECT_FALSE(PlayerManager::Instance()->isSleeping);
    // Only the waking half is raised; "start", "fallingAsleep" or "sleep" here would mean that a
    // new sleep had begun.
    EXPECT_EQ(events, (std::vector<std::string> {"end", "awake"}));
    EXPECT_NEAR(PlayerManager::Instance()->sleepTimer, PlayerManager::Instance()->SleepFrequency(), 0.1f);
}

TEST_F(SleepTest, TheGraceTimeEndsInASleepOfItsOwn)
{
    PlayerManager::Instance()->sleepTimer = 0;
    Frames(2);
    EXPECT_TRUE(Sleep().CanSleep());
    // The timer being out allows a sleep but does not yet force one; the grace time has to pass
    // first.
    EXPECT_FALSE(Sleep().ReadyToAutoSleep());
    // Combat holds the sleep back but not the grace countdown.
    SetCatFighting(true);
    // Twenty-one seconds use up the grace time during combat, so the sleep can begin within two
    // frames of the combat's end.
    Frames(60 * 21);
    EXPECT_FALSE(PlayerManager::Instance()->isSleeping);
    SetCatFighting(false);
    Frames(2);
    EXPECT_TRUE(PlayerManager::Instance()->isSleeping);
}

TEST_F(SleepTest, AStillCatSitsOrLiesDownAndMovingStandsItUp)
{
    Frames(60 * 3);
    EXPECT_EQ(Idle().CurIdleType(), PlayerIdleController::IdleAnimationId::Standart);
    // Seven seconds of stillness in total; the pose changes somewhere between the third and the
    // seventh.
    Frames(60 * 4);
    // Either pose is allowed, so the test keeps whichever was chosen and requires the animator to
    // show the same one.
    const PlayerIdleController::IdleAnimationId pose = Idle().CurIdleType();
    EXPECT_NE(pose, PlayerIdleController::IdleAnimationId::Standart);
    EXPECT_EQ(Animator().GetInteger("IdleType"), static_cast<int>(pose));
    Kestrum::Input::SetVertAxis(1);
    Frames(10);
    EXPECT_EQ(Idle().CurIdleType(), PlayerIdleController::IdleAnimationId::Standart);
    EXPECT_EQ(Animator().GetInteger("IdleType"), 0);
    Kestrum::Input::SetVertAxis(0);
    Frames(60);
    SetCatFighting(true);
    // Eight seconds are longer than the seven that brought on a pose above, so the cat is still
    // standing because of combat and not for lack of time.
    Frames(60 * 8);
    EXPECT_EQ(Idle().CurIdleType(), PlayerIdleController::IdleAnimationId::Standart);
}

TEST_F(SleepTest, TheLevelUpEffectShowsUntilItsParticlesArePlayedOut)
{
    // The child is looked up by name and dereferenced at once, so the player must have a
    // "LevelUpEffect" child.
    Engine::Ref<Engine::Object> effect
        = Engine::Ref<Engine::Object>(&player->Transform().Find("LevelUpEffect")->Object());
    EXPECT_FALSE(effect->ActiveSelf());
    PlayerManager::levelChangeEvent.Raise();
    EXPECT_TRUE(effect->ActiveSelf());
    Frames(10);
    EXPECT_TRUE(effect->ActiveSelf());
    // Seventy frames after the event the effect has switched itself off; nothing in the test hides
    // it.
    Frames(60);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(GardenTest, ASuperBonusIsThrownWithinItsSectorAndTimedBonusesCountDown)
{
    SuperBonusSpawner& spawner = *SuperBonusSpawner::Instance();
    // Repeated because the yaw may differ from throw to throw, while strength and elevation have
    // to stay the same.
    for (int i = 0; i < 20; ++i) {
        const Engine::Vector3 force = spawner.GetDropForce({0, 0, 1});
        EXPECT_NEAR(force.Magnitude(), 15.0f, 1e-3f);
        // The arcsine of the vertical share of the force is its angle above the horizon; 57.29578
        // turns radians into degrees.
        const float up = std::asin(force.y / force.Magnitude()) * 57.29578f;
        EXPECT_NEAR(up, 50.0f, 0.01f);
        // Measured from +z, the direction passed in, so a limit of 7.5 either way makes a sector
        // 15 degrees wide.
        const float yaw = std::atan2(force.x, force.z) * 57.29578f;
        EXPECT_LE(std::abs(yaw), 7.5f + 1e-3f);
    }
    auto& bonuses = FarmResidentManager::Instance()->SuperBonusesData();
    ASSERT_EQ(bonuses.size(), 3u);
    bonuses[0]->SetTimer(1);
    // A permanent bonus does not count down: its timer still reads 1 after the same 30 frames that
    // halve the other one.
    bonuses[1]->SetIsPermanent(true);
    bonuses[1]->SetTimer(1);
    Frames(30);
    EXPECT_NEAR(bonuses[0]->Timer(), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(bonuses[1]->Timer(), 1.0f);
    Frames(60);
    // 1.5 seconds have passed for a one-second timer, so it stops at exactly 0 and does not run on
    // to -0.5.
    EXPECT_FLOAT_EQ(bonuses[0]->Timer(), 0.0f);
}

TEST_F(GardenTest, AThrownBonusLandsFliesToTheCatIsTakenOnceAndRidesWithItForItsTime)
{
    FarmResidentManager& manager = *FarmResidentManager::Instance();
    // The two lifetimes differ so that the end of the ride shows which applied: the bonus is gone
    // after 125 frames, just over 2 seconds and well short of 5.
    manager.superBonusLifeTime = 2;
    manager.superBonusFirstLifeTime = 5;
    std::vector<FarmResidentManager::SuperBonusData*> picked;
    SuperBonus::pickEvent.Add(&listener, [&](FarmResidentManager::SuperBonusData& data) { picked.push_back(&data); });
    // Thrown from z = 30 towards -z, which is towards the cat at the origin.
    Engine::Ref<SuperBonus> bonus = SuperBonusSpawner::Instance()->Spawn(SuperBonus::Id::Milk, {0, 3, 30}, {0, 0, -1});
    ASSERT_TRUE(bonus);
    EXPECT_TRUE(bonus->IsApplyingForce());
    const std::shared_ptr<FarmResidentManager::SuperBonusData> milk = BonusRecord(SuperBonus::Id::Milk);
    ASSERT_TRUE(milk);
    EXPECT_EQ(bonus->SuperBonusData(), milk);
    int frames = 0;
    for (; frames < 600 && picked.empty(); ++frames)
        Frames(1);
    // Compares addresses, so the event must hand over the manager's own record, and only once.
    ASSERT_EQ(picked, std::vector<FarmResidentManager::SuperBonusData*> {milk.get()});
    EXPECT_FALSE(bonus->IsApplyingForce());
    EXPECT_TRUE(milk->IsActive());
    EXPECT_NEAR(milk->Timer(), manager.SuperBonusTime(), 0.1f);
    // Not the resident's first completed need: the shorter ride.
    Frames(60);
    ASSERT_TRUE(bonus);
    EXPECT_LT((bonus->Position() - player->SuperBonusPickTransform()->Position()).Magnitude(), 0.01f);
    Frames(65);
    // The reference turns empty once the bonus is gone, so no separate flag is needed to see the
    // ride end.
    EXPECT_FALSE(bonus);
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(GardenTest, AThrownBonusStartsClearOfTheGroundFliesAndCreditsTheRecordOfTheLatestLoad)
{
    BakeFloor({Square(60)});
    // Finds the height of the mesh near the spawn point, so the check of the starting height does
    // not depend on how the floor was baked.
    Engine::NavMeshHit ground;
    ASSERT_TRUE(Engine::NavMesh::SamplePosition({0, 0.2f, 30}, ground, 1, Engine::NavMesh::AllAreas));

    // The sphere (radius 0.5, disabled in the template) is lifted by its box's edge onto the mesh.
    Engine::Ref<SuperBonus> bonus
        = SuperBonusSpawner::Instance()->Spawn(SuperBonus::Id::Milk, {0, 0.2f, 30}, {0, 0, -1});
    ASSERT_TRUE(bonus);
    const Engine::Vector3 start = bonus->Position();
    EXPECT_NEAR(start.y, ground.position.y + 1, 1e-3f);
    Frames(10);
    EXPECT_TRUE(bonus->IsApplyingForce());
    EXPECT_GT(bonus->Position().y, start.y + 1);

    // A cloud load in flight replaces the records: the take goes to the loaded one.
    FarmResidentManager& manager = *FarmResidentManager::Instance();
    // Keeps the replaced record alive, so that the end of the test can show it was not credited.
    const std::shared_ptr<FarmResidentManager::SuperBonusData> before = BonusRecord(SuperBonus::Id::Milk);
    auto loaded = std::make_shared<FarmResidentManager::SuperBonusData>();
    loaded->id = SuperBonus::Id::Milk;
    manager._superBonusesData = {loaded};
    SaveManager::LoadEndEvent.Raise();
    // The bonus in flight has switched to the new record on the load event, before anything is
    // picked up.
    EXPECT_EQ(bonus->SuperBonusData(), loaded);
    std::vector<FarmResidentManager::SuperBonusData*> picked;
    SuperBonus::pickEvent.Add(&listener, [&](FarmResidentManager::SuperBonusData& data) { picked.push_back(&data); });
    for (int frame = 0; frame < 600 && picked.empty(); ++frame)
        Frames(1);
    ASSERT_EQ(picked, std::vector<FarmResidentManager::SuperBonusData*> {loaded.get()});
    EXPECT_TRUE(loaded->IsActive());
    EXPECT_FALSE(before->IsActive());
    // Navigation data is global, so it is cleared here to keep the baked floor out of later tests.
    Engine::NavMesh::SetData(nullptr);
}

} // namespace
