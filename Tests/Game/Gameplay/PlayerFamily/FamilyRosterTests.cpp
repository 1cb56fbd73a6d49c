// The cat's family roster: members made from the saved family, taking a spouse, making children,
// the developer shortcuts and a cloud load that replaces the saved list.

#include "FamilyFixture.h"

#include "Engine/Core/Subscriber.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/Save/SaveManager.h"

namespace {

/// Counts family news and local saves while a test runs.
struct FamilyNews : Engine::Subscriber {
    // Counts only what is raised after construction, so tests create it once their setup frames
    // have run.
    FamilyNews()
    {
        PlayerFamilyController::addFamilyMemberEvent.Add(
            this, [this](FamilyManager::FamilyMemberData& member) { added.push_back(member.role); });
        SaveManager::LocalSaveStartEvent.Add(this, [this] { ++saves; });
        FamilyManager::stageUpEvent.Add(this, [this](FamilyManager::FamilyMemberData&) { ++stageUps; });
    }
    // Keeps the roles in the order of the events, so a test can check the sequence as well as the
    // number.
    std::vector<FamilyManager::FamilyMemberRole> added;
    int saves = 0;
    int stageUps = 0;
};

} // namespace

using FamilyRosterTest = FamilyFixture;

TEST_F(FamilyRosterTest, SavedFamilyIsSpawnedInRosterOrderAndOnlyOnce)
{
    // The roster must be in place before the first frames, because the spawn reads it then.
    Load();
    Family().family = {Record(Role::Spouse), Record(Role::ThirdStageChild), Record(Role::FirstStageChild)};
    Frames(3);
    // A reference to the controller's own list, so the size check after the second SpawnFamily
    // sees any member added by it.
    const auto& members = Controller().FamilyMembersControllers();
    ASSERT_EQ(members.size(), 3u);
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Comparing shared pointers compares identity: the member must hold the very record of the
        // roster, not an equal copy.
        EXPECT_EQ(members[i]->familyMemberData, Family().family[i]);
        EXPECT_TRUE(members[i]->spawnInFolowingPos);
    }
    Controller().SpawnFamily(true);
    EXPECT_EQ(members.size(), 3u);
}

TEST_F(FamilyRosterTest, EmptyFamilySpawnsNobody)
{
    // With no members there is nobody to wait for, so the family counts as able to sleep.
    Start();
    EXPECT_TRUE(Controller().FamilyMembersControllers().empty());
    EXPECT_TRUE(Controller().FamilyCanSleep());
}

