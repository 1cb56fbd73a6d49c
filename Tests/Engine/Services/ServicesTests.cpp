/*
 * Tests the game services (sign-in, saved slots, achievements and scores) and the timing of
 * answers across the services. The helpers turn a callback into a return value: they send a
 * request, run the frames that deliver the answer and hand back what arrived. Slot work follows a
 * fixed path of sign-in, open, then read, commit or delete, and a commit ends the use of that
 * handle. Persistence is checked by shutting the services down and reading the same folder again.
 */
#include "ServiceFixture.h"

#include "Engine/Device/Web.h"
#include "Engine/Services/LocalGameServices.h"

using namespace Engine;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class GameServicesTest : public ServiceFixture {
protected:
    // Starts from false, so a sign-in that fails and one that never answers both return false.
    bool SignIn()
    {
        bool result = false;
        Services::Game().Authenticate([&](bool ok) { result = ok; });
        Frames(2);
        return result;
    }

    // The callback writes to locals by reference, so the answer has to arrive within the one frame
    // run here. Without an answer, the caller gets a default SavedGame and its status stays
    // untouched.
    SavedGame Open(const std::string& name, SavedGameStatus* status = nullptr)
    {
        SavedGame game;
        Services::Game().OpenSlot(name, ConflictStrategy::LongestPlayTime, [&](SavedGameStatus s, const SavedGame& g) {
            game = g;
            if (status)
                *status = s;
        });
        Frame();
        return game;
    }

    std::vector<std::uint8_t> Read(const SavedGame& game, SavedGameStatus* status = nullptr)
    {
        // The filler byte makes an empty result meaningful: it can only come from a callback that
        // delivered no bytes.
        std::vector<std::uint8_t> bytes {0xFF};
        Services::Game().ReadSlot(game, [&](SavedGameStatus s, const std::vector<std::uint8_t>& b) {
            bytes = b;
            if (status)
                *status = s;
        });
        Frame();
        return bytes;
    }
};

} // namespace

TEST_F(GameServicesTest, EveryRequestAnswersOnceInALaterFrameInEveryMode)
{
    for (ServiceMode mode : {ServiceMode::Local, ServiceMode::Offline, ServiceMode::Failing}) {
        // Undoes the start mark made in SetUp, or by the previous mode, so the requests below are
        // made before the game has started.
        MainThreadQueue::Reset();
        Install(mode, folder + "/missing-config.json");
        std::vector<int> answers(15, 0);
        // Builds a callback for slot i that accepts any arguments. The index is copied, while the
        // counters are shared by reference and must outlive the frames below.
        auto count = [&](int i) { return [&answers, i](auto&&...) { ++answers[i]; }; };
        // Made by hand and marked open, since no slot can have been opened yet; the test counts
        // answers and does not look at their status.
        SavedGame open {"SaveData", true, 0, {}};

        // Asked while the first scene is created, before any frame.
        Services::Game().Authenticate(count(0));
        Services::Game().ReportProgress("first-steps", 50, count(1));
        Services::Game().ReportScore(10, "level", count(2));
        Services::Game().OpenSlot("SaveData", ConflictStrategy::StoredCopy, count(3));
        Services::Game().ReadSlot(open, count(4));
        Services::Game().CommitSlot(open, {}, Bytes("data"), count(5));
        Services::Game().DeleteSlot(open, count(6));
        // Success and failure share a counter here, so a total of 1 means that exactly one of the
        // two was called.
        Services::Adverts().Initialize("game", false, {count(7), count(7)});
        Services::Adverts().Load("video", {count(8), count(8)});
        Services::Adverts().Show("rewardedVideo", {{}, {}, count(9), count(9)});
        Services::Config().Initialize(count(10));
        Services::Config().SignInAnonymously(count(11));
        Services::Config().Fetch(count(12));
        // The event has its own counter, raised by the fetch above in failing modes as well.
        Services::Config().fetchCompleted.Add(nullptr, count(13));
        Web::Head("", 4, count(14));

        // Nothing answers inside the call nor before the first frame's start callbacks.
        Services::Update(0);
        EXPECT_EQ(std::count(answers.begin(), answers.end(), 0), 15) << ToString(mode);
        MainThreadQueue::MarkStarted();
        // The web request may finish at its own pace, so it is waited for before the frames that
        // must deliver its answer.
        Web::WaitForAll();
        for (int i = 0; i < 5; ++i)
            Services::Update(0); // time scale 0: real frames still deliver
        // Five frames were run where fewer would do for one answer, so a repeated answer shows as
        // 2.
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(answers[i], 1) << ToString(mode) << " request " << i;
    }
}

