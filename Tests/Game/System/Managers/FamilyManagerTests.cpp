/*
 * Tests the family rules: the price of a child, growth through stages, satiety and the attack
 * power it gives, and what a restart keeps. The fixture configures four roles with round numbers,
 * starts the managers and records the stage and experience events. Tests put members straight into
 * the family list and then compare the manager's results with values worked out from that
 * configuration.
 */
#include <cmath>

#include "Tests/Game/System/Managers/TuningFixture.h"

namespace {

using Role = FamilyManager::FamilyMemberRole;

class FamilyManagerTest : public TuningFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first and the configuration before Start. Hit power and model
        // scale are percentages here: 20 gives a share of 0.2, and the player's base of 10 is what
        // they apply to.
        TuningFixture::SetUp();
        Configure("PlayerManager", R"({"level": 1, "hitPower": {"baseValue": 10}})");
        Configure("SkinManager", R"({"skins": [{"id": "Simple", "price": 0, "isPurchased": true}]})");
        Configure("FamilyManager", R"({"familyMembersParams": [
            {"type": "FirstStageChild", "hitPower": 20, "satietyMaximum": 30, "modelScale": 40},
            {"type": "SecondStageChild", "hitPower": 40, "satietyMaximum": 30, "modelScale": 60},
            {"type": "ThirdStageChild", "hitPower": 60, "satietyMaximum": 30, "modelScale": 80},
            {"type": "Spouse", "hitPower": 100, "satietyMaximum": 50, "modelScale": 100}]})");
        Start();
        FamilyManager::stageUpEvent.Add(nullptr, [this](FamilyManager::FamilyMemberData&) { ++stageUps; });
        FamilyManager::gotExperienceEvent.Add(
            nullptr, [this](FamilyManager::FamilyMemberData&, float given, float percent) {
                experienceEvents.emplace_back(given, percent);
            });
    }

    // Adds to the list directly, without any purchase. The returned pointer is shared with the
    // family, so changes made through it are seen by the manager until a restart builds new
    // members.
    std::shared_ptr<FamilyManager::FamilyMemberData> Join(Role role, float experience = 0)
    {
        auto member = std::make_shared<FamilyManager::FamilyMemberData>();
        member->role = role;
        member->experience = experience;
        Family().family.push_back(member);
        return member;
    }

    int stageUps = 0;
    std::vector<std::pair<float, float>> experienceEvents;
};

TEST_F(FamilyManagerTest, ANewMemberIsAnUnnamedFemale)
{
    const FamilyManager::FamilyMemberData member;
    EXPECT_TRUE(member.name.empty());
    EXPECT_EQ(member.genderType, FamilyManager::GenderType::Female);
    EXPECT_EQ(member.role, Role::FirstStageChild);
}

TEST_F(FamilyManagerTest, ChildPriceCountsChildrenOnly)
{
    EXPECT_EQ(Family().ChildCost(), 100);
    Join(Role::Spouse);
    // A spouse leaves the price at 100; the first child raises it to 150.
    EXPECT_EQ(Family().ChildCost(), 100);
    Join(Role::FirstStageChild);
    EXPECT_EQ(Family().ChildCost(), 150);
}

TEST_F(FamilyManagerTest, ChildrenGrowThroughStagesAndDropWhatIsLeftAtTheLast)
{
    struct Case {
        Role role;
        float start, given;
        Role endRole;
        float endExperience;
        int stageUps;
        std::vector<std::pair<float, float>> events;
    };
    // A stage takes 1000 experience. 900 + 300 = 1200 moves up once and keeps 200, and the event
    // reports 300 as 30 percent of a stage. 5000 passes two stages, so the percentage is capped at
    // 200 and the remaining 3000 is dropped. A third stage child and a spouse take nothing and
    // raise no event.
    const Case cases[] = {
        {Role::FirstStageChild, 900, 300, Role::SecondStageChild, 200, 1, {{300, 30}}},
        {Role::FirstStageChild, 0, 1000, Role::SecondStageChild, 0, 1, {{1000, 100}}},
        {Role::FirstStageChild, 0, 5000, Role::ThirdStageChild, 0, 2, {{5000, 200}}},
        {Role::SecondStageChild, 100, 50, Role::SecondStageChild, 150, 0, {{50, 5}}},
        {Role::ThirdStageChild, 0, 500, Role::ThirdStageChild, 0, 0, {}},
        {Role::Spouse, 0, 500, Role::Spouse, 0, 0, {}},
    };
    for (const Case& c : cases) {
        auto member = Join(c.role, c.start);
        // Both records belong to the fixture and would otherwise carry over from the previous
        // case.
        stageUps = 0;
        experienceEvents.clear();
        Family().AddExperience(c.given, *member);
        EXPECT_EQ(member->role, c.endRole) << c.start << " + " << c.given;
        EXPECT_FLOAT_EQ(member->experience, c.endExperience) << c.start << " + " << c.given;
        EXPECT_EQ(stageUps, c.stageUps);
        ASSERT_EQ(experienceEvents.size(), c.events.size()) << c.start << " + " << c.given;
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            EXPECT_FLOAT_EQ(experienceEvents[i].first, c.events[i].first);
            EXPECT_FLOAT_EQ(experienceEvents[i].second, c.events[i].second) << c.start << " + " << c.given;
        }
    }
}

