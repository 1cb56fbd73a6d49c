/*
 * Loads JSON scenes and templates from the test content folder and checks the objects, fields,
 * references and callbacks that result. Components write to a shared Journal, so comparing it with
 * a list of strings proves both which callbacks ran and in what order. The fixture makes the
 * component types known, sets the content root and empties the Journal before each test. The later
 * tests cover faulty content, a load finished in a later frame, and a scene switch made from
 * inside a frame.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/ContentError.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "SceneTestSupport.h"

using Engine::Object;
using Engine::Ref;

namespace {

/// Notes what it finds while the scene is still being enabled.
class Finder : public Engine::Behaviour {
public:
    // There are no fields for content to set, so the description stays empty.
    static void Describe(Engine::TypeBuilder<Finder>&) { }

protected:
    // Its entries come first in the expected Journal, so a count of four recorders proves that the
    // other objects already exist and can be found before their own callbacks run.
    void OnCreate() override
    {
        const auto recorders = Engine::FindObjectsOfType<Recorder>();
        Journal().push_back("found " + std::to_string(recorders.size()));
        Ref<Engine::Object> bench = Engine::FindWithTag("Bench");
        Journal().push_back("bench " + (bench ? bench->Name() : std::string("none")));
    }
};

/// Moves to another scene from inside its own frame callback.
class Switcher : public Engine::Behaviour {
protected:
    // The load runs Park's create and enable callbacks before it returns, so their entries precede
    // the "switched" line. The old scene ends only at the end of the frame, which is why this
    // component may still use itself after the call.
    void OnFrame() override
    {
        Engine::World::Current().Scenes().LoadSceneFile("Park.json");
        Journal().push_back(std::string("switched, still here: ") + (IsActiveAndEnabled() ? "yes" : "no"));
    }
    void OnDestroy() override { Journal().push_back("switcher.destroy"); }
};

struct ContentFixture : SceneFixture {
    // The TypeOf results are dropped; the calls matter for their effect and come before any
    // content naming these components is loaded. Switcher is absent because its test adds it from
    // code. The Journal outlives a single test, so it is cleared here.
    ContentFixture()
    {
        Engine::TypeOf<Recorder>();
        Engine::TypeOf<Holder>();
        Engine::TypeOf<Finder>();
        Engine::ContentLoader::SetContentRoot(MEADOWPAW_TEST_CONTENT);
        Journal().clear();
    }
};

} // namespace

TEST(Content, SceneObjectsExistWithFieldsBeforeAnyCallbackAndEnableInChildOrder)
{
    ContentFixture fixture;
    Engine::Scene& scene = fixture.world.Scenes().LoadSceneFile("Park.json");
    EXPECT_EQ(scene.Name(), "Park");
    EXPECT_EQ(scene.BuildIndex(), 3);
    ASSERT_EQ(scene.RootCount(), 3);
    // Four recorders are active: first, kid, second and the left street lamp's bulb.
    const std::vector<std::string> expected {"found 4", "bench Second", "first.create", "first.enable", "kid.create",
        "kid.enable", "second.create", "second.enable", "left bulb.create", "left bulb.enable"};
    // Each object is created and enabled before the next one starts, a parent before its child.
    // The right lamp is inactive, so its bulb is neither counted nor called.
    EXPECT_EQ(Journal(), expected);
    EXPECT_TRUE(fixture.exceptions.empty());
}

TEST(Content, NestedTemplatesWithOverridesAndInnerReferences)
{
    ContentFixture fixture;
    fixture.world.Scenes().LoadSceneFile("Park.json");
    Ref<Object> street = Engine::FindObject("Street");
    ASSERT_TRUE(street);
    Ref<Holder> streetSwitch = street->GetComponent<Holder>();
    Engine::Transform* left = street->Transform().Find("Left");
    Engine::Transform* right = street->Transform().Find("Right");
    // Find gives plain pointers that are followed below, so a missing lamp must end the test here.
    ASSERT_TRUE(left && right);
    EXPECT_EQ(streetSwitch->count, 2);
    // The street's own component refers to an object deep inside one of its nested lamps, so the
    // reference has to resolve after the nested copies are built.
    EXPECT_EQ(streetSwitch->target, Ref<Object>(left->Find("Bulb")->Object()));
    // Left and right differ in count and label, which shows that an override changes one copy and
    // leaves its sibling alone.
    EXPECT_EQ(left->Object().GetComponent<Holder>()->count, 5);
    EXPECT_EQ(right->Object().GetComponent<Holder>()->count, 1);
    EXPECT_EQ(left->Find("Bulb")->Object().GetComponent<Recorder>()->label, "left bulb");
    // Each copy's references point into that copy, not into the template.
    Ref<Holder> rightSwitch = right->Object().GetComponent<Holder>();
    EXPECT_EQ(rightSwitch->target, Ref<Object>(right->Find("Bulb")->Object()));
    EXPECT_EQ(rightSwitch->recorder, right->Find("Bulb")->Object().GetComponent<Recorder>());
    // The lamp is inactive, yet the checks above found its fields and references filled in:
    // loading does not depend on being active.
    EXPECT_FALSE(right->Object().ActiveInHierarchy());
    EXPECT_EQ(left->Find("Bulb")->Position(), Engine::Vector3(-3, 2, 0));
}

TEST(Content, InstantiateCopiesPoseParentAndReferencesAndStartsAfterTheCall)
{
    ContentFixture fixture;
    Ref<Object> parent = Object::Create("Parent");
    // Placed away from the origin so that a parent's offset added by mistake would show: the copy
    // must report x = 1, not 11.
    parent->Transform().SetPosition({10, 0, 0});
    Object& lamp = Engine::LoadTemplate("Lamp.json");
    EXPECT_FALSE(lamp.ActiveInHierarchy());
    EXPECT_TRUE(Journal().empty()) << "a template never gets callbacks";

    const Engine::Quaternion turn = Engine::Quaternion::Euler(0, 90, 0);
    Ref<Object> copy = Engine::Instantiate(lamp, {1, 2, 3}, turn, &parent->Transform());
    // Create and enable run inside the Instantiate call. Begin is not among them; it waits for the
    // next frame, as the end of this test checks.
    EXPECT_EQ(Journal(), (std::vector<std::string> {"bulb.create", "bulb.enable"}));
    EXPECT_EQ(copy->Transform().Parent(), &parent->Transform());
    EXPECT_EQ(copy->Transform().Position(), Engine::Vector3(1, 2, 3));
    EXPECT_TRUE(copy->Transform().Rotation() == turn);
    Ref<Holder> holder = copy->GetComponent<Holder>();
    Engine::Object& bulb = copy->Transform().Find("Bulb")->Object();
    EXPECT_EQ(holder->target, Ref<Object>(bulb));
    EXPECT_EQ(holder->recorder, bulb.GetComponent<Recorder>());
    // References are written as a path from the root, with the component after a colon. The path
    // also shows that the copy keeps the plain name Lamp, with no suffix added.
    EXPECT_EQ(holder->ReadFields().ToJson(0),
        R"({"target": "@Parent/Lamp/Bulb", "recorder": "@Parent/Lamp/Bulb:Recorder", "count": 1})");

    // A live object copies the same way, references into the copy included.
    holder->count = 7;
    Ref<Object> second = Engine::Instantiate(*copy);
    EXPECT_EQ(second->GetComponent<Holder>()->count, 7);
    EXPECT_EQ(second->GetComponent<Holder>()->target, Ref<Object>(second->Transform().Find("Bulb")->Object()));
    // Drops the create and enable entries of the second copy, leaving just what the frame adds.
    Journal().clear();
    fixture.Frames(1);
    // Both copies begin before either gets its first frame callback.
    EXPECT_EQ(Journal(), (std::vector<std::string> {"bulb.begin", "bulb.begin", "bulb.frame", "bulb.frame"}));
}

TEST(Content, BadContentGivesOneMessageWithFileAndPlace)
{
    ContentFixture fixture;
    struct Case {
        const char* file;
        const char* place;
        const char* problem;
        const char* reportedFile = nullptr; ///< When the fault lies in another file.
    };
    // Places are paths into the JSON with indices from zero; a syntax error has a line and column
    // instead, as there is no parsed tree to point into. The template's place starts at /children,
    // not /objects, because it is relative to the template's own file.
    const Case cases[] = {
        {"Bad/Syntax.json", "line 4, column 22", "syntax error"},
        {"Bad/UnknownComponent.json", "/objects/0/components/1/type", "unknown component \"Teapot\""},
        {"Bad/UnknownField.json", "/objects/0/children/0/components/0/lable", "unknown field \"lable\""},
        {"Bad/WrongType.json", "/objects/0/components/0/count", "expected a whole number, found a string"},
        {"Bad/Dangling.json", "/objects/0/components/0/target", "dangling reference \"@A/Nobody\""},
        {"Bad/WrongReferenceType.json", "/objects/0/components/0/recorder", "wrong type"},
        {"Bad/BadOverride.json", "/objects/0/overrides/Bulb:Holder", "no component \"Holder\""},
        {"Bad/DeepUnknownComponent.json", "/objects/0/children/1/components/0/type", "unknown component"},
        {"Bad/Missing.json", "", "cannot be read"},
        // A broken template is reported in its own file.
        {"Bad/UsesBadTemplate.json", "/children/0/components/0/count", "expected a whole number, found a flag",
            "Bad/BadTemplate.json"},
    };
    for (const Case& c : cases) {
        try {
            fixture.world.Scenes().LoadSceneFile(c.file);
            // Reached only when the load did not throw. It records a failure without leaving the
            // loop, so the remaining files are still tried.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const Engine::ContentError& error) {
            EXPECT_EQ(error.File(), c.reportedFile ? c.reportedFile : c.file);
            EXPECT_EQ(error.Place(), c.place) << error.what();
            // File and place must match exactly, but only part of the problem text is compared, so
            // messages can be extended freely.
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(Journal().empty()) << "a scene that fails to load runs no callback";
    EXPECT_TRUE(fixture.world.Scenes().LoadedScenes().empty());
    // Only the lamp template stays loaded (its post and bulb); nothing half-built is left behind.
    EXPECT_EQ(fixture.world.ObjectCount(), 2u);
}

TEST(Content, AsynchronousLoadIsDoneInALaterFrameWithANotice)
{
    ContentFixture fixture;
    fixture.world.Scenes().SetBuildList({"Park.json"});
    const auto load = fixture.world.Scenes().LoadSceneAsync(0);
    int notices = 0;
    // Adding the handler after the call misses nothing, since the load completes in a later frame
    // at the earliest. The counter is captured by reference and would show a notice sent twice.
    load->completedEvent.Add(nullptr, [&notices](Engine::SceneLoad&) { ++notices; });
    EXPECT_FALSE(load->IsDone());
    fixture.Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(notices, 1);
    ASSERT_NE(load->Scene(), nullptr);
    // Here the index is the position in the build list, not the 3 seen when the same file is
    // loaded directly.
    EXPECT_EQ(load->Scene()->BuildIndex(), 0);
    EXPECT_EQ(fixture.world.Scenes().ActiveScene(), load->Scene());
}

TEST(Content, ASceneSwitchFromInsideAFrameEndsTheOldSceneAtFrameEnd)
{
    ContentFixture fixture;
    Engine::Scene& menu = fixture.world.Scenes().CreateScene("Menu");
    Ref<Switcher> switcher = Object::Create("Switch")->AddComponent<Switcher>();
    // Objects made from code land in the scene just created, so the switcher belongs to the scene
    // that is about to end.
    EXPECT_EQ(switcher->Object().Scene(), &menu);
    fixture.Frames(1);
    // The reference turns false once its component is destroyed. From here on the menu reference
    // must not be used either, as only Park remains loaded.
    EXPECT_FALSE(switcher);
    ASSERT_EQ(fixture.world.Scenes().LoadedScenes().size(), 1u);
    EXPECT_EQ(fixture.world.Scenes().ActiveScene()->Name(), "Park");
    EXPECT_EQ(Journal().front(), "found 4");
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "switched, still here: yes"), Journal().end());
    // Being last shows that the old scene is torn down after Park has started and after the
    // callback that asked for the switch has finished.
    EXPECT_EQ(Journal().back(), "switcher.destroy");
}
