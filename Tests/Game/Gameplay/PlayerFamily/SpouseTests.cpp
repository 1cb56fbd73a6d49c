// The spouse candidate and its spawner: when the candidate appears, how it meets the cat and when
// the cat counts as near it.

#include "FamilyFixture.h"

#include "Engine/Core/Subscriber.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"

// Adds the spawner, its candidate and a way to place the cat at a measured distance from the
// candidate's spot.
class SpouseTest : public FamilyFixture {
protected:
    SpouseSpawner& Spawner() const { return *SpouseSpawner::Instance(); }
    // Needs a candidate to exist; tests assert PotentialSpouse() before they call this.
    PotentialSpouseController& Candidate() const { return *Spawner().PotentialSpouse(); }

    /// Moves the cat so that its centre stands the given distance west of the candidate's spot.
    void PutCatFromSpot(float distance)
    {
        // Distances are set for the cat's centre, but Teleport moves its transform, so the offset
        // between the two is taken off. With the spot at x = 0, a distance of 39 and a centre 0.5
        // ahead in x, the transform goes to -39.5 and the centre to -39. The offset is in world
        // space, which is why the rotation is kept as it is.
        const Engine::Vector3 spot = Spawner().SpawnPoint();
        const Engine::Vector3 centreOffset = Cat().PlayerCenter()->Position() - Cat().Transform().Position();
        Cat().PlayerMovement()->Teleport(
            spot - Engine::Vector3 {distance, 0, 0} - centreOffset, Cat().Transform().Rotation());
    }

    // Reads the animator's parameter, so the tests check the pose that was really asked for rather
    // than an internal state.
    int IdleType() const { return Candidate().animator->GetInteger("IdleType"); }
};

