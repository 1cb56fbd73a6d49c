// The family's shared satiety: its bounds, its drain over time and with every hit a member lands,
// and the shares that a stage-up changes.

#include "FamilyFixture.h"

#include "Engine/Core/Subscriber.h"
#include "Engine/Core/Time.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"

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
