// The family's places round the cat: the mirrored slots, their share-out among the members, the
// stealth formation, and the nearest-pairs share-out of sleeping places and drink points.

#include "FamilyFixture.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"

namespace {

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST(FamilyMirrorTest, PointsOnTheGroundAreMirroredAcrossTheForwardAxis)
{
    const Engine::Vector3 cases[] = {{0.8f, 0, -1.2f}, {-4, 0, -4}, {4, 0, 3}, {-6, 0, 0.5f}};
    for (const Engine::Vector3& p : cases)
        ExpectNear(PlayerFamilyController::MirrorPosByForward(p), {-p.x, 0, p.z});
    // A raised point comes out close to its mirror image, not on it.
    const Engine::Vector3 raised = PlayerFamilyController::MirrorPosByForward({3, 2, -3});
    EXPECT_NEAR(raised.Magnitude(), Engine::Vector3(3, 2, -3).Magnitude(), 1e-3f);
    EXPECT_LT(raised.x, 0);
}

TEST(FamilyPairingTest, NearestPairsGoFirstAndEachPlaceIsTakenOnce)
{
    // Member A at distances 1, 4, 9, 16 (squared) from the places, member B at 2, 3, 5, 6... on a
    // line the squared distances are those of the offsets.
    const std::vector<Engine::Vector3> places = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
    const std::vector<Engine::Vector3> members = {{1, 0, 0}, {11.5f, 0, 0}};
    const auto taken = PlayerFamilyController::PairNearest(members, places);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], (std::pair<std::size_t, std::size_t> {0, 0}));
    EXPECT_EQ(taken[1], (std::pair<std::size_t, std::size_t> {1, 1}));

    // Three points for four members: the fourth is left out; two places at one spot count as one.
    const std::vector<Engine::Vector3> points = {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    const std::vector<Engine::Vector3> four = {{1, 0, 0}, {2, 0, 0}, {9, 0, 0}, {21, 0, 0}};
    const auto drinks = PlayerFamilyController::PairNearest(four, points);
    ASSERT_EQ(drinks.size(), 3u);
    EXPECT_EQ(drinks[0], (std::pair<std::size_t, std::size_t> {0, 0}));
    EXPECT_EQ(drinks[1], (std::pair<std::size_t, std::size_t> {2, 2}));
    EXPECT_EQ(drinks[2], (std::pair<std::size_t, std::size_t> {3, 3}));
}

class FamilyFormationTest : public FamilyFixture {
protected:
    /// Starts with the given roles and stands the members at the given places beside the cat.
    void StartWith(const std::vector<Role>& roles, const std::vector<Engine::Vector3>& places)
    {
        Load();
        for (Role role : roles)
            Family().family.push_back(Record(role));
        // Long enough for every member to be placed by its own spawn.
        Frames(90);
        PlaceMembers(places);
    }

    void PlaceMembers(const std::vector<Engine::Vector3>& places)
    {
        const Engine::Vector3 cat = Cat().Transform().Position();
        for (std::size_t i = 0; i < places.size(); ++i)
            Member(i).NavAgent()->Warp(cat + places[i]);
        Frames(1);
    }

    /// The member's follow point in the cat's frame.
    Engine::Vector3 Slot(std::size_t i)
    {
        const Engine::Transform& cat = Cat().Transform();
        return Engine::Quaternion::Inverse(cat.Rotation())
            * (Controller().GetFollowPosition(Member(i)) - cat.Position());
    }
};

TEST_F(FamilyFormationTest, OneOrTwoMembersUseOnlyTheSlotsNextToTheCat)
{
    // followerPos1 (-4, 0, -4) and its mirror (4, 0, -4) are the close pair; (±4, 0, -8) are far.
    StartWith({Role::Spouse}, {{5, 0, -9}});
    ExpectNear(Slot(0), {4, 0, -4});
    Unload();

    StartWith({Role::Spouse, Role::ThirdStageChild}, {{-4, 0, -9}, {-5, 0, -4}});
    ExpectNear(Slot(1), {-4, 0, -4});
    ExpectNear(Slot(0), {4, 0, -4});
}

TEST_F(FamilyFormationTest, ThreeMembersMayTakeTheFarSlotsAndTheGrowingChildStaysClose)
{
    StartWith({Role::Spouse, Role::ThirdStageChild, Role::ThirdStageChild}, {{4, 0, -8}, {-4, 0, -8}, {-4, 0, -4}});
    ExpectNear(Slot(0), {4, 0, -8});
    ExpectNear(Slot(1), {-4, 0, -8});
    ExpectNear(Slot(2), {-4, 0, -4});
    Unload();

    // A growing child far away still gets a close slot; the others fill the rest.
    StartWith(
        {Role::Spouse, Role::ThirdStageChild, Role::FirstStageChild}, {{-4, 0, -4.5f}, {4, 0, -4.5f}, {30, 0, -60}});
    const Engine::Vector3 child = Slot(2);
    EXPECT_NEAR(child.z, -4, 1e-4f);
    EXPECT_EQ(Controller().DistributedFollowPositions().size(), 3u);
}

TEST_F(FamilyFormationTest, StealthChangesTheFormationAtOnce)
{
    StartWith({Role::Spouse}, {{-2, 0, -6}});
    ExpectNear(Slot(0), {-4, 0, -4});
    PlayerCombat& combat = *Cat().PlayerCombat();
    combat.SwitchInvisibility();
    ASSERT_TRUE(combat.IsInvisibilityActive());
    ExpectNear(Slot(0), {-2, 0, -6});
    combat.SwitchInvisibility();
    ExpectNear(Slot(0), {-4, 0, -4});
}

TEST_F(FamilyFormationTest, SleepingPlacesAreTheTwoSidesOfTheCat)
{
    StartWith({}, {});
    const std::vector<Engine::Vector3>& places = Controller().SleepLocalPositions();
    ASSERT_EQ(places.size(), 4u);
    ExpectNear(places[0], {-4, 0, 1});
    ExpectNear(places[1], {4, 0, 3});
    ExpectNear(places[2], {4, 0, 1});
    ExpectNear(places[3], {-4, 0, 3});
}
