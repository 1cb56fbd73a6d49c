/*
 * Checks the records that the clew, enemy, vegetable, quest and help managers keep about the
 * world, and the debug manager's mode. Some tests work on a running manager: they look records up,
 * grow the list or let time pass. Others fill the managers with records, restart the world and
 * compare what was loaded, including the concrete type of each quest record. The fixture starts
 * the world itself, so each test begins with live managers.
 */
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Quest/QuestCategorySaveData.h"
#include "Tests/Game/System/Managers/TuningFixture.h"

namespace {

class WorldStateManagerTest : public TuningFixture {
protected:
    void SetUp() override
    {
        TuningFixture::SetUp();
        // The reward needs three clews, and the signal turns 100 degrees per second. Both must be
        // set before Start, which writes the tuning.
        Configure("ClewManager", R"({"clewsCount": 3})");
        Configure("VegetableManager", R"({"plantSignalRotationSpeed": 100})");
        Start();
    }
};

TEST_F(WorldStateManagerTest, ClewRecordsAreMadeOnceAndCountedForTheReward)
{
    ClewManager& clews = *ClewManager::Instance();
    // The first request for an id makes its record; the second returns the same one, so the list
    // still holds a single entry.
    const auto first = clews.GetClewData(7);
    EXPECT_EQ(clews.GetClewData(7), first);
    EXPECT_EQ(clews.clewsData.size(), 1u);
    EXPECT_FALSE(first->isPicked);
    first->isPicked = true;
    clews.GetClewData(8)->isPicked = true;
    EXPECT_EQ(clews.ClewsCollected(), 2);
    EXPECT_FALSE(clews.IsAllClewsCollected());
    // A record handed out stays valid while the list grows.
    for (int id = 100; id < 200; ++id)
        clews.GetClewData(id);
    EXPECT_TRUE(first->isPicked);
    // The third picked clew reaches the configured count of 3.
    clews.GetClewData(9)->isPicked = true;
    // The list now holds 7, 8, then 100 to 199, then 9. Erasing position 2 a hundred times removes
    // just the unpicked fillers and leaves the three picked records.
    for (int id = 100; id < 200; ++id)
        clews.clewsData.erase(clews.clewsData.begin() + 2);
    EXPECT_TRUE(clews.IsAllClewsCollected());
}

TEST_F(WorldStateManagerTest, MinibossRecordsAreFoundByArchetypeAndAgainByNameAfterALoad)
{
    Engine::Ref<Engine::Object> foxObject = Engine::Object::Create("FoxArchetype");
    Engine::Ref<EnemyArchetype> fox = foxObject->AddComponent<EnemyArchetype>();
    // The record takes this name as its archetypeName, and the name is what links the two again
    // after a load.
    fox->name = "Fox";
    EnemyManager& enemies = *EnemyManager::Instance();
    const auto record = enemies.GetMinibossData(fox);
    record->simpleSchemeDeaths = 4;
    EXPECT_EQ(enemies.GetMinibossData(fox), record);
    EXPECT_EQ(record->archetypeName, "Fox");

    // Stands for a load: the records now carry names but no link to a live archetype, and Fox has
    // moved to second place.
    enemies.WriteFields(Engine::ContentLoader::ParseJson(
        R"({"minibossesData": [{"archetypeName": "Wolf", "simpleSchemeDeaths": 9},
                               {"archetypeName": "Fox", "simpleSchemeDeaths": 2}]})",
        "save"));
    // The list's records are written in place, so the first now names an archetype that is gone.
    const auto loaded = enemies.GetMinibossData(fox);
    // 2 is the loaded Fox value; 9 would mean the Wolf record was taken, and 4 that the old count
    // had survived.
    EXPECT_EQ(loaded->simpleSchemeDeaths, 2);
    // Still two records: the lookup found Fox by name instead of adding a third.
    EXPECT_EQ(enemies.minibossesData.size(), 2u);
    EXPECT_FALSE(enemies.minibossesData[0]->Archetype());
}

