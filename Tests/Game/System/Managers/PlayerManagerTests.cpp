/*
 * Exercises the player's coins, experience, needs and combat values on a manager configured with
 * round numbers, so expected results can be worked out by hand. The fixture configures the
 * managers, starts the world and then records the coin, level and experience events in vectors and
 * a counter. Tests usually write the manager's fields directly, call one method, and compare both
 * the new state and the recorded events. Coins are the exception to free writing: the count and
 * its check value must be set as a pair, or the next read resets the balance. Tables of cases
 * share one running manager, so the loops reset state and recorders themselves.
 */
#include <cstring>
#include <limits>

#include "Engine/Device/Sha256.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/UI/HUD/PlayerThirstPanel.h"
#include "Tests/Game/Support/FightingCat.h"
#include "Tests/Game/System/Managers/TuningFixture.h"

namespace {

/// The check value as the save format defines it, computed here independently of the game's code.
std::int32_t ExpectedCheckValue(std::int32_t count)
{
    // The count is split through an unsigned type, lowest byte first, so negative counts have a
    // defined layout: 500 is 0x1F4 and becomes F4 01 00 00, and -7 becomes F9 FF FF FF.
    const std::uint32_t bits = static_cast<std::uint32_t>(count);
    const std::vector<std::uint8_t> bytes {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
        static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
    const Engine::Sha256::Digest digest = Engine::Sha256::Compute(bytes);
    std::uint32_t value = 0;
    // Running from byte 3 down to 0 leaves the first digest byte lowest. A digest starting 01 02
    // 03 04 gives 0x04030201.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | digest[static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(value);
}

class PlayerManagerTest : public TuningFixture {
protected:
    void SetUp() override
    {
        TuningFixture::SetUp();
        // The managers are configured before Start(). With these numbers the health maximum is 100
        // at level 1 and 110 at level 2, and the base hit is 10.
        Configure("PlayerManager", R"({"level": 1, "health": {"baseValue": 100, "incPercent": 10},
            "hitPower": {"baseValue": 10, "incPercent": 10}})");
        Configure("SkinManager", R"({"skins": [{"id": "Simple", "price": 0, "isPurchased": true}]})");
        Start();
        // The handlers are added after Start(), so events raised while the world comes up are not
        // recorded.
        PlayerManager::coinsChangeEvent.Add(nullptr, [this](int change) { coinEvents.push_back(change); });
        PlayerManager::notRewardedChangeCoinsEvent.Add(
            nullptr, [this](int change) { notRewardedEvents.push_back(change); });
        PlayerManager::levelChangeEvent.Add(nullptr, [this] { ++levelEvents; });
        PlayerManager::experienceUpdateEvent.Add(
            nullptr, [this](float experience, int levelUps) { experienceEvents.emplace_back(experience, levelUps); });
    }

    // Sets a balance that passes validation. Writing the count alone would leave the old check
    // value, and the next CurCoins() would reset the balance to 0.
    void SetCoins(int count)
    {
        Player().curCoins->coinsCount = count;
        Player().curCoins->coinsHash = CoinsData::CheckValue(count);
    }

    std::vector<int> coinEvents;
    std::vector<int> notRewardedEvents;
    int levelEvents = 0;
    std::vector<std::pair<float, int>> experienceEvents;
};

TEST_F(PlayerManagerTest, ANewGameStartsWithFullNeedsAndAWholeSleepInterval)
{
    EXPECT_FLOAT_EQ(Player().healthCurrent, 100);
    EXPECT_FLOAT_EQ(Player().satietyCurrent, 100);
    EXPECT_FLOAT_EQ(Player().thirstCurrent, 100);
    EXPECT_FLOAT_EQ(Player().sleepTimer, 13 * 60);
}

TEST_F(PlayerManagerTest, ASavedGameKeepsItsOwnNeeds)
{
    // Both values differ from those of a new game, 100 and 780, so the restart would reveal needs
    // being filled again.
    Player().healthCurrent = 40;
    Player().sleepTimer = 12;
    Restart();
    EXPECT_FLOAT_EQ(Player().healthCurrent, 40);
    EXPECT_FLOAT_EQ(Player().sleepTimer, 12);
}

TEST_F(PlayerManagerTest, ChangeCoinsFloorsTheBalanceAndReportsTheRequestedChange)
{
    struct Case {
        int start, change;
        bool rewarded;
        int balance, collected;
        bool notRewardedEvent;
    };
    // Spending 50 from 30 leaves 0, yet the event still carries -50 and not the 30 really taken.
    // Only gains add to the collected total, and the second event is raised only when rewarded is
    // false.
    const Case cases[] = {
        {30, -50, false, 0, 0, true},
        {30, 20, true, 50, 20, false},
        {0, 5, false, 5, 5, true},
    };
    for (const Case& c : cases) {
        // The balance, the total and both recorders are reset because the cases run on the same
        // manager.
        SetCoins(c.start);
        Player().SetAllCollectedCoins(0);
        coinEvents.clear();
        notRewardedEvents.clear();
        Player().ChangeCoins(c.change, c.rewarded);
        EXPECT_EQ(Player().CurCoins(), c.balance) << c.start << " + " << c.change;
        EXPECT_EQ(Player().AllCollectedCoins(), c.collected);
        EXPECT_EQ(coinEvents, std::vector<int> {c.change});
        EXPECT_EQ(notRewardedEvents, c.notRewardedEvent ? std::vector<int> {c.change} : std::vector<int> {});
    }
}

TEST_F(PlayerManagerTest, TheCoinCheckValueIsTheDigestPrefixOfTheCount)
{
    // The negative count and the largest one make sure that all four bytes enter the digest, which
    // small counts would not show.
    for (std::int32_t count : {1, 500, 123456, -7, std::numeric_limits<std::int32_t>::max()})
        EXPECT_EQ(CoinsData::CheckValue(count), ExpectedCheckValue(count)) << count;
    SetCoins(321);
    Player().ChangeCoins(-21, false);
    EXPECT_EQ(Player().curCoins->coinsHash, ExpectedCheckValue(300));
}

TEST_F(PlayerManagerTest, AnEditedBalanceIsResetOnceAndLaterChangesWorkFromZero)
{
    Player().curCoins->coinsCount = 500;
    // One more than the right value is enough to make the record invalid.
    Player().curCoins->coinsHash = ExpectedCheckValue(500) + 1;
    EXPECT_EQ(Player().CurCoins(), 0);
    EXPECT_EQ(CountLogged("Coins hash invalid. Coins reseted"), 1);
    EXPECT_EQ(coinEvents, std::vector<int> {0}) << "the displays refresh";
    // The reset leaves a count of zero, which passes validation, so a second read neither logs nor
    // resets again.
    EXPECT_EQ(Player().CurCoins(), 0);
    EXPECT_EQ(CountLogged("Coins hash invalid. Coins reseted"), 1);
    Player().ChangeCoins(10, false);
    EXPECT_EQ(Player().CurCoins(), 10);

    // A zero balance needs no check value; a write to an invalid record is dropped.
    Player().curCoins->coinsCount = 0;
    Player().curCoins->coinsHash = 99;
    EXPECT_TRUE(Player().curCoins->ValidateCoins());
    // A count of 7 with the check value 99 is invalid, so SetCurCoins(70) ends with 0, neither the
    // old 7 nor the requested 70.
    Player().curCoins->coinsCount = 7;
    Player().SetCurCoins(70);
    EXPECT_EQ(Player().curCoins->coinsCount, 0);
}

TEST_F(PlayerManagerTest, AddExperienceRoundsHalvesToEvenAndLevelsUpEveryThousand)
{
    struct Case {
        int level;
        float start, gain;
        int endLevel;
        float endExperience;
        std::vector<std::pair<float, int>> events;
        int levelEvents;
    };
    // Gains are rounded first: 2.5 and 1.5 both become 2, and 0.4 becomes 0 and raises nothing.
    // From 900, a gain of 2300 makes 3200, which is three levels and 200 left over. At level 300
    // only the missing part counts, so 950 + 100 reports 50. Negative and non-finite gains change
    // nothing.
    const Case cases[] = {
        {5, 0, 2.5f, 5, 2, {{2, 0}}, 0},
        {5, 0, 0.4f, 5, 0, {}, 0},
        {5, 0, 1.5f, 5, 2, {{2, 0}}, 0},
        {5, 900, 2300, 8, 200, {{2300, 3}}, 3},
        {300, 950, 100, 300, 1000, {{50, 0}}, 0},
        {300, 1000, 10, 300, 1000, {}, 0},
        // A gain that crosses the top level stops there with the bar full.
        {299, 0, 2500, 300, 1000, {{2500, 1}}, 1},
        {1, 0, 1e30f, 300, 1000, {{1e30f, 299}}, 299},
        {5, 100, -3, 5, 100, {}, 0},
        {5, 100, std::numeric_limits<float>::quiet_NaN(), 5, 100, {}, 0},
        {5, 100, std::numeric_limits<float>::infinity(), 5, 100, {}, 0},
    };
    for (const Case& c : cases) {
        // Level and experience are written directly, which raises no events, and the recorders are
        // emptied so that each row sees only its own.
        Player().level = c.level;
        Player().levelExperience = c.start;
        experienceEvents.clear();
        levelEvents = 0;
        Player().AddExperience(c.gain);
        EXPECT_EQ(Player().Level(), c.endLevel) << c.level << " + " << c.gain;
        EXPECT_FLOAT_EQ(Player().levelExperience, c.endExperience) << c.level << " + " << c.gain;
        EXPECT_EQ(experienceEvents, c.events) << c.level << " + " << c.gain;
        EXPECT_EQ(levelEvents, c.levelEvents);
    }
    // One message for the whole table: the gain of -3 logs it, while the NaN and infinite gains
    // are dropped without it.
    EXPECT_EQ(CountLogged("negative experience"), 1);
}

TEST_F(PlayerManagerTest, HealthMaximumFollowsLevelAndKeepsTheHealthFraction)
{
    int maximumEvents = 0;
    PlayerManager::changeHealthMaximum.Add(nullptr, [&] { ++maximumEvents; });
    Player().UpdateHealthMaximum();
    EXPECT_EQ(maximumEvents, 0) << "the first call only records the maximum";
    Player().healthCurrent = 50;
    // Exactly one level's worth, so level 2 is reached with no experience left. The maximum grows
    // from 100 to 110 and the health keeps its half, going from 50 to 55.
    Player().AddExperience(1000);
    EXPECT_EQ(Player().Level(), 2);
    EXPECT_FLOAT_EQ(Player().HealthMaximum(), 110);
    EXPECT_FLOAT_EQ(Player().healthCurrent, 55);
    EXPECT_EQ(maximumEvents, 1);
    Player().UpdateHealthMaximum();
    EXPECT_EQ(maximumEvents, 1) << "an unchanged maximum raises nothing";

    auto bed = std::make_shared<VegetableManager::VegetableData>();
    bed->type = VegetableManager::VegetableType::Pumpkin;
    bed->isPlanted = true;
    // The bed is added without an event. HealthMaximum() counts it at once, 3% of 110 being 3.3,
    // but the change event and the rescaled health wait for a pumpkin's plantEvent.
    VegetableManager::Instance()->vegetablesData.push_back(bed);
    EXPECT_FLOAT_EQ(Player().HealthMaximum(), 110 + 3.3f);

    // Planting a pumpkin brings the new maximum in at once; other beds do not.
    const auto bedOf = [](const char* name, VegetableManager::VegetableType kind) {
        Engine::Ref<VegetableBehaviour> planted = Engine::Object::Create(name)->AddComponent<VegetableBehaviour>();
        void* declaring = nullptr;
        // The type is written through the field's reflection entry; FindField also fills in the
        // declaring pointer that set needs.
        const Engine::FieldInfo* field
            = Engine::TypeOf<VegetableBehaviour>().FindField("vegetableType", planted.Get(), &declaring);
        field->set(declaring, Engine::ValueCodec<VegetableManager::VegetableType>::Write(kind));
        return planted;
    };
    VegetableBehaviour::plantEvent.Raise(bedOf("CarrotBed", VegetableManager::VegetableType::Carrot));
    EXPECT_EQ(maximumEvents, 1);
    VegetableBehaviour::plantEvent.Raise(bedOf("PumpkinBed", VegetableManager::VegetableType::Pumpkin));
    EXPECT_EQ(maximumEvents, 2);
    // The fraction is kept again: 55 of 110 is one half, so the health becomes 56.65 of 113.3.
    EXPECT_FLOAT_EQ(Player().healthCurrent, 55 / 110.0f * 113.3f);
}

TEST_F(PlayerManagerTest, TheThirstPanelsSegmentsDivideTheThirst)
{
    Engine::Ref<Engine::Object> panel = Engine::Object::Create("ThirstPanel");
    // Five ThirstObject children make five segments, so one segment is worth 100 / 5 = 20.
    for (int i = 0; i < 5; ++i)
        Engine::Object::Create("Segment", &panel->Transform())->AddComponent<ThirstObject>();
    panel->AddComponent<PlayerThirstPanel>()->OnInitializeUI();
    EXPECT_EQ(Player().CountThirstObjs(), 5);
    EXPECT_FLOAT_EQ(Player().ThirstEffect(), 20);
    // Only wholly emptied segments count. At 55 the loss is 45, or 2.25 segments, which gives 2;
    // at 60 it is exactly 2.
    for (const auto& [current, parts] : {std::pair {55.0f, 2}, {60.0f, 2}, {100.0f, 0}, {0.0f, 5}}) {
        Player().thirstCurrent = current;
        EXPECT_EQ(Player().ThirstParts(), parts) << current;
    }
    Engine::Destroy(panel);
    // Carries out the queued destruction, so that the panel is gone before the count is read.
    world->DestroyPending();
    EXPECT_EQ(Player().CountThirstObjs(), 1) << "no panel: one segment";
}

TEST_F(PlayerManagerTest, CombatAndStealthChangeTheFallsAndTheHitPower)
{
    Engine::Ref<Engine::Object> cat = Engine::Object::Create("Cat");
    Engine::Ref<PlayerCombat> combat = cat->AddComponent<PlayerCombat>();
    Engine::Ref<PlayerBrain> brain = cat->AddComponent<PlayerBrain>();
    brain->Initialize();
    combat->Initialize();
    PlayerSpawner::SetPlayerInstance(brain);
    EXPECT_EQ(Player().ObstacleValue(), 0) << "a cat without a navigation obstacle";

    // In combat, healing possible and thirst 0: 1 + 0.1 + 0.1 + 0.1; thirst falls 1 + 0.1.
    Player().healthCurrent = 10;
    SetCatFighting(true);
    ASSERT_TRUE(combat->InCombat());
    Player().thirstCurrent = 0;
    EXPECT_FLOAT_EQ(Player().SatietyFall(), 1.3f);
    EXPECT_FLOAT_EQ(Player().ThirstFall(), 1.1f);
    SetCatFighting(false);
    EXPECT_FLOAT_EQ(Player().ThirstFall(), 1.0f);

    // Two planted beets count only in stealth, where the hit is multiplied.
    for (int i = 0; i < 2; ++i) {
        auto beet = std::make_shared<VegetableManager::VegetableData>();
        beet->type = VegetableManager::VegetableType::Beet;
        beet->isPlanted = true;
        VegetableManager::Instance()->vegetablesData.push_back(beet);
    }
    // The beets are planted but the cat is not in stealth, so the hit stays at its base of 10.
    EXPECT_FLOAT_EQ(Player().HitPower(), 10);
    bool announced = false;
    PlayerCombat::InvisibilityAbility::switchInvisibilityEvent.Add(nullptr, [&](bool state) { announced = state; });
    Player().Invisibility().Use(nullptr);
    EXPECT_TRUE(announced);
    // Two beets add 3% each, so the hit is 10.6 before the stealth factor of 3 makes it 31.8.
    EXPECT_FLOAT_EQ(Player().HitPower(), (10 + 10 * 0.06f) * 3);
    Player().Invisibility().Interrupt();
    EXPECT_FLOAT_EQ(Player().HitPower(), 10);
    // The player instance is static and would otherwise still refer to this test's cat in later
    // tests.
    PlayerSpawner::SetPlayerInstance({});
}

TEST_F(PlayerManagerTest, ThirstSegmentsAndFallRates)
{
    Player().thirstCurrent = 55;
    // With a single segment worth 100, a thirst of 55 has not emptied it, so no part is lost; only
    // at 0 does the count become 1.
    EXPECT_FLOAT_EQ(Player().ThirstEffect(), 100) << "no thirst panel: one segment";
    EXPECT_EQ(Player().ThirstParts(), 0);
    EXPECT_FALSE(Player().HaveThirst());
    Player().thirstCurrent = 0;
    EXPECT_EQ(Player().ThirstParts(), 1);
    EXPECT_TRUE(Player().HaveThirst());

    // Healing possible (satiety full, health below maximum) and thirst 0: 1 + 0.1 + 0.1.
    Player().healthCurrent = 10;
    EXPECT_FLOAT_EQ(Player().SatietyFall(), 1.2f);
    // Full health ends the healing and full thirst removes the other addition, so both rates
    // return to 1.
    Player().healthCurrent = Player().HealthMaximum();
    Player().thirstCurrent = 100;
    EXPECT_FLOAT_EQ(Player().SatietyFall(), 1.0f);
    EXPECT_FLOAT_EQ(Player().ThirstFall(), 1.0f);
}

TEST_F(PlayerManagerTest, LevelIsKeptWithinRange)
{
    // SetLevel clamps to the range from 0 to 300 and raises one event per call, however far the
    // level jumps. AddExperience raises one for each level gained.
    Player().SetLevel(1000);
    EXPECT_EQ(Player().Level(), 300);
    Player().SetLevel(-4);
    EXPECT_EQ(Player().Level(), 0);
    EXPECT_EQ(levelEvents, 2);
}

} // namespace
