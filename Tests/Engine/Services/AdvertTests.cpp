/*
 * Drives the advert service frame by frame and compares how its shows ended with exact lists. The
 * fixture installs the local mode, initialises it and loads two placements, so a test can show a
 * card at once. Callbacks write into the fixture's counters and list, and frames have to run
 * between a request and its check, since answers come through the main thread queue. The last test
 * builds the service itself and pumps that queue by hand.
 */
#include "ServiceFixture.h"

#include "Engine/Services/LocalAdvertService.h"

using namespace Engine;

namespace {

class AdvertTest : public ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        Install(ServiceMode::Local);
        Services::Adverts().Initialize("game", false, {[&] { initialised = true; }, {}});
        for (const char* placement : {"video", "rewardedVideo"})
            Load(placement);
        Frames(2);
        ASSERT_TRUE(initialised);
        ASSERT_EQ(loads, 2);
    }

    void Load(const std::string& placement)
    {
        Services::Adverts().Load(placement, {[&](const std::string&) { ++loads; }, {}});
    }

    /// Shows a placement and records how the show ended.
    void Show(const std::string& placement)
    {
        // Completion and failure share one list, so its length tells how many endings came and its
        // order which came first.
        Services::Adverts().Show(placement,
            {[&](const std::string&) { ++starts; }, {},
                [&](const std::string&, AdvertCompletion c) { endings.push_back(std::string(ToString(c))); },
                [&](const std::string&, AdvertError e, const std::string&) {
                    endings.push_back(std::string(ToString(e)));
                }});
    }

    // The cast is unchecked, so it relies on the installed service being a LocalAdvertService.
    LocalAdvertService& Card() { return static_cast<LocalAdvertService&>(Services::Adverts()); }

    bool initialised = false;
    int loads = 0;
    int starts = 0;
    std::vector<std::string> endings;
};

} // namespace

TEST_F(AdvertTest, CardCompletesAfterThreeSecondsOfRealTime)
{
    Show("rewardedVideo");
    EXPECT_TRUE(Services::Adverts().IsShowing()); // takes input from the call on
    Card().Skip();                                // the rewarded card has no skip
    // 179 frames of 1/60 s make about 2.98 s, just short of the end; the two frames further down
    // bring it to about 3.02 s.
    Frames(179, 1.0 / 60);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(endings.empty());
    EXPECT_TRUE(Services::Adverts().IsShowing());
    Frames(2, 1.0 / 60);
    EXPECT_FALSE(Services::Adverts().IsShowing());
    Frame();
    EXPECT_EQ(endings, (std::vector<std::string> {"COMPLETED"}));

    // Shown once, the placement must be loaded again.
    Show("rewardedVideo");
    Frame();
    EXPECT_EQ(endings.back(), "NOT_READY");
    Load("rewardedVideo");
    Frame();
    Show("rewardedVideo");
    EXPECT_TRUE(Services::Adverts().IsShowing());
}

TEST_F(AdvertTest, VideoCanBeSkippedAndOneEndingOnly)
{
    Show("video");
    Frame();
    ASSERT_TRUE(Card().ShowingCard() && Card().ShowingCard()->skippable);
    Card().Skip();
    Card().Skip();
    // 400 frames are about 6.7 s, so a completion left running after the skip would show up in the
    // list.
    Frames(400);
    EXPECT_EQ(endings, (std::vector<std::string> {"SKIPPED"}));
    EXPECT_EQ(starts, 1);
}

TEST_F(AdvertTest, AFailedShowLeavesThePlacementShowable)
{
    Show("video");
    Show("rewardedVideo"); // one card at a time
    Frame();
    EXPECT_EQ(endings, (std::vector<std::string> {"ALREADY_SHOWING"}));
    Card().Skip();
    Frames(2);
    // The refused show did not use up the load, so the placement needs no second Load.
    Show("rewardedVideo");
    EXPECT_TRUE(Services::Adverts().IsShowing());
    Frames(200);
    EXPECT_EQ(endings, (std::vector<std::string> {"ALREADY_SHOWING", "SKIPPED", "COMPLETED"}));
}

TEST(AdvertModes, OfflineAndFailingHaveNoAdverts)
{
    for (ServiceMode mode : {ServiceMode::Offline, ServiceMode::Failing}) {
        MainThreadQueue::Reset();
        MainThreadQueue::MarkStarted();
        LocalAdvertService adverts(mode);
        std::vector<std::string> seen;
        // Takes whatever arguments come, so one lambda fits the three failure signatures.
        auto failed = [&](auto&&...) { seen.push_back("failed"); };
        adverts.Initialize("game", false, {[&] { seen.push_back("init"); }, failed});
        adverts.Load("video", {[&](const std::string&) { seen.push_back("loaded"); }, failed});
        // Delivers the answers to Initialize and Load before the show is asked for.
        MainThreadQueue::Pump();
        adverts.Show("video", {{}, {}, [&](auto&&...) { seen.push_back("complete"); }, failed});
        EXPECT_FALSE(adverts.IsShowing());
        MainThreadQueue::Pump();
        EXPECT_EQ(seen, (std::vector<std::string> {"failed", "failed", "failed"})) << ToString(mode);
    }
}
