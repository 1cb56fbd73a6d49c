/*
 * Pins down when the engine calls a behaviour's callbacks, how long handles stay valid and how
 * hierarchy, search and routines react to activation. Many tests attach a Recorder, act on its
 * object, run frames through SceneFixture and compare the journal with an exact list, so both the
 * order and the absence of a callback are checked. The journal is shared by the whole program, so
 * a test empties it before the step it wants to observe. Some callbacks come inside the call that
 * causes them and others only with the next frame, which is why expectations stand on both sides
 * of Frames().
 */
#include <gtest/gtest.h>

#include "Engine/Scene/Find.h"
#include "Engine/Scene/Transform.h"
#include "SceneTestSupport.h"

using Engine::Object;
using Engine::Ref;

namespace {
// Swaps the shared journal with an empty vector, so each call returns just the entries written
// since the last one. Tests also call it and drop the result, to discard setup entries.
std::vector<std::string> TakeJournal()
{
    std::vector<std::string> taken;
    taken.swap(Journal());
    return taken;
}
} // namespace

TEST(Lifetime, CreationAndEnableInsideAddStartLaterOnce)
{
    SceneFixture fixture;
    Ref<Object> object = Object::Create("A");
    object->AddComponent<Recorder>();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"A.create", "A.enable"}));
    fixture.Frames(2);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"A.begin", "A.frame", "A.frame"}));
    // Switching off and on between two frames still yields both callbacks, because they run inside
    // SetActive and are not merged at the next frame.
    object->SetActive(false);
    object->SetActive(true);
    fixture.Frames(1);
    // Re-activation enables again but never starts again.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"A.disable", "A.enable", "A.frame"}));
}

TEST(Lifetime, DestroyTakesEffectAtFrameEndAndRefsGoStale)
{
    SceneFixture fixture;
    Ref<Object> object = Object::Create("A");
    Ref<Recorder> recorder = object->AddComponent<Recorder>();
    fixture.Frames(1);
    TakeJournal();
    Engine::Destroy(object);
    // Destroy only schedules the end. The handles still read as set here, and the object gets one
    // more "A.frame" before its disable and destroy.
    EXPECT_TRUE(object);
    EXPECT_TRUE(recorder);
    fixture.Frames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"A.frame", "A.disable", "A.destroy"}));
    EXPECT_THROW(recorder->frames++, Engine::NullReferenceError);
    // The text of the error must name the handle's type, so a failed access can be traced to a
    // component class.
    try {
        static_cast<void>(recorder->frames);
    } catch (const Engine::NullReferenceError& error) {
        EXPECT_NE(std::string(error.what()).find("Recorder"), std::string::npos) << error.what();
    }
}

namespace {
/// Deactivates its own object while being created.
class Shy : public Engine::Behaviour {
protected:
    void OnCreate() override
    {
        Journal().push_back("shy.create");
        // Runs before the first enable, so that enable is withheld. As the component was never
        // enabled, no disable follows either, and the journal holds "shy.create" alone.
        Object().SetActive(false);
    }
    void OnEnable() override { Journal().push_back("shy.enable"); }
    void OnDisable() override
    {
        // Reads the flag from inside the callback to show that SetActive stores the new value
        // before it notifies the components.
        Journal().push_back(std::string("shy.disable own flag ") + (Object().ActiveSelf() ? "on" : "off"));
    }
};
} // namespace

TEST(Lifetime, CreationMayDeactivateAndTheOwnFlagIsNewInsideDisable)
{
    SceneFixture fixture;
    Ref<Object> object = Object::Create("S");
    object->AddComponent<Shy>();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"shy.create"}));
    object->SetActive(true);
    object->SetActive(false);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"shy.enable", "shy.disable own flag off"}));
}

