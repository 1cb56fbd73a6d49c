/*
 * Plays the farm scene frame by frame and checks how residents, habitats, needs, zones and help
 * bonuses act on each other. Tests that call Start begin with the residents already placed. Tests
 * that call Load change saved records, bonus timers or zone counts first and then run three
 * frames, because that state is read while residents are being placed. A home is recorded in the
 * resident, in the habitat and in the saved data, so a change to moving must keep the three in
 * step. Several tests end by checking that no error was logged.
 */
#include "Engine/Core/TypeInfo.h"
#include "Engine/Core/ValueCodec.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HelpFarmResidentQuest.h"
#include "Game/UI/WorldPanels/WorldRelativePriority.h"
#include "Tests/Game/Gameplay/FarmResident/FarmFixture.h"

namespace {

TEST_F(FarmResidentTest, ANewGamePlacesEachResidentInItsStartHabitatWithItsStartNeedOrWhatNobodyElseWants)
{
    Start();
    const struct {
        FarmResidentId id;
        const char* habitat;
        const char* need;
    } cases[] = {
        // The farmer asks first for his start need.
        {FarmResidentId::Farmer, "Plot", "Egg"},
        {FarmResidentId::Goat, "Pasture", "Apple"},
        // The pig's start need is the farmer's and Apple the goat's: only the mushroom is left.
        {FarmResidentId::Pig, "Yard", "GoodMushroom"},
    };
    for (const auto& c : cases) {
        FarmResident& resident = Resident(c.id);
        FarmResidentHabitatArea& habitat = Habitat(c.habitat);
        // The link is stored on both sides, in the resident and in the habitat, and one could go
        // stale without the other.
        EXPECT_EQ(resident.HabitatArea().Get(), &habitat) << c.habitat;
        EXPECT_EQ(habitat.Inhabitant().Get(), &resident) << c.habitat;
        // Habitat ids repeat between zones: Plot in zone 0 and Field in zone 1 both have id 1. The
        // saved home is therefore the pair of habitat id and zone id.
        EXPECT_EQ(resident.FarmResidentData()->curHabitatId, habitat.HabitatId());
        EXPECT_EQ(resident.FarmResidentData()->curZoneId, habitat.ZoneId());
        EXPECT_EQ(resident.FarmResidentData()->curNeed, c.need);
        EXPECT_EQ(resident.FarmResidentData()->needProgressMaximum, 1);
        EXPECT_EQ(resident.CurState(), FarmResident::State::Walking);
    }
    // Two residents in zone 0, one in zone 1.
    ASSERT_EQ(Manager().ZonesPriorities().size(), 2u);
    // Needs are listed in the order they were formed: farmer, goat, pig. The pig's result depends
    // on the two before it, so a different order of placing would change what it asks for.
    EXPECT_EQ(Manager().lastNeeds, (std::vector<std::string> {"Egg", "Apple", "GoodMushroom"}));
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FarmResidentTest, ASavedHabitatIsKeptAndOneThatNoLongerFitsIsReplacedByAFreeAllowedOne)
{
    // Load leaves the residents unmade, so the records can still be changed before the frames
    // below place anybody.
    Load();
    auto& records = Manager().FarmResidentsData();
    // The farmer in zone 1's Field (id 1), the goat in zone 0's Plot, which only the farmer may use.
    records[0]->curZoneId = 1;
    records[0]->curHabitatId = 1;
    records[1]->curZoneId = 0;
    records[1]->curHabitatId = 1;
    Frames(3);
    // Plot is the farmer's start habitat, so finding him in Field shows that the saved pair (zone
    // 1, id 1) was used and not the start setting.
    EXPECT_EQ(Resident(FarmResidentId::Farmer).HabitatArea().Get(), &Habitat("Field"));
    FarmResidentHabitatArea* goatHome = Resident(FarmResidentId::Goat).HabitatArea().Get();
    ASSERT_NE(goatHome, nullptr);
    // The replacement is checked by rule and not by name: the goat must be allowed there, and
    // Field is already the farmer's.
    EXPECT_TRUE(goatHome->Allows(FarmResidentId::Goat));
    EXPECT_NE(goatHome, &Habitat("Field"));
}

TEST_F(FarmResidentTest, EachUnitPaysExperienceAndACompletedNeedDropsTheBonusAndMovesTheResidentOn)
{
    Start();
    PlayerManager& player = *PlayerManager::Instance();
    FarmResident& farmer = Resident(FarmResidentId::Farmer);
    const auto data = farmer.FarmResidentData();
    data->helpProgressCurrent = 3; // needs of two units from here on
    data->needProgressMaximum = 2;

    // The farmer wants an Egg, so an Apple is refused: it stays active in the scene and the
    // progress stays at 0.
    EXPECT_FALSE(farmer.IsNeededFood(&FoodNamed("Apple0")));
    farmer.SatisfyNeed(&FoodNamed("Apple0"));
    EXPECT_TRUE(FoodNamed("Apple0").Object().ActiveSelf());
    EXPECT_EQ(data->needProgressCurrent, 0);

    const float experience = player.levelExperience;
    farmer.SatisfyNeed(&FoodNamed("Egg0"));
    EXPECT_FALSE(FoodNamed("Egg0").Object().ActiveSelf());
    // One egg pays 15 points at once, before the need of two units is complete.
    EXPECT_FLOAT_EQ(player.levelExperience, experience + 15);
    EXPECT_EQ(data->needProgressCurrent, 1);
    EXPECT_EQ(data->curNeed, "Egg");
    EXPECT_EQ(Engine::FindObjectsOfType<SuperBonus>().size(), 0u);

    // The second egg brings progress to the maximum of 2. That clears the need, sets the unit
    // progress back to 0, raises the help progress from 3 to 4 and drops one bonus.
    farmer.SatisfyNeed(&FoodNamed("Egg1"));
    EXPECT_EQ(data->curNeed, "");
    EXPECT_EQ(data->needProgressCurrent, 0);
    EXPECT_EQ(data->helpProgressCurrent, 4);
    EXPECT_EQ(Engine::FindObjectsOfType<SuperBonus>().size(), 1u);
    EXPECT_TRUE(farmer.IsChangeHabitatPending());

    // Five seconds later he moves to the free habitat of the zone used less (zone 1's Field) and
    // asks for something again.
    Frames(60 * 4);
    // Four seconds have passed here, short of the five-second delay; two more seconds take the
    // count to six and past it.
    EXPECT_NE(farmer.CurState(), FarmResident::State::ChangingHabitat);
    Frames(60 * 2);
    EXPECT_EQ(farmer.CurState(), FarmResident::State::ChangingHabitat);
    // The homes change hands when the trip starts, not on arrival. Plot is free and Field is taken
    // while the farmer is still on the road, so nobody else can be given Field meanwhile.
    EXPECT_EQ(farmer.HabitatArea().Get(), &Habitat("Field"));
    EXPECT_EQ(Habitat("Plot").Inhabitant().Get(), nullptr);
    EXPECT_EQ(Habitat("Field").Inhabitant().Get(), &farmer);
    EXPECT_TRUE(data->curNeed.empty());
    // He walks the road there and forms a new need on arrival.
    for (int i = 0; i < 60 * 60 && farmer.CurState() == FarmResident::State::ChangingHabitat; ++i)
        Frames(1);
    // The loop gives up after 3600 frames, so a resident that never arrives fails here instead of
    // hanging the test.
    EXPECT_EQ(farmer.CurState(), FarmResident::State::Walking);
    EXPECT_LT(Engine::Vector3::Distance(farmer.Transform().Position(), {60, 0, -60}), 12.0f);
    EXPECT_FALSE(data->curNeed.empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FarmResidentTest, PastTheHelpMaximumTheProgressStaysAndAPermanentBonusIsNotDroppedAgain)
{
    Start();
    FarmResident& pig = Resident(FarmResidentId::Pig);
    const auto data = pig.FarmResidentData();
    // Ten is the help maximum: the completed need below would otherwise make it 11.
    data->helpProgressCurrent = 10;
    data->curNeed = "Egg";
    data->needProgressMaximum = 1;
    for (const auto& bonus : Manager().SuperBonusesData())
        if (bonus->id == SuperBonus::Id::Acorn)
            bonus->SetIsPermanent(true);
    // The need was set to a single Egg, so this one unit completes it. The pig's bonus is the
    // Acorn, made permanent above, so none is dropped, yet the need is still cleared and the move
    // still planned.
    pig.SatisfyNeed(&FoodNamed("Egg2"));
    EXPECT_EQ(data->helpProgressCurrent, 10);
    EXPECT_TRUE(data->curNeed.empty());
    EXPECT_EQ(Engine::FindObjectsOfType<SuperBonus>().size(), 0u);
    EXPECT_TRUE(pig.IsChangeHabitatPending());
}

TEST_F(FarmResidentTest, TheRussianCoatTriplesTheExperienceOfAUnit)
{
    Start();
    SkinManager::Instance()->SetCurrentSkinIndex(1);
    // Skins are chosen by index, so this stops the test if index 1 is no longer the expected skin.
    ASSERT_EQ(SkinManager::Instance()->CurrentSkin().id, SkinManager::SkinId::Russian);
    PlayerManager& player = *PlayerManager::Instance();
    const float experience = player.levelExperience;
    Resident(FarmResidentId::Farmer).SatisfyNeed(&FoodNamed("Egg3"));
    // A plain egg pays 15, and 3 x 15 = 45.
    EXPECT_FLOAT_EQ(player.levelExperience, experience + 45);
}

TEST_F(FarmResidentTest, AnActiveBonusLeavesTheResidentWithoutANeedUntilItsTimeHasPassed)
{
    // The bonus timer has to run before the goat is placed, because its first need is chosen at
    // that point.
    Load();
    for (const auto& bonus : Manager().SuperBonusesData())
        if (bonus->id == SuperBonus::Id::Milk)
            bonus->SetTimer(2);
    Frames(3);
    FarmResident& goat = Resident(FarmResidentId::Goat);
    EXPECT_TRUE(goat.FarmResidentData()->curNeed.empty());
    EXPECT_FALSE(goat.HaveValidNeed());
    // 130 frames are a little over the two seconds set on the timer.
    Frames(60 * 2 + 10);
    EXPECT_FALSE(goat.FarmResidentData()->curNeed.empty());
}

TEST_F(FarmResidentTest, TheCatNearAndLookingStartsAMeetingThatOnlyDistanceEnds)
{
    Start();
    FarmResident& goat = Resident(FarmResidentId::Goat);
    // The cat looks at the goat but is 40 units away, so looking alone starts nothing. The 70
    // frames, just over a second, leave time for the next check to happen.
    KeepCat(goat, 40, true, 70);
    EXPECT_EQ(goat.CurState(), FarmResident::State::Walking);

    // 14 units away, looking at it: a meeting at the next check, which holds it still.
    KeepCat(goat, 14, true, 70);
    ASSERT_EQ(goat.CurState(), FarmResident::State::MeetingPlayer);
    const Engine::Vector3 held = goat.Transform().Position();
    // The distance is the same but the cat now looks away. Looking is needed to start a meeting,
    // not to keep it going.
    KeepCat(goat, 14, false, 130);
    EXPECT_EQ(goat.CurState(), FarmResident::State::MeetingPlayer);
    EXPECT_LT(Engine::Vector3::Distance(goat.Transform().Position(), held), 0.5f);
    // It turned to face the cat.
    const Engine::Vector3 toCat = (Cat().Position() - goat.Transform().Position()).Normalized();
    // A dot product above 0.99 means the goat faces the cat to within about 8 degrees. Height is
    // left out because the goat turns on the ground plane.
    EXPECT_GT(
        Engine::Vector3::Dot(goat.Transform().Forward(), Engine::Vector3 {toCat.x, 0, toCat.z}.Normalized()), 0.99f);

    // At 14 units the meeting held, and at 15.5 it ends even though the cat is looking again.
    KeepCat(goat, 15.5f, true, 70);
    EXPECT_EQ(goat.CurState(), FarmResident::State::Walking);
}

TEST_F(FarmResidentTest, ResidentsWithoutANeedOrLookedPastAreNotMet)
{
    Start();
    FarmResident& goat = Resident(FarmResidentId::Goat);
    // Ten units is well inside the distance that starts a meeting, so only the missing look, and
    // below the missing need, can prevent it.
    KeepCat(goat, 10, false, 70);
    EXPECT_EQ(goat.CurState(), FarmResident::State::Walking);
    goat.RemoveNeed();
    KeepCat(goat, 10, true, 70);
    EXPECT_EQ(goat.CurState(), FarmResident::State::Walking);
}

TEST_F(FarmResidentTest, TheNewHabitatIsAFreeAllowedOneInTheLeastUsedZone)
{
    Start();
    auto& zones = Manager().ZonesPriorities();
    // Zone 0 (Yard with the pig, Plot with the farmer) used 3 times, zone 1 (Pasture with the goat,
    // Field free) once.
    for (auto& zone : zones)
        zone->useCount = zone->zoneId == 0 ? 3 : 1;
    // Field is the one free habitat at this point, and both the pig and the farmer are allowed in
    // it.
    EXPECT_EQ(Spawner().GetNewHabitat(FarmResidentId::Pig).Get(), &Habitat("Field"));
    EXPECT_EQ(Spawner().GetNewHabitat(FarmResidentId::Farmer).Get(), &Habitat("Field"));
    // The least used zone first, even when the other has room.
    Habitat("Yard").SetInhabitant({});
    // Yard in zone 0 (3 uses) and Field in zone 1 (1 use) are both free now, and the lower count
    // decides.
    EXPECT_EQ(Spawner().GetNewHabitat(FarmResidentId::Goat).Get(), &Habitat("Field"));
    // With every allowed habitat taken there is none.
    Habitat("Yard").SetInhabitant(Engine::Ref<FarmResident>(&Resident(FarmResidentId::Pig)));
    // The pig is entered as inhabitant of both Yard and Field; for this search it matters only
    // that a habitat is taken, not by whom.
    Habitat("Field").SetInhabitant(Engine::Ref<FarmResident>(&Resident(FarmResidentId::Pig)));
    // With no place left the result is an empty reference, which callers have to test before use.
    EXPECT_FALSE(Spawner().GetNewHabitat(FarmResidentId::Goat));
}

TEST_F(FarmResidentTest, AZoneMissingFromTheSavedListJoinsItWhenItIsFirstUsed)
{
    Load();
    auto zone = std::make_shared<FarmResidentManager::ZonePriority>();
    zone->zoneId = 0;
    zone->useCount = 5;
    Manager().zonesPriorities = {zone};
    Frames(3);
    ASSERT_EQ(Manager().ZonesPriorities().size(), 2u);
    // The saved count of 5 goes up by one for each resident placed in zone 0, the farmer and the
    // pig: 5 + 2 = 7. Zone 1 is added behind it and counts only the goat.
    EXPECT_EQ(Manager().ZonesPriorities()[0]->useCount, 7);
    EXPECT_EQ(Manager().ZonesPriorities()[1]->zoneId, 1);
    EXPECT_EQ(Manager().ZonesPriorities()[1]->useCount, 1);
}

TEST_F(FarmResidentTest, RoutesBetweenHabitatsAreBuiltOnceAndKeptBothWays)
{
    Start();
    FarmResidentHabitatArea& yard = Habitat("Yard");
    FarmResidentHabitatArea& field = Habitat("Field");
    // Asking for the route from Yard to Field builds it and also stores the reversed one in Field,
    // as the checks on Field's list show.
    const FarmResidentHabitatArea::MigratePath* route = yard.GetMigratePath(field);
    ASSERT_NE(route, nullptr);
    std::vector<std::string> names;
    for (const auto& waypoint : route->waypoints)
        names.push_back(waypoint->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string> {"W0", "W1", "W2", "W3"}));
    ASSERT_EQ(field.MigratePaths().size(), 1u);
    EXPECT_EQ(field.MigratePaths()[0].waypoints.front()->Object().Name(), "W3");
    // Comparing addresses shows that the way back is the stored entry and not a newly built one.
    EXPECT_EQ(field.GetMigratePath(yard), &field.MigratePaths()[0]);
    EXPECT_EQ(yard.GetMigratePath(field), route);
    // Asking again returned the same entry and added no duplicate.
    EXPECT_EQ(yard.MigratePaths().size(), 1u);
}

TEST_F(FarmResidentTest, TheRoadPathLeavesOutTheWaypointsItWouldWalkBackTo)
{
    Start();
    // The iterator already stands on its first point when made, so Current is read once before the
    // first MoveNext; a plain while loop would lose the start.
    const auto sequence = [](Engine::Vector3 from, Engine::Vector3 to) {
        FarmResident::PathIterator iterator(from, to);
        std::vector<Engine::Vector3> points {iterator.Current()};
        while (iterator.MoveNext())
            points.push_back(iterator.Current());
        return points;
    };
    using V = Engine::Vector3;
    // The road runs along z = 0 from x = -60 to x = 60 and then turns towards negative z. From
    // (-40, 0, 10) the path drops to (-40, 0, 0), follows the road to (-10, 0, 0) and leaves it
    // for (-10, 0, -10). The goal comes twice because the last leg ends on it and the path then
    // closes with it. In the third row x = -62 lies beyond the road's end, so the path joins at
    // the waypoint (-60, 0, 0).
    const struct {
        const char* what;
        V from;
        V to;
        std::vector<V> points;
    } cases[] = {
        {"on one segment: to the road, along it and off it", {-40, 0, 10}, {-10, 0, -10},
            {{-40, 0, 10}, {-40, 0, 0}, {-10, 0, 0}, {-10, 0, -10}, {-10, 0, -10}}},
        {"first and last legs along the end segments", {-40, 0, 10}, {55, 0, -40},
            {{-40, 0, 10}, {-40, 0, 0}, {0, 0, 0}, {60, 0, 0}, {60, 0, -40}, {55, 0, -40}, {55, 0, -40}}},
        {"from near a waypoint, the road from it", {-62, 0, 5}, {40, 0, 8},
            {{-62, 0, 5}, {-60, 0, 0}, {0, 0, 0}, {40, 0, 0}, {40, 0, 8}, {40, 0, 8}}},
    };
    for (const auto& c : cases) {
        const std::vector<V> points = sequence(c.from, c.to);
        // The sizes must match before the loop indexes both lists with the same i.
        ASSERT_EQ(points.size(), c.points.size()) << c.what;
        for (std::size_t i = 0; i < points.size(); ++i)
            EXPECT_LT(Engine::Vector3::Distance(points[i], c.points[i]), 1e-3f) << c.what << " point " << i;
    }
}

TEST_F(FarmResidentTest, TheFarmerWalksTheRoadsAndTheGoatStraight)
{
    Start();
    FarmResident& farmer = Resident(FarmResidentId::Farmer);
    bool sawRoad = false;
    for (int i = 0; i < 60 * 30 && !sawRoad; ++i) {
        Frames(1);
        // The data is fetched anew each frame, since it exists only in some states and may be
        // null.
        const FarmResident::WalkingData* walking = farmer.GetWalkingData();
        // The iterator can be present without being valid, so both are tested before the farmer
        // counts as on the road.
        sawRoad = walking && walking->farmerPathIterator && walking->farmerPathIterator->IsValid();
    }
    EXPECT_TRUE(sawRoad);
    const FarmResident::WalkingData* goat = Resident(FarmResidentId::Goat).GetWalkingData();
    ASSERT_NE(goat, nullptr);
    EXPECT_FALSE(goat->farmerPathIterator.has_value());
}

TEST_F(FarmResidentTest, LastNeedsKeepsTheThirtyLatest)
{
    Start();
    FarmResident& goat = Resident(FarmResidentId::Goat);
    // Forty draws on top of the three made at the start exceed the limit of 30. The oldest are
    // dropped and the newest stays at the back.
    for (int i = 0; i < 40; ++i)
        goat.GenerateNeed();
    EXPECT_EQ(Manager().lastNeeds.size(), 30u);
    EXPECT_EQ(Manager().lastNeeds.back(), goat.FarmResidentData()->curNeed);
}

} // namespace

