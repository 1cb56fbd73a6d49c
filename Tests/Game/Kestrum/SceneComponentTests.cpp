/*
 * Puts small scene components into a simulated world and checks what they do to their objects,
 * subscribers and materials. A singleton written for these tests records its own set-up, so that
 * the order of registration and takeover can be seen. Trigger callbacks are called directly, with
 * no physics step, while destruction, rotation and scrolling are observed by running frames. The
 * time scale is shared by all tests, so the one that stops time also restores it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Kestrum/Graphics/Effects/Rotator_XYZ.h"
#include "Game/Kestrum/Other/SelfDestroy.h"
#include "Game/Kestrum/Other/Singleton.h"
#include "Game/Kestrum/Other/TextureScroll.h"
#include "Game/Kestrum/Other/TriggerEvents.h"
#include "KestrumFixture.h"

using Engine::Object;
using Engine::Ref;

namespace {

// Counts its OnInit calls and notes what IsInited says during the call, which lets the tests tell
// a single set-up from a repeated or nested one.
class Lookout final : public Singleton<Lookout> {
public:
    static void Describe(Engine::TypeBuilder<Lookout>& type) { static_cast<void>(type); }
    int inits = 0;
    // Starts as true so that a later false proves OnInit ran and found the instance not yet marked
    // as set up.
    bool initedDuringInit = true;

protected:
    void OnInit() override
    {
        ++inits;
        initedDuringInit = IsInited();
        // Asking for the instance from inside its own set-up gets the object itself.
        EXPECT_EQ(Instance().Get(), this);
    }
};

} // namespace

TEST(Singleton, FirstAskedIsRegisteredOnceAndAnotherTakesOverWhenItGoes)
{
    KestrumFixture fixture;
    Ref<Object> first = Object::Create("First");
    Ref<Lookout> a = first->AddComponent<Lookout>();
    Ref<Object> second = Object::Create("Second");
    Ref<Lookout> b = second->AddComponent<Lookout>();
    EXPECT_TRUE(Lookout::IsExist());
    // No frame has run yet: asking whether an instance exists is enough to find the first
    // component and set it up.
    EXPECT_EQ(a->inits, 1);
    EXPECT_FALSE(a->initedDuringInit);
    // Gives both components the chance to go through their own start-up. Neither may cause a
    // second OnInit on a, nor one on b while a holds the place.
    fixture.Frames(2);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(b->inits, 0);
    Engine::Destroy(first);
    // The frame lets the destruction take effect. After it b, idle until now, becomes the instance
    // and gets its first OnInit.
    fixture.Frames(1);
    EXPECT_EQ(Lookout::Instance().Get(), b.Get());
    EXPECT_EQ(b->inits, 1);
    EXPECT_TRUE(fixture.errors.empty());
}

TEST(Singleton, InactiveObjectIsNotFound)
{
    KestrumFixture fixture;
    Ref<Object> hidden = Object::Create("Hidden");
    hidden->SetActive(false);
    Ref<Lookout> lookout = hidden->AddComponent<Lookout>();
    EXPECT_FALSE(Lookout::IsExist());
    // Activation is what makes the component eligible; the lookup that failed above leaves nothing
    // behind that would block it.
    hidden->SetActive(true);
    fixture.Frames(1);
    EXPECT_EQ(lookout->inits, 1);
    EXPECT_EQ(Lookout::Instance().Get(), lookout.Get());
}

TEST(TriggerEvents, ListsEachColliderOnceAndReportsThemLeavingWhenSwitchedOff)
{
    KestrumFixture fixture;
    Ref<TriggerEvents> trigger = Object::Create("Trigger")->AddComponent<TriggerEvents>();
    Ref<Engine::SphereCollider> cat = Object::Create("Cat")->AddComponent<Engine::SphereCollider>();
    Ref<Engine::SphereCollider> stranger = Object::Create("Stranger")->AddComponent<Engine::SphereCollider>();
    Ref<Engine::SphereCollider> kitten = Object::Create("Kitten")->AddComponent<Engine::SphereCollider>();
    std::vector<std::string> heard;
    trigger->triggerEnterEvent.Add(nullptr, [&heard](Engine::Collider& c) { heard.push_back("enter " + c.Name()); });
    // Records the list size at the moment of the report, which shows whether the leaving colliders
    // are still listed while subscribers run.
    trigger->triggerExitEvent.Add(nullptr, [&](Engine::Collider& c) {
        heard.push_back("exit " + c.Name() + " of " + std::to_string(trigger->CollidersInsideTrigger().size()));
    });
    trigger->OnTriggerEnter(*cat);
    trigger->OnTriggerEnter(*kitten);
    // A repeated entry raises the event again but adds no second listing, so the size stays at 2.
    trigger->OnTriggerEnter(*cat);
    EXPECT_EQ(trigger->CollidersInsideTrigger().size(), 2u);
    // This collider never entered. Its exit is reported all the same, and the list keeps its two
    // entries.
    trigger->OnTriggerExit(*stranger);
    // Both exits are reported with a size of 2, so a subscriber that reads the list during the
    // reports still sees every collider, including those already reported.
    trigger->SetEnabled(false);
    // Switched off, each collider leaves in order of entry, and the list empties after the last.
    EXPECT_EQ(heard,
        (std::vector<std::string> {
            "enter Cat", "enter Kitten", "enter Cat", "exit Stranger of 2", "exit Cat of 2", "exit Kitten of 2"}));
    EXPECT_TRUE(trigger->CollidersInsideTrigger().empty());
}

TEST(SmallEffects, SelfDestroyRotatorAndTextureScroll)
{
    KestrumFixture fixture;
    Ref<Object> helper = Object::Create("Helper");
    helper->AddComponent<SelfDestroy>();
    Ref<Object> spinner = Object::Create("Spinner");
    spinner->AddComponent<Rotator_XYZ>();
    Ref<Object> water = Object::Create("Water");
    Ref<Engine::StaticRenderer> renderer = water->AddComponent<Engine::StaticRenderer>();
    const Engine::MaterialRef shared = Engine::Material::Create();
    renderer->SetMaterial(shared);
    Ref<Kestrum::TextureScroll> scroll = water->AddComponent<Kestrum::TextureScroll>();

    fixture.Frames(1, 0.25);
    // The reference turns false once its object is destroyed, so one frame was enough for
    // SelfDestroy with its default settings.
    EXPECT_FALSE(helper);
    fixture.Frames(1, 0.25);
    // 360 degrees a second about its own z axis.
    const float elapsed = Engine::Time::GameTime();
    // Expected values come from the game clock and not from 2 times 0.25 s, because the first
    // frame has no duration. With 0.25 s elapsed the angle is 90 degrees and the texture offset
    // 0.0125.
    ASSERT_GT(elapsed, 0.2f);
    EXPECT_NEAR(spinner->Transform().LocalEulerAngles().z, std::fmod(360 * elapsed, 360.0f), 1e-2);
    // Scrolled on its own copy, by 0.05 a second whatever the frame rate.
    EXPECT_NE(scroll->ScrolledMaterial(), shared);
    // The material given to the renderer must stay untouched, or everything else that uses it
    // would scroll as well.
    EXPECT_EQ(shared->textureOffset.x, 0);
    // The tolerance lets the offset differ from the game clock by up to 0.021 s worth of
    // scrolling.
    EXPECT_NEAR(scroll->ScrolledMaterial()->textureOffset.x, 0.05f * elapsed, 0.05f * 0.021f);
    EXPECT_NEAR(scroll->ScrolledMaterial()->textureOffset.y, 0.05f * elapsed, 0.05f * 0.021f);

    Engine::Time::SetScale(0);
    const Engine::Vector3 stopped = spinner->Transform().LocalEulerAngles();
    // Frames go on running at a time scale of 0 but add no game time, so the angles must stay
    // exactly equal.
    fixture.Frames(3);
    EXPECT_TRUE(spinner->Transform().LocalEulerAngles() == stopped);
    Engine::Time::SetScale(1);
}