TEST_F(WorldStateManagerTest, PlantSignalTurnsWithScaledTimeOnly)
{
    VegetableManager& garden = *VegetableManager::Instance();
    // Sixty frames make one second, so the signal has turned by about 100 degrees.
    Frames(60);
    const Engine::Quaternion expected
        = Engine::Quaternion::AngleAxis(100 * Engine::Time::GameTime(), Engine::Vector3::Up());
    const Engine::Quaternion turned = garden.PlantSignalRotation();
    // This is the dot product of two unit quaternions. A quaternion and its negative describe the
    // same rotation, so the absolute value is compared with 1 rather than the components one by
    // one.
    EXPECT_NEAR(std::abs(turned.x * expected.x + turned.y * expected.y + turned.z * expected.z + turned.w * expected.w),
        1.0f, 1e-4f);
    // Frames keep running at scale 0 but scaled time stands still, so the rotation must be exactly
    // the same.
    Engine::Time::SetScale(0);
    Frames(30);
    EXPECT_EQ(garden.PlantSignalRotation().y, turned.y);
    // The scale is set through a static call, not on the fixture's world, so it is put back here.
    Engine::Time::SetScale(1);
}

TEST_F(WorldStateManagerTest, GrowthProgressIsBoundedAndBedsKeepTheirParameters)
{
    VegetableManager::VegetableData bed;
    bed.vegetableParams.growthTime = 10;
    // Grown for 12 of 10 seconds: the bare ratio would be 1.2, but progress stops at 1. Below, 2.5
    // of 10 gives 0.25.
    bed.curGrowthTime = 12;
    EXPECT_TRUE(bed.IsGrowedUp());
    EXPECT_FLOAT_EQ(bed.GrowthProgressPart(), 1);
    bed.curGrowthTime = 2.5f;
    EXPECT_FALSE(bed.IsGrowedUp());
    EXPECT_FLOAT_EQ(bed.GrowthProgressPart(), 0.25f);
}

