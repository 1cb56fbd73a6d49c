/*
 * Checks the rescue of a cat that has fallen below the world. Each test builds the scene with a
 * chosen set of safe places, drops the cat and runs frames while the handler goes from None
 * through Blocking to Unblocking and back. The cat is moved when blocking ends, and the tests
 * compare where it lands with the place that should have been picked. The events' durations are
 * recorded to check their order and length.
 */
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Find.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/OutOfBoundsHandler.h"
#include "Tests/Game/System/GameFixture.h"

namespace {

/// The spawned cat on flat ground of the "Collider" layer, watched by the scene's rescue.
class OutOfBoundsHandlerTest : public GameFixture {
protected:
    // Chooses how the rescue can end: at the spawn point, under the nearest place, or at the
    // origin.
    enum class Places {
        None,
        Several,
        OnlyOverTheVoid
    };
    // The world and its physics must exist and the layers must be named before the scene is
    // loaded. A failed assertion leaves only this function, not the test that called it.
    void Build(Places places)
    {
        RegisterGameTypes();
        Engine::TypeOf<Engine::BoxCollider>();
        Engine::TypeOf<Engine::CharacterController>();
        Engine::ContentLoader::SetContentRoot(MEADOWPAW_TEST_CONTENT);
        world.emplace(clock);
        physics.emplace(*world);
        Engine::Physics::Layers().SetLayerName(1, "Collider");
        Engine::Physics::Layers().SetLayerName(8, "Trigger");
        world->Scenes().LoadSceneFile("Rescue.scene.json");
        // Near is 5 units from the drop point and Far 30. Far is created first, so taking the
        // first place found would give the wrong answer.
        if (places == Places::Several) {
            Place("Far", {30, 10, 0}, 0);
            Place("Near", {5, 10, 0}, 90);
        }
        if (places != Places::None)
            Place("Void", {500, 10, 0}, 0); // no ground below
        Frames(2);
        handler = Engine::FindObjectOfType<OutOfBoundsHandler>();
        ASSERT_TRUE(handler);
        ASSERT_TRUE(PlayerSpawner::IsPlayerSpawned());
        Frames(30);
        // Subscribed after the opening frames, so the list holds only what the test itself causes.
        OutOfBoundsHandler::startBlockingGameEvent.Add(nullptr, [this](float d) { blocks.push_back(d); });
        // Unblocking durations are stored negated, so one list shows both the kind of each event
        // and their order.
        OutOfBoundsHandler::startUnblockingGameEvent.Add(nullptr, [this](float d) { blocks.push_back(-d); });
    }
    void Place(const char* name, Engine::Vector3 at, float yaw)
    {
        Engine::Ref<Engine::Object> place = Engine::Object::Create(name);
        place->SetTag("PlayerSafePlace");
        place->Transform().SetPositionAndRotation(at, Engine::Quaternion::Euler({0, yaw, 0}));
    }
    void TearDown() override
    {
        if (world)
            world->Quit();
        // The physics was built on the world, so it is taken down before it.
        physics.reset();
        world.reset();
        GameFixture::TearDown();
    }
    PlayerMovement& Movement() const { return *PlayerSpawner::PlayerInstance()->PlayerMovement(); }
    Engine::Transform& Cat() const { return Movement().Transform(); }
    Engine::CharacterController& Body() const { return *Cat().Object().GetComponent<Engine::CharacterController>(); }
    // The controller is off while the transform is set, so the cat is placed at the spot rather
    // than moved there by its body.
    void DropTo(Engine::Vector3 position)
    {
        Body().SetEnabled(false);
        Cat().SetPosition(position);
        Body().SetEnabled(true);
    }
    /// The body settles onto the ground by its contact offset after the placement.
    static void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-3);
        EXPECT_NEAR(actual.y, expected.y, 0.05);
        EXPECT_NEAR(actual.z, expected.z, 1e-3);
    }
    std::optional<Engine::PhysicsSystem> physics;
    Engine::Ref<OutOfBoundsHandler> handler;
    std::vector<float> blocks;
};

TEST_F(OutOfBoundsHandlerTest, AFallenCatIsTeleportedUnderTheNearestSafePlaceEvenWhilePaused)
{
    Build(Places::Several);
    const Engine::Bounds bounds = Body().GetBounds();
    // How far the body's lowest point lies below the transform. With a half height of 0.5 and a
    // centre 0.4 above the transform this is 0.1, so a transform at -49.9 puts the lowest point at
    // -50.
    const float belowCentre = bounds.extents.y - (bounds.center.y - Cat().Position().y);
    DropTo({0, -50 + belowCentre, 0}); // lowest point exactly at the limit
    // Paused from here on: the handler has to count its delays in real time, or it would never
    // leave Blocking.
    Engine::Time::SetScale(0);
    Frames(3);
    EXPECT_EQ(handler->CurState(), OutOfBoundsHandler::State::None);

    // A hundredth of a unit under the limit is enough to start the rescue; exactly at the limit
    // was not.
    DropTo({0, -50.01f + belowCentre, 0});
    Frames(1);
    EXPECT_EQ(handler->CurState(), OutOfBoundsHandler::State::Blocking);
    // Any speed other than 0 will do, so that the reset by the teleport can be seen.
    Movement().SetCurMoveSpeed(12);
    // Longer than the 0.3 s of blocking, so the cat has been moved and unblocking has begun.
    Frames(20); // 0.33 s of real time
    EXPECT_EQ(handler->CurState(), OutOfBoundsHandler::State::Unblocking);
    EXPECT_EQ(Cat().Position(), Engine::Vector3(5, 0, 0)) << "the ray meets only the collider layer";
    EXPECT_NEAR(Cat().EulerAngles().y, 90, 1e-3);
    EXPECT_EQ(Movement().CurMoveSpeed(), 0) << "moved through the movement, which stops the cat";
    // About 1.03 s, just over the 1 s that unblocking takes.
    Frames(62);
    EXPECT_EQ(handler->CurState(), OutOfBoundsHandler::State::None);
    EXPECT_EQ(blocks, (std::vector<float> {0.3f, -1.0f}));
    Engine::Time::SetScale(1);
}

TEST_F(OutOfBoundsHandlerTest, WithoutSafePlacesTheCatGoesToTheSpawnPoint)
{
    Build(Places::None);
    DropTo({0, -80, 0});
    // About 0.42 s: past the blocking delay, so the teleport has happened.
    Frames(25);
    EXPECT_TRUE(Logged("Безопасных мест нет"));
    // No safe place was created, so this position and the yaw of 45 are those of the spawn point
    // in the loaded scene.
    ExpectNear(Cat().Position(), {-20, 0, 10});
    EXPECT_NEAR(Cat().EulerAngles().y, 45, 1e-3);
}

TEST_F(OutOfBoundsHandlerTest, NoGroundUnderTheSafePlaceLandsAtTheWorldOrigin)
{
    Build(Places::OnlyOverTheVoid);
    DropTo({0, -80, 0});
    Frames(25);
    // The only place hangs at x = 500 with nothing beneath it. The cat goes neither there nor to
    // the spawn point at (-20, 0, 10).
    ExpectNear(Cat().Position(), {0, 0, 0});
}

} // namespace
