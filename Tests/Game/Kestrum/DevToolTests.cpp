#include <gtest/gtest.h>

#include "Engine/Canvas/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeBuilder.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsLayers.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/Behaviour.h"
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

/// A den that leads to the next one; a fox den is a kind of den with foxes in it.
struct Den {
    static void Describe(Engine::TypeBuilder<Den>& type)
    {
        type.Name("Den");
        type.Field("name", &Den::name);
        type.Field("next", &Den::next);
    }
    virtual ~Den() = default;
    std::string name;
    std::shared_ptr<Den> next;
};

struct FoxDen final : Den {
    static void Describe(Engine::TypeBuilder<FoxDen>& type)
    {
        type.Name("FoxDen");
        type.Base<Den>();
        type.Field("foxes", &FoxDen::foxes);
    }
    int foxes = 0;
};

/// A behaviour whose property counts how often it is read.
class Counted final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Counted>& type)
    {
        type.Name("Counted");
        type.Property("Reads", &Counted::Reads, nullptr);
        type.Field("paws", &Counted::paws);
    }
    int Reads() const { return ++reads; }
    int paws = 4;
    mutable int reads = 0;
};

const Kestrum::DebugUtils::Node* ChildNamed(const Kestrum::DebugUtils::Node& node, const std::string& name)
{
    for (const auto& child : node.Children())
        if (child->Data().name == name)
            return child.get();
    return nullptr;
}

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

TEST(DebugGizmos, FrameRateWithoutATextChildStillCountsAndWritesNothing)
{
    KestrumFixture game;
    Engine::Ref<Engine::Object> display = Engine::Object::Create("FPS");
    Engine::Ref<DG_FPS> fps = display->AddComponent<DG_FPS>();
    game.world.RunFrame();
    game.Frames(1, 0.02);
    EXPECT_EQ(fps->fps_text, nullptr);
    EXPECT_FLOAT_EQ(fps->fps, 500);
    EXPECT_FLOAT_EQ(fps->cooldown, 1);
    EXPECT_TRUE(display->ActiveSelf());
}

// A base pointer dumps the derived object, and the type guard looks at what each member holds at run
// time: a fox den under a plain den under a fox den is opened, a den under those is not. A den that
// leads back to itself ends too.
TEST(DebugUtils, TreeFollowsRunTimeTypesAndEndsOnARecordThatLeadsBackToItself)
{
    Engine::TypeOf<FoxDen>();
    auto top = std::make_shared<FoxDen>();
    top->name = "top";
    top->foxes = 2;
    top->next = std::make_shared<Den>();
    top->next->name = "plain";
    auto lower = std::make_shared<FoxDen>();
    lower->name = "lower";
    lower->foxes = 5;
    lower->next = std::make_shared<Den>();
    top->next->next = lower;

    const Den* asBase = top.get();
    const auto tree = Kestrum::DebugUtils::ToTree(asBase);
    EXPECT_EQ(tree->Data().name, "FoxDen");
    EXPECT_EQ(tree->Data().typeInfo, &Engine::TypeOf<FoxDen>());
    ASSERT_NE(ChildNamed(*tree, "foxes"), nullptr);
    EXPECT_EQ(ChildNamed(*tree, "foxes")->Data().obj.ToJson(0), "2");
    const Kestrum::DebugUtils::Node* plain = ChildNamed(*tree, "next");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Data().typeInfo, &Engine::TypeOf<Den>());
    const Kestrum::DebugUtils::Node* fox = ChildNamed(*plain, "next");
    ASSERT_NE(fox, nullptr);
    EXPECT_EQ(fox->Data().typeInfo, &Engine::TypeOf<FoxDen>());
    ASSERT_NE(ChildNamed(*fox, "foxes"), nullptr) << "a fox den below a plain den is opened";
    EXPECT_EQ(ChildNamed(*fox, "foxes")->Data().obj.ToJson(0), "5");
    const Kestrum::DebugUtils::Node* last = ChildNamed(*fox, "next");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->Children().empty()) << "a plain den below a plain den is not";
    EXPECT_NE(Kestrum::DebugUtils::ToJson(asBase).find("\"foxes\": \"5\""), std::string::npos);

    // A den whose next is itself: listed twice, the second time without members.
    auto loop = std::make_shared<Den>();
    loop->name = "loop";
    loop->next = loop;
    const auto circle = Kestrum::DebugUtils::ToTree(loop.get());
    const Kestrum::DebugUtils::Node* again = ChildNamed(*circle, "next");
    ASSERT_NE(again, nullptr);
    const Kestrum::DebugUtils::Node* third = ChildNamed(*again, "next");
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->Children().empty());
    loop->next.reset();
}

// The properties of a behaviour are listed by name and type without being read; its fields are.
TEST(DebugUtils, BehaviourPropertiesAreListedWithoutBeingRead)
{
    KestrumFixture game;
    Engine::TypeOf<Counted>();
    Engine::Ref<Engine::Object> holder = Engine::Object::Create("Holder");
    Engine::Ref<Counted> counted = holder->AddComponent<Counted>();
    const Engine::Behaviour* asBase = counted.Get();
    const auto tree = Kestrum::DebugUtils::ToTree(asBase);
    EXPECT_EQ(tree->Data().name, "Counted");
    const Kestrum::DebugUtils::Node* reads = ChildNamed(*tree, "Reads");
    ASSERT_NE(reads, nullptr);
    EXPECT_TRUE(reads->Data().obj.IsNull());
    ASSERT_NE(ChildNamed(*tree, "paws"), nullptr);
    EXPECT_EQ(ChildNamed(*tree, "paws")->Data().obj.ToJson(0), "4");
    EXPECT_EQ(counted->reads, 0);
}