TEST_F(FamilyManagerTest, SatietyShareAndAttackPower)
{
    EXPECT_FLOAT_EQ(Family().FamilySatietyMaximum(), 0);
    // The share is 0 divided by 0 here, which is not a number; the attack power must turn that
    // into a plain 0.
    EXPECT_TRUE(std::isnan(Family().SatietyPart())) << "an empty family has no share";
    EXPECT_FLOAT_EQ(Family().AttackPowerPercentFromSatiety(), 0);
    // Satiety left over from a family that is gone (a cloud load): no maximum, and still 0.
    Family().familySatiety = 30;
    EXPECT_FLOAT_EQ(Family().AttackPowerPercentFromSatiety(), 0);
    Family().familySatiety = 0;
    Join(Role::Spouse);
    Join(Role::FirstStageChild);
    // 50 for the spouse and 30 for the child.
    EXPECT_FLOAT_EQ(Family().FamilySatietyMaximum(), 80);
    // The expected percentage is the share of 80 rounded up to a step of 20: 0.8 is 1 percent and
    // gives 20, 16 is exactly 20 percent and stays at 20, 32.4 is 40.5 percent and gives 60.
    const std::pair<float, float> cases[] = {{0, 0}, {0.8f, 20}, {16, 20}, {32.4f, 60}, {44, 60}, {80, 100}};
    for (const auto& [satiety, percent] : cases) {
        Family().familySatiety = satiety;
        EXPECT_FLOAT_EQ(Family().AttackPowerPercentFromSatiety(), percent) << satiety;
    }
}

TEST_F(FamilyManagerTest, AGrowingChildMovesTowardTheNextStage)
{
    auto child = Join(Role::FirstStageChild);
    EXPECT_FLOAT_EQ(child->CurScalePart(), 0.4f);
    // Half of the 1000 needed, so scale lies halfway between 40 and 60 and hit power halfway
    // between 20 and 40.
    child->experience = 500;
    EXPECT_FLOAT_EQ(child->CurScalePart(), 0.5f);
    EXPECT_FLOAT_EQ(child->HitPowerPerc(), 0.3f);
    // Experience beyond the stage does not overshoot: the scale stops at the next stage's 60
    // percent.
    child->experience = 5000;
    EXPECT_FLOAT_EQ(child->CurScalePart(), 0.6f);
    // Full satiety gives 100 percent attack power, which leaves only the child's 0.4 and the base
    // of 10 in the result.
    Family().familySatiety = Family().FamilySatietyMaximum();
    EXPECT_FLOAT_EQ(child->CurHitPower(), 0.4f * 10);
    EXPECT_FLOAT_EQ(Join(Role::Spouse)->CurScalePart(), 1.0f);
}

TEST_F(FamilyManagerTest, ParamsFollowTheRoleAndAMissingEntryIsAnError)
{
    auto child = Join(Role::FirstStageChild);
    EXPECT_EQ(child->Params()->modelScale, 40);
    child->role = Role::SecondStageChild;
    EXPECT_EQ(child->Params()->modelScale, 60) << "the cache is compared with the role";

    // The new configuration is put in place between Stop and Start, so the managers come up with a
    // table that knows only the spouse.
    Stop();
    Configure("FamilyManager", R"({"familyMembersParams": [{"type": "Spouse", "satietyMaximum": 50}]})");
    Start();
    auto orphan = Join(Role::FirstStageChild);
    // The lookup itself answers with null, while the calculations that need the entry throw.
    EXPECT_EQ(orphan->Params(), nullptr);
    EXPECT_THROW(Family().AddExperience(10, *orphan), Engine::Error);
    EXPECT_THROW(static_cast<void>(Family().FamilySatietyMaximum()), Engine::Error);
}

TEST_F(FamilyManagerTest, GrowingChildIsTheFirstToJoin)
{
    EXPECT_FALSE(Family().HaveGrowingChild());
    // With nobody growing, the next stage is that of a newborn.
    EXPECT_EQ(Family().GrowingChildNextStage(), Role::FirstStageChild);
    // A third stage child joins first but has finished growing, so it is passed over. Of the other
    // two the earlier one wins, although its stage is higher.
    Join(Role::ThirdStageChild);
    auto second = Join(Role::SecondStageChild);
    Join(Role::FirstStageChild);
    EXPECT_EQ(Family().GrowingChild(), second);
    EXPECT_EQ(Family().GrowingChildNextStage(), Role::ThirdStageChild);
}

TEST_F(FamilyManagerTest, TheFamilySurvivesARestart)
{
    auto spouse = Join(Role::Spouse);
    spouse->name = "Mira";
    spouse->genderType = FamilyManager::GenderType::Male;
    spouse->thirst = 42;
    auto child = Join(Role::SecondStageChild, 120);
    child->curNeed = "Fox";
    Family().familySatiety = 33;
    Restart();
    // Read through Family() again, because the pointers above still refer to the members from
    // before the restart.
    ASSERT_EQ(Family().family.size(), 2u);
    EXPECT_EQ(Family().family[0]->name, "Mira");
    EXPECT_EQ(Family().family[0]->genderType, FamilyManager::GenderType::Male);
    EXPECT_FLOAT_EQ(Family().family[0]->thirst, 42);
    EXPECT_EQ(Family().family[1]->role, Role::SecondStageChild);
    EXPECT_FLOAT_EQ(Family().family[1]->experience, 120);
    EXPECT_EQ(Family().family[1]->curNeed, "Fox");
    EXPECT_FLOAT_EQ(Family().familySatiety, 33);
}

} // namespace
