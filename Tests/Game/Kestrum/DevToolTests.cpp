#include <gtest/gtest.h>

#include "Engine/Canvas/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsLayers.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/Object.h"
#include "Game/Kestrum/Debug/Gizmos/DebugGizmos.h"
#include "Game/Kestrum/Utils/DebugUtils.h"
#include "Tests/Game/Kestrum/KestrumFixture.h"

namespace {

/// A record that can hold another of its own kind, to show how deep the dump goes.
struct Burrow {
    static void Describe(Engine::TypeBuilder<Burrow>& type)
    {
        type.Field("name", &Burrow::name);
        type.Field("mice", &Burrow::mice);
        type.Field("deeper", &Burrow::deeper);
    }
    std::string name;
    int mice = 0;
    std::shared_ptr<Burrow> deeper;
};

} // namespace

TEST(DebugUtils, TreeStopsAtTheThirdLevelOfOneTypeAndPrintsIndentedMembers)
{
    Burrow top {
        "top", 3, std::make_shared<Burrow>(Burrow {"middle", 2, std::make_shared<Burrow>(Burrow {"low", 1, {}})})};
    const auto tree = Kestrum::DebugUtils::ToTree(&top);
    ASSERT_EQ(tree->Children().size(), 3u);
    const Kestrum::DebugUtils::Node& middle = *tree->Children().back();
    EXPECT_EQ(middle.Data().name, "deeper");
    ASSERT_EQ(middle.Children().size(), 3u);
    // The low burrow is listed, but as the middle one already is a Burrow, without its members.
    const Kestrum::DebugUtils::Node& low = *middle.Children().back();
    EXPECT_EQ(low.Data().depth, 2);
    EXPECT_TRUE(low.Children().empty());

    const Burrow single {"den", 4, {}};
    EXPECT_EQ(Kestrum::DebugUtils::ToJson(&single),
        "\"Burrow\": \n"
        "{\n"
        "   \"name\": \"den\",\n"
        "   \"mice\": \"4\",\n"
        "   \"deeper\": \"\"\n"
        "}\n");
    EXPECT_EQ(Kestrum::DebugUtils::GetNextNodeWithSameDepth(*tree), nullptr);
    EXPECT_EQ(Kestrum::DebugUtils::GetNextNodeWithSameDepth(*tree->Children().front()),
        std::next(tree->Children().begin())->get());

    // Nothing at all gives one root without a name or members.
    const auto none = Kestrum::DebugUtils::ToTree<Burrow>(nullptr);
    EXPECT_TRUE(none->Data().name.empty());
    EXPECT_TRUE(none->Children().empty());
}

TEST(DebugGizmos, RayMaskTakesEachLayerBitAndBit31ForUnknownNames)
{
    KestrumFixture game;
    Engine::PhysicsSystem physics {game.world, {0, -10, 0}};
    Engine::Physics::Layers().SetLayerName(1, "Collider");
    Engine::Physics::Layers().SetLayerName(8, "Trigger");
    EXPECT_EQ(DG_Raycast::MaskOf({"Collider", "Trigger"}), (1u << 1) | (1u << 8));
    EXPECT_EQ(DG_Raycast::MaskOf({"NoSuchLayer"}), 1u << 31);
    EXPECT_EQ(DG_Raycast::MaskOf({}), 0u);
}

TEST(DebugGizmos, FrameRateShowsOnceASecondFromTheFirstFrameAndFreezesWhilePaused)
{
    KestrumFixture game;
    Engine::Ref<Engine::Object> display = Engine::Object::Create("FPS");
    Engine::Ref<Engine::Object> label = Engine::Object::Create("Label");
    label->Transform().SetParent(&display->Transform());
    Engine::Ref<Engine::Text> text = label->AddComponent<Engine::Text>();
    Engine::Ref<DG_FPS> fps = display->AddComponent<DG_FPS>();
    // The world's first frame has no length; the display starts with the first frame that has one.
    game.world.RunFrame();
    EXPECT_EQ(fps->fps, 0);
    game.Frames(1, 0.02);
    // The average starts at 0 and moved a tenth of the way: ten times the true 50.
    EXPECT_FLOAT_EQ(fps->fps, 500);
    EXPECT_EQ(text->GetText(), "500");
    game.Frames(10, 0.02);
    EXPECT_EQ(text->GetText(), "500") << "rewritten at most once a second";
    game.Frames(45, 0.02);
    EXPECT_NE(text->GetText(), "500");
    EXPECT_GT(fps->fps, 50);
    const std::string shown = text->GetText();
    const float average = fps->deltaTime;
    Engine::Time::SetScale(0);
    game.Frames(120, 0.02);
    EXPECT_EQ(fps->deltaTime, average);
    EXPECT_EQ(text->GetText(), shown);
    Engine::Time::SetScale(1);

    // Without its debug flag the display switches its own object off.
    Engine::Ref<Engine::Object> off = Engine::Object::Create("Off");
    Engine::Ref<DG_FPS> quiet = off->AddComponent<DG_FPS>();
    quiet->debug = false;
    game.Frames(1);
    EXPECT_FALSE(off->ActiveSelf());
}