TEST(Lifetime, EnableAndDisableRunDownTheSubtreeAtOnce)
{
    SceneFixture fixture;
    Ref<Object> root = Object::Create("Root");
    Ref<Object> child = Object::Create("Child", &root->Transform());
    Ref<Object> grandchild = Object::Create("Grandchild", &child->Transform());
    // The Recorders get no label, so their entries carry the object names and show the order from
    // parent to child.
    for (Object* object : {root.Get(), child.Get(), grandchild.Get()})
        object->AddComponent<Recorder>();
    TakeJournal();
    root->SetActive(false);
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_TRUE(grandchild->ActiveSelf());
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"Root.disable", "Child.disable", "Grandchild.disable"}));
    // Child is already inactive through Root, so clearing its own flag calls nothing. It matters
    // on the next line: when Root comes back, the run stops at Child and Grandchild stays off too,
    // leaving "Root.enable" as the only entry.
    child->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"Root.enable"}));
    // A disabled component keeps its object's flags and is started only once enabled.
    Ref<Recorder> late = root->AddComponent<Recorder>();
    late->label = "late";
    // Calls disable at once, but keeps begin back until the component is enabled again, even
    // though a frame passes.
    late->SetEnabled(false);
    fixture.Frames(1);
    // Its label was set after its creation and enable ran inside AddComponent.
    EXPECT_EQ(TakeJournal(),
        (std::vector<std::string> {"Root.create", "Root.enable", "late.disable", "Root.begin", "Root.frame"}));
    // Enable comes inside this call; the overdue begin waits for the next frame and precedes every
    // frame callback in it, so "late.begin" stands before "Root.frame".
    late->SetEnabled(true);
    fixture.Frames(1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"late.enable", "late.begin", "Root.frame", "late.frame"}));
}

namespace {
/// Counts its routine's steps.
class Walker : public Engine::Behaviour {
public:
    int steps = 0;
    Engine::RoutineHandle walk;
    Engine::Routine Walk()
    {
        for (;;) {
            ++steps;
            co_await Engine::NextFrame();
        }
    }
};
} // namespace

TEST(Lifetime, DeactivationEndsRoutinesForGoodDisablingDoesNot)
{
    SceneFixture fixture;
    Ref<Object> object = Object::Create("W");
    Ref<Walker> walker = object->AddComponent<Walker>();
    // StartRoutine runs the body up to its first wait straight away, so steps is 1 before any
    // frame. The two frames below bring it to 3.
    walker->walk = walker->StartRoutine(walker->Walk());
    walker->SetEnabled(false);
    fixture.Frames(2);
    EXPECT_EQ(walker->steps, 3) << "a disabled component's routine goes on";
    EXPECT_TRUE(walker->walk.IsRunning());
    // Unlike disabling, this ends the routine inside the call. Switching the object on again does
    // not revive it, so steps is still 3 after two more frames.
    object->SetActive(false);
    EXPECT_FALSE(walker->walk.IsRunning());
    object->SetActive(true);
    walker->SetEnabled(true);
    fixture.Frames(2);
    EXPECT_EQ(walker->steps, 3);
    // Hosted on another object: its routine follows that host.
    Ref<Object> host = Object::Create("Host");
    Ref<Walker> hostWalker = host->AddComponent<Walker>();
    // The body belongs to walker, whose object is active, but hostWalker starts it. Deactivating
    // the host must end it, which shows that the starter counts and not the owner of the
    // coroutine.
    const Engine::RoutineHandle hosted = hostWalker->StartRoutine(walker->Walk());
    host->SetActive(false);
    EXPECT_FALSE(hosted.IsRunning());
    EXPECT_FALSE(hostWalker->StartRoutine(walker->Walk()).IsRunning()) << "an inactive host starts nothing";
}

namespace {
/// A routine that switches its own object off halfway through a step.
class Sleeper : public Engine::Behaviour {
public:
    std::vector<std::string> steps;
    Engine::Routine Nap()
    {
        co_await Engine::NextFrame();
        // Ends the routine while its own code is on the stack. The step may not be cut off in the
        // middle, so the next line still runs, and the end takes hold at the following wait.
        Object().SetActive(false);
        steps.push_back("after deactivating");
        co_await Engine::NextFrame();
        steps.push_back("never");
    }
};
} // namespace

