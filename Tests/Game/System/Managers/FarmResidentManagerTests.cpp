/*
 * Tests the records kept for farm residents, their timed or permanent bonuses, the need table and
 * the zone list. The fixture configures two residents and a need table, starts the managers and
 * collects the ids of bonuses that report a switch. Help progress connects most of the parts:
 * tests set it on a resident's record, and it decides both the number of needs and whether an
 * upgrade is timed or permanent. The remaining tests replace or reload the saved lists and check
 * that lookups follow the new records.
 */
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentHabitatArea.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Tests/Game/System/Managers/TuningFixture.h"

namespace {

using Bonus = SuperBonus::Id;

class FarmResidentManagerTest : public TuningFixture {
protected:
    void SetUp() override
    {
        TuningFixture::SetUp();
        Configure("FarmResidentManager", R"({
            "bonusNeedCounts": [{"bonusCount": 0, "needCount": 1}, {"bonusCount": 3, "needCount": 2},
                                {"bonusCount": 6, "needCount": 3}],
            "farmResidentsParams": [{"farmResidentId": "Farmer", "needs": ["Apple"], "startNeed": "Apple"},
                                    {"farmResidentId": "Pig", "needs": ["Egg"], "startNeed": "Egg"}]})");
        Start();
        FarmResidentManager::SuperBonusData::switchActiveStateEvent.Add(
            nullptr, [this](Bonus id) { switches.push_back(id); });
    }

    // Throws for an absent bonus, so a test cannot go on with a wrong one. The reference points
    // into the manager's current list; fetch it again after a restart.
    FarmResidentManager::SuperBonusData& BonusOf(Bonus id)
    {
        for (const auto& bonus : Farm().SuperBonusesData())
            if (bonus->id == id)
                return *bonus;
        throw std::logic_error("no bonus");
    }

    std::vector<Bonus> switches;
};

TEST_F(FarmResidentManagerTest, AFreshGameHasThreeResidentsAndThreeInactiveBonuses)
{
    std::vector<FarmResidentId> residents;
    for (const auto& record : Farm().FarmResidentsData()) {
        residents.push_back(record->farmResidentId);
        // Zone records are numbered from 0, so a resident without a place has to hold -1 instead.
        EXPECT_EQ(record->curHabitatId, -1);
        EXPECT_EQ(record->curZoneId, -1);
        EXPECT_FALSE(record->HaveNeed());
    }
    // The goat is present although the configuration lists only the farmer and the pig, so the
    // records do not depend on that list.
    EXPECT_EQ(
        residents, (std::vector<FarmResidentId> {FarmResidentId::Farmer, FarmResidentId::Goat, FarmResidentId::Pig}));
    std::vector<Bonus> bonuses;
    for (const auto& bonus : Farm().SuperBonusesData()) {
        bonuses.push_back(bonus->id);
        EXPECT_FALSE(bonus->IsActive());
    }
    EXPECT_EQ(bonuses, (std::vector<Bonus> {Bonus::BootsWalkers, Bonus::Acorn, Bonus::Milk}));
}

TEST_F(FarmResidentManagerTest, UpgradeGivesATimedBonusUntilTheHelpIsComplete)
{
    // The pig's progress decides over the Acorn bonus: at 3 an upgrade gives 30 on the timer, at
    // 10 it makes the bonus permanent.
    Farm().FindFarmResidentData(FarmResidentId::Pig)->helpProgressCurrent = 3;
    auto& acorn = BonusOf(Bonus::Acorn);
    Farm().UpgradeSuperBonus(acorn);
    EXPECT_FLOAT_EQ(acorn.Timer(), 30);
    EXPECT_TRUE(acorn.IsActive());
    EXPECT_EQ(switches, std::vector<Bonus> {Bonus::Acorn});

    acorn.SetTimer(20);
    // Cleared after the timer is set, so that only a switch caused by the upgrade is counted.
    switches.clear();
    Farm().UpgradeSuperBonus(acorn);
    EXPECT_FLOAT_EQ(acorn.Timer(), 30);
    EXPECT_EQ(switches, std::vector<Bonus> {Bonus::Acorn}) << "30 > 20 counts as a switch";

    switches.clear();
    // Negative time is clamped to 0, which ends the bonus and reports exactly one switch.
    acorn.SetTimer(-5);
    EXPECT_FLOAT_EQ(acorn.Timer(), 0);
    EXPECT_FALSE(acorn.IsActive());
    EXPECT_EQ(switches, std::vector<Bonus> {Bonus::Acorn});

    Farm().FindFarmResidentData(FarmResidentId::Pig)->helpProgressCurrent = 10;
    Farm().UpgradeSuperBonus(acorn);
    EXPECT_TRUE(acorn.IsPermanent());
    // A permanent bonus is active with an empty timer, so the timer alone does not tell whether a
    // bonus runs.
    EXPECT_FLOAT_EQ(acorn.Timer(), 0);
    EXPECT_TRUE(acorn.IsActive());
}

