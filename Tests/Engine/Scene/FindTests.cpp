/*
 * Checks how objects and components are looked up, and what inactive objects still take part in.
 * Lookups are tested for their order and for leaving out inactive objects unless asked. The other
 * tests attach an event handler to a component that never became active, and copy an object under
 * an inactive parent to see when its callbacks run.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Transform.h"
#include "SceneTestSupport.h"

using Engine::Object;
using Engine::Ref;

TEST(Find, FirstActiveInHierarchyOrderWithAnInactiveVariant)
{
    SceneFixture fixture;
    Ref<Object> hidden = Object::Create("Hidden");
    Ref<Recorder> inHidden = hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    Ref<Object> root = Object::Create("Root");
    Ref<Object> child = Object::Create("Child", &root->Transform());
    Ref<Recorder> inChild = child->AddComponent<Recorder>();
    Ref<Recorder> inRoot = root->AddComponent<Recorder>();
    inRoot->SetEnabled(false);
    child->SetTag("Cat");
    Object::Create("Other")->SetTag("Cat");

    // The child's recorder was added before the root's, so finding the root's shows that the place
    // in the hierarchy decides, not the order of creation.
    EXPECT_EQ(Engine::FindObjectOfType<Recorder>(), inRoot) << "disabled still counts; hierarchy order";
    // With inactive objects included, Hidden wins, as it was created before Root.
    EXPECT_EQ(Engine::FindObjectOfType<Recorder>(true), inHidden);
    const auto all = Engine::FindObjectsOfType<Recorder>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], inChild);
    EXPECT_EQ(Engine::FindObjectsOfType<Recorder>(true).size(), 3u);
    const auto cats = Engine::FindObjectsWithTag("Cat");
    ASSERT_EQ(cats.size(), 2u);
    EXPECT_EQ(cats[0], child);
    EXPECT_EQ(Engine::FindWithTag("Cat"), child);
    // A slash walks from parent to child. Lookup by name skips inactive objects, so Hidden is not
    // found.
    EXPECT_EQ(Engine::FindObject("Root/Child"), child);
    EXPECT_FALSE(Engine::FindObject("Hidden"));
}

namespace {
// Lives at namespace scope and so outlasts each test's world; a handler left subscribed would
// outlive its component.
Engine::Event<int> bell;

class Listener : public Engine::Behaviour {
public:
    int heard = 0;
    void Hear(int times) { heard += times; }
};
} // namespace

TEST(Find, HandlersOfNeverActiveObjectsRunAndEndWithThem)
{
    SceneFixture fixture;
    Ref<Object> parent = Object::Create("Parent");
    parent->SetActive(false);
    Object& lamp = *Object::Create("Lamp");
    lamp.AddComponent<Listener>();
    Ref<Object> copy = Engine::Instantiate(lamp, &parent->Transform());
    Ref<Listener> listener = copy->GetComponent<Listener>();
    // Passing the component as owner ties the subscription to it, which lets it end without an
    // explicit removal.
    bell.Add(listener.Get(), &Listener::Hear);
    bell(2);
    EXPECT_EQ(listener->heard, 2) << "an inactive, disabled or never created component still hears";
    Engine::Destroy(copy);
    bell(1);
    EXPECT_EQ(listener->heard, 3) << "destruction waits for the frame's end";
    fixture.Frames(1);
    EXPECT_FALSE(listener);
    EXPECT_FALSE(bell.HasSubscribers());
}

TEST(Find, ACopyUnderAnInactiveParentIsCreatedOnActivation)
{
    SceneFixture fixture;
    Ref<Object> parent = Object::Create("Parent");
    parent->SetActive(false);
    Ref<Object> original = Object::Create("Original");
    // The label is set after the component was added, so callbacks already made used the old one.
    // The Journal is cleared next to leave them out.
    original->AddComponent<Recorder>()->label = "copy";
    Journal().clear();
    Engine::Instantiate(*original, {0, 1, 0}, Engine::Quaternion::Identity(), &parent->Transform());
    EXPECT_TRUE(Journal().empty());
    // Activation runs the delayed callbacks inside this call, with no frame needed, and they carry
    // the copied label.
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string> {"copy.create", "copy.enable"}));
}