TEST(Lifetime, ARoutineDeactivatingItsOwnObjectRunsToItsNextWaitAndEnds)
{
    SceneFixture fixture;
    Ref<Object> object = Object::Create("S");
    Ref<Sleeper> sleeper = object->AddComponent<Sleeper>();
    // Only reaches the first wait here. The single frame below runs the second step, after which
    // the handle reads as ended; the later reactivation and three frames must not bring "never"
    // into the list.
    const Engine::RoutineHandle nap = sleeper->StartRoutine(sleeper->Nap());
    fixture.Frames(1);
    EXPECT_FALSE(nap.IsRunning());
    object->SetActive(true);
    fixture.Frames(3);
    EXPECT_EQ(sleeper->steps, (std::vector<std::string> {"after deactivating"}));
}

TEST(Lifetime, QuitComesBeforeAnyDestruction)
{
    {
        // Lives in an inner block so that its destructor shuts the world down before the journal
        // is compared.
        SceneFixture fixture;
        Object::Create("A")->AddComponent<Recorder>();
        Object::Create("B")->AddComponent<Recorder>();
        fixture.Frames(1);
        TakeJournal();
    }
    // Both objects hear of the quit before either is torn down, so a quit handler can still reach
    // other objects. Then each is disabled and destroyed in turn, A completely before B.
    EXPECT_EQ(TakeJournal(),
        (std::vector<std::string> {"A.quit", "B.quit", "A.disable", "A.destroy", "B.disable", "B.destroy"}));
}

TEST(Lifetime, ApplicationPauseAndResumeReachActiveBehaviours)
{
    SceneFixture fixture;
    Object::Create("On")->AddComponent<Recorder>();
    Ref<Object> off = Object::Create("Off");
    off->AddComponent<Recorder>();
    off->SetActive(false);
    TakeJournal();
    fixture.world.SetApplicationPaused(true);
    // Repeats the state already set and must call nothing: the journal holds one pause. The object
    // "Off" is missing from it because it is inactive.
    fixture.world.SetApplicationPaused(true);
    fixture.world.SetApplicationPaused(false);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string> {"On.pause", "On.resume"}));
}

namespace {
// Has no engine base class, so a search for it cannot go by the Behaviour hierarchy alone.
struct IRinging {
    virtual ~IRinging() = default;
    virtual int Rings() const = 0;
};
class Bell : public Engine::Behaviour, public IRinging {
public:
    int Rings() const override { return 3; }
};
} // namespace

TEST(Lifetime, SearchByInterface)
{
    SceneFixture fixture;
    Ref<Object> root = Object::Create("Root");
    Ref<Object> child = Object::Create("Child", &root->Transform());
    child->AddComponent<Bell>();
    Ref<IRinging> ringing = root->GetComponentInChildren<IRinging>();
    ASSERT_TRUE(ringing);
    EXPECT_EQ(ringing->Rings(), 3);
    // The search upwards starts at the object itself, so it finds the Bell on child and yields an
    // equal handle.
    EXPECT_EQ(child->GetComponentInParent<IRinging>(), ringing);
    Engine::Destroy(child);
    fixture.Frames(1);
    EXPECT_FALSE(ringing) << "an interface handle goes stale with its component";
}

namespace {
// Its data lies between the Behaviour part and the IRinging part of a Chime, so the interface sits
// at another distance from the object's start than in a Bell. A distance remembered for one class
// and used for the other would call through a wrong address.
struct Ballast {
    virtual ~Ballast() = default;
    double weight[3] {};
};
/// Its ringing lies further inside it than a Bell's does.
class Chime : public Engine::Behaviour, public Ballast, public IRinging {
public:
    int Rings() const override { return 5; }
};
} // namespace