TEST_F(FarmResidentManagerTest, NeedCountFollowsTheTableByHelpProgress)
{
    // The entry with the largest bonusCount not above the progress applies: 5 is still under 6 and
    // uses the entry for 3, giving 2 needs, and 40 stays with the last entry.
    const std::pair<int, int> cases[] = {{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {40, 3}};
    for (const auto& [progress, count] : cases) {
        Farm().FindFarmResidentData(FarmResidentId::Goat)->helpProgressCurrent = progress;
        EXPECT_EQ(Farm().GetNeedCount(FarmResidentId::Goat), count) << progress;
    }
}

TEST_F(FarmResidentManagerTest, TheFirstTableEntryAppliesBelowItsBonusCount)
{
    Stop();
    Configure("FarmResidentManager", R"({"bonusNeedCounts": [{"bonusCount": 5, "needCount": 4}]})");
    Start();
    // The progress is 0 and the only entry begins at 5, yet its count of 4 is used. Only an empty
    // table, as below, is an error.
    EXPECT_EQ(Farm().GetNeedCount(FarmResidentId::Farmer), 4);
    Stop();
    Configure("FarmResidentManager", R"({"bonusNeedCounts": []})");
    Start();
    EXPECT_THROW(Farm().GetNeedCount(FarmResidentId::Farmer), Engine::Error);
}

TEST_F(FarmResidentManagerTest, ResidentParamsFindTheRecordOfTheCurrentList)
{
    const auto& farmer = Farm().FarmResidentsParams().front();
    EXPECT_EQ(farmer.FarmResidentData(), Farm().FindFarmResidentData(FarmResidentId::Farmer));
    // A load replaces the list; the help progress must go into the new record, which is the saved one.
    Farm().WriteFields(Engine::ContentLoader::ParseJson(
        R"({"_farmResidentsData": [{"farmResidentId": "Pig"}, {"farmResidentId": "Farmer", "helpProgressCurrent": 4}]})",
        "save"));
    const auto record = farmer.FarmResidentData();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->helpProgressCurrent, 4);
    // Compares the pointers and not just the values, since a copy with equal progress would not be
    // the record that gets saved.
    EXPECT_EQ(record, Farm()._farmResidentsData[1]);
    EXPECT_FALSE(Farm().FindFarmResidentData(FarmResidentId::Goat)) << "a record the list lacks gives none";
}

TEST_F(FarmResidentManagerTest, HelpProgressAndBonusesSurviveARestart)
{
    // Three kinds of saved data are changed at once: a resident's progress, the list of last needs
    // and a bonus flag.
    Farm().FindFarmResidentData(FarmResidentId::Goat)->helpProgressCurrent = 7;
    Farm().lastNeeds = {"Apple", "Fox"};
    BonusOf(Bonus::Milk).SetIsPermanent(true);
    Restart();
    EXPECT_EQ(Farm().FindFarmResidentData(FarmResidentId::Goat)->helpProgressCurrent, 7);
    EXPECT_EQ(Farm().lastNeeds, (std::vector<std::string> {"Apple", "Fox"}));
    EXPECT_TRUE(BonusOf(Bonus::Milk).IsPermanent());
}

} // namespace

namespace {

TEST_F(FarmResidentManagerTest, ZoneRecordsCoverEveryZoneUpToTheLargestHabitatZone)
{
    EXPECT_TRUE(Farm().ZonesPriorities().empty()) << "no habitat area: no zones";

    // Habitat areas under the first and the third zone object; the second holds none.
    Engine::Ref<Engine::Object> first = Engine::Object::Create("Meadow");
    // Needed only for its place between the other two: a zone without a habitat area must still
    // get a record.
    Engine::Object::Create("Orchard");
    Engine::Ref<Engine::Object> third = Engine::Object::Create("Pond");
    Engine::Object::Create("Area", &first->Transform())->AddComponent<FarmResidentHabitatArea>();
    Engine::Object::Create("Area", &third->Transform())->AddComponent<FarmResidentHabitatArea>();
    Engine::Object::Create("Area", &third->Transform())->AddComponent<FarmResidentHabitatArea>();
    const auto& zones = Farm().ZonesPriorities();
    // A zone's id is the sibling index of its object, so the list runs from 0 to the index of
    // Pond: an index of 4 would give 5 records. Other objects at the top level shift that index,
    // hence no fixed number.
    ASSERT_EQ(zones.size(), static_cast<std::size_t>(third->Transform().SiblingIndex() + 1));
    for (std::size_t i = 0; i < zones.size(); ++i) {
        EXPECT_EQ(zones[i]->zoneId, static_cast<int>(i));
        EXPECT_EQ(zones[i]->useCount, 0);
    }
    // The reference leads to the manager's own list, so this count is part of what the restart
    // saves.
    zones.back()->useCount = 4;
    Restart();
    ASSERT_FALSE(Farm().ZonesPriorities().empty()) << "the saved list is kept";
    EXPECT_EQ(Farm().ZonesPriorities().back()->useCount, 4);
}

} // namespace
