/*
 * Drives the achievements manager through a generated table of 40 entries and checks when an
 * achievement counts as received. A test starts the managers with its table, changes coins, level,
 * family or a counter, requests a check and then reads the received flag from the state list. Some
 * grants need no direct request, because start-up, the end of a load and a skin purchase run a
 * check as well. The rest covers incomplete lists and tables, and what a restart keeps.
 */
#include "Tests/Game/System/Managers/TuningFixture.h"

namespace {

using A = AchievementId;

/// Every achievement with an invented platform name; the thresholds tests care about are set.
std::string Table(const std::string& extra = "")
{
    // Builds one JSON object. The extra text lands between the array's closing bracket and the
    // object's closing brace, so it must begin with a comma, as in the miniBossArchetypesKilled
    // case.
    std::string json = R"({"achievements": [)";
    for (int id = 1; id <= 40; ++id) {
        int param = 10;
        if (id == static_cast<int>(A::Rich))
            param = 1000;
        if (id == static_cast<int>(A::Skipjack))
            param = 50;
        // A threshold of 0 is already met by an empty collection, so this one is granted during
        // Start.
        if (id == static_cast<int>(A::Collector))
            param = 0;
        if (id == static_cast<int>(A::FarmProtector))
            param = 50;
        if (id == static_cast<int>(A::GreatHundred))
            param = 100;
        if (id == static_cast<int>(A::MaximumLevel))
            param = 300;
        json += (id > 1 ? "," : "") + std::string(R"({"achievementId": )") + std::to_string(id)
            + R"(, "platformName": "ach_)" + std::to_string(id) + R"(", "param": )" + std::to_string(param) + "}";
    }
    return json + "]" + extra + "}";
}

class AchievementsManagerTest : public TuningFixture {
protected:
    // Called by each test instead of SetUp, because the table has to be configured before the
    // managers start and differs between tests.
    void StartWith(const std::string& table)
    {
        Configure("PlayerManager", R"({"level": 1})");
        Configure("SkinManager", R"({"skins": [{"id": "Simple", "price": 0, "isPurchased": true},
            {"id": "Pixibob", "price": 100}]})");
        Configure("AchievementsManager", table);
        Start();
    }

    // Gives false both for a state that is not received and for an id with no state, so tests that
    // care about the difference check the list size too.
    bool Received(A id)
    {
        for (const auto& state : Achievements().achievementStates)
            if (state->achievementId == id)
                return state->isReceived;
        return false;
    }
};

TEST_F(AchievementsManagerTest, ThresholdsGrantOnceTheValueIsReached)
{
    StartWith(Table());
    // The threshold of 1000 is inclusive: 999 coins are not enough, and one more reaches it
    // exactly.
    Player().ChangeCoins(999, false);
    Achievements().TryGetAchievements({A::Rich});
    EXPECT_FALSE(Received(A::Rich));
    Player().ChangeCoins(1, false);
    Achievements().TryGetAchievements({A::Rich});
    EXPECT_TRUE(Received(A::Rich));
    Player().ChangeCoins(-1000, false);
    Achievements().TryGetAchievements({A::Rich});
    EXPECT_TRUE(Received(A::Rich)) << "a received achievement is never taken back";

    // Level 100 passes the thresholds 50 and 100 but not 300, so a single check grants two of the
    // three level achievements.
    Player().SetLevel(100);
    Achievements().VerifyAchievements();
    EXPECT_TRUE(Received(A::FarmProtector));
    EXPECT_TRUE(Received(A::GreatHundred));
    EXPECT_FALSE(Received(A::MaximumLevel));
}

TEST_F(AchievementsManagerTest, ProgressGrantsAtTheThresholdAndAZeroThresholdGrantsAtOnce)
{
    StartWith(Table());
    EXPECT_TRUE(Received(A::Collector)) << "param 0 is met by any count";
    Achievements().ValueToSkipjackAchievement = 20;
    Achievements().TryGetAchievements({A::Skipjack});
    EXPECT_FALSE(Received(A::Skipjack));
    Achievements().ValueToSkipjackAchievement = 50;
    Achievements().TryGetAchievements({A::Skipjack});
    EXPECT_TRUE(Received(A::Skipjack));
}

