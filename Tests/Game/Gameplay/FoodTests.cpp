/*
 * Runs a cat, loose food, a pool and an item spawner through simulated frames and checks picking,
 * dropping, eating, drinking and refilling. Food is followed by its pick state, its count of
 * occupied units and whether its object is active. A unit is occupied from the start of a meal and
 * has to be released however the meal ends: eaten, cancelled or with the cat's death. Spawned
 * items move between a list in use and a reserve and are used again. The last test builds its own
 * world because it needs a scene without a cat.
 */
#include <string>
#include <vector>

#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Core/Subscriber.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Scene/Find.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/ItemUser.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/Items/EnemyFood.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/ItemSpawner/ItemSpawner.h"
#include "Game/Gameplay/Spawners/ItemSpawner/SpawnPoint.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Tests/Game/Gameplay/PlayerFixture.h"

namespace {

/// The cat on flat ground with an apple and a bad mushroom in reach, a pool out of reach and an
/// item spawner with one marker near the cat and three far from it.
class FoodTest : public PlayerFixture {
protected:
    const char* SceneFile() const override { return "Food.scene.json"; }

    void SetUp() override
    {
        // These calls are made for their side effect and their results are ignored. They come
        // before the base set-up, which loads the scene, so that the component types are known by
        // then.
        Engine::TypeOf<Engine::SphereCollider>();
        Engine::TypeOf<Engine::ParentConstraint>();
        Engine::TypeOf<Engine::Rigidbody>();
        Engine::TypeOf<Engine::StaticRenderer>();
        PlayerFixture::SetUp();
        // Ten frames let the cat notice what lies around it; tests rely on this when they pick or
        // eat straight away.
        Frames(10);
    }

    Food& FoodNamed(const std::string& name) const
    {
        const Engine::Ref<Food> food = Named<Food>(name);
        // A reference cannot be empty, so a misspelt name throws and fails the test with that name
        // in the message.
        if (!food)
            throw std::runtime_error("no food " + name);
        return *food;
    }

    ActorPicker& Picker() const { return *player->PlayerPicker(); }
    PlayerEating& Eating() const { return *player->PlayerEating(); }
    PlayerManager& Manager() const { return *PlayerManager::Instance(); }