TEST_F(GameServicesTest, ANewSlotReadsAsNoBytesAndACommitPersists)
{
    Install(ServiceMode::Local);
    ASSERT_TRUE(SignIn());
    SavedGameStatus status {};
    SavedGame game = Open("SaveData", &status);
    ASSERT_EQ(status, SavedGameStatus::Success);
    EXPECT_TRUE(game.isOpen);
    EXPECT_TRUE(Read(game, &status).empty());
    EXPECT_EQ(status, SavedGameStatus::Success);

    SavedGame committed;
    Services::Game().CommitSlot(game, {}, Bytes("cat save"), [&](SavedGameStatus s, const SavedGame& g) {
        status = s;
        committed = g;
    });
    Frame();
    EXPECT_EQ(status, SavedGameStatus::Success);
    EXPECT_FALSE(committed.isOpen); // a commit closes the slot
    // The closed handle is used on purpose: reading through it must be refused.
    Read(committed, &status);
    EXPECT_EQ(status, SavedGameStatus::BadInputError);

    // A new run over the same folder reads the committed bytes.
    Services::Shutdown();
    // Marks the queue as started for the second run, since answers are held back until then.
    MainThreadQueue::MarkStarted();
    Install(ServiceMode::Local);
    ASSERT_TRUE(SignIn());
    EXPECT_EQ(Read(Open("SaveData")), Bytes("cat save"));

    // The inner Open runs first, with a frame of its own; the delete needs the next frame for its
    // answer.
    Services::Game().DeleteSlot(Open("SaveData"), [&](SavedGameStatus s) { status = s; });
    Frame();
    EXPECT_EQ(status, SavedGameStatus::Success);
    // After the delete, the same name opens as a new slot with no bytes.
    EXPECT_TRUE(Read(Open("SaveData")).empty());
}

TEST_F(GameServicesTest, SlotRequestsFailWithPrintableStatuses)
{
    struct Case {
        ServiceMode mode;
        bool signIn;
        const char* name;
        SavedGameStatus expected;
        const char* printed;
    };
    for (Case c :
        {Case {ServiceMode::Local, false, "SaveData", SavedGameStatus::AuthenticationError, "AuthenticationError"},
            {ServiceMode::Local, true, "../escape", SavedGameStatus::BadInputError, "BadInputError"},
            {ServiceMode::Local, true, "", SavedGameStatus::BadInputError, "BadInputError"},
            {ServiceMode::Offline, true, "SaveData", SavedGameStatus::AuthenticationError, "AuthenticationError"},
            {ServiceMode::Failing, true, "SaveData", SavedGameStatus::InternalError, "InternalError"}}) {
        // A new install for each case, so the sign-in of one case does not carry over to the next.
        Install(c.mode);
        if (c.signIn) {
            // Offline and failing modes refuse the sign-in, and the slot request is still sent to
            // see which status each one gives.
            EXPECT_EQ(SignIn(), c.mode == ServiceMode::Local);
        }
        // Starts as Success, which no case expects, so a missing answer fails the check.
        SavedGameStatus status = SavedGameStatus::Success;
        SavedGame game = Open(c.name, &status);
        EXPECT_EQ(status, c.expected) << c.name;
        EXPECT_EQ(ToString(status), c.printed);
        EXPECT_FALSE(game.isOpen);
    }
}

TEST_F(GameServicesTest, ProgressAndScoresKeepTheBestAndPersist)
{
    Install(ServiceMode::Local);
    // Starts true, so the false below proves that the refusal was delivered.
    bool ok = true;
    Services::Game().ReportProgress("sleeper", 10, [&](bool r) { ok = r; });
    Frame();
    EXPECT_FALSE(ok); // not signed in yet
    Services::Game().ShowAchievements();
    EXPECT_FALSE(Services::Game().IsAchievementsScreenOpen());

    ASSERT_TRUE(SignIn());
    // 40 is raised to 100 and the lower 25 does not pull it down; 250 goes past the top and the
    // stored value stays 100.
    for (double p : {40.0, 25.0, 100.0, 250.0})
        Services::Game().ReportProgress("sleeper", p, [&](bool r) { ok = r; });
    Services::Game().ReportProgress("hunter", 30, {});
    // The best of 120, 80, 300 and 5 is kept, so the later 5 does not replace 300.
    for (std::int64_t s : {120, 80, 300, 5})
        Services::Game().ReportScore(s, "level", {});
    Frame();
    EXPECT_TRUE(ok);
    Services::Game().ShowAchievements();
    EXPECT_TRUE(Services::Game().IsAchievementsScreenOpen());

    Services::Shutdown();
    // A separate instance over the same folder, so the values below come from what was stored; it
    // reads them without a sign-in.
    LocalGameServices reread(ServiceMode::Local, folder);
    auto list = reread.Achievements();
    ASSERT_EQ(list.size(), 2u);
    // hunter comes first although sleeper was reported before it, so the list does not follow the
    // order of reports.
    EXPECT_EQ(list[0].id, "hunter");
    EXPECT_EQ(list[0].progress, 30);
    EXPECT_EQ(list[1].id, "sleeper");
    EXPECT_EQ(list[1].progress, 100);
    EXPECT_EQ(reread.BestScore("level"), 300);
}
