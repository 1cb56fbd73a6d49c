/*
 * Runs the services inside a real World, next to the input subsystem, to check their place in the
 * frame. A simulated clock moves on before each world frame, so the tests decide how much real
 * time passes. One test follows requests made during object creation through a shared journal, the
 * other follows a held key while an advert card is up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "Engine/Core/Time.h"
#include "Engine/Device/MainThreadQueue.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputSubsystem.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"
#include "Engine/Services/Services.h"
#include "Engine/Services/ServicesSubsystem.h"

using namespace Engine;

namespace {

// Static because the component is created by type and has no way to reach the fixture; it outlives
// a test, so the fixture clears it.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

/// Asks for a sign-in and a fetch while it is created, as the game's managers do.
class EarlyAsker : public Behaviour {
public:
    static void Describe(TypeBuilder<EarlyAsker>&) { }

private:
    void OnCreate() override
    {
        Services::Game().Authenticate([](bool ok) { Journal().push_back(ok ? "signed in" : "not signed in"); });
        Services::Config().Fetch([](bool) { Journal().push_back("fetched"); });
    }
    void OnBegin() override { Journal().push_back("begin"); }
};

class ServicesFrame : public ::testing::Test {
protected:
    ServicesFrame()
    {
        // Unlike ServiceFixture, this does not mark the queue as started; that is left to the
        // world's first frame.
        MainThreadQueue::Reset();
        Journal().clear();
        std::string folder = ::testing::TempDir() + "frame-services-" + std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        Services::Install({ServiceMode::Local, folder, {}, {}, {}});
        world.AddSubsystem(services, ServicesSubsystem::frameOrder);
        world.AddSubsystem(input, InputSubsystem::frameOrder);
    }
    ~ServicesFrame() override
    {
        // The members are still alive while this body runs. Input and time scale are global, so a
        // scale of 0 would otherwise reach the next test.
        Services::Shutdown();
        Input::Reset();
        Time::SetScale(1);
    }

    void Frame(double seconds = 1.0 / 60)
    {
        clock.Advance(seconds);
        world.RunFrame();
    }

    // The world goes first, as its quit still reaches the subsystems.
    SimulatedClock clock;
    ServicesSubsystem services;
    InputSubsystem input;
    // Members are destroyed in reverse order, so the world must stay below the subsystems, and
    // below the clock it is built with.
    World world {clock};
};

} // namespace

TEST_F(ServicesFrame, AnswersComeAfterTheFirstStartCallbacksAlsoAtTimeScaleZero)
{
    Time::SetScale(0);
    Object::Create("manager")->AddComponent<EarlyAsker>();
    Frame();
    // Both requests were made in OnCreate, yet the first frame delivers neither.
    EXPECT_EQ(Journal(), (std::vector<std::string> {"begin"}));
    Frame();
    EXPECT_EQ(Journal(), (std::vector<std::string> {"begin", "signed in", "fetched"}));
    // Further frames would reveal an answer delivered twice.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(Journal().size(), 3u);
}

TEST_F(ServicesFrame, AShowingAdvertTakesAllInput)
{
    Services::Adverts().Initialize("game", false, {});
    Services::Adverts().Load("rewardedVideo", {});
    Frame();
    Frame();
    Services::Adverts().Show("rewardedVideo", {});
    Input::PressKey(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::Blocked());
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // At most 240 frames, or 4 s, which is longer than the card lasts; the limit keeps a stuck
    // card from hanging the test.
    for (int i = 0; i < 4 * 60 && Services::Adverts().IsShowing(); ++i)
        Frame();
    // One more frame lets the input see that the card is gone.
    Frame();
    EXPECT_FALSE(Input::Blocked());
    EXPECT_TRUE(Input::GetKey(KeyCode::Space)); // still held once the card is gone
}