TEST_F(FamilyRosterTest, SpouseRequestIsRefusedUnlessEveryConditionHolds)
{
    // One row meets every condition and each other row breaks one of them, so a wrong result
    // points at a single check.
    struct Case {
        const char* name;
        int level;
        bool catNear;
        bool haveSpouse;
        bool sleeping;
        bool made;
    };
    const Case cases[] = {
        {"all hold", 10, true, false, false, true},
        {"below level 10", 9, true, false, false, false},
        {"candidate far", 12, false, false, false, false},
        {"spouse already", 12, true, true, false, false},
        {"cat asleep", 12, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        // Set before the first frames, so the spouse spawner sees this level when it decides
        // whether to make a candidate.
        Player().SetLevel(c.level);
        if (c.haveSpouse)
            Family().family = {Record(Role::Spouse)};
        Frames(3);
        FamilyNews news;
        const Engine::Ref<SpouseSpawner> spawner = SpouseSpawner::Instance();
        // A candidate exists only from level 10 and without a spouse. The rows outside that have
        // nobody to mark as near, and the request is fired without one.
        if (c.level >= 10 && !c.haveSpouse) {
            ASSERT_TRUE(spawner->PotentialSpouse());
            spawner->PotentialSpouse()->SetIsPlayerNear(c.catNear);
        }
        // Set after the spawn frames, so that the cat and the candidate appear normally and only
        // the request meets a sleeping cat.
        Player().isSleeping = c.sleeping;
        // This is 1 in the row with a saved spouse and 0 in the others, so the check below is
        // about growth, not about a fixed size.
        const std::size_t before = Family().family.size();
        // No frame runs between the request and the checks, so the whole change has to happen
        // inside this call.
        Kestrum::Input::FireMakeSpousePressed("Spouse");
        EXPECT_EQ(Family().family.size(), before + (c.made ? 1 : 0));
        EXPECT_EQ(news.added.size(), c.made ? 1u : 0u);
        if (c.made) {
            const auto& spouse = *Family().family.back();
            EXPECT_EQ(spouse.name, "Spouse");
            EXPECT_EQ(spouse.role, Role::Spouse);
            EXPECT_EQ(spouse.genderType, Gender::Female); // the cat is male by default
            EXPECT_FLOAT_EQ(spouse.thirst, Family().ThirstMaximum());
            EXPECT_EQ(news.saves, 1);
            // A spouse won in play does not start at a follow position, unlike the members spawned
            // from a save.
            EXPECT_FALSE(Controller().FamilyMembersControllers().back()->spawnInFolowingPos);
        }
        Unload();
    }
}

TEST_F(FamilyRosterTest, ChildrenWaitForTheOnesBeforeToGrowUpAndPayTheirPrice)
{
    Load();
    Player().SetLevel(20);
    Family().family = {Record(Role::Spouse), Record(Role::FirstStageChild, Gender::Female)};
    Frames(3);
    Player().SetCurCoins(150);
    FamilyNews news;

    // Between this request and the accepted one below only the first child's role changes, so its
    // growth is what decides.
    Kestrum::Input::FireMakeChildPressed("Tom");
    EXPECT_EQ(Family().family.size(), 2u) << "the first child has not grown up";

    // The role is written directly and no stage-up event is raised, so the check has to read the
    // record itself.
    Family().family[1]->role = Role::ThirdStageChild;
    ASSERT_TRUE(Controller().CanMakeChild());
    // The cat holds exactly 150 coins, so paying the price leaves 0, which also shows that an
    // exact sum is enough.
    ASSERT_EQ(Family().ChildCost(), 150);
    Kestrum::Input::FireMakeChildPressed("Tom");
    ASSERT_EQ(Family().family.size(), 3u);
    const auto& second = *Family().family[2];
    EXPECT_EQ(second.name, "Tom");
    EXPECT_EQ(second.role, Role::FirstStageChild);
    EXPECT_EQ(second.genderType, Gender::Male) << "the second child takes the other gender of the first";
    EXPECT_EQ(Player().CurCoins(), 0);
    // One event and one save for two requests: the refused one raised neither.
    EXPECT_EQ(news.added.size(), 1u);
    EXPECT_EQ(news.saves, 1);

    // The third one: grown children, coins enough; a fourth is over MaxChilds.
    Family().family[2]->role = Role::ThirdStageChild;
    Player().SetCurCoins(1000);
    Kestrum::Input::FireMakeChildPressed("Kit");
    ASSERT_EQ(Family().family.size(), 4u);
    // Grown up as well, so that an unfinished child is not what refuses the next one.
    Family().family[3]->role = Role::ThirdStageChild;
    EXPECT_FALSE(Controller().CanMakeChild());
    Kestrum::Input::FireMakeChildPressed("Too many");
    EXPECT_EQ(Family().family.size(), 4u);
    // Spouse and three children: the refused request left no member without a record either.
    EXPECT_EQ(Controller().FamilyMembersControllers().size(), 4u);
}

TEST_F(FamilyRosterTest, ChildWithoutCoinsIsRefused)
{
    Load();
    Player().SetLevel(20);
    Family().family = {Record(Role::Spouse)};
    Frames(3);
    // Level and spouse are in order, so the price is what refuses; a first child therefore costs
    // more than 99.
    Player().SetCurCoins(99);
    Kestrum::Input::FireMakeChildPressed("Tom");
    EXPECT_EQ(Family().family.size(), 1u);
    // A refused request takes no part of the coins.
    EXPECT_EQ(Player().CurCoins(), 99);
}

TEST_F(FamilyRosterTest, ShortcutsRaiseTheNewsWithoutSaving)
{
    Start();
    FamilyNews news;
    Controller().TestMakeSpouse();
    // The second call must add nobody: the roster of 2 checked below is one spouse and one child.
    Controller().TestMakeSpouse();
    Controller().TestMakeChild();
    ASSERT_EQ(Family().family.size(), 2u);
    EXPECT_EQ(Family().family[1]->name, "child");
    EXPECT_EQ(news.added, (std::vector<Role> {Role::Spouse, Role::FirstStageChild}));
    // The same additions made through the input events save once each, so this separates the two
    // paths.
    EXPECT_EQ(news.saves, 0);
    EXPECT_TRUE(Controller().FamilyMembersControllers()[1]->spawnInFolowingPos);

    // With a growing child the shortcut completes its stage and makes nobody.
    Controller().TestMakeChild();
    // The shortcut raises the ordinary stage-up news, and the child moves one stage, from the
    // first to the second.
    EXPECT_EQ(news.stageUps, 1);
    EXPECT_EQ(Family().family[1]->role, Role::SecondStageChild);
    EXPECT_EQ(Family().family.size(), 2u);
}

TEST_F(FamilyRosterTest, NewcomerJoinsFedWithItsOwnShare)
{
    Start();
    // The expected values below rest on this maximum: a grown member's share equals the cat's own
    // 100.
    ASSERT_FLOAT_EQ(Player().SatietyMaximum(), 100);
    Controller().TestMakeSpouse();
    EXPECT_FLOAT_EQ(Family().FamilySatietyMaximum(), 100);
    // The pool is full right after the joining, not merely allowed to be: maximum, content and the
    // single share all come to 100.
    EXPECT_FLOAT_EQ(Family().familySatiety, 100);
    ASSERT_EQ(Controller().NeedToEat().size(), 1u);
    EXPECT_FLOAT_EQ(Controller().NeedToEat()[0].value, 100);
}

TEST_F(FamilyRosterTest, CloudLoadThatReplacesTheFamilyKeepsMembersAndRecordsInStep)
{
    Load();
    Family().family = {Record(Role::Spouse, Gender::Female, "old spouse"), Record(Role::ThirdStageChild)};
    Frames(3);
    ASSERT_EQ(Controller().FamilyMembersControllers().size(), 2u);
    // Holding the pointer keeps the old record alive after the roster drops it, so that its
    // address can still be compared at the end.
    const auto surplus = Family().family[1];

    // The loaded family: another spouse record and two children.
    Family().family = {Record(Role::Spouse, Gender::Female, "loaded spouse"),
        Record(Role::ThirdStageChild, Gender::Male, "a"), Record(Role::ThirdStageChild, Gender::Male, "b")};
    // The event is raised by hand after the roster has been swapped, which is the order its
    // listeners depend on: they read the new list.
    SaveManager::LoadEndEvent.Raise();
    const auto& members = Controller().FamilyMembersControllers();
    // Two members stood before the load and three records came with it, so one more member has to
    // be made.
    ASSERT_EQ(members.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(members[i]->familyMemberData, Family().family[i]) << i;
    // Both share lists run parallel to the roster, so index i must name the same record in each of
    // them.
    ASSERT_EQ(Controller().Eaten().size(), 3u);
    ASSERT_EQ(Controller().NeedToEat().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Controller().Eaten()[i].familyMember, Family().family[i]);
        EXPECT_EQ(Controller().NeedToEat()[i].familyMember, Family().family[i]);
    }

    // A smaller family: the surplus member keeps its record, which no share list names.
    Family().family = {Family().family[0]};
    // The roster shrinks from three to one. The member list keeps its three entries, while the
    // share lists are rebuilt to the length of the roster.
    SaveManager::LoadEndEvent.Raise();
    EXPECT_EQ(members.size(), 3u);
    EXPECT_NE(members[2]->familyMemberData, nullptr);
    ASSERT_EQ(Controller().Eaten().size(), 1u);
    EXPECT_NE(Controller().Eaten()[0].familyMember, surplus);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}