TEST_F(AchievementsManagerTest, ConditionsReadTheOtherManagers)
{
    StartWith(Table(R"(, "miniBossArchetypesKilled": [])"));
    EXPECT_TRUE(Received(A::LeadersWillNotPass)) << "an empty list holds at the first check";
    EXPECT_FALSE(Received(A::WhereIsTail));
    EXPECT_FALSE(Received(A::RoyalBlood));
    // Exactly the price of Pixibob, the second skin in the configuration. No check is requested
    // after the purchase, so the flags below can only come from BuySkin.
    Player().ChangeCoins(100, false);
    Skins().BuySkin(Skins().Skins()[1]);
    EXPECT_TRUE(Received(A::WhereIsTail)) << "a purchase checks the skin group";
    EXPECT_TRUE(Received(A::RoyalBlood));

    // A default member is a first stage child, which is enough for FirstBorn but not for the other
    // two.
    auto child = std::make_shared<FamilyManager::FamilyMemberData>();
    Family().family.push_back(child);
    Achievements().TryGetAchievements({A::FirstBorn, A::OnceAndForever, A::VitaminSalad});
    EXPECT_TRUE(Received(A::FirstBorn));
    EXPECT_FALSE(Received(A::OnceAndForever));
    EXPECT_FALSE(Received(A::VitaminSalad));
}

TEST_F(AchievementsManagerTest, CountersWrapAtEightBits)
{
    StartWith(Table());
    Achievements().ValueToCoCoCoAchievement = 255;
    // 255 + 1 does not fit into eight bits and becomes 0, so a widened counter type would fail
    // here.
    ++Achievements().ValueToCoCoCoAchievement;
    EXPECT_EQ(Achievements().ValueToCoCoCoAchievement, 0);
}

TEST_F(AchievementsManagerTest, ALoadedListWithGapsIsFilledBeforeTheCheck)
{
    StartWith(Table());
    // The loaded list replaces the 40 states with a single one. The load end event then adds the
    // 39 that are absent and must leave Rich received.
    Achievements().WriteFields(Engine::ContentLoader::ParseJson(
        R"({"achievementStates": [{"achievementId": "Rich", "isReceived": true}]})", "save"));
    ASSERT_EQ(Achievements().achievementStates.size(), 1u);
    SaveManager::LoadEndEvent();
    EXPECT_EQ(Achievements().achievementStates.size(), 40u);
    EXPECT_TRUE(Received(A::Rich));
    EXPECT_TRUE(Achievements().IsAllAchievementsReceived({A::None}));
}

TEST_F(AchievementsManagerTest, AnIdMissingFromTheTableStopsTheCheckWithItsName)
{
    std::string table = Table();
    // The trailing comma belongs to the removed text, otherwise the array would no longer parse.
    // The text must match the output of Table() exactly, because erase throws when find returns
    // npos.
    const std::string gone = R"({"achievementId": 2, "platformName": "ach_2", "param": 10},)";
    table.erase(table.find(gone), gone.size());
    StartWith(table);
    EXPECT_GE(CountLogged("Achievement not found GoldenFever"), 1) << "the start-up check reaches the log";
    try {
        // Rich has an entry and comes first, yet the call as a whole still ends with the error for
        // GoldenFever.
        Achievements().TryGetAchievements({A::Rich, A::GoldenFever});
        FAIL() << "expected an error";
    } catch (const Engine::Error& error) {
        EXPECT_STREQ(error.what(), "Achievement not found GoldenFever");
    }
    // A received state without a table entry is skipped when reporting again.
    Achievements().achievementStates.push_back(
        std::make_shared<AchievementsManager::AchievementState>(A::GoldenFever, true));
    EXPECT_NO_THROW(Achievements().TryGetAllReceivedAchievements());
}

TEST_F(AchievementsManagerTest, ReceivedFlagsAndCountersSurviveARestart)
{
    StartWith(Table());
    Achievements().ValueToSkipjackAchievement = 50;
    // Unlike the whole-number counters this one keeps a fraction, which the save has to preserve.
    Achievements().ValueToCrossAchievement = 3.5f;
    Achievements().TryGetAchievements({A::Skipjack});
    Restart();
    EXPECT_TRUE(Received(A::Skipjack));
    EXPECT_EQ(Achievements().ValueToSkipjackAchievement, 50);
    EXPECT_FLOAT_EQ(Achievements().ValueToCrossAchievement, 3.5f);
    EXPECT_EQ(Achievements().achievementStates.size(), 40u);
}

} // namespace
