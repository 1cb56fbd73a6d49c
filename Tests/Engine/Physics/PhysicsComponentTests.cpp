/*
 * Tests the physics components as game code uses them: objects in a World with colliders, bodies
 * and controllers, asked through the static Physics calls. The PhysicsScene fixture advances a
 * simulated clock and runs frames, which steps the physics and sends out the callbacks. A Listener
 * on an object records what arrives, and the tests compare its counts and contacts with the
 * expected ones. Queries and controller moves take effect at once, while triggers and collisions
 * need a frame to be reported.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/ControllerColliderHit.h"
#include "Engine/Physics/ICollisionHandler.h"
#include "Engine/Physics/IControllerHitHandler.h"
#include "Engine/Physics/ITriggerHandler.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SceneryCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneryData.h"
#include "Engine/Scene/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

using namespace Engine;

namespace {

/// Writes down every physics callback it hears, by kind and by the other object's name.
class Listener final : public Behaviour,
                       public ITriggerHandler,
                       public ICollisionHandler,
                       public IControllerHitHandler {
public:
    std::map<std::string, int> heard;
    // Holds enter and stay reports in order of arrival, so the front is the first contact.
    std::vector<Collision> collisions;
    std::vector<ControllerColliderHit> hits;
    // Optional hook that lets a test change the scene from inside the collision callback.
    std::function<void(const Collision&)> onEnter;

    // Looks the key up with find, because operator[] would add an entry and could not be used in a
    // const method. A callback that never came counts as 0.
    int Heard(const std::string& what) const
    {
        const auto found = heard.find(what);
        return found == heard.end() ? 0 : found->second;
    }
    void OnTriggerEnter(Collider& other) override { ++heard["enter " + other.Name()]; }
    void OnTriggerStay(Collider& other) override { ++heard["stay " + other.Name()]; }
    void OnTriggerExit(Collider& other) override { ++heard["exit " + other.Name()]; }
    void OnCollisionEnter(const Collision& collision) override
    {
        ++heard["hit " + collision.collider->Name()];
        collisions.push_back(collision);
        // Runs after the collision is recorded, so the record exists whatever the hook does to the
        // body.
        if (onEnter)
            onEnter(collision);
    }
    void OnCollisionStay(const Collision& collision) override
    {
        ++heard["touch " + collision.collider->Name()];
        collisions.push_back(collision);
    }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
};

struct PhysicsScene : testing::Test {
    // The order matters: the world takes the clock and the physics takes the world, and they are
    // destroyed the other way round.
    SimulatedClock clock;
    World world {clock};
    PhysicsSystem physics {world, {0, -20, 0}};

    PhysicsScene() { Log::SetConsoleOutput(false); }

    // The clock moves before each frame, since a frame without elapsed time would leave the
    // physics nothing to step. At 1/50 second the tests count on one physics step per frame.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 50.0);
            world.RunFrame();
        }
    }
    Ref<Object> Make(const std::string& name, Vector3 position)
    {
        Ref<Object> object = Object::Create(name);
        object->Transform().SetPosition(position);
        return object;
    }
    Ref<Object> Ground()
    {
        // The box is 1 high around -0.5, so its top is at height 0. Callers may drop the returned
        // reference: the world keeps the object.
        Ref<Object> ground = Make("Ground", {0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
        return ground;
    }
};

} // namespace

TEST_F(PhysicsScene, TriggersReachTheTriggerAndTheControllerRootOncePerStep)
{
    Ground();
    Ref<Object> water = Make("Water", {0, 0, 0});
    Ref<BoxCollider> volume = water->AddComponent<BoxCollider>();
    volume->SetSize({4, 4, 4});
    volume->SetIsTrigger(true);
    Ref<Listener> waterEars = water->AddComponent<Listener>();
    Ref<Object> cat = Make("Cat", {0, 0, 0});
    Ref<CharacterController> controller = cat->AddComponent<CharacterController>();
    controller->SetCenter({0, 1, 0});
    Ref<Listener> catEars = cat->AddComponent<Listener>();

    Frames(3);
    EXPECT_EQ(catEars->Heard("enter Water"), 1);
    EXPECT_EQ(waterEars->Heard("enter Cat"), 1);
    // How many stays the first three frames bring is left open. What counts is that one more frame
    // adds exactly one, on both sides.
    const int stays = catEars->Heard("stay Water");
    EXPECT_GE(stays, 1);
    Frames(1);
    EXPECT_EQ(catEars->Heard("stay Water"), stays + 1);
    EXPECT_EQ(waterEars->Heard("stay Cat"), stays + 1);
    // The ground reaches into the water volume as well, but two colliders that stand still without
    // a body or controller report nothing to each other.
    EXPECT_EQ(waterEars->Heard("stay Ground"), 0);

    // The game's teleport: off, placed, on.
    controller->SetEnabled(false);
    cat->Transform().SetPosition({30, 0, 0});
    controller->SetEnabled(true);
    // The jump must give one exit on each side. The unchanged stay count shows that no further
    // overlap was reported from the old place.
    Frames(2);
    EXPECT_EQ(catEars->Heard("exit Water"), 1);
    EXPECT_EQ(waterEars->Heard("exit Cat"), 1);
    EXPECT_EQ(catEars->Heard("stay Water"), stays + 1);

    // A trigger moved by its transform finds the standing cat.
    water->Transform().SetPosition({30, 0, 0});
    Frames(1);
    EXPECT_EQ(catEars->Heard("enter Water"), 2);
}

TEST_F(PhysicsScene, ControllerMoveMovesTheTransformAndTellsEveryContact)
{
    Ground();
    Ref<Object> cat = Make("Cat", {0, 0.02f, 0});
    Ref<CharacterController> controller = cat->AddComponent<CharacterController>();
    controller->SetCenter({0, 1, 0});
    Ref<Listener> ears = cat->AddComponent<Listener>();
    Frames(1);

    // The downward part is larger than the gap of 0.02, so the move reaches the ground and reports
    // it while still covering the full unit along z.
    controller->Move({0, -0.1f, 1});
    EXPECT_NEAR(cat->Transform().Position().z, 1, 1e-4f);
    EXPECT_TRUE(controller->IsGrounded());
    ASSERT_FALSE(ears->hits.empty());
    EXPECT_EQ(ears->hits.back().collider->Name(), "Ground");
    EXPECT_NEAR(ears->hits.back().normal.y, 1, 1e-3f);
    EXPECT_EQ(ears->hits.back().controller, controller);

    // The sizes read back while the component is off, and its body is out of the queries.
    controller->SetEnabled(false);
    EXPECT_EQ(controller->Move({0, 0, 5}), CollisionFlags::None);
    EXPECT_EQ(controller->Radius(), 0.5f);
    RaycastHit hit;
    // Aimed at where the controller stands after its move. Its body would be hit first if it were
    // still in the world.
    ASSERT_TRUE(Physics::Raycast({0, 5, 1}, Vector3::Down(), hit, 10));
    EXPECT_EQ(hit.collider->Name(), "Ground");
}

TEST_F(PhysicsScene, RigidbodyFallsTellsCollisionsAndSwitchesInsideTheHandler)
{
    Ground();
    Ref<Object> ball = Make("Ball", {0, 3, 0});
    ball->AddComponent<SphereCollider>();
    Ref<Rigidbody> body = ball->AddComponent<Rigidbody>();
    Ref<Listener> ears = ball->AddComponent<Listener>();
    // Only the first landing holds it; once dynamic again it must be free to rise.
    bool held = false;
    // Switches the body to kinematic in the middle of the physics callback, which the engine has
    // to bear. The flag is set outside the condition, so later landings leave the body alone.
    ears->onEnter = [&](const Collision&) {
        if (!held)
            body->SetIsKinematic(true);
        held = true;
    };

    // The ball of radius 0.5 falls 2.5 units at 20 per second squared, which takes 0.5 seconds or
    // 25 frames. The other frames show that it stays held and does not land again.
    Frames(60);
    EXPECT_EQ(ears->Heard("hit Ground"), 1);
    ASSERT_FALSE(ears->collisions.empty());
    for (const ContactPoint& contact : ears->collisions.front().contacts)
        EXPECT_NEAR(contact.normal.y, 1, 1e-3f);
    EXPECT_TRUE(body->IsKinematic());
    const float rest = ball->Transform().Position().y;
    // It lands at about 10 units per second, or 0.2 per step, and freezes where that step leaves
    // it, hence the wide tolerance.
    EXPECT_NEAR(rest, 0.5f, 0.3f);

    // Dynamic again with a kick: the transform follows the body upward.
    body->SetIsKinematic(false);
    body->SetVelocity({0, 8, 0});
    // A tenth of a second at speed 8 rises 0.8 and loses about 0.1 to gravity, so 0.5 is passed
    // with room to spare.
    Frames(5);
    EXPECT_GT(ball->Transform().Position().y, rest + 0.5f);

    // Back to the pool and out again elsewhere: it starts from rest where it was put.
    ball->SetActive(false);
    ball->Transform().SetPosition({5, 10, 0});
    ball->SetActive(true);
    // The upward speed from before must be gone as soon as the object is active again, before a
    // frame has run.
    EXPECT_TRUE(body->Velocity() == Vector3::Zero());
    Frames(1);
    EXPECT_NEAR(ball->Transform().Position().x, 5, 1e-4f);
    EXPECT_LT(ball->Transform().Position().y, 10);
    // One step from rest falls 20 x 0.02 x 0.02 = 0.008. Speed left over from earlier would show
    // up as a larger change.
    EXPECT_GT(ball->Transform().Position().y, 9.9f);
}

TEST_F(PhysicsScene, QueriesSeeTransformsMovedThisFrameAndFillFixedBuffers)
{
    Ref<Object> crate = Make("Crate", {0, 0, 0});
    Ref<BoxCollider> box = crate->AddComponent<BoxCollider>();
    Ref<Object> bell = Make("Bell", {0, 0, 0});
    Ref<SphereCollider> sphere = bell->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    Frames(1);

    // No frame runs between this change and the ray, so the query itself has to pick up the moved
    // transform.
    crate->Transform().SetPosition({10, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, Vector3::Down(), hit, 10));
    EXPECT_EQ(hit.collider, box);
    // The default box is 1 high, so its top is at 0.5 and the ray from 5 travels 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    bell->Transform().SetPosition({10, 0.5f, 0});
    std::array<Ref<Collider>, 4> slots;
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({10, 0, 0}, {1, 1, 1}, slots), 2);
    EXPECT_EQ(slots[0], box);
    EXPECT_EQ(slots[1], sphere);
    // The return value is the number of slots filled, and those after it stay empty.
    EXPECT_FALSE(slots[2]);

    // Resized while off; the new size counts once it is on again.
    box->SetEnabled(false);
    // Triggers are ignored here because the bell's sphere covers this point too and would hide
    // whether the box is gone.
    EXPECT_TRUE(Physics::OverlapSphere({10, 0, 0}, 0.1f, Physics::AllLayers, QueryTriggers::Ignore).empty());
    box->SetSize({8, 1, 1});
    EXPECT_TRUE(box->Size() == Vector3(8, 1, 1));
    box->SetEnabled(true);
    // Eight wide around x 10, the box now reaches from 6 to 14. This also gives the closest point
    // at 14 below.
    EXPECT_EQ(Physics::OverlapSphere({13.8f, 0, 0}, 0.1f).size(), 1u);
    EXPECT_TRUE(Physics::ClosestPoint({20, 0, 0}, *box) == Vector3(14, 0, 0));

    // Half the scale shrinks the box to x 8 to 12, so the point at 13.8 that was just inside is
    // now free.
    crate->Transform().SetLocalScale({0.5f, 1, 1});
    EXPECT_TRUE(Physics::OverlapSphere({13.8f, 0, 0}, 0.1f).empty());
    Physics::Layers().SetLayerName(8, "Collider");
    EXPECT_EQ(Physics::NameToLayer("Collider"), 8);
    EXPECT_EQ(Physics::NameToLayer("Nope"), -1);
}

TEST_F(PhysicsScene, SceneryBlocksWithItsSolidBoxesOnly)
{
    Ground();
    SceneryData scenery;
    scenery.cellsX = scenery.cellsZ = 1;
    // The solid box is given as half width, full height and half depth. The oak's 2, 10, 2 at
    // scale 2 therefore reaches 4 to each side and 20 up, while a kind with an empty size adds no
    // box.
    scenery.kinds = {{"Models/Oak.glb", 100, {2, 10, 2}}, {"Models/Tuft.glb", 100, {}}};
    // A trunk turned by 30 degrees and twice its size at (0, 0, 10); a tuft that blocks nothing.
    scenery.cells = {{{0, {0, 0, 10}, 30, 2}, {1, {0, 0, 3}, 0, 1}}};
    Ref<Object> trees = Make("Scenery", {0, 0, 0});
    Ref<SceneryCollider> solid = trees->AddComponent<SceneryCollider>();
    solid->SetScenery(scenery);
    EXPECT_EQ(solid->BoxCount(), 1);

    // Rays from every side meet the trunk's faces, whose winding faces outward; none meets the tuft or
    // passes above the box's top at 2 x 10.
    RaycastHit hit;
    for (const Vector3 direction : {Vector3::Forward(), Vector3::Back(), Vector3::Left(), Vector3::Right()}) {
        const Vector3 from = Vector3(0, 5, 10) - direction * 20;
        ASSERT_TRUE(Physics::Raycast(from, direction, hit, 40)) << direction.x << " " << direction.z;
        EXPECT_EQ(hit.collider->Name(), "Scenery");
        // A face met head on would be at 20 - 4 = 16 and a corner at 20 - 5.66 = 14.34. Turned by
        // 30 degrees, the face is met 4 / cos 30 = 4.62 before the centre, at about 15.4.
        EXPECT_GT(hit.distance, 20 - 4 * 1.4143f);
        EXPECT_LT(hit.distance, 20 - 4 + 0.01f);
        EXPECT_LT(Vector3::Dot(hit.normal, direction), 0);
    }
    ASSERT_TRUE(Physics::Raycast({0, 40, 10}, Vector3::Down(), hit, 40));
    EXPECT_NEAR(hit.point.y, 20, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 21, -20}, Vector3::Forward(), hit, 60));

    // A character walking at the trunk is stopped by it and slides round it, never entering it.
    Ref<Object> cat = Make("Cat", {0, 0.02f, 0});
    Ref<CharacterController> controller = cat->AddComponent<CharacterController>();
    controller->SetCenter({0, 1, 0});
    Frames(1);
    // Undoes the trunk's turn, so that its sides lie along the axes in the local position below.
    const Quaternion toTrunk = Quaternion::Euler(0, -30, 0);
    float nearest = 1e9f;
    for (int i = 0; i < 60; ++i) {
        controller->Move({0, -0.1f, 0.5f});
        const Vector3 local = toTrunk * (cat->Transform().Position() - Vector3(0, 0, 10));
        // The larger of the two distances is over 4 exactly when the point is outside the square
        // trunk. The smallest value over the walk should be 4 plus the capsule's radius of 0.5:
        // less means it went in, much more means it never touched.
        nearest = std::min(nearest, std::max(std::abs(local.x), std::abs(local.z)));
    }
    EXPECT_GT(nearest, 4 + 0.5f - 0.05f);
    EXPECT_LT(nearest, 4 + 0.5f + 0.1f);
    EXPECT_GT(cat->Transform().Position().z, 14) << "it went round the trunk";
}
