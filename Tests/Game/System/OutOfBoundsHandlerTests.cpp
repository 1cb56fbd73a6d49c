#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Game/System/OutOfBoundsHandler.h"
#include "Tests/Game/System/GameFixture.h"

namespace {

class OutOfBoundsHandlerTest : public GameFixture {
protected:
    enum class Places {
        None,
        Several,
        OnlyOverTheVoid
    };
    void Build(Places places)
    {
        world.emplace(clock);
        physics.emplace(*world);
        world->Scenes().CreateScene("Meadow");
        Engine::Physics::Layers().SetLayerName(3, "Collider");
        Engine::Ref<Engine::Object> ground = Engine::Object::Create("Ground");
        ground->SetLayer(3);
        ground->Transform().SetPosition({0, -1, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 2, 100});
        if (places == Places::Several) {
            Place("Near", {5, 10, 0}, 90);
            Place("Far", {30, 10, 0}, 0);
        }
        if (places != Places::None)
            Place("Void", {500, 10, 0}, 0); // no ground below
        cat = Engine::Object::Create("Cat");
        cat->Transform().SetPosition({0, 10, 0});
        controller = cat->AddComponent<Engine::CharacterController>();
        handler = Engine::Object::Create("OutOfBounds")->AddComponent<OutOfBoundsHandler>();
        handler->SetPlayerCharacterController(controller);
        OutOfBoundsHandler::startBlockingGameEvent.Add(nullptr, [this](float d) { blocks.push_back(d); });
        OutOfBoundsHandler::startUnblockingGameEvent.Add(nullptr, [this](float d) { blocks.push_back(-d); });
        Frames(2);
    }
    void Place(const char* name, Engine::Vector3 at, float yaw)
    {
        Engine::Ref<Engine::Object> place = Engine::Object::Create(name);
        place->SetTag("PlayerSafePlace");
        place->Transform().SetPositionAndRotation(at, Engine::Quaternion::Euler({0, yaw, 0}));
    }
    /// The physics system leaves the world before the world goes.
    void Finish()
    {
        world->Quit();
        physics.reset();
        world.reset();
    }
    void DropTo(Engine::Vector3 position)
    {
        controller->SetEnabled(false);
        cat->Transform().SetPosition(position);
        controller->SetEnabled(true);
    }
    std::optional<Engine::PhysicsSystem> physics;
    Engine::Ref<Engine::Object> cat;
    Engine::Ref<Engine::CharacterController> controller;
    Engine::Ref<OutOfBoundsHandler> handler;
    std::vector<float> blocks;
};

TEST_F(OutOfBoundsHandlerTest, AFallenCatLandsUnderTheNearestSafePlaceEvenWhilePaused)
{
    Build(Places::Several);
    const float half = controller->GetBounds().extents.y;
    DropTo({0, -50 + half, 0}); // lowest point exactly at the limit
    Frames(3);
    EXPECT_EQ(handler->CurState(), OutOfBoundsHandler::State::None);

    DropTo({0, -50.01f + half, 0});
    Engine::Time::SetScale(0);
    Frames(1);
    EXPECT_EQ(handler->CurState(), OutOfBoundsHandler::State::Blocking);
    Frames(20); // 0.33 s of real time
    EXPECT_EQ(handler->CurState(), OutOfBoundsHandler::State::Unblocking);
    EXPECT_EQ(cat->Transform().Position(), Engine::Vector3(5, 0, 0));
    EXPECT_NEAR(cat->Transform().EulerAngles().y, 90, 1e-3);
    Frames(62);
    EXPECT_EQ(handler->CurState(), OutOfBoundsHandler::State::None);
    EXPECT_EQ(blocks, (std::vector<float> {0.3f, -1.0f}));
    Engine::Time::SetScale(1);
    Finish();
}

TEST_F(OutOfBoundsHandlerTest, WithoutSafePlacesTheFallIsReported)
{
    Build(Places::None);
    DropTo({0, -80, 0});
    Frames(25);
    EXPECT_TRUE(Logged("Безопасных мест нет"));
    Finish();
}

TEST_F(OutOfBoundsHandlerTest, NoGroundUnderTheSafePlaceLandsAtTheWorldOrigin)
{
    Build(Places::OnlyOverTheVoid);
    DropTo({0, -80, 0});
    Frames(25);
    EXPECT_EQ(cat->Transform().Position(), Engine::Vector3(0, 0, 0));
    Finish();
}

} // namespace
