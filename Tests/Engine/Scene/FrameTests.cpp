/*
 * Drives the world frame by frame and checks the order of its stages, how physics steps follow
 * scaled time, how exceptions are contained, and that components without frame callbacks cost no
 * visit. Components and subsystem hooks append to one shared list of strings, so their relative
 * order can be compared directly. The last test needs no world and checks the random generator.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Subsystem.h"
#include "Engine/Scene/Transform.h"
#include "SceneTestSupport.h"

using Engine::Object;
using Engine::Ref;

namespace {
std::vector<std::string> order;

class Stages : public Engine::Behaviour {
public:
    int lateKey = 0;
    std::string name;
    // Lower values run first: the camera at -10 goes before the panel at 10, although the panel
    // was created first.
    int LateFrameOrder() const override { return lateKey; }

protected:
    void OnBegin() override { order.push_back(name + " begin"); }
    void OnPhysicsStep() override { order.push_back(name + " step " + Engine::Format("{}", Engine::Time::Delta())); }
    void OnFrame() override
    {
        order.push_back(name + " frame");
        // A new routine starts each frame and writes its line only after waiting for the next one.
        // The "routine" entry seen in a frame therefore belongs to the routine started the frame
        // before.
        StartRoutine(Routine());
    }
    void OnLateFrame() override { order.push_back(name + " late"); }
    Engine::Routine Routine()
    {
        co_await Engine::NextFrame();
        order.push_back(name + " routine");
    }
};

class Hooks final : public Engine::Subsystem {
public:
    void FrameStart() override { order.push_back("input"); }
    void PhysicsStep(float) override { order.push_back("bodies"); }
    void PhysicsContacts() override { order.push_back("contacts"); }
    void AfterRoutines() override { order.push_back("agents"); }
    void Present() override { order.push_back("draw"); }
};

class Faulty : public Engine::Behaviour {
protected:
    void OnFrame() override { throw Engine::Error("faulty frame"); }
};
} // namespace

TEST(Frame, StagesRunInOrder)
{
    Hooks hooks; // outlives the world, which calls it until its end
    SceneFixture fixture;
    fixture.world.AddSubsystem(hooks);
    Ref<Stages> panel = Object::Create("Panel")->AddComponent<Stages>();
    panel->name = "panel";
    panel->lateKey = 10;
    Ref<Stages> camera = Object::Create("Camera")->AddComponent<Stages>();
    camera->name = "camera";
    camera->lateKey = -10;
    // A frame of exactly one physics step.
    fixture.Frames(1, 0.02);
    // The first frame is discarded: it holds the one-time begin entries, and no routine started
    // earlier can resume in it yet. The second frame shows the steady pattern.
    order.clear();
    fixture.Frames(1, 0.02);
    // Both components finish a stage before the next stage starts, and the subsystem's hooks fall
    // between the stages. Only the late stage reverses the two, because of their keys.
    const std::vector<std::string> expected {"input", "panel step 0.02", "camera step 0.02", "bodies", "contacts",
        "panel frame", "camera frame", "panel routine", "camera routine", "agents", "camera late", "panel late",
        "draw"};
    EXPECT_EQ(order, expected);
}

TEST(Frame, PhysicsStepsFollowScaledTimeAndScaleZeroStopsThem)
{
    SceneFixture fixture;
    // The name stays empty, so the entries start with a space; the exact matches on " frame" and "
    // routine" below depend on it.
    Object::Create("S")->AddComponent<Stages>();
    fixture.Frames(60);
    const auto steps = [] {
        return std::count_if(
            order.begin(), order.end(), [](const std::string& s) { return s.find("step") != std::string::npos; });
    };
    // 59 / 60 is about 0.983 seconds, which holds 49 whole steps of 0.02; the rest is too short
    // for another.
    EXPECT_EQ(steps(), 49) << "59 frames of a sixtieth after the first one";
    order.clear();
    Engine::Time::SetScale(0);
    const auto frameCount = Engine::Time::FrameCount();
    fixture.Frames(10);
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(Engine::Time::Delta(), 0.0f);
    EXPECT_GT(Engine::Time::UnscaledDelta(), 0.0f);
    EXPECT_EQ(Engine::Time::FrameCount(), frameCount + 10);
    // Frames and routines still run at scale 0.
    EXPECT_EQ(std::count(order.begin(), order.end(), " frame"), 10);
    // Ten frames give ten entries: the first comes from the routine started before the scale
    // changed, and the one started in the tenth frame has not resumed yet.
    EXPECT_EQ(std::count(order.begin(), order.end(), " routine"), 10);
    // A long stall is capped.
    Engine::Time::SetScale(1);
    // Five seconds in one frame would otherwise ask for 250 physics steps at once.
    fixture.Frames(1, 5.0);
    EXPECT_FLOAT_EQ(Engine::Time::Delta(), Engine::Time::MaxDelta());
}

TEST(Frame, AnExceptionEndsOnlyThatCallback)
{
    SceneFixture fixture;
    Object::Create("F")->AddComponent<Faulty>();
    Ref<Recorder> recorder = Object::Create("R")->AddComponent<Recorder>();
    fixture.Frames(3);
    // The faulty component throws in all three frames, so it goes on being called after a failure,
    // while its neighbour misses no frame.
    EXPECT_EQ(recorder->frames, 3);
    ASSERT_EQ(fixture.exceptions.size(), 3u);
    EXPECT_NE(fixture.exceptions[0].find("faulty frame"), std::string::npos);
}

TEST(Frame, IdleComponentsAreNotVisited)
{
    SceneFixture fixture;
    for (int i = 0; i < 100; ++i)
        Object::Create("Idle")->AddComponent<Engine::Behaviour>();
    Object::Create("Busy")->AddComponent<Recorder>();
    fixture.Frames(2);
    // The hundred plain behaviours override no frame callback and are not counted; only the
    // recorder is.
    EXPECT_EQ(fixture.world.FrameCallbackCount(), 1u);
}

TEST(Frame, OneSeedGivesOneSequence)
{
    std::vector<int> first, second;
    // Seeding again before each run must restart the sequence, so both lists hold the same twenty
    // numbers.
    for (auto* out : {&first, &second}) {
        Engine::Random::SetSeed(42);
        for (int i = 0; i < 20; ++i)
            out->push_back(Engine::Random::Range(0, 1000));
    }
    EXPECT_EQ(first, second);
    Engine::Random::SetSeed(7);
    for (int i = 0; i < 1000; ++i) {
        // The whole-number range leaves out its upper end, giving 3, 4 or 5. The real range
        // includes both ends and accepts them in reverse order.
        const int value = Engine::Random::Range(3, 6);
        EXPECT_TRUE(value >= 3 && value < 6) << value;
        const float real = Engine::Random::Range(2.0f, -2.0f);
        EXPECT_TRUE(real >= -2.0f && real <= 2.0f) << real;
        EXPECT_LE(Engine::Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
        EXPECT_NEAR(Engine::Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
    // An empty whole-number range returns its lower end.
    EXPECT_EQ(Engine::Random::Range(5, 5), 5);
}
