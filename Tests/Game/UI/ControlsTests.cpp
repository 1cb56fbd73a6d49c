#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/UI/HUD/ActionButtons.h"
#include "Game/UI/HUD/Joystick.h"

using Engine::Object;
using Engine::Ref;
using Engine::Vector2;

namespace {

/// A group member whose wish is set by the test.
class WishButton final : public XORButton {
public:
    static void Describe(Engine::TypeBuilder<WishButton>& type) { type.Base<XORButton>(); }
    bool WantToEnable() const override { return wants; }
    bool wants = false;
};

struct ControlsFixture {
    Engine::SimulatedClock clock;
    Engine::World world {clock};
    Engine::Subscriber listener;

    ControlsFixture()
    {
        Engine::Log::SetConsoleOutput(false);
        world.Scenes().CreateScene("Menu");
    }
    ~ControlsFixture()
    {
        Engine::Time::SetScale(1);
        Kestrum::Input::SetVertAxis(0);
        Kestrum::Input::SetHorAxis(0);
    }

    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world.RunFrame();
        }
    }
};

Engine::PointerEvent At(Vector2 position)
{
    Engine::PointerEvent event;
    event.position = position;
    return event;
}

/// A joystick at (300, 300) with a centred square base of 280, so its radius and top edge are 140.
struct TestJoystick {
    Ref<Object> canvas;
    Ref<JoystickScript> joystick;

    TestJoystick()
    {
        canvas = Object::Create("Canvas");
        Ref<Engine::RectTransform> canvasRect = canvas->AddComponent<Engine::RectTransform>();
        canvasRect->SetSizeDelta({1920, 1080});
        canvasRect->SetPivot({0, 0});
        Ref<Object> stick = Object::Create("Joystick", &canvas->Transform());
        Ref<Engine::RectTransform> stickRect = stick->AddComponent<Engine::RectTransform>();
        stickRect->SetAnchorMin({0, 0});
        stickRect->SetAnchorMax({0, 0});
        stickRect->SetSizeDelta({280, 280});
        stickRect->SetAnchoredPosition({300, 300});
        Ref<Object> base = Object::Create("Base", &stick->Transform());
        Ref<Engine::RectTransform> baseRect = base->AddComponent<Engine::RectTransform>();
        baseRect->SetSizeDelta({280, 280});
        Ref<Object> knob = Object::Create("Knob", &stick->Transform());
        Ref<Engine::RectTransform> knobRect = knob->AddComponent<Engine::RectTransform>();
        joystick = stick->AddComponent<JoystickScript>();
        joystick->joystickBase = baseRect;
        joystick->PointerTransform = knobRect;
        joystick->OnInitializeUI();
    }
    Vector2 Centre() const
    {
        const Engine::Vector3 p = joystick->Transform().Position();
        return {p.x, p.y};
    }
};

} // namespace

