/*
 * Checks how the skin manager orders, selects, sells and reloads its skins. Tuning supplies a list
 * that the manager sorts by price at start, so the index in the tuning and the index afterwards
 * can differ for the same skin. Selection, purchase and ownership are then checked against the
 * sorted list, and some tests pass them through a restart or a hand-made load. Two counters record
 * the manager's events from before the first start.
 */
#include "Tests/Game/System/Managers/TuningFixture.h"

namespace {

using SkinId = SkinManager::SkinId;

// Listed out of price order on purpose. After sorting, Simple is 0, Bengal 1 and Siamese 2, which
// are the positions the tests below use. Bengal alone is not owned.
const char* threeSkins = R"({"skins": [
    {"id": "Bengal", "price": 300, "unlockLevel": 5},
    {"id": "Simple", "price": 0, "isPurchased": true},
    {"id": "Siamese", "price": 500, "isPurchased": true}]})";

std::vector<SkinId> Order(const SkinManager& skins)
{
    std::vector<SkinId> ids;
    for (const auto& skin : skins.Skins())
        ids.push_back(skin.id);
    return ids;
}

class SkinManagerTest : public TuningFixture {
protected:
    void SetUp() override
    {
        TuningFixture::SetUp();
        // Subscribed before any test calls Start, so the change of skin raised during the start
        // itself is counted too.
        SkinManager::currentSkinChangedEvent.Add(nullptr, [this] { ++skinEvents; });
        SkinManager::buySkinEvent.Add(nullptr, [this] { ++buyEvents; });
    }

    int skinEvents = 0;
    int buyEvents = 0;
};

TEST_F(SkinManagerTest, ANewGameWearsTheFirstConfiguredSkinAfterSortingByPrice)
{
    Configure("SkinManager", threeSkins);
    Start();
    EXPECT_EQ(Order(Skins()), (std::vector<SkinId> {SkinId::Simple, SkinId::Bengal, SkinId::Siamese}));
    // The tuning names no index, and Bengal is the first skin in it. The selection follows the
    // skin through the sort, from position 0 to position 1, instead of staying at 0.
    EXPECT_EQ(Skins().CurrentSkinIndex(), 1);
    EXPECT_EQ(Skins().CurrentSkin().id, SkinId::Bengal);
    EXPECT_EQ(skinEvents, 1);
}

TEST_F(SkinManagerTest, SkinsOfOnePriceKeepTheirConfiguredOrder)
{
    // Index 2 refers to the configured order, where it is Bombay. Three skins cost 100, so the
    // sort must be stable: Simple moves to the front and Alien, Bombay and Russian keep their
    // order behind it.
    Configure("SkinManager", R"({"currentSkinIndex": 2, "skins": [
        {"id": "Alien", "price": 100}, {"id": "Simple", "price": 0},
        {"id": "Bombay", "price": 100}, {"id": "Russian", "price": 100}]})");
    Start();
    EXPECT_EQ(Order(Skins()), (std::vector<SkinId> {SkinId::Simple, SkinId::Alien, SkinId::Bombay, SkinId::Russian}));
    EXPECT_EQ(Skins().CurrentSkin().id, SkinId::Bombay);
}

TEST_F(SkinManagerTest, BuySkinChargesOnlyWhatTheCoinsCoverAndSavesAtOnce)
{
    Configure("SkinManager", threeSkins);
    Start();
    SkinManager::Skin& bengal = Skins().Skins()[1];
    // One coin short of the price of 300: the purchase must change neither ownership nor coins and
    // raise no event.
    Player().ChangeCoins(299, false);
    const auto filesBefore = Engine::Device::Data().List("SaveData");
    Skins().BuySkin(bengal);
    EXPECT_FALSE(bengal.isPurchased);
    EXPECT_EQ(Player().CurCoins(), 299);
    EXPECT_EQ(buyEvents, 0);
    // The last coin brings the sum to exactly 300, which is enough and leaves 0.
    Player().ChangeCoins(1, false);
    Skins().BuySkin(bengal);
    EXPECT_TRUE(bengal.isPurchased);
    EXPECT_EQ(Player().CurCoins(), 0);
    EXPECT_EQ(buyEvents, 1);
    EXPECT_NE(Engine::Device::Data().List("SaveData"), filesBefore) << "a local save is written";
}

TEST_F(SkinManagerTest, OwnershipAndIndexSurviveARestart)
{
    Configure("SkinManager", threeSkins);
    Start();
    // The tuning does not mark Bengal as owned and gives no index, so after the restart both can
    // come only from the save.
    Skins().Skins()[1].isPurchased = true;
    Skins().SetCurrentSkinIndex(2);
    Restart();
    EXPECT_EQ(Order(Skins()), (std::vector<SkinId> {SkinId::Simple, SkinId::Bengal, SkinId::Siamese}));
    EXPECT_TRUE(Skins().Skins()[1].isPurchased);
    EXPECT_EQ(Skins().CurrentSkin().id, SkinId::Siamese);
}

TEST_F(SkinManagerTest, ASavedFalseNeverTakesASkinAwayAndUnknownIdsAreIgnored)
{
    Configure("SkinManager", threeSkins);
    Start();
    // As a loaded save would leave it: Bengal bought, Siamese not, and a skin no longer configured.
    Skins().WriteFields(Engine::ContentLoader::ParseJson(
        R"({"skinsPurchaseState": [["Bengal", true], ["Siamese", false], ["Scottish", true]]})", "save"));
    // WriteFields only fills in the stored pairs; OnLoadEnd is the step that applies them to the
    // skins. Siamese stays owned because its tuning says so, and Scottish adds no fourth skin.
    Skins().OnLoadEnd();
    EXPECT_TRUE(Skins().Skins()[1].isPurchased);
    EXPECT_TRUE(Skins().Skins()[2].isPurchased);
    EXPECT_EQ(Order(Skins()).size(), 3u);
}

TEST_F(SkinManagerTest, AnIndexOutsideTheListFallsBackToTheFirstSkin)
{
    // One index past the end and one below zero. Each pass replaces the tuning and runs a world of
    // its own.
    for (int index : {7, -1}) {
        Configure("SkinManager", std::string(R"({"currentSkinIndex": )") + std::to_string(index) + R"(,
            "skinsPurchaseState": [["Simple", true], ["Bengal", false], ["Siamese", true]],
            "skins": [{"id": "Bengal", "price": 300}, {"id": "Simple", "price": 0},
                      {"id": "Siamese", "price": 500}]})");
        Start();
        // The fallback is the first skin after sorting: Simple at price 0, not Bengal, which comes
        // first in the tuning.
        EXPECT_EQ(Skins().CurrentSkinIndex(), 0) << index;
        EXPECT_EQ(Skins().CurrentSkin().id, SkinId::Simple) << index;
        Skins().SetPreviewSkinIndex(index);
        EXPECT_EQ(Skins().PreviewSkin().id, SkinId::Simple) << index;
        Stop();
    }
}

TEST_F(SkinManagerTest, LevelLimitsCanBeSwitchedOff)
{
    Configure("SkinManager", threeSkins);
    Start();
    // Bengal's configured level of 5 gives way to 1 once the limits are off.
    EXPECT_EQ(Skins().Skins()[1].UnlockLevel(), 5);
    Skins().SetHaveLevelLimits(false);
    EXPECT_EQ(Skins().Skins()[1].UnlockLevel(), 1);
}

} // namespace
