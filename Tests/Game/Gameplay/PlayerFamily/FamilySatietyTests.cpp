// The family's shared satiety: its bounds, its drain over time and with every hit a member lands,
// and the shares that a stage-up changes.

#include "FamilyFixture.h"

#include <algorithm>

#include "Engine/Core/Subscriber.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Items/Food.h"

using FamilySatietyTest = FamilyFixture;

namespace {

struct SatietyNews : Engine::Subscriber {
    SatietyNews()
    {
        PlayerFamilyController::familyChangeSatietyEvent.Add(this, [this] { ++changes; });
    }
    int changes = 0;
};

} // namespace

TEST_F(FamilySatietyTest, ChangesStayWithinThePoolAndReportWhatTheyMade)
{
    Load();
    Family().family = {Record(Role::Spouse), Record(Role::ThirdStageChild)};
    Frames(3);
    ASSERT_FLOAT_EQ(Family().FamilySatietyMaximum(), 200);
    SatietyNews news;
    struct Case {
        float pool, change, expectedPool, expectedChange;
    };
    const Case cases[] = {{180, 50, 200, 20}, {10, -30, 0, -10}, {100, 0, 100, 0}, {100, -25, 75, -25}};
    for (const Case& c : cases) {
        Family().familySatiety = c.pool;
        EXPECT_FLOAT_EQ(Controller().ChangeSatiety(c.change), c.expectedChange);
        EXPECT_FLOAT_EQ(Family().familySatiety, c.expectedPool);
    }
    EXPECT_EQ(news.changes, 4) << "raised after every change, changed or not";
}

TEST_F(FamilySatietyTest, PoolDrainsByThePercentOfItsMaximumAndStandsStillWhilePaused)
{
    Load();
    Family().family = {Record(Role::Spouse), Record(Role::ThirdStageChild)};
    Family().familySatiety = 150;
    Frames(3);
    const float start = Family().familySatiety;
    Frames(60);
    // satietyFall 1: one percent of 200 a second.
    EXPECT_NEAR(start - Family().familySatiety, 2, 0.05f);

    Engine::Time::SetScale(0);
    const float paused = Family().familySatiety;
    Frames(60);
    EXPECT_FLOAT_EQ(Family().familySatiety, paused);
    Engine::Time::SetScale(1);
}

TEST_F(FamilySatietyTest, EachHitCostsAShareOfThePoolScaledByTheMembersHitPower)
{
    Load();
    Family().family = {Record(Role::Spouse)};
    Frames(3);
    Family().familySatiety = 100;
    FamilyMemberController& spouse = Member(0);
    ASSERT_FLOAT_EQ(spouse.familyMemberData->HitPowerPerc(), 0.5f);
    ASSERT_FLOAT_EQ(Player().SatietyHitFallPerc(), 0.5f);
    Engine::Time::SetScale(0); // no drain meanwhile
    spouse.Combat()->hitEvent.Raise(Engine::Ref<ActorCombat>(spouse.Combat()), Engine::Ref<ActorCombat>());
    EXPECT_NEAR(Family().familySatiety, 99.75f, 1e-4f);
    Engine::Time::SetScale(1);
}

TEST_F(FamilySatietyTest, StageUpRebuildsTheShares)
{
    Load();
    Family().family = {Record(Role::Spouse), Record(Role::SecondStageChild)};
    Frames(3);
    ASSERT_FLOAT_EQ(Controller().NeedToEat()[1].value, 50);
    Family().family[1]->role = Role::ThirdStageChild;
    FamilyManager::stageUpEvent.Raise(*Family().family[1]);
    EXPECT_FLOAT_EQ(Controller().NeedToEat()[1].value, 100);
    EXPECT_FLOAT_EQ(Controller().NeedToEat()[0].value, 100);
}

namespace {

/// The members' food in the order it was handed out: the index of the member that holds each apple.
std::vector<std::size_t> Holders(PlayerFamilyController& controller)
{
    std::vector<std::size_t> holders;
    for (const char* name : {"AppleA", "AppleB", "AppleC"}) {
        const Engine::Ref<Engine::Object> apple = Engine::FindObject(std::string("Apples/") + name);
        const auto& members = controller.FamilyMembersControllers();
        for (std::size_t i = 0; i < members.size(); ++i) {
            const auto& held = members[i]->HoldedFood();
            if (std::any_of(held.begin(), held.end(),
                    [&apple](const Engine::Ref<Food>& food) { return food && &food->Object() == apple.Get(); }))
                holders.push_back(i);
        }
    }
    return holders;
}

} // namespace

TEST_F(FamilySatietyTest, FoodGoesToTheMemberFurthestFromItsShareUnlessAGrowingChildAsksForIt)
{
    struct Case {
        const char* name;
        Role second;
        const char* need;
        std::size_t firstEater;
        std::vector<float> eaten;
    };
    // Apples of 25. Equal shares: first member, second, then the first again (equal ratios go in
    // family order). A first-stage child (share 50) asking for apples gets one at once and one
    // more queued; with one waiting the third goes by the ratios, to the spouse.
    const Case cases[] = {
        {"equal shares", Role::ThirdStageChild, "", 0, {50, 25}},
        {"child asks for apples", Role::FirstStageChild, "Apple", 1, {25, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        Family().family = {Record(Role::Spouse), Record(c.second)};
        Family().family[1]->curNeed = c.need;
        Frames(90);
        // The cat walks up to the apples: they come within its reach after the family stands.
        const Engine::Vector3 apples = Engine::FindObject("Apples")->Transform().Position();
        Cat().PlayerMovement()->Teleport(apples - Engine::Vector3 {0, 0, 2.5f}, Engine::Quaternion::Identity());
        Frames(90);
        for (int meal = 0; meal < 3; ++meal) {
            ASSERT_TRUE(Controller().CanEat()) << meal;
            Controller().Eat();
        }
        ASSERT_EQ(Controller().Eaten().size(), 2u);
        EXPECT_FLOAT_EQ(Controller().Eaten()[0].value, c.eaten[0]);
        EXPECT_FLOAT_EQ(Controller().Eaten()[1].value, c.eaten[1]);
        const std::vector<std::size_t> holders = Holders(Controller());
        ASSERT_EQ(holders.size(), 3u);
        EXPECT_EQ(std::count(holders.begin(), holders.end(), c.firstEater), 2);
        Unload();
    }
}