// The help quest's ring forces the resident's panel on at any distance; the quest ending either
// way, completed or cancelled (a forced hunger quest), lets it go.
TEST_F(FarmResidentTest, AHelpQuestThatEndsEitherWayNoLongerForcesTheResidentsPanel)
{
    Start();
    const Engine::Ref<WorldRelativePanelPriorityController> rings
        = Engine::Object::Create("Rings")->AddComponent<WorldRelativePanelPriorityController>();
    // The controller is set up by hand, and before either quest event is raised, so that it is
    // there to hear them.
    rings->OnInitializeUI();
    const Engine::Ref<Engine::Object> questObject = Engine::Object::Create("HelpFarmResidentQuest");
    // The quest sits on a switched-off object, and the test raises its events itself instead of
    // playing it.
    questObject->SetActive(false);
    const Engine::Ref<HelpFarmResidentQuest> quest = questObject->AddComponent<HelpFarmResidentQuest>();
    void* declaring = nullptr;
    // The id is written through the type information. FindField also hands back the address of the
    // part of the quest that declares the field, and set must be given that address, not the
    // quest's own.
    const Engine::FieldInfo* field = quest->Type()->FindField("farmResidentId", quest.Get(), &declaring);
    ASSERT_NE(field, nullptr);
    field->set(declaring, Engine::ValueCodec<FarmResidentId>::Write(FarmResidentId::Goat));
    ASSERT_EQ(quest->FarmResidentId(), FarmResidentId::Goat);

    // Both flags are set again in each round, because the first ending has already cleared the
    // goat's.
    for (Engine::Event<Quest&>* ending : {&Quest::completeEvent, &Quest::cancelEvent}) {
        FarmResident& goat = Resident(FarmResidentId::Goat);
        FarmResident& pig = Resident(FarmResidentId::Pig);
        goat.ForceShowPanel = true;
        pig.ForceShowPanel = true;
        ending->Raise(*quest);
        EXPECT_FALSE(goat.ForceShowPanel);
        EXPECT_TRUE(pig.ForceShowPanel) << "another resident's panel is not the quest's";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}