// A group shows the wanting member with the lowest priority, the earlier one among equals, and
// hides every other; with no wish it hides all, and before its set-up it ignores requests.
TEST(ButtonGroup, ShowsTheOneWantingMemberWithTheLowestPriority)
{
    struct Case {
        std::vector<bool> wants;
        std::vector<int> priorities;
        int shown; ///< -1 for none.
    };
    const std::vector<Case> cases = {
        {{true, true, true}, {3, 1, 2}, 1},
        {{true, false, true}, {3, 1, 2}, 2},
        {{true, true, false}, {2, 2, 0}, 0}, // equal priorities: the earlier in hierarchy order
        {{false, false, false}, {1, 2, 3}, -1},
        {{false, false, true}, {0, 0, 9}, 2},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        ControlsFixture ui;
        Ref<Object> groupObject = Object::Create("Group");
        Ref<XORButtonsController> group = groupObject->AddComponent<XORButtonsController>();
        std::vector<Ref<WishButton>> members;
        for (size_t i = 0; i < cases[c].wants.size(); ++i) {
            Ref<Object> object = Object::Create("Member" + std::to_string(i), &groupObject->Transform());
            // Members hidden in the scene are found all the same.
            object->SetActive(i % 2 == 0);
            Ref<WishButton> member = object->AddComponent<WishButton>();
            member->controller = group;
            member->priority = cases[c].priorities[i];
            member->wants = cases[c].wants[i];
            members.push_back(member);
        }
        members[0]->UpdateButtonState();
        EXPECT_FALSE(group->IsInited());
        EXPECT_TRUE(members[0]->Object().ActiveSelf()) << "case " << c << ": a request before set-up changed the group";

        group->OnInitializeUI();
        ASSERT_EQ(group->xorButtons.size(), members.size());
        for (size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(members[i]->Object().ActiveSelf(), static_cast<int>(i) == cases[c].shown)
                << "case " << c << ", member " << i;
    }
}

// The family-eat button sets up at the UI set-up and again when it first becomes active; the
// second time it hides itself until its group chooses again with the cat known.
TEST(FamilyEatButton, HidesItselfAtItsSecondSetUp)
{
    ControlsFixture ui;
    Ref<Object> groupObject = Object::Create("Group");
    Ref<XORButtonsController> group = groupObject->AddComponent<XORButtonsController>();
    Ref<Object> object = Object::Create("FamilyEat", &groupObject->Transform());
    object->SetActive(false);
    Ref<FamilyEatButton> button = object->AddComponent<FamilyEatButton>();
    button->controller = group;
    group->OnInitializeUI();
    button->OnInitializeUI();
    EXPECT_FALSE(object->ActiveSelf());
    object->SetActive(true);
    EXPECT_FALSE(object->ActiveSelf()) << "no cat: the button stays hidden after its first activation";
    object->SetActive(true);
    EXPECT_TRUE(object->ActiveSelf()) << "set up twice already: a later activation is left as it is";
}

// The held attack raises the attack event once a frame until the release, a disable or the return
// from a pause.
TEST(AttackButton, HeldRaisesEveryFrameUntilReleasedDisabledOrResumed)
{
    ControlsFixture ui;
    int attacks = 0;
    Kestrum::Input::attackPressedEvent.Add(&ui.listener, [&attacks] { ++attacks; });
    Ref<Object> object = Object::Create("Attack");
    Ref<AttackButton> attack = object->AddComponent<AttackButton>();
    attack->priority = 7;
    ui.Frames(1);
    // Without the cat the configured priority holds.
    EXPECT_EQ(attack->Priority(), 7);

    attack->PointerDown();
    ui.Frames(3);
    EXPECT_EQ(attacks, 3);
    attack->PointerUp();
    ui.Frames(2);
    EXPECT_EQ(attacks, 3);

    attack->PointerDown();
    object->SetActive(false);
    object->SetActive(true);
    ui.Frames(2);
    EXPECT_EQ(attacks, 3);

    attack->PointerDown();
    ui.world.SetApplicationPaused(true);
    EXPECT_TRUE(attack->AttackPressed()); // the pause itself does not let go
    ui.world.SetApplicationPaused(false);
    EXPECT_FALSE(attack->AttackPressed());
    ui.Frames(2);
    EXPECT_EQ(attacks, 3);
    Kestrum::Input::attackPressedEvent.Remove(&ui.listener);
}

// The easing of the written values: 6 units a second towards the target, never past it; a change
// of sign (0 counting as positive) first drops to 0; no time, no change.
TEST(Joystick, EasesTowardsTheTarget)
{
    struct Case {
        float current, target, dt, expected;
    };
    const Case cases[] = {
        {0, 1, 0.1f, 0.6f},      // forward from rest eases
        {1, 0, 0.1f, 0.4f},      // released from forward falls at 6 a second
        {0.05f, 0, 0.1f, 0},     // and stops at the target
        {-1, 0, 0.1f, 0},        // released from back snaps to 0 (0 is positive)
        {0, -1, 0.1f, -0.6f},    // back from rest: 0 counts as positive, then eases
        {1, -1, 0.1f, -0.6f},    // full forward to full back: 0 first, then eases
        {1, -1, 1.0f / 6, -1},   // reaching full back in a sixth of a second
        {0.3f, 1, 0, 0.3f},      // time stopped
        {0.5f, 0.5f, 0.1f, 0.5f} // already there
    };
    for (const Case& c : cases)
        EXPECT_NEAR(JoystickScript::Ease(c.current, c.target, c.dt), c.expected, 1e-5f)
            << c.current << " -> " << c.target << " over " << c.dt;
}

// Touch-down, drag and release on the joystick: the limits at the rim, the vertical gain, the
// horizontal dead zone only on drags, and the mobile joystick starting at its centre.
TEST(Joystick, TouchDragAndReleaseSetTheTargets)
{
    ControlsFixture ui;
    TestJoystick stick;
    const Vector2 home = stick.Centre();

    // With the mobile setting (the default) a touch-down moves the joystick under the touch.
    stick.joystick->PointerDown(At(home + Vector2(100, 0)));
    EXPECT_TRUE(stick.joystick->IsPointerDown());
    EXPECT_NEAR(stick.joystick->TargetInput().x, 0, 1e-5f);
    EXPECT_NEAR(stick.joystick->TargetInput().y, 0, 1e-5f);
    const Vector2 centre = stick.Centre();

    struct Drag {
        Vector2 offset;
        float vertical, horizontal;
    };
    const Drag drags[] = {
        {{0, 140.0f / 1.45f}, 1, 0},          // full forward at 1/1.45 of the radius
        {{0, 50}, 1.45f * 50 / 140, 0},       // proportional below that
        {{0, -1000}, -1, 0},                  // beyond the rim stays on it
        {{140, 0}, 0, 1},                     // sideways at the rim
        {{14, 0}, 0.0f, 0},                   // within the dead zone
        {{-70, 0}, 0, -(0.5f - 0.1f) / 0.9f}, // half left
    };
    for (const Drag& drag : drags) {
        stick.joystick->OnDrag(At(centre + drag.offset));
        EXPECT_NEAR(stick.joystick->TargetInput().x, drag.vertical, 1e-4f) << drag.offset.x << "," << drag.offset.y;
        EXPECT_NEAR(stick.joystick->TargetInput().y, drag.horizontal, 1e-4f) << drag.offset.x << "," << drag.offset.y;
    }
    // The knob stays on the rim.
    stick.joystick->OnDrag(At(centre + Vector2(0, 500)));
    EXPECT_NEAR(stick.joystick->PointerTransform->Transform().LocalPosition().y, 140, 1e-3f);

    ui.Frames(10);
    EXPECT_GT(Kestrum::Input::VertAxis(), 0.9f);

    stick.joystick->PointerUp(At(centre));
    EXPECT_FALSE(stick.joystick->IsPointerDown());
    EXPECT_EQ(stick.joystick->TargetInput(), Vector2());
    EXPECT_NEAR(stick.joystick->PointerTransform->Transform().LocalPosition().y, 0, 1e-5f);
    ui.Frames(30);
    EXPECT_EQ(Kestrum::Input::VertAxis(), 0.0f);

    // A drag without a touch-down changes nothing.
    stick.joystick->OnDrag(At(centre + Vector2(0, 100)));
    EXPECT_EQ(stick.joystick->TargetInput(), Vector2());
}

// An active joystick writes the hub's two values every frame, idle or held; while it is switched
// off the hub keeps what was written last.
TEST(Joystick, WritesTheHubEveryFrameWhileActive)
{
    ControlsFixture ui;
    TestJoystick stick;
    Kestrum::Input::SetVertAxis(0.7f);
    Kestrum::Input::SetHorAxis(-0.4f);
    ui.Frames(1);
    EXPECT_EQ(Kestrum::Input::VertAxis(), 0.0f) << "an idle joystick still writes its rest";
    EXPECT_EQ(Kestrum::Input::HorAxis(), 0.0f);
    stick.joystick->Object().SetActive(false);
    Kestrum::Input::SetVertAxis(0.7f);
    ui.Frames(1);
    EXPECT_EQ(Kestrum::Input::VertAxis(), 0.7f);
}

// The mobile joystick's home is its anchored layout position: after a change of the canvas size
// (resolution or interface scale) the release puts it back in the right place, not at the old pixels.
TEST(Joystick, ReleaseReturnsToTheAnchoredHomeAfterAResize)
{
    ControlsFixture ui;
    TestJoystick stick;
    // Anchored to the upper right corner, so a smaller canvas moves its home on screen.
    Ref<Engine::RectTransform> rect = stick.joystick->GetComponent<Engine::RectTransform>();
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({-300, -300});
    stick.joystick->OnInitializeUI();
    stick.joystick->PointerDown(At({900, 600}));
    EXPECT_NEAR(stick.Centre().x, 900, 1e-3f);
    stick.canvas->GetComponent<Engine::RectTransform>()->SetSizeDelta({1360, 768});
    stick.joystick->PointerUp(At({900, 600}));
    EXPECT_NEAR(rect->AnchoredPosition().x, -300, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, -300, 1e-3f);
    EXPECT_NEAR(stick.Centre().x, 1360 - 300, 1e-3f);
    EXPECT_NEAR(stick.Centre().y, 768 - 300, 1e-3f);
}

// The held joystick lets go when it is switched off or the application comes back from a pause.
TEST(Joystick, DisableAndResumeRelease)
{
    ControlsFixture ui;
    TestJoystick stick;
    stick.joystick->PointerDown(At(stick.Centre()));
    stick.joystick->Object().SetActive(false);
    EXPECT_FALSE(stick.joystick->IsPointerDown());
    stick.joystick->Object().SetActive(true);
    stick.joystick->PointerDown(At(stick.Centre()));
    ui.world.SetApplicationPaused(true);
    EXPECT_TRUE(stick.joystick->IsPointerDown());
    ui.world.SetApplicationPaused(false);
    EXPECT_FALSE(stick.joystick->IsPointerDown());
}

// The camera drag: the default settings invert the horizontal part and keep the vertical one, and
// the screen correction scales both.
TEST(TouchRotatePanel, DragStepFollowsTheSettings)
{
    const Vector2 step = TouchRotatePanel::RotationFor({10, 4}, 0.5f);
    EXPECT_NEAR(step.x, -5, 1e-5f);
    EXPECT_NEAR(step.y, 2, 1e-5f);
}

// Making a spouse raises the event with "Spouse" and takes the candidate off the map; with no
// spawner, or no candidate (already taken), the press raises the event and unspawns nothing.
TEST(MakeSpouseButton, UnspawnsTheCandidateOnlyWhenThereIsOne)
{
    ControlsFixture ui;
    std::vector<std::string> names;
    Kestrum::Input::makeSpousePressedEvent.Add(&ui.listener, [&names](std::string name) { names.push_back(name); });
    Ref<MakeSpouseButton> button = Object::Create("MakeSpouse")->AddComponent<MakeSpouseButton>();
    button->TryMakeSpouse();
    Ref<SpouseSpawner> spawner = Object::Create("SpouseSpawner")->AddComponent<SpouseSpawner>();
    ui.Frames(1);
    button->TryMakeSpouse();
    Ref<PotentialSpouseController> candidate = Object::Create("Candidate")->AddComponent<PotentialSpouseController>();
    spawner->potentialSpouse = candidate;
    button->TryMakeSpouse();
    ui.Frames(1);
    EXPECT_FALSE(candidate);
    button->TryMakeSpouse();
    ui.Frames(1);
    EXPECT_EQ(names, (std::vector<std::string> {"Spouse", "Spouse", "Spouse", "Spouse"}));
    Kestrum::Input::makeSpousePressedEvent.Remove(&ui.listener);
}