TEST_F(WorldStateManagerTest, WorldRecordsOfEveryKindSurviveARestart)
{
    // The quest list holds pointers to a base record, so a save must keep each element's own type
    // along with its fields. One plain, one hunting and one planting record cover that, and the
    // hunting one adds a nested list.
    auto hunting = std::make_shared<HuntingQuestCategorySaveData>();
    hunting->categoryName = "Hunting";
    hunting->сurPriority = 3;
    hunting->lastCompletedQuestName = "HuntFox";
    auto foxes = std::make_shared<HuntingQuestData>();
    foxes->archetypeName = "Fox";
    foxes->completedQuestsCount = 2;
    hunting->huntingQuestDatas.push_back(foxes);
    auto planting = std::make_shared<PlantingQuestCategorySaveData>();
    planting->categoryName = "Planting";
    auto important = std::make_shared<QuestCategorySaveData>();
    important->categoryName = "Important";
    // The order matters: the checks after the restart take these by position, 0 plain, 1 hunting,
    // 2 planting.
    QuestManager::Instance()->questCategoriesData = {important, hunting, planting};
    QuestManager::Instance()->passedStartQuests = {"Welcome"};
    QuestManager::Instance()->educateChildQuestTimer = 12.5f;

    auto boss = std::make_shared<EnemyCurrentScheme>();
    boss->schemeName = "BoarBoss";
    boss->archetypeName = "Boar";
    boss->level = 17;
    EnemyManager::Instance()->saveSchemes = {boss};
    EnemyManager::Instance()->killedBosses = 2;

    auto bed = std::make_shared<VegetableManager::VegetableData>();
    bed->type = VegetableManager::VegetableType::Turnip;
    bed->vegetableParams.type = VegetableManager::VegetableType::Turnip;
    bed->vegetableParams.growthTime = 44;
    bed->gardenId = 2;
    bed->isPlanted = true;
    VegetableManager::Instance()->vegetablesData = {bed};
    HelpManager::Instance()->clewHintShowed = true;
    HelpManager::Instance()->mapArrowShowed = true;
    // No save is requested here; the records must reach the next run through the shutdown in
    // Restart. The managers are new afterwards, so each check fetches its instance again.
    Restart();

    const auto& categories = QuestManager::Instance()->questCategoriesData;
    ASSERT_EQ(categories.size(), 3u);
    // typeid gives the exact type of the object. A cast to the base would also succeed for a
    // derived record and prove nothing.
    EXPECT_EQ(typeid(*categories[0]), typeid(QuestCategorySaveData));
    const auto* loadedHunting = dynamic_cast<HuntingQuestCategorySaveData*>(categories[1].get());
    ASSERT_TRUE(loadedHunting);
    EXPECT_EQ(loadedHunting->сurPriority, 3);
    EXPECT_EQ(loadedHunting->lastCompletedQuestName, "HuntFox");
    ASSERT_EQ(loadedHunting->huntingQuestDatas.size(), 1u);
    EXPECT_EQ(loadedHunting->huntingQuestDatas[0]->completedQuestsCount, 2);
    const auto* loadedPlanting = dynamic_cast<PlantingQuestCategorySaveData*>(categories[2].get());
    ASSERT_TRUE(loadedPlanting);
    // Never set above, so this is the record's initial value. The smallest 64-bit number must come
    // back unchanged.
    EXPECT_EQ(loadedPlanting->completePlantQuestTime, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(QuestManager::Instance()->passedStartQuests, std::vector<std::string> {"Welcome"});
    EXPECT_FLOAT_EQ(QuestManager::Instance()->educateChildQuestTimer, 12.5f);

    ASSERT_EQ(EnemyManager::Instance()->saveSchemes.size(), 1u);
    EXPECT_EQ(EnemyManager::Instance()->saveSchemes[0]->archetypeName, "Boar");
    EXPECT_EQ(EnemyManager::Instance()->saveSchemes[0]->level, 17);
    // Also left unset before the restart: the marker for a missing zone has to survive as it is.
    EXPECT_EQ(EnemyManager::Instance()->saveSchemes[0]->zone, EnemyCurrentScheme::notInitializedZone);
    EXPECT_EQ(EnemyManager::Instance()->killedBosses, 2);

    ASSERT_EQ(VegetableManager::Instance()->vegetablesData.size(), 1u);
    EXPECT_FLOAT_EQ(VegetableManager::Instance()->vegetablesData[0]->vegetableParams.growthTime, 44);
    EXPECT_TRUE(VegetableManager::Instance()->vegetablesData[0]->isPlanted);
    EXPECT_TRUE(HelpManager::Instance()->clewHintShowed);
    EXPECT_TRUE(HelpManager::Instance()->mapArrowShowed);
    // Only the map arrow was marked as shown, and one arrow is not enough for the combined answer.
    EXPECT_FALSE(HelpManager::Instance()->IsAllArrowShowed());
}

TEST_F(WorldStateManagerTest, TheStandardRecordSavesItsWeightUnderItsOwnName)
{
    const Engine::TypeInfo& type = Engine::TypeOf<StandartQuestCategorySaveData>();
    // The registered name differs from the C++ class name.
    EXPECT_EQ(type.Name(), "StandartQuestCategory.SaveData");
    StandartQuestCategorySaveData record;
    // The first letter of this member is the Cyrillic es, not a Latin c. Typing the name with a
    // Latin letter would refer to another identifier.
    record.сurPriority = 5;
    const std::string json = type.Read(&record).ToJson(0);
    // The two escaped bytes are that Cyrillic letter in UTF-8, written out so that it cannot be
    // mistaken for a Latin one. The second escape ends at the u, which is not a hex digit.
    EXPECT_NE(json.find("\"\xD1\x81urPriority\": 5"), std::string::npos) << json;
}

TEST_F(WorldStateManagerTest, DebugModeChangesRaiseOnlyOnAChange)
{
    DebugManager& debug = *DebugManager::Instance();
    int changes = 0;
    DebugManager::DebugModeChanged.Add(nullptr, [&](DebugManager&) { ++changes; });
    EXPECT_FALSE(debug.AreCheatsActive());
    debug.allowCheatsInBuild = true;
    EXPECT_TRUE(debug.AreCheatsActive());
    // Development is already the current mode, so setting it again raises nothing.
    debug.ChangeDebugState(DebugManager::Mode::Development);
    EXPECT_EQ(changes, 0);
    debug.ChangeDebugState(DebugManager::Mode::PublicTest);
    EXPECT_EQ(changes, 1);
    // The flag set above is still true, yet the new mode switches the cheats off.
    EXPECT_FALSE(debug.AreCheatsActive());
}

} // namespace
