/*
 * Runs the quest system in a loaded scene and checks what can be seen from outside: the active
 * quest, its progress, the coins and experience paid, and the records kept for saving. Tests play
 * the part of the game by writing to the singleton managers and raising static events, then read
 * the quest back, at once or after some frames. Some prepare the categories and start quests by
 * hand; others turn the spawner on and let it choose, so whatever should sway its first choice
 * must be written before that. The quest events are static and the handlers added here capture
 * locals, so they must be cleared before those locals go out of scope.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/Coin/Coin.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/Categories/CollectionQuestCategory.h"
#include "Game/Gameplay/Spawners/Quest/Categories/HuntingQuestCategory.h"
#include "Game/Gameplay/Spawners/Quest/Categories/PlantingQuestCategory.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/CollectCoinQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/SatisfyHungerQuest.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/Kestrum/Utils/TimeUtils.h"
#include "Game/System/Managers/ClewManager.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/QuestManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/System/Managers/VegetableManager.h"
#include "Tests/Support/SceneFixture.h"

namespace {

/// The quest scene with the cat spawned; the quest spawner stays off until Spawner() is called.
class QuestTest : public SceneFixture {
protected:
    // The frames let the scene run far enough for the cat to appear. The fatal assertion matters
    // because tests dereference the player instance without a check, and GoogleTest skips the test
    // body when SetUp() fails this way.
    void SetUp() override
    {
        Prepare<Engine::BoxCollider, Engine::CharacterController, VegetableBehaviour>("quests", MEADOWPAW_TEST_CONTENT);
        Open("Quests.scene.json");
        Frames(2);
        ASSERT_TRUE(PlayerSpawner::IsPlayerSpawned());
    }

    // Neither the object nor the component is checked, so the name must belong to a scene object
    // that carries a T. The default asks for the base type, which lets a test drive any kind of
    // quest through the common interface.
    template<class T = Quest> T& Find(const std::string& name)
    {
        Engine::Ref<Engine::Object> object = Engine::FindObject(name);
        return *object->GetComponent<T>();
    }

    /// Turns the spawner on: it sets up its categories and selects at once, the cat being there.
    QuestSpawner& Spawner()
    {
        Engine::Ref<QuestSpawner> spawner = Engine::FindObject("Quests")->GetComponent<QuestSpawner>();
        spawner->SetEnabled(true);
        // One frame lets the enabled spawner run before the caller reads its choice.
        Frames(1);
        return *spawner;
    }

    /// Sets up the categories by hand, as the spawner would, for tests that start quests themselves.
    void InitCategories()
    {
        // Categories are found through the "Quests" object, so one placed elsewhere in the scene
        // would not be set up. No test here combines this with Spawner().
        for (const auto& category : Engine::FindObject("Quests")->GetComponentsInChildren<QuestCategory>())
            category->Init();
    }

    PlayerManager& Player() { return *PlayerManager::Instance(); }
    QuestManager& Quests() { return *QuestManager::Instance(); }
    // The word "none" stands for no active quest, so a test can compare one string whether or not
    // a quest is running.
    std::string ActiveName() { return spawner().HaveActiveQuest() ? spawner().ActiveQuest()->Name() : "none"; }
    // Differs from Spawner() by more than its first letter: it fetches the instance without
    // enabling the spawner or advancing a frame, so it suits repeated reads.
    QuestSpawner& spawner() { return *QuestSpawner::Instance(); }
};

// Writes through the component's type description, which reaches a field by its name. The hunger
// test uses it to lower the satiety maximum.
void SetFields(Engine::Component& component, const Engine::Value& fields)
{
    component.Type()->Write(&component, fields);
}

// Puts the record straight into the family list without raising addFamilyMemberEvent, so quests
// that wait for that event do not notice. Call it before the code that reads the family runs.
void AddSpouse(FamilyManager& family)
{
    auto spouse = std::make_shared<FamilyManager::FamilyMemberData>();
    spouse->role = FamilyManager::FamilyMemberRole::Spouse;
    family.family.push_back(spouse);
}

// --- The quest model ----------------------------------------------------------------------------

TEST_F(QuestTest, ProgressIsClampedAnnouncedAndCompletesAtTheGoal)
{
    InitCategories();
    Quest& clew = Find("FindClew");
    int updates = 0, completes = 0;
    Quest::updateProgressEvent.Add(nullptr, [&](Quest&) { ++updates; });
    Quest::completeEvent.Add(nullptr, [&](Quest&) { ++completes; });

    clew.SetCurProgress(5); // idle: stored within 0..goal, silent
    EXPECT_EQ(clew.CurProgress(), 0);
    EXPECT_EQ(updates, 0);

    ASSERT_TRUE(clew.StartQuest());
    EXPECT_FALSE(clew.StartQuest()); // already running
    clew.SetCurProgress(-3);
    EXPECT_EQ(clew.CurProgress(), 0);
    EXPECT_TRUE(clew.IsInProgress());
    // A value past the goal ends the quest inside this call, so the next lines already see it idle
    // with its progress back at 0.
    clew.SetCurProgress(7);
    EXPECT_FALSE(clew.IsInProgress());
    EXPECT_EQ(clew.CurProgress(), 0); // reset by the end
    // Counted over the start, both writes and the reset at the end, exactly two updates may be
    // announced. A change that announces the reset as well would show up here.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 1);
    Quest::updateProgressEvent.Clear();
    Quest::completeEvent.Clear();
}

TEST_F(QuestTest, AQuestDoneInsideItsStartCompletesBeforeItStarts)
{
    InitCategories();
    // With a satiety maximum of 40, a raw satiety of 35 may start the quest and is already 87.5 percent.
    SetFields(Player(), Engine::Value::MakeObject({{"satiety", Engine::Value(40.0)}}));
    Player().satietyCurrent = 35;
    Quest& hunger = Find("SatisfyHunger");
    // 87.5 is above the goal of 80, so the quest completes while StartQuest() is still running.
    // Listeners therefore hear the completion first, and the call returns true although the quest
    // is no longer in progress. Code that reacts to the start event cannot assume a running quest.
    std::vector<std::string> order;
    Quest::startEvent.Add(nullptr, [&](Quest&) { order.push_back("start"); });
    Quest::completeEvent.Add(nullptr, [&](Quest&) { order.push_back("complete"); });
    EXPECT_TRUE(hunger.StartQuest());
    EXPECT_FALSE(hunger.IsInProgress());
    EXPECT_EQ(order, (std::vector<std::string> {"complete", "start"}));
    Quest::startEvent.Clear();
    Quest::completeEvent.Clear();
}

TEST_F(QuestTest, TheSiameseBonusIsReadWhenTheCoinsAreRead)
{
    InitCategories();
    Quest& clew = Find("FindClew");
    ASSERT_TRUE(clew.StartQuest());
    EXPECT_EQ(clew.Reward.Coins(), 20);
    // 20 coins plus 15 percent gives 23. The quest was started under the old skin, so the bonus
    // cannot have been fixed at the start: Coins() works it out when asked.
    SkinManager::Instance()->SetCurrentSkinIndex(1);
    EXPECT_EQ(clew.Reward.Coins(), 23);
}

TEST_F(QuestTest, ACategoryRecordOfTheWrongKindIsReplaced)
{
    auto wrong = std::make_shared<HelpQuestCategorySaveData>();
    wrong->categoryName = "Collection";
    wrong->сurPriority = 1;
    Quests().questCategoriesData.push_back(wrong);

    // InitCategories() is not called, so the lookup and the replacement both happen through
    // MySaveData().
    auto& collection = Find<CollectionQuestCategory>("Collection");
    const auto record = collection.MySaveData();
    ASSERT_TRUE(record);
    // The priority of 1 in the wrong record is not carried over; the replacement begins with 3.
    EXPECT_EQ(record->сurPriority, 3);
    ASSERT_EQ(Quests().questCategoriesData.size(), 1u);
    // The manager must hold the very object the category uses. With two separate objects, later
    // progress would go to a record outside the saved list.
    EXPECT_EQ(Quests().questCategoriesData[0], record);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Collection"), std::string::npos);
}

TEST_F(QuestTest, ACloudLoadPointsTheCategoriesAtTheNewRecords)
{
    InitCategories();
    auto& collection = Find<CollectionQuestCategory>("Collection");
    auto& hunting = Find<HuntingQuestCategory>("Hunting");
    // Kept across the load to show that the old record stops counting once the new one has taken
    // its place.
    const auto before = collection.MySaveData();

    auto loadedCollection = std::make_shared<CollectionQuestCategorySaveData>();
    loadedCollection->categoryName = "Collection";
    loadedCollection->completedQuestsCount = 5;
    auto loadedHunting = std::make_shared<HuntingQuestCategorySaveData>();
    loadedHunting->categoryName = "Hunting";
    loadedHunting->lastCompletedQuestName = "FindClew";
    // The order is that of a load: the list is replaced first, then the event tells the categories
    // to turn to the new records. Raised earlier, the event would find the old list.
    Quests().questCategoriesData = {loadedCollection, loadedHunting};
    SaveManager::LoadEndEvent.Raise();

    EXPECT_EQ(collection.MySaveData(), loadedCollection);
    Quest& coins = Find("CollectCoins");
    ASSERT_TRUE(coins.StartQuest());
    // Reaching its own maximum completes the quest, whatever goal it was given. The count of the
    // loaded record goes from 5 to 6 while the old one stays at 0.
    coins.SetCurProgress(coins.MaxProgress());
    EXPECT_EQ(loadedCollection->completedQuestsCount, 6);
    EXPECT_EQ(before->completedQuestsCount, 0);
    // The hunting category re-read its last completed quest: the only startable hunt is excluded.
    EXPECT_FALSE(hunting.SelectQuest());
}

TEST_F(QuestTest, HuntingHistoryCountsHuntsPerArchetypeAndRemembersTheLastQuest)
{
    InitCategories();
    auto& hunting = Find<HuntingQuestCategory>("Hunting");
    Quest& fox = Find("HuntFox");
    Quest& clew = Find("FindClew");
    // Raising the event directly feeds the category's history without running the quests. The two
    // fox completions share one entry with a count of 2, the clew changes the last name alone, and
    // the coin quest leaves no trace in this record.
    Quest::completeEvent.Raise(fox);
    Quest::completeEvent.Raise(fox);
    Quest::completeEvent.Raise(clew);                 // the last quest, but no archetype
    Quest::completeEvent.Raise(Find("CollectCoins")); // not of this category
    const auto record = hunting.MySaveData();
    EXPECT_EQ(record->lastCompletedQuestName, "FindClew");
    ASSERT_EQ(record->huntingQuestDatas.size(), 1u);
    EXPECT_EQ(record->huntingQuestDatas[0]->archetypeName, "Fox");
    EXPECT_EQ(record->huntingQuestDatas[0]->completedQuestsCount, 2);
    // Without enemies no hunt can start; the clew quest was last, so nothing is offered.
    EXPECT_FALSE(hunting.SelectQuest());
}

// --- The kinds that need no character -----------------------------------------------------------

struct KindCase {
    // Name of the scene object that carries the quest. It also becomes the suffix of the test
    // name, so it must be unique in the table and made of letters, digits or underscores.
    const char* quest;
    std::function<void(QuestTest&)> prepare; ///< Makes the quest startable.
    std::function<void()> finish;            ///< What the player does to complete it.
    // Progress expected right after the start. Hunger and thirst begin at the current value, while
    // the others begin at 0; that includes the cure, which starts at 0 with a health of 10 and
    // picks health up when it next changes.
    float startProgress;
};

// The parameter is an index into KindCases().
class QuestKindTest : public QuestTest, public testing::WithParamInterface<int> { };

// Built on first use and kept for the whole run, so references into it stay valid. The entries
// merely hold lambdas: the managers are touched when a test runs them, after SetUp() has opened
// the scene.
const std::vector<KindCase>& KindCases()
{
    static const std::vector<KindCase> cases {
        {"SatisfyHunger", [](QuestTest&) { PlayerManager::Instance()->satietyCurrent = 33.7f; },
            [] {
                PlayerManager::Instance()->satietyCurrent = 79.2f; // shown rounded up: 80, the goal
                PlayerEating::changeSatietyEvent.Raise();
            },
            33.7f},
        {"QuenchThirst", [](QuestTest&) { PlayerManager::Instance()->thirstCurrent = 20; },
            [] {
                PlayerManager::Instance()->thirstCurrent = 85;
                PlayerEating::changeThirstEvent.Raise();
            },
            20},
        {"Cure", [](QuestTest&) { PlayerManager::Instance()->healthCurrent = 10; },
            [] { PlayerSpawner::PlayerInstance()->PlayerCombat()->Heal(75); }, 0},
        {"CollectCoins", [](QuestTest&) {},
            [] {
                Coin::pickEvent.Raise(false); // a thrown coin does not count
                // Three is the goal as long as no collection quest has been completed, which is
                // the case in a fresh scene.
                for (int i = 0; i < 3; ++i)
                    Coin::pickEvent.Raise(true);
            },
            0},
        {"FindClew", [](QuestTest&) {}, [] { Clew::pickEvent.Raise(); }, 0},
        {"PlantVegetable",
            [](QuestTest&) {
                auto bed = std::make_shared<VegetableManager::VegetableData>();
                // The quest asks for three times the price of the vegetable, so a cost of 10 and a
                // purse of 30 meet the condition exactly.
                bed->vegetableParams.cost = 10;
                VegetableManager::Instance()->vegetablesData.push_back(bed);
                PlayerManager::Instance()->SetCurCoins(30);
            },
            [] {
                auto bed = Engine::Object::Create("Bed")->AddComponent<VegetableBehaviour>();
                VegetableBehaviour::plantEvent.Raise(bed);
            },
            0},
        {"GetSpouse", [](QuestTest&) { PlayerManager::Instance()->SetLevel(2); },
            [] {
                // A member left at its default role counts as a child. The kittens in the family
                // tests rely on this too.
                FamilyManager::FamilyMemberData child;
                PlayerFamilyController::addFamilyMemberEvent.Raise(child); // a child does not count
                FamilyManager::FamilyMemberData spouse;
                spouse.role = FamilyManager::FamilyMemberRole::Spouse;
                PlayerFamilyController::addFamilyMemberEvent.Raise(spouse);
            },
            0},
    };
    return cases;
}

TEST_P(QuestKindTest, StartsAdvancesCompletesAndPays)
{
    const KindCase& test = KindCases()[static_cast<std::size_t>(GetParam())];
    InitCategories();
    Quest& quest = Find(test.quest);
    // Collecting coins and finding the clew can start from the beginning, so they are exempt. The
    // other kinds must refuse until their prepare step has run; otherwise that step would prove
    // nothing.
    EXPECT_FALSE(quest.CanStart() && std::string(test.quest) != "CollectCoins" && std::string(test.quest) != "FindClew")
        << "startable before its case";
    test.prepare(*this);
    ASSERT_TRUE(quest.StartQuest());
    EXPECT_FLOAT_EQ(quest.CurProgress(), test.startProgress);
    // Read after the preparation, which may itself set the coins, so that the difference measured
    // below comes from finishing the quest.
    const int coins = Player().CurCoins();
    const float experience = Player().levelExperience;
    bool completed = false;
    // Comparing addresses ties the flag to this quest, so the completion of a different one does
    // not satisfy the test.
    Quest::completeEvent.Add(nullptr, [&](Quest& done) { completed = &done == &quest; });

    test.finish();

    EXPECT_TRUE(completed);
    EXPECT_FALSE(quest.IsInProgress());
    EXPECT_EQ(Player().CurCoins(), coins + quest.Reward.Coins());
    // Planting and clews pay their own experience besides the quest's reward.
    float deed = 0;
    if (std::string(test.quest) == "PlantVegetable")
        deed = Player().PlantExperience();
    if (std::string(test.quest) == "FindClew")
        deed = ClewManager::Instance()->ExpiriencePerPick();
    EXPECT_FLOAT_EQ(Player().levelExperience, experience + quest.Reward.Experience() + deed);
    Quest::completeEvent.Clear();
    // An idle quest counts nothing.
    test.finish();
    EXPECT_EQ(quest.CurProgress(), 0);
}

// The end of the range is exclusive and comes from the table's size: the seven entries give
// indices 0 to 6, and a new entry is picked up without a change here.
INSTANTIATE_TEST_SUITE_P(Kinds, QuestKindTest, testing::Range(0, static_cast<int>(KindCases().size())),
    [](const testing::TestParamInfo<int>& info) { return std::string(KindCases()[std::size_t(info.param)].quest); });

TEST_F(QuestTest, HungerProgressIsRoundedUpAfterTheStartOnly)
{
    InitCategories();
    Player().satietyCurrent = 33.7f;
    Quest& hunger = Find("SatisfyHunger");
    ASSERT_TRUE(hunger.StartQuest());
    EXPECT_FLOAT_EQ(hunger.CurProgress(), 33.7f);
    // 34.2 is shown as 35, so the value goes up and not to the nearest whole number, whereas the
    // start kept 33.7 as it was.
    Player().satietyCurrent = 34.2f;
    PlayerEating::changeSatietyEvent.Raise();
    EXPECT_EQ(hunger.CurProgress(), 35);
}

TEST_F(QuestTest, CureAimsAtEightyPercentAndFollowsDamage)
{
    InitCategories();
    Player().healthCurrent = 19;
    Quest& cure = Find("Cure");
    ASSERT_TRUE(cure.StartQuest());
    EXPECT_EQ(cure.MaxProgress(), 80);
    PlayerCombat& combat = *PlayerSpawner::PlayerInstance()->PlayerCombat();
    // Progress mirrors health in both directions: 19 + 40 gives 59, and losing 9 brings it back to
    // 50. Damage sets the quest back without cancelling it.
    combat.Heal(40);
    EXPECT_FLOAT_EQ(cure.CurProgress(), 59);
    combat.TakeDamage(ActorCombat::TakeDamageType::LoseHealth, 9, nullptr);
    EXPECT_FLOAT_EQ(cure.CurProgress(), 50);
    EXPECT_TRUE(cure.IsInProgress());
}

TEST_F(QuestTest, CollectGoalGrowsWithCompletedCollections)
{
    InitCategories();
    auto& collection = Find<CollectionQuestCategory>("Collection");
    Quest& coins = Find("CollectCoins");
    ASSERT_TRUE(coins.StartQuest());
    EXPECT_EQ(coins.MaxProgress(), 3); // the first run asks for the lower end
    coins.CancelQuest();
    // Written directly to stand for two finished collections, which widens the range the goal may
    // come from.
    collection.MySaveData()->completedQuestsCount = 2;
    // The goal is pinned to a range and not to one number, so it is sampled repeatedly; both ends,
    // 3 and 5, are allowed.
    for (int i = 0; i < 20; ++i) {
        const float goal = coins.CalculateMaxProgress();
        EXPECT_GE(goal, 3);
        EXPECT_LE(goal, 5);
    }
}

TEST_F(QuestTest, PlantQuestWaitsAndRestartsTheWaitWhenTheClockGoesBack)
{
    InitCategories();
    auto bed = std::make_shared<VegetableManager::VegetableData>();
    bed->vegetableParams.cost = 10;
    VegetableManager::Instance()->vegetablesData.push_back(bed);
    Player().SetCurCoins(29);
    Quest& plant = Find("PlantVegetable");
    EXPECT_FALSE(plant.CanStart()); // 3 x 10 coins are needed
    Player().SetCurCoins(30);
    EXPECT_TRUE(plant.CanStart()); // never completed

    auto record = Find<PlantingQuestCategory>("Planting").MySaveData();
    const std::int64_t now = Kestrum::TimeUtils::GetDeviceTime(Kestrum::TimeUtils::TimeType::System);
    // Times are in seconds. Twenty minutes and five spare seconds have passed here, so the wait is
    // over, while the single minute tried next is too short.
    record->completePlantQuestTime = now - 20 * 60 - 5;
    EXPECT_TRUE(plant.CanStart());
    record->completePlantQuestTime = now - 60;
    EXPECT_FALSE(plant.CanStart());
    // CanStart() is more than a query here: it pulls a completion time that lies ahead back to the
    // present. Left alone, the time would add the extra hour to the wait.
    record->completePlantQuestTime = now + 3600; // the clock was set back
    EXPECT_FALSE(plant.CanStart());
    // The clock is read again because CanStart() may have stored a moment later than the one in
    // now.
    EXPECT_LE(record->completePlantQuestTime, Kestrum::TimeUtils::GetDeviceTime(Kestrum::TimeUtils::TimeType::System));
}

TEST_F(QuestTest, APlantQuestIsCancelledWhenTheCheapestVegetableCannotBePaid)
{
    auto bed = std::make_shared<VegetableManager::VegetableData>();
    bed->vegetableParams.cost = 10;
    VegetableManager::Instance()->vegetablesData.push_back(bed);
    // With both start quests marked as passed, the spawner goes on to its ordinary choice instead
    // of offering them first.
    Quests().passedStartQuests = {"FindClew", "CollectCoins"};
    Player().SetCurCoins(30);
    auto record = std::make_shared<PlantingQuestCategorySaveData>();
    record->categoryName = "Planting";
    Quests().questCategoriesData.push_back(record);
    // Only the planting category can offer: the others are spent.
    for (const char* name : {"Collection", "Hunting"}) {
        auto spent = std::make_shared<StandartQuestCategorySaveData>();
        spent->categoryName = name;
        Quests().questCategoriesData.push_back(spent);
    }
    Engine::FindObject("FindClew")->SetActive(false);
    Engine::FindObject("CollectCoins")->SetActive(false);
    QuestSpawner& quests = Spawner();
    ASSERT_EQ(ActiveName(), "PlantVegetable");
    // 30 - 25 leaves 5, less than the price of 10. Starting takes three times the price, but this
    // checks the limit for a running quest, which is a single price. The cancellation happens
    // within the call, without waiting for a frame.
    Player().ChangeCoins(-25, false);
    EXPECT_EQ(ActiveName(), "none");
    EXPECT_FALSE(Find("PlantVegetable").IsInProgress());
    static_cast<void>(quests);
}

// --- Family quests that need only the records -----------------------------------------------------

class ChildQuestTest : public QuestTest, public testing::WithParamInterface<bool> { };

// The price is taken before the child joins: buying it must complete the quest, not cancel it.
TEST_P(ChildQuestTest, BuyingTheChildCompletesTheQuestAndAShortfallCancelsIt)
{
    const bool buys = GetParam();
    FamilyManager& family = *FamilyManager::Instance();
    AddSpouse(family);
    Player().SetLevel(3);
    Player().SetCurCoins(150); // the price is 100: what is left after paying is short of it
    // The spouse, the level and the coins have to be in place by now, because the first choice is
    // made in this call.
    Spawner();
    ASSERT_EQ(ActiveName(), "MakeChild");
    Quest& child = Find("MakeChild");
    const float experience = Player().levelExperience;

    // Paying leaves 50, short of the price of 100, in both variants. What differs is whether a
    // child follows.
    Player().ChangeCoins(-100, false);
    if (buys) {
        auto kitten = std::make_shared<FamilyManager::FamilyMemberData>();
        family.family.push_back(kitten);
        PlayerFamilyController::addFamilyMemberEvent.Raise(*kitten);
    }
    // Without a kitten the quest is still running at this point, even though the coins fall short.
    // The shortfall takes effect in the frames that follow, which leaves room for the child to
    // join after the payment.
    EXPECT_EQ(child.IsInProgress(), !buys);
    Frames(2);

    EXPECT_FALSE(child.IsInProgress());
    EXPECT_EQ(ActiveName(), "none");
    EXPECT_EQ(Player().levelExperience, buys ? experience + 200 : experience);
    // 50 coins are left after paying, and the completed quest adds 30 to make 80. A cancelled
    // quest pays neither coins nor experience.
    EXPECT_EQ(Player().CurCoins(), buys ? 80 : 50);
}

INSTANTIATE_TEST_SUITE_P(Coins, ChildQuestTest, testing::Values(true, false));

TEST_F(QuestTest, AChildQuestStartsOnlyWithoutChildren)
{
    FamilyManager& family = *FamilyManager::Instance();
    AddSpouse(family);
    Player().SetLevel(3);
    Player().SetCurCoins(1000);
    Quest& child = Find("MakeChild");
    EXPECT_TRUE(child.CanStart());
    auto grown = std::make_shared<FamilyManager::FamilyMemberData>();
    grown->role = FamilyManager::FamilyMemberRole::ThirdStageChild;
    family.family.push_back(grown);
    // The family could still have another child, so the refusal below comes from the quest's own
    // rule, and even a grown child triggers it.
    EXPECT_TRUE(PlayerSpawner::PlayerInstance()->PlayerFamilyController()->CanMakeChild());
    EXPECT_FALSE(child.CanStart());
}

TEST_F(QuestTest, EducationCooldownFollowsEveryRunAndRunsDownInPlayTime)
{
    FamilyManager& family = *FamilyManager::Instance();
    auto kitten = std::make_shared<FamilyManager::FamilyMemberData>();
    family.family.push_back(kitten);
    Quest& educate = Find("EducateChild");
    ASSERT_TRUE(educate.StartQuest());
    // Progress follows the last argument, 6, and not the 10 before it.
    FamilyManager::gotExperienceEvent.Raise(*kitten, 10, 6);
    EXPECT_EQ(educate.CurProgress(), 6);
    educate.CancelQuest();
    // The cooldown is 450 seconds and begins although the quest was cancelled and not completed.
    EXPECT_EQ(Quests().educateChildQuestTimer, 7.5f * 60);
    EXPECT_FALSE(educate.CanStart());
    Frames(60);
    // Sixty frames take one second off the timer, from 450 to 449. The tolerance absorbs the
    // rounding of many small float steps.
    EXPECT_NEAR(Quests().educateChildQuestTimer, 7.5f * 60 - 1, 0.01f);
    // Less than one frame is left, so the next step would overshoot; the timer must stop at
    // exactly 0 and not go negative.
    Quests().educateChildQuestTimer = 0.001f;
    Frames(2);
    EXPECT_EQ(Quests().educateChildQuestTimer, 0);
    EXPECT_TRUE(educate.CanStart());

    // The gain that grows the last growing child up ends the lesson whatever its progress.
    ASSERT_TRUE(educate.StartQuest());
    // The role changes before the event because the quest looks at the family when the event
    // arrives. With no growing child left, a progress of 1 is enough to end it.
    kitten->role = FamilyManager::FamilyMemberRole::ThirdStageChild;
    FamilyManager::gotExperienceEvent.Raise(*kitten, 10, 1);
    EXPECT_FALSE(educate.IsInProgress());
}

// --- The spawner --------------------------------------------------------------------------------

TEST_F(QuestTest, ImportantBeatsStartQuestsWhichRunInOrderOnce)
{
    // Set before the spawner is turned on, so that the important quest competes with the start
    // quests in the very first choice.
    Player().satietyCurrent = 30;
    QuestSpawner& quests = Spawner();
    EXPECT_TRUE(quests.InitializeSpawnCompleted());
    EXPECT_EQ(ActiveName(), "SatisfyHunger");

    Player().satietyCurrent = 90;
    PlayerEating::changeSatietyEvent.Raise();
    EXPECT_EQ(ActiveName(), "none");
    // Three seconds at sixty frames each, with five frames to spare so the check does not sit on
    // the edge of the pause.
    Frames(60 * 3 + 5); // the pause
    EXPECT_EQ(ActiveName(), "FindClew");
    Clew::pickEvent.Raise();
    Frames(60 * 3 + 5);
    EXPECT_EQ(ActiveName(), "CollectCoins");
    quests.CancelQuest(); // a cancelled start quest counts as passed
    // Both ways of ending count: the clew quest was completed and the coin quest cancelled. The
    // list keeps the order in which they ran.
    EXPECT_EQ(Quests().passedStartQuests, (std::vector<std::string> {"FindClew", "CollectCoins"}));
    // Collection's priority was spent by its start quest.
    EXPECT_EQ(Find<CollectionQuestCategory>("Collection").CurPriority(), 2);
}

TEST_F(QuestTest, WeightedDrawSpendsEachPriorityOncePerCycle)
{
    Quests().passedStartQuests = {"FindClew", "CollectCoins"};
    QuestSpawner& quests = Spawner();
    // Turning the spawner on has already made one choice and may have spent a priority. The quest
    // is dropped and the priorities are set afterwards, so the cycles start from known numbers.
    quests.CancelQuest();
    auto& collection = Find<CollectionQuestCategory>("Collection");
    auto& hunting = Find<HuntingQuestCategory>("Hunting");
    auto& planting = Find<PlantingQuestCategory>("Planting");
    collection.SetCurPriority(3);
    hunting.SetCurPriority(1);

    // Priorities of 3 and 1 make a cycle of four picks. The order within it is free, but the
    // totals are fixed at three coin quests and one clew. They are set once before the loop, so
    // the later cycles also prove that SelectQuest() refills them.
    for (int cycle = 0; cycle < 3; ++cycle) {
        int coins = 0, clews = 0;
        for (int pick = 0; pick < 4; ++pick) {
            const std::string name = quests.SelectQuest()->Name();
            coins += name == "CollectCoins";
            clews += name == "FindClew";
        }
        EXPECT_EQ(coins, 3);
        EXPECT_EQ(clews, 1);
        // The sum is still 0 after the fourth pick, so the refill belongs to the next selection
        // and not to the pick that spends the last point.
        EXPECT_EQ(collection.CurPriority() + hunting.CurPriority() + planting.CurPriority(), 0);
    }
}

TEST_F(QuestTest, ACategoryThatOffersNothingStillSpendsItsPriority)
{
    Quests().passedStartQuests = {"FindClew", "CollectCoins"};
    for (int id = 0; id < ClewManager::Instance()->ClewsCount(); ++id)
        ClewManager::Instance()->GetClewData(id)->isPicked = true; // the hunting category has nothing left
    QuestSpawner& quests = Spawner();
    ASSERT_EQ(ActiveName(), "CollectCoins");
    quests.CancelQuest();
    auto& collection = Find<CollectionQuestCategory>("Collection");
    auto& hunting = Find<HuntingQuestCategory>("Hunting");
    collection.SetCurPriority(3);
    hunting.SetCurPriority(1);
    // Four picks cover the 3 + 1 points. A draw that lands on hunting must still return the coin
    // quest, and the bound turns a priority that is never spent into a failed check below instead
    // of an endless loop.
    for (int pick = 0; pick < 4 && hunting.CurPriority() > 0; ++pick)
        EXPECT_EQ(quests.SelectQuest()->Name(), "CollectCoins");
    EXPECT_EQ(hunting.CurPriority(), 0);
}

// The parameter pairs the cat's health with whether the hunger quest must take over.
class ForcedHungerTest : public QuestTest, public testing::WithParamInterface<std::pair<float, bool>> { };

TEST_P(ForcedHungerTest, AStarvingHurtCatIsGivenTheHungerQuest)
{
    const auto [health, forced] = GetParam();
    Spawner();
    ASSERT_EQ(ActiveName(), "FindClew");
    // The values change while the clew quest is already active, so this tests a running quest
    // giving way and not the order of a fresh choice.
    Player().satietyCurrent = 0;
    Player().healthCurrent = health;
    Frames(1);
    EXPECT_EQ(ActiveName(), forced ? "SatisfyHunger" : "FindClew");
    // The start quest that gave way counts as passed.
    EXPECT_EQ(Quests().passedStartQuests.size(), forced ? 1u : 0u);
}

// The health limit includes its own value: 80 forces the quest and 80.1 does not. An empty stomach
// alone is therefore not enough.
INSTANTIATE_TEST_SUITE_P(Health, ForcedHungerTest,
    testing::Values(std::make_pair(80.0f, true), std::make_pair(80.1f, false), std::make_pair(10.0f, true)));

TEST_F(QuestTest, ASaveNamingUnknownQuestsStillStarts)
{
    Quests().passedStartQuests = {"NoSuchQuest"};
    auto gone = std::make_shared<StandartQuestCategorySaveData>();
    gone->categoryName = "Gone";
    auto hunting = std::make_shared<HuntingQuestCategorySaveData>();
    hunting->categoryName = "Hunting";
    hunting->lastCompletedQuestName = "NoSuchQuest";
    // The list holds a record for a category the scene does not have, next to a real one whose
    // last quest does not exist.
    Quests().questCategoriesData = {gone, hunting};
    Spawner();
    EXPECT_EQ(ActiveName(), "FindClew");
    // Unknown names are passed over in silence, unlike a record of the wrong kind, which is
    // reported as an error.
    EXPECT_TRUE(errors.empty());
}

} // namespace