TEST(Lifetime, SearchByInterfaceAcrossClassesAndAgain)
{
    SceneFixture fixture;
    Ref<Object> bell = Object::Create("Bell");
    bell->AddComponent<Bell>();
    Ref<Object> chime = Object::Create("Chime");
    chime->AddComponent<Recorder>();
    chime->AddComponent<Chime>();
    Ref<Object> plain = Object::Create("Plain");
    plain->AddComponent<Recorder>();
    // The second round is answered from what the first found for each class.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(bell->GetComponent<IRinging>()->Rings(), 3);
        EXPECT_EQ(chime->GetComponent<IRinging>()->Rings(), 5);
        // The absence of a match has to survive the second round as well, not only the matches.
        EXPECT_FALSE(plain->GetComponent<IRinging>());
        EXPECT_FALSE(bell->GetComponent<Chime>());
        EXPECT_EQ(chime->GetComponents<Engine::Behaviour>().size(), 2u);
    }
}

TEST(Lifetime, HierarchySearchesAndSiblingOrder)
{
    SceneFixture fixture;
    Ref<Object> root = Object::Create("Root");
    Ref<Object> a = Object::Create("A", &root->Transform());
    Ref<Object> b = Object::Create("B", &root->Transform());
    Ref<Object> c = Object::Create("C", &root->Transform());
    Ref<Recorder> inB = b->AddComponent<Recorder>();
    Ref<Recorder> inC = c->AddComponent<Recorder>();
    // A has no Recorder, so the search passes on to the siblings in their order and meets B before
    // C.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inB);
    EXPECT_EQ(root->GetComponentsInChildren<Engine::Behaviour>().size(), 2u) << "found by base class";
    EXPECT_EQ(c->GetComponentInParent<Recorder>(), inC) << "self first";
    b->SetActive(false);
    // B is inactive now and is skipped. Passing true, as below, includes inactive objects and
    // gives B again.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inC);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inB);
    root->SetActive(false);
    EXPECT_FALSE(root->GetComponentInChildren<Recorder>());
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inB) << "also under an inactive root";

    c->Transform().SetAsFirstSibling();
    EXPECT_EQ(c->Transform().SiblingIndex(), 0);
    EXPECT_EQ(a->Transform().SiblingIndex(), 1);
    // An index past the end is clamped to the last place. The order C, A, B becomes C, B, A, so A
    // stands at 2 and B at 1.
    a->Transform().SetSiblingIndex(99);
    EXPECT_EQ(a->Transform().SiblingIndex(), 2);
    EXPECT_EQ(&root->Transform().GetChild(1), &b->Transform());
}

TEST(Lifetime, ReparentingKeepsTheWorldPose)
{
    SceneFixture fixture;
    Ref<Object> parent = Object::Create("Parent");
    parent->Transform().SetPosition({5, 0, 0});
    parent->Transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    parent->Transform().SetLocalScale({2, 2, 2});
    Ref<Object> child = Object::Create("Child");
    child->Transform().SetPosition({1, 2, 3});
    // Keeps the world pose by default, so new local values must be worked out against a parent
    // that is moved, turned by 90 degrees and scaled by 2. World position, rotation and scale read
    // as before.
    child->Transform().SetParent(&parent->Transform());
    EXPECT_EQ(child->Transform().Position(), Engine::Vector3(1, 2, 3));
    EXPECT_TRUE(child->Transform().Rotation() == Engine::Quaternion::Identity());
    EXPECT_EQ(child->Transform().LossyScale(), Engine::Vector3(1, 1, 1));
    // Moves the parent by 1 along x. The child follows by the same 1 in world space, from (1, 2,
    // 3) to (2, 2, 3), as the parent's turn and scale do not change.
    parent->Transform().SetPosition({6, 0, 0});
    EXPECT_EQ(child->Transform().Position(), Engine::Vector3(2, 2, 3));
    // With false the local values are kept and the world pose may jump. Without a parent, local
    // and world position are then the same.
    child->Transform().SetParent(nullptr, false);
    EXPECT_EQ(child->Transform().Position(), child->Transform().LocalPosition());
    EXPECT_EQ(child->Scene(), parent->Scene());
}