TEST_F(SpouseTest, CandidateAppearsOnceTheLevelIsReachedAndNeverBesideASpouse)
{
    // The last two columns say whether a candidate exists after the first frames and again after
    // the level changes.
    struct Case {
        const char* name;
        int startLevel;
        bool haveSpouse;
        bool atStart;
        bool afterLevelUp;
    };
    const Case cases[] = {
        {"level 12", 12, false, true, true},
        {"level 9", 9, false, false, true},
        {"with a spouse", 12, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        Player().SetLevel(c.startLevel);
        if (c.haveSpouse)
            Family().family = {Record(Role::Spouse)};
        Frames(3);
        EXPECT_EQ(static_cast<bool>(Spawner().PotentialSpouse()), c.atStart);
        // Empty in the rows without a candidate at the start; the identity check below is then
        // skipped.
        const Engine::Ref<PotentialSpouseController> first = Spawner().PotentialSpouse();
        // Two changes at or above the threshold: the first may make a candidate, the second must
        // not make another. For the row that starts at 12 this is a drop, and the candidate has to
        // stay.
        Player().SetLevel(10);
        Player().SetLevel(11);
        EXPECT_EQ(static_cast<bool>(Spawner().PotentialSpouse()), c.afterLevelUp);
        if (first) {
            EXPECT_EQ(Spawner().PotentialSpouse(), first) << "no second candidate";
        }
        // Counts the live candidates themselves, so it would also find one that the spawner no
        // longer refers to.
        EXPECT_EQ(PotentialSpouseController::Instances().size(), c.afterLevelUp ? 1u : 0u);
        Unload();
    }
}

TEST_F(SpouseTest, CandidateMeetsTheCatWithinMeetingDistanceAndGoesBackBeyondIt)
{
    Load();
    Player().SetLevel(12);
    Frames(3);
    ASSERT_TRUE(Spawner().PotentialSpouse());
    // Taken before anything moves, as the place the candidate has to return to.
    const Engine::Vector3 spot = Candidate().SpawnPoint();
    EXPECT_EQ(IdleType(), PotentialSpouseController::sittingAnimationNumber);

    // 39 lies inside the meeting distance and the 80 used below lies outside it, so the two moves
    // enclose the limit.
    PutCatFromSpot(39);
    Frames(30);
    EXPECT_TRUE(Candidate().IsMeetingPlayer());
    EXPECT_EQ(IdleType(), PotentialSpouseController::standingAnimationNumber);
    EXPECT_FLOAT_EQ(Candidate().navAgent->Speed(), 15);
    // Sixty frames make a second, so 240 frames at speed 15 cover up to 60 units, enough for the
    // 39 between them.
    Frames(240);
    const Engine::Vector3 head = Cat().PlayerHead()->Position();
    EXPECT_LT((head - Candidate().Transform().Position()).Magnitude(), 8.0f) << "it ran to the cat";

    PutCatFromSpot(80);
    Frames(240);
    EXPECT_FALSE(Candidate().IsMeetingPlayer());
    EXPECT_EQ(IdleType(), PotentialSpouseController::sittingAnimationNumber);
    Engine::Vector3 home = Candidate().Transform().Position() - spot;
    // Only the distance along the ground matters for being back.
    home.y = 0;
    EXPECT_LT(home.Magnitude(), 2.0f) << "it walked back to its spot";
}

TEST_F(SpouseTest, CatCountsAsNearOnlyDuringAMeetingAndWithinSevenUnits)
{
    Load();
    Player().SetLevel(12);
    Frames(3);
    ASSERT_TRUE(Spawner().PotentialSpouse());
    std::vector<bool> reports;
    Engine::Subscriber listener;
    // The event outlives the test, while the lambda holds a reference to a local vector; that is
    // why the listener is removed at the end.
    PotentialSpouseController::switchPlayerNearEvent.Add(&listener, [&reports](bool near) { reports.push_back(near); });

    // The cat beside the candidate but outside the meeting: the candidate is sent far away first.
    PotentialSpouseController& candidate = Candidate();
    // Candidate at 60 and cat at 62 west of the spot: they are 2 apart, well within seven units,
    // yet the cat is too far from the spot for a meeting. Closeness alone must therefore not
    // count.
    candidate.navAgent->Warp(Spawner().SpawnPoint() - Engine::Vector3 {60, 0, 0});
    PutCatFromSpot(62);
    Frames(20);
    EXPECT_FALSE(candidate.IsMeetingPlayer());
    EXPECT_FALSE(candidate.IsPlayerNear());

    // The cat close to its spot: a meeting, and the candidate comes to it.
    PutCatFromSpot(5);
    // Up to 100 units at speed 15, more than the 55 or so that the candidate has to come back.
    Frames(400);
    EXPECT_TRUE(candidate.IsPlayerNear());
    // Exactly one report: nothing was raised in the first part, and staying near does not repeat
    // it.
    EXPECT_EQ(reports, std::vector<bool> {true});
    PotentialSpouseController::switchPlayerNearEvent.Remove(&listener);
}

TEST_F(SpouseTest, CandidateKeepsItsWayWhileTheCatIsFarAboveTheMesh)
{
    Load();
    Player().SetLevel(12);
    Frames(3);
    ASSERT_TRUE(Spawner().PotentialSpouse());
    PotentialSpouseController& candidate = Candidate();
    PutCatFromSpot(30);
    Frames(30);
    ASSERT_TRUE(candidate.IsMeetingPlayer());
    // The last destination found while the cat was on the ground, which has to survive the jump
    // into the air.
    const Engine::Vector3 destination = candidate.navAgent->Destination();

    // High in the air, still within a wider meeting distance, and no mesh within 100 of its head.
    candidate.meetingDistance = 500;
    // 30 to the side and 150 up is about 153 from the spot. That is beyond the usual meeting
    // distance, so without the 500 set above the candidate would simply go home and the missing
    // mesh point would not be tested.
    const Engine::Vector3 spot = Spawner().SpawnPoint();
    Cat().PlayerMovement()->Teleport(spot + Engine::Vector3 {-30, 150, 0}, Cat().Transform().Rotation());
    Frames(30);
    ASSERT_TRUE(candidate.IsMeetingPlayer());
    EXPECT_LT(Engine::Vector3::Distance(candidate.navAgent->Destination(), destination), 1e-3f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}
