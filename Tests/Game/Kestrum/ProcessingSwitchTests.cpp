/*
 * Drives a ProcessingSwitch through its states by moving a content object towards or away from the
 * player camera and running simulated frames. An evaluation comes from enabling the component,
 * from a spawn or respawn event, from a direct UpdateProcessingState call or from the periodic
 * updater. The scale and active flag of the body show how far a transition has got. The limit is
 * 10 units, so distances from 1 to 5 count as near and 100 or 200 as far. Frames last 1/60 s, so
 * the default scale duration of 0.3 s spans 18 of them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCamera.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Other/ProcessingSwitch/LoadBalancingUtils.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitchUpdater.h"
#include "KestrumFixture.h"

using Engine::Object;
using Engine::Ref;
using State = ProcessingSwitch::SwitchState;

namespace {

/// A content piece at a distance from the player camera, with one switchable child that is also
/// the scaled object.
struct SwitchFixture : KestrumFixture {
    Ref<Object> cameraObject = Object::Create("PlayerCamera");
    Ref<Object> content = Object::Create("Content");
    // Takes content's transform as its parent, so content has to stay declared above it: members
    // are initialised in order of declaration.
    Ref<Object> body = Object::Create("Body", &content->Transform());
    Ref<ProcessingSwitch> processingSwitch;

    // With bodyActive false the switch finds its listed object inactive and starts as Disabled;
    // with manual true the enabling at the end does not evaluate the distance.
    explicit SwitchFixture(float distance, float scaleDuration = 0.3f, bool bodyActive = true, bool manual = false)
    {
        Ref<Engine::Camera> camera = cameraObject->AddComponent<Engine::Camera>();
        Ref<PlayerCamera> playerCamera = cameraObject->AddComponent<PlayerCamera>();
        SetField(*playerCamera, "camera", camera);
        content->Transform().SetPosition({0, 0, distance});
        body->SetActive(bodyActive);
        // Configure before the first enabling, as content loading does.
        content->SetActive(false);
        // Added while content is inactive, so nothing is evaluated until the SetActive(true)
        // below, when all the fields have their values.
        processingSwitch = content->AddComponent<ProcessingSwitch>();
        processingSwitch->maxProcessingDistance = 10;
        processingSwitch->manualControl = manual;
        // The player camera component doubles as the switchable behaviour, so its enabled flag
        // shows whether behaviours are switched along with objects.
        SetField(*processingSwitch, "switchableBehs", std::vector<Ref<Engine::Behaviour>> {playerCamera});
        SetField(*processingSwitch, "scaleDuration", scaleDuration);
        SetField(*processingSwitch, "checkDistanceGO", content);
        SetField(*processingSwitch, "scalableGO", body);
        SetField(*processingSwitch, "switchableObjs", std::vector<Ref<Object>> {body});
        content->SetActive(true);
    }

    float Scale() const { return body->Transform().LocalScale().x; }
    void MoveTo(float distance) { content->Transform().SetPosition({0, 0, distance}); }
};

} // namespace

TEST(ProcessingSwitch, SetUpWithAnActiveListedObjectStartsEnabled)
{
    SwitchFixture on(5);
    EXPECT_EQ(on.processingSwitch->CurSwitchState(), State::Enabled);
    // The instance list is static, so a count of one also shows that no switch from an earlier
    // test is left in it.
    EXPECT_EQ(ProcessingSwitch::Instances().size(), 1u);
}

TEST(ProcessingSwitch, SetUpWithInactiveListedObjectsStartsDisabled)
{
    // Manual control: its enabling does not evaluate, so the set-up state shows.
    SwitchFixture off(5, 0.3f, false, true);
    off.Frames(1);
    EXPECT_EQ(off.processingSwitch->CurSwitchState(), State::Disabled);
    EXPECT_FALSE(off.body->ActiveSelf());
    EXPECT_FALSE(off.cameraObject->GetComponent<PlayerCamera>()->Enabled());
    // A spawn still evaluates it, with instant enabling.
    PlayerSpawner::spawnPlayerEvent.Raise();
    EXPECT_EQ(off.processingSwitch->CurSwitchState(), State::Enabled);
    EXPECT_TRUE(off.body->ActiveSelf());
    EXPECT_TRUE(off.cameraObject->GetComponent<PlayerCamera>()->Enabled());
}

TEST(ProcessingSwitch, SpawnFarShrinksOverTheDurationThenDeactivates)
{
    SwitchFixture fixture(100);
    // Far already at its first enabling: the shrink runs from full size.
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Disabling);
    // Nine frames are 0.15 s, half of the duration. The wide bounds only ask for a size well
    // between full and zero.
    fixture.Frames(9);
    EXPECT_GT(fixture.Scale(), 0.3f);
    EXPECT_LT(fixture.Scale(), 0.8f);
    // The body has to stay active until the shrink ends, or it would vanish while still visible.
    EXPECT_TRUE(fixture.body->ActiveSelf());
    // Brings the total to 23 frames, about 0.38 s, which is past the 0.3 s duration.
    fixture.Frames(14);
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Disabled);
    EXPECT_EQ(fixture.Scale(), 0);
    EXPECT_FALSE(fixture.body->ActiveSelf());

    // The cat spawns near: instant enabling at full size.
    fixture.MoveTo(3);
    int switched = 0;
    // Subscribed after the shrink has finished, so the count covers only the change made by the
    // spawn.
    ProcessingSwitch::switchEvent.Add(nullptr, [&switched](ProcessingSwitch&) { ++switched; });
    PlayerSpawner::spawnPlayerEvent.Raise();
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Enabled);
    EXPECT_EQ(fixture.Scale(), 1);
    EXPECT_TRUE(fixture.body->ActiveSelf());
    EXPECT_EQ(switched, 1);
}

TEST(ProcessingSwitch, ZeroScaleDurationActsAsAnInstantChange)
{
    // No frame is run in this test: with a duration of 0 the whole change, deactivation included,
    // is over when the constructor or the update call returns.
    SwitchFixture fixture(100, 0);
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Disabled);
    EXPECT_EQ(fixture.Scale(), 0);
    // Progress computed as elapsed time over a duration of 0 could come out as NaN, and a
    // transform with such a scale would be unusable.
    EXPECT_FALSE(std::isnan(fixture.Scale()));
    EXPECT_FALSE(fixture.body->ActiveSelf());
    fixture.MoveTo(1);
    fixture.processingSwitch->UpdateProcessingState();
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Enabled);
    EXPECT_EQ(fixture.Scale(), 1);
}

TEST(ProcessingSwitch, DisablingMidTransitionPausesAndResumesFromThePresentSize)
{
    SwitchFixture fixture(100);
    fixture.Frames(6);
    const float size = fixture.Scale();
    // The two assertions make sure the shrink is really under way; at either end there would be no
    // transition to pause.
    ASSERT_GT(size, 0.2f);
    ASSERT_LT(size, 0.9f);
    fixture.processingSwitch->SetEnabled(false);
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Pause);
    fixture.Frames(5);
    // Exact equality is meant: a paused switch must not write the scale at all.
    EXPECT_EQ(fixture.Scale(), size);
    // Enabling re-evaluates: still far, so the shrink goes on from where it stopped.
    fixture.processingSwitch->SetEnabled(true);
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Disabling);
    EXPECT_NEAR(fixture.Scale(), size, 1e-6);
    // What is left of the shrink takes size times the duration. For a size of 0.7 that is 0.21 s
    // or 12.6 frames, rounded up to 13, plus one spare frame.
    fixture.Frames(static_cast<int>(std::ceil(size * 0.3f * 60)) + 1);
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Disabled);
}

TEST(ProcessingSwitch, ReversalResumesFromThePresentSize)
{
    SwitchFixture fixture(100);
    fixture.Frames(6);
    const float size = fixture.Scale();
    fixture.MoveTo(2);
    // The state turns from Disabling to Enabling without passing through Disabled, and the scale
    // must not jump to 0 or 1 on the way.
    fixture.processingSwitch->UpdateProcessingState();
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Enabling);
    EXPECT_NEAR(fixture.Scale(), size, 1e-6);
    // Growing the rest, (1 - size) of the duration.
    fixture.Frames(static_cast<int>(std::ceil((1 - size) * 0.3f * 60)) + 1);
    // For a size of 0.7 the loop above runs 7 frames. Growth restarted from zero would need 18 and
    // would still be Enabling here.
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Enabled);
}

TEST(ProcessingSwitch, SpawnUnderAnInactiveParentChangesOnlyWhenNear)
{
    SwitchFixture fixture(100, 0);
    Ref<Object> parent = Object::Create("Parent");
    fixture.content->Transform().SetParent(&parent->Transform());
    // Content and body keep their own active flags but are now inactive in the hierarchy, which is
    // why the body is checked with ActiveSelf.
    parent->SetActive(false);
    fixture.MoveTo(2);
    PlayerSpawner::spawnPlayerEvent.Raise();
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Enabled);
    EXPECT_TRUE(fixture.body->ActiveSelf());
    fixture.MoveTo(200);
    // A far respawn leaves the state alone here, whereas under an active parent it would start the
    // disabling.
    PlayerSpawner::respawnPlayerEvent.Raise();
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Enabled);
}

TEST(ProcessingSwitch, UpdaterReevaluatesEveryPeriodAndNotWhilePaused)
{
    SwitchFixture fixture(3, 0);
    Ref<Object> host = Object::Create("Updater");
    host->AddComponent<ProcessingSwitchUpdater>();
    SetField(*fixture.processingSwitch, "updateFrequency", 0.5f);
    fixture.Frames(1);
    fixture.MoveTo(100);
    Engine::Time::SetScale(0);
    // Thirty frames are well beyond the 16 that bring the change below, so the state holds because
    // time is stopped and not because too few frames have run.
    fixture.Frames(30);
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Enabled);
    // The time scale is static, so it has to go back to 1 both for the rest of this test and for
    // the tests that follow.
    Engine::Time::SetScale(1);
    fixture.Frames(16);
    EXPECT_EQ(fixture.processingSwitch->CurSwitchState(), State::Disabled);
}

TEST(ProcessingSwitch, ByFramesPeriods)
{
    KestrumFixture fixture;
    int hits = 0;
    int everyFrame = 0;
    for (int i = 0; i < 45; ++i) {
        fixture.Frames(1);
        hits += Kestrum::LoadBalancingUtils::ByFrames(4, 0.5f);
        everyFrame += Kestrum::LoadBalancingUtils::ByFrames(4, 0.02f) && Kestrum::LoadBalancingUtils::ByFrames(9, 0);
    }
    // Three hits in 45 frames mean one in every 15. Any run of 45 consecutive frames holds exactly
    // three such hits, so the frame number at which the loop starts does not matter.
    EXPECT_EQ(hits, 3);
    // A period as short as 0.02, or 0, comes out as true on each frame.
    EXPECT_EQ(everyFrame, 45);
}