    void RunUntil(const std::function<bool()>& done, int maxFrames = 600)
    {
        // The condition is tested before each frame, so nothing runs if it already holds. Running
        // out of frames is not reported, so callers must check the result themselves.
        for (int i = 0; i < maxFrames && !done(); ++i)
            Frames(1);
    }
};

TEST_F(FoodTest, TheNearerItemIsPickedCarriedAtTheMouthAndDroppedUprightOnTheGround)
{
    ASSERT_TRUE(Picker().HavePickableItems());
    Food& apple = FoodNamed("NearApple");
    Food& mushroom = FoodNamed("BadMushroom");

    Picker().Pick();
    ASSERT_EQ(Picker().PickedItem().Get(), &apple);
    EXPECT_EQ(apple.CurPickState(), Item::PickState::Picked);
    // A carried item is closed even to the one who carries it.
    EXPECT_FALSE(apple.CanBePicked(player->ItemUser().Get()));
    // The animation subsystem applies active constraints each frame; this world has none.
    apple.GetComponent<Engine::ParentConstraint>()->Apply();
    EXPECT_LT(Engine::Vector3::Distance(apple.Transform().Position(), Picker().PickSlot()->Position()), 0.01f);
    Picker().Drop(false);
    EXPECT_FALSE(Picker().HavePickedItem());
    EXPECT_EQ(apple.CurPickState(), Item::PickState::Thrown);
    EXPECT_NEAR(apple.Transform().Position().y, 0, 0.05f);

    // Reserved by another eater, the nearer apple is passed over; a tilted item lands upright.
    const Engine::Ref<ItemUser> otherEater = mushroom.Object().AddComponent<ItemUser>();
    // The second eater exists only to hold the reservation. It shuts out the cat but not its
    // holder, so the next Pick takes the mushroom although the apple is nearer.
    apple.SetCurItemUser(otherEater);
    EXPECT_FALSE(apple.CanBePicked(player->ItemUser().Get()));
    EXPECT_TRUE(apple.CanBePicked(otherEater.Get()));
    mushroom.Transform().SetRotation(Engine::Quaternion::Euler(40, 0, 0));
    Picker().Pick();
    ASSERT_EQ(Picker().PickedItem().Get(), &mushroom);
    Frames(1);
    Picker().Drop(false);
    // A dot product above 0.9999 leaves less than one degree of tilt from the 40 given above.
    EXPECT_GT(Engine::Vector3::Dot(mushroom.Transform().Up(), Engine::Vector3::Up()), 0.9999f);
    EXPECT_TRUE(Picker().HavePickableItems());
}

TEST_F(FoodTest, ADroppedItemNobodyWatchesGoesBackToItsStartAfterItsLifetime)
{
    Food& apple = FoodNamed("NearApple");
    const Engine::Vector3 start = apple.Transform().Position();
    Picker().Pick();
    ASSERT_EQ(Picker().PickedItem().Get(), &apple);
    // The cat carries the apple far enough away that the return to the start can be told apart
    // from staying where it fell.
    Movement().Teleport({20, 0, 0}, Engine::Quaternion::Identity());
    Frames(2);
    Picker().Drop(false);
    const Engine::Vector3 dropped = apple.Transform().Position();
    EXPECT_GT(Engine::Vector3::Distance(dropped, start), 10);
    // Picked up again before its time, it starts a fresh count when dropped once more.
    Frames(60 * 10);
    // Ten seconds are less than the item's lifetime, so it still lies where it was dropped.
    EXPECT_EQ(apple.CurPickState(), Item::PickState::Thrown);
    Picker().Pick();
    Picker().Drop(false);
    Frames(60 * 10);
    // Twenty seconds have passed since the first drop but only ten since the second. An old count
    // still running would have sent the apple back by now.
    EXPECT_EQ(apple.CurPickState(), Item::PickState::Thrown);
    // This makes 18 seconds since the second drop, which is past the lifetime.
    Frames(60 * 8);
    EXPECT_EQ(apple.CurPickState(), Item::PickState::OnStartPosition);
    EXPECT_LT(Engine::Vector3::Distance(apple.Transform().Position(), start), 0.01f);
}

TEST_F(FoodTest, WithNothingCarriedTheDropPlaceIsTheGroundWithNoTurn)
{
    ASSERT_FALSE(Picker().HavePickedItem());
    const auto [position, rotation] = Picker().GetDropPosAndRot();
    EXPECT_NEAR(position.y, 0, 0.05f);
    // The dot product of two unit quaternions is 1 when they are equal, so this accepts only a
    // rotation next to identity.
    EXPECT_GT(Engine::Quaternion::Dot(rotation, Engine::Quaternion::Identity()), 0.999999f);
    // With two foods near, choosing the nearest reads the drop place with nothing carried.
    EXPECT_NE(Eating().GetNearestFreeFood(false), nullptr);
}

TEST_F(FoodTest, EatingGoodFoodGivesItsEffectUpToTheMaximumAndTheFoodLeaves)
{
    // With 90 of 100 already filled, an apple worth 25 can add only 10. The event reports both
    // numbers: the real gain first, the full effect second.
    Manager().satietyCurrent = 90;
    std::vector<std::pair<float, float>> eaten;
    Eating().endEatingEvent.Add(nullptr, [&](float inc, float effect) { eaten.emplace_back(inc, effect); });
    Food& apple = FoodNamed("NearApple");
    bool ended = false;
    Eating().Eat([&] { ended = true; });
    ASSERT_TRUE(Eating().IsEating());
    // The unit is taken as soon as eating starts, before any frame runs, so another eater cannot
    // claim it.
    EXPECT_EQ(apple.CountOccupiedFoodUnits(), 1);
    RunUntil([&] { return ended; });
    ASSERT_TRUE(ended);
    ASSERT_EQ(eaten.size(), 1u);
    EXPECT_FLOAT_EQ(eaten[0].second, 25);
    EXPECT_NEAR(eaten[0].first, 10, 0.1f);
    EXPECT_FALSE(apple.Object().ActiveSelf());
    EXPECT_EQ(apple.CountOccupiedFoodUnits(), 0);
    EXPECT_FALSE(Eating().IsEating());
}

TEST_F(FoodTest, BadFoodThatKillsTheCatReleasesItsUnitOnce)
{
    // With the apple gone the mushroom is the one food in reach. The two frames let the cat's list
    // of near food catch up.
    FoodNamed("NearApple").Object().SetActive(false);
    Frames(2);
    // Both values are set low enough for one bad mushroom to empty satiety and kill the cat during
    // the meal.
    Manager().satietyCurrent = 30;
    Manager().healthCurrent = 40;
    Food& mushroom = FoodNamed("BadMushroom");
    player->TryExecuteCommand(player->EatCommand());
    ASSERT_TRUE(Eating().IsEating());
    // The wait is on the eating state and not on a callback, because here the meal is cut short by
    // death.
    RunUntil([&] { return !Eating().IsEating(); });
    EXPECT_EQ(Manager().satietyCurrent, 0);
    EXPECT_NE(player->PlayerCombat()->CurLifeState(), ActorCombat::LifeState::Alive);
    // One unit was taken, so a single release brings the count back to zero.
    EXPECT_EQ(mushroom.CountOccupiedFoodUnits(), 0);
    EXPECT_FALSE(mushroom.Object().ActiveSelf());
}

TEST_F(FoodTest, ACancelledEatLeavesTheFoodWithItsUnitForOthers)
{
    Food& apple = FoodNamed("NearApple");
    Eating().Eat([] {});
    // Two foods are in reach, so the test asks which one was taken instead of assuming it.
    const Food* eating = apple.IsFoodOccupied() ? &apple : &FoodNamed("BadMushroom");
    Eating().CancelEat();
    EXPECT_FALSE(Eating().IsEating());
    EXPECT_EQ(eating->CountOccupiedFoodUnits(), 0);
    // Cancelling frees the unit without using it up: nothing is occupied, and the one unit is
    // still there to eat.
    EXPECT_EQ(eating->CurCountFoodUnits(), 1);
    EXPECT_TRUE(eating->Object().ActiveSelf());
}

TEST_F(FoodTest, DrinkingFillsThirstAndACancelBeforeTheFirstSipReportsNone)
{
    // The pool lies out of reach of the starting place, and the frames after the jump let the cat
    // notice the water.
    Movement().Teleport({55, 0, 0}, Engine::Quaternion::Identity());
    Frames(5);
    ASSERT_TRUE(Eating().HaveNearWater());
    std::vector<int> reports;
    Eating().endDrinkingEvent.Add(nullptr, [&](int count) { reports.push_back(count); });

    Manager().thirstCurrent = 0;
    bool ended = false;
    Eating().Drink([&] { ended = true; });
    RunUntil([&] { return ended; });
    ASSERT_TRUE(ended);
    // Thirst counts upwards to full, so a finished drink ends at the maximum and not at zero.
    EXPECT_FLOAT_EQ(Manager().thirstCurrent, Manager().ThirstMaximum());
    ASSERT_EQ(reports, std::vector<int>({1}));

    // Emptied again so that there is something to drink; a full cat would not show what a cancel
    // does.
    Manager().thirstCurrent = 0;
    Eating().Drink([] {});
    Eating().CancelDrink();
    // A cancelled drink still raises its end event, with a count of 0, so listeners hear one end
    // for each start.
    EXPECT_EQ(reports, std::vector<int>({1, 0}));
}

TEST_F(FoodTest, ACarriedItemIsHiddenWhileTheCatDrinks)
{
    Food& apple = FoodNamed("NearApple");
    Picker().Pick();
    ASSERT_EQ(Picker().PickedItem().Get(), &apple);
    Movement().Teleport({55, 0, 0}, Engine::Quaternion::Identity());
    Frames(5);
    Manager().thirstCurrent = 0;
    Eating().Drink([] {});
    // The item stays in the mouth and only its renderer is switched off. Cancelling has to switch
    // it on again, or the apple would be carried unseen.
    EXPECT_FALSE(static_cast<Engine::Behaviour&>(*apple.MeshRenderer()).Enabled());
    Eating().CancelDrink();
    EXPECT_TRUE(static_cast<Engine::Behaviour&>(*apple.MeshRenderer()).Enabled());
}

TEST_F(FoodTest, TheSpawnerFillsOnlyMarkersFarFromTheCatAndRefillsAfterEating)
{
    ItemSpawner& spawner = *ItemSpawner::Instance();
    ItemSpawner::SpawnItem& apples = spawner.SpawnItems().at(0);
    // There are three markers far from the cat but only two apples, so the number of markers is
    // not what limits the count.
    EXPECT_EQ(apples.CurCountItems(), 2);
    for (SpawnPoint* point : apples.SpawnPoints()) {
        if (point->Object().Name() == "Close") {
            EXPECT_FALSE(point->IsBusy());
        }
    }
    // One eaten apple frees its marker and waits in the reserve for the next refill.
    Food* placed = nullptr;
    // The loop keeps the first busy marker's apple; later ones are passed over once placed is set.
    for (SpawnPoint* point : apples.SpawnPoints())
        if (point->IsBusy() && !placed)
            placed = point->GetComponentInChildren<Food>().Get();
    ASSERT_NE(placed, nullptr);
    // A unit is held before it is eaten, the same order a real meal follows.
    placed->HoldFoodUnit(player->ItemUser());
    placed->EatFoodUnit();
    EXPECT_EQ(apples.CurCountItems(), 1);
    ASSERT_EQ(apples.nonSpawnedObjects.size(), 1u);
    // The refill comes with a delay, so up to seven seconds are allowed for it.
    RunUntil([&] { return apples.CurCountItems() == 2; }, 60 * 7);
    EXPECT_EQ(apples.CurCountItems(), 2);
    EXPECT_TRUE(apples.nonSpawnedObjects.empty());
    // The same object has come back from the reserve, active again and with its eaten unit
    // restored.
    EXPECT_TRUE(placed->Object().ActiveSelf());
    EXPECT_EQ(placed->CurCountFoodUnits(), 1);
}

TEST_F(FoodTest, ACarcassTakesItsArchetypeLeavesWhenUnwatchedAndIsReused)
{
    ItemSpawner& spawner = *ItemSpawner::Instance();
    const Engine::Ref<EnemyArchetype> fox = Engine::FindObjectOfType<EnemyArchetype>();
    ASSERT_TRUE(fox);
    const Engine::Ref<Engine::Object> first
        = spawner.SpawnEnemyItem(fox, true, 2, {30, 0, 30}, nullptr, nullptr, Engine::Quaternion::Identity());
    ASSERT_TRUE(first);
    EnemyFood& carcass = *first->GetComponent<EnemyFood>();
    // The name comes from the archetype, while the id is the general one for enemies, so the id
    // does not tell one carcass from another.
    EXPECT_EQ(carcass.Name(), "Fox");
    EXPECT_EQ(carcass.Id(), ItemId::Enemy);
    EXPECT_FLOAT_EQ(carcass.FoodEffect(), 30);
    EXPECT_TRUE(carcass.CanBePicked(player->ItemUser().Get()));
    ASSERT_EQ(spawner.EnemySpawnItems()->spawnedObjects.size(), 1u);

    // Out of every camera's range it leaves after its lifetime, and the next dead enemy reuses it,
    // this time as a carcass nobody may eat.
    Frames(60 * 16);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(spawner.EnemySpawnItems()->nonSpawnedObjects.size(), 1u);
    const Engine::Ref<Engine::Object> second
        = spawner.SpawnEnemyItem(fox, false, 1, {-30, 0, 30}, nullptr, nullptr, Engine::Quaternion::Identity());
    // The same object is handed out again, so the carcass reference taken earlier is still valid
    // and now shows the second call's settings.
    EXPECT_EQ(second.Get(), first.Get());
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_FALSE(carcass.CanBePicked(player->ItemUser().Get()));
    EXPECT_FALSE(carcass.Eatable());
    // The count follows the new call, which passed 1, and not the 2 given when the carcass was
    // first made.
    EXPECT_EQ(carcass.CurCountFoodUnits(), 1);
}

TEST_F(FoodTest, AMarkerSetToItsOwnStateRaisesNothing)
{
    SpawnPoint* point = ItemSpawner::Instance()->SpawnItems().at(0).SpawnPoints().at(0);
    int raised = 0;
    // The events are static and outlive this test, while the handlers refer to a local counter.
    // The listener ties them to this scope and is declared after the counter, so it goes away
    // first.
    Engine::Subscriber listener;
    SpawnPoint::occupyEvent.Add(&listener, [&](SpawnPoint*) { ++raised; });
    SpawnPoint::freeEvent.Add(&listener, [&](SpawnPoint*) { ++raised; });
    const bool busy = point->IsBusy();
    const float freeTime = point->FreeTime();
    // Writing back the current value must be a no-op: no event, and the time it became free is not
    // restarted.
    point->SetIsBusy(busy);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(point->FreeTime(), freeTime);
}

TEST(ItemSpawnerWithoutCatTest, ARefillDueBeforeTheCatSpawnsPlacesNothing)
{
    // There is no fixture here, so the test does by itself what the other tests get from theirs:
    // types first, then the content root, then the world and the scene.
    Engine::Log::SetConsoleOutput(false);
    RegisterGameTypes();
    Engine::TypeOf<Engine::BoxCollider>();
    Engine::TypeOf<Engine::SphereCollider>();
    Engine::TypeOf<Engine::ParentConstraint>();
    Engine::TypeOf<Engine::StaticRenderer>();
    Engine::ContentLoader::SetContentRoot(MEADOWPAW_TEST_CONTENT);
    // The clock is made before the world and the world before the physics, because each is passed
    // to the next and they are destroyed in reverse order.
    Engine::SimulatedClock clock;
    Engine::World world(clock);
    Engine::PhysicsSystem physics(world);
    world.Scenes().LoadSceneFile("FoodNoCat.scene.json");
    for (int i = 0; i < 10; ++i) {
        clock.Advance(1.0 / 60.0);
        world.RunFrame();
    }
    // The check below means something only if the scene really has no cat, so this is asserted
    // first.
    ASSERT_FALSE(PlayerSpawner::IsPlayerSpawned());
    ItemSpawner::SpawnItem& apples = ItemSpawner::Instance()->SpawnItems().at(0);
    EXPECT_EQ(apples.CurCountItems(), 0);
    EXPECT_TRUE(Engine::FindObjectsOfType<Food>(true).empty());
    world.Quit();
}

} // namespace
