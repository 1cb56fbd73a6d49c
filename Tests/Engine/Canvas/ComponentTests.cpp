/*
 * Exercises the canvas components together in a real World: each test builds objects under a root
 * canvas, feeds pointer, key and text input straight to the CanvasSystem, and checks rectangles,
 * events and draw lists. Input takes effect at once, while draw lists are filled when a frame
 * runs. The screen starts at 960 x 540 against a 1920 x 1080 reference, so element sizes are in
 * units worth half a pixel, whereas pointer positions are in pixels. CanvasSystem is one instance
 * shared by the tests, so the fixture prepares it before each test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/CanvasScaler.h"
#include "Engine/Canvas/CanvasSystem.h"
#include "Engine/Canvas/CanvasTypes.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/InputField.h"
#include "Engine/Canvas/LayoutGroupComponent.h"
#include "Engine/Canvas/MeshGraphic.h"
#include "Engine/Canvas/PointerTrigger.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "SoftwareCanvas.h"

using namespace Engine;

/// A component content binds to, as game code would be.
class ClickCounter final : public Behaviour {
public:
    // These strings are what ties a CanvasAction or a JSON binding to a method, since both name
    // the operation by text. Renaming one here means changing the bindings that use it.
    static void Describe(TypeBuilder<ClickCounter>& type)
    {
        type.Operation("Add", &ClickCounter::Add);
        type.Operation("Touch", &ClickCounter::Touch);
        type.Operation("HideCanvas", &ClickCounter::HideCanvas);
    }
    void Add(int amount) { total += amount; }
    // Keeps just the position, in screen pixels, so a test can count the presses and see where
    // each one landed.
    void Touch(PointerEvent event) { touches.push_back(event.position); }
    // Needs canvas to be set first. The object it switches off may be the one carrying this
    // component, so the call can deactivate its own owner in the middle of a dispatch.
    void HideCanvas() { canvas->SetActive(false); }

    int total = 0;
    std::vector<Vector2> touches;
    Ref<Engine::Object> canvas;
};

namespace {

struct CanvasFixture : testing::Test {
    void SetUp() override
    {
        Log::SetConsoleOutput(false);
        RegisterCanvasTypes();
        // The result is dropped: the call is made for its effect, before any binding looks
        // ClickCounter up by name.
        TypeOf<ClickCounter>();
        // Set before each test because the shared system keeps the size an earlier test gave it.
        // 960 / 1920 and 540 / 1080 both give a scale of 0.5.
        system.SetScreenSize({960, 540});
        world.AddSubsystem(system);
        root = Object::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        scaler = root->AddComponent<CanvasScaler>();
        // Match weighs the width ratio against the height ratio. The screen and reference sizes in
        // these tests are all 16:9, so the two ratios agree and the weight changes no expected
        // number.
        scaler->SetMatch(0);
        scaler->SetReferenceResolution({1920, 1080});
    }
    // The system outlives the fixture, so it must leave the world before that member is destroyed.
    // Cancelling pointers drops presses a test left open, and drawing is switched back on for the
    // next test.
    void TearDown() override
    {
        world.RemoveSubsystem(system);
        system.CancelPointers();
        system.SetDrawing(true);
    }

    /// An element under parent with the given anchors, size and position.
    Ref<RectTransform> Element(const char* name, Engine::Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
        Vector2 sizeDelta, Vector2 position = {})
    {
        Ref<Object> object = Object::Create(name, &parent);
        Ref<RectTransform> rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        // The size delta is added to the span between the anchors. With equal anchors it is the
        // size itself; with anchors 0 and 1 it is the difference from the parent, so -40 under a
        // 1920-unit parent gives 1880.
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    Ref<RectTransform> Element(const char* name, Vector2 center, Vector2 size)
    {
        // Both anchors sit at the root's lower-left corner, so center is measured in units from
        // the corner of the screen: {300, 300} lands on pixel (150, 150).
        return Element(name, root->Transform(), {0, 0}, {0, 0}, size, center);
    }
    // Press and release at one point with no frame between them, which is enough for a click
    // because input is dispatched inside these calls.
    void Tap(Vector2 at, int pointer = 0)
    {
        system.PointerDown(pointer, at);
        system.PointerUp(pointer, at);
    }

    // Declared before world, which is constructed from it; members are built in declaration order
    // and destroyed in reverse. Time moves only when a test advances it.
    SimulatedClock clock;
    World world {clock};
    CanvasSystem& system = CanvasSystem::Instance();
    Ref<Object> root;
    Ref<Canvas> canvas;
    Ref<CanvasScaler> scaler;
};

void ExpectNear(Vector2 actual, Vector2 expected)
{
    // Layout results pass through several float multiplications, so they are compared with a small
    // tolerance instead of exactly.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

Vector2 ScreenPosition(const RectTransform& rect)
{
    // The transform's position is the rectangle's pivot in screen pixels, with y growing upwards;
    // z plays no part in these checks.
    const Vector3 p = rect.Transform().Position();
    return {p.x, p.y};
}

} // namespace

TEST_F(CanvasFixture, RectsAreRightAtOnceAndWhileInactive)
{
    // Half the reference resolution: one layout unit is half a pixel.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    Ref<RectTransform> rootRect = root->GetComponent<RectTransform>();
    ExpectNear(rootRect->Size(), {1920, 1080});

    // A bar along the top with a 20-unit margin, and a box at its right end.
    Ref<RectTransform> bar = Element("Bar", root->Transform(), {0, 1}, {1, 1}, {-40, 100}, {0, -70});
    // Anchored to the middle of the bar's right edge and moved left by 25, half its own width, so
    // its right side touches the bar's. On screen that is 480 + 470 - 12.5 = 937.5.
    Ref<RectTransform> box = Element("Box", bar->Transform(), {1, 0.5f}, {1, 0.5f}, {50, 50}, {-25, 0});
    ExpectNear(bar->Size(), {1880, 100});
    // Position is the pivot in pixels: the bar's centre is 70 units (35 px) below the top.
    ExpectNear(ScreenPosition(*bar), {480, 540 - 35});
    ExpectNear(ScreenPosition(*box), {480 + 940 / 2.0f - 12.5f, 505});

    // Inactive, resized: the child follows at once, before any frame.
    bar->Object().SetActive(false);
    // 1920 - 440 leaves 1480 units, or 740 px. The box is anchored to the right edge, so it moves
    // left to 480 + 370 - 12.5 = 837.5 although neither object is active.
    bar->SetSizeDelta({-440, 100});
    ExpectNear(bar->Size(), {1480, 100});
    ExpectNear(ScreenPosition(*box), {480 + 740 / 2.0f - 12.5f, 505});

    // A new reference resolution refits everything at once.
    scaler->SetReferenceResolution({960, 540});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    ExpectNear(ScreenPosition(*bar), {480, 540 - 70});

    // A move through the Transform is read back as anchored position.
    box->Transform().SetPosition({100, 100, 0});
    // At scale 1 the bar is 960 - 440 = 520 px wide, so the box's anchor is at (740, 470), and
    // moving the pivot to (100, 100) reads back as (-640, -370). Resizing the bar afterwards moves
    // the anchor and the box with it, but must leave this offset unchanged.
    const Vector2 anchored = box->AnchoredPosition();
    bar->SetSizeDelta({-40, 100});
    EXPECT_NE(anchored, Vector2(-25, 0));
    ExpectNear(box->AnchoredPosition(), anchored);

    // The screen size changes (a window resize): the root refits, twice the pixels per unit.
    system.SetScreenSize({1920, 1080});
    ExpectNear(rootRect->Size(), {960, 540});
    ExpectNear(ScreenPosition(*rootRect), {960, 540});
}

TEST_F(CanvasFixture, LayoutGroupSkipsInactiveChildrenAtOnce)
{
    Ref<RectTransform> row = Element("Row", {500, 500}, {400, 100});
    Ref<RowLayoutGroup> group = row->Object().AddComponent<RowLayoutGroup>();
    group->spacing = 10;
    std::vector<Ref<RectTransform>> items;
    for (const char* name : {"A", "B", "C"})
        items.push_back(Element(name, row->Transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}));
    // Needed once after the spacing and the items are in place. The activity changes below lay the
    // row out again without another call.
    group->Rebuild();
    // Positions count from the row's upper-left corner to an item's centre: two items of 50 with a
    // gap of 10 come before C, so x is 2 * 60 + 25 = 145. With B inactive only one comes before
    // it, giving 85.
    ExpectNear(items[2]->AnchoredPosition(), {25 + 120, -25});
    items[1]->Object().SetActive(false);
    ExpectNear(items[2]->AnchoredPosition(), {25 + 60, -25});
    items[1]->Object().SetActive(true);
    ExpectNear(items[2]->AnchoredPosition(), {25 + 120, -25});
}

TEST_F(CanvasFixture, ButtonsClickAndContentBindingsRun)
{
    Ref<RectTransform> panel = Element("Panel", {300, 300}, {400, 400});
    panel->Object().AddComponent<Image>()->SetSpriteName("Panel");
    // In pixels the panel covers 50..250 and the button 125..175 on both axes, so (150, 150) hits
    // the button and (80, 80) only the panel.
    Ref<RectTransform> buttonRect = Element("Button", panel->Transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    buttonRect->Object().AddComponent<Image>()->SetSpriteName("RoundButton");
    Ref<Button> button = buttonRect->Object().AddComponent<Button>();
    Ref<ClickCounter> counter = root->AddComponent<ClickCounter>();
    int clicks = 0;
    button->clickEvent.Add(nullptr, [&] { ++clicks; });
    CanvasAction add;
    add.target = root;
    // With a component name the operation is looked up on that component of the target. The
    // hidePanel action below leaves the name unset, and its SetActive acts on the object itself.
    add.component = "ClickCounter";
    add.operation = "Add";
    add.intArgument = 5;
    CanvasAction hidePanel;
    hidePanel.target = Ref<Object>(&panel->Object());
    hidePanel.operation = "SetActive";
    hidePanel.boolArgument = false;
    // The same action is listed twice to show that each entry runs: one click adds 5 + 5 = 10 to
    // the total, while the clickEvent listener counts it once.
    button->onClick = {add, add};

    // The button's centre is the panel's: canvas (300, 300) units, 150 px on screen.
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter->total, 10);
    // Pressed on the button, released on the panel beside it: no click.
    system.PointerDown(0, {150, 150});
    EXPECT_TRUE(button->IsPressed());
    system.PointerUp(0, {80, 80});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks, 1);

    // A locked group stops the click but the button still takes the hit.
    Ref<CanvasGroup> group = panel->Object().AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    world.RunFrame(); // the look follows the lock when the canvas draws
    EXPECT_EQ(buttonRect->Object().GetComponent<Image>()->stateTint, button->disabledColour);
    group->interactable = true;
    world.RunFrame();
    EXPECT_EQ(buttonRect->Object().GetComponent<Image>()->stateTint, button->normalColour);

    // This replaces the bound actions only. The clickEvent listener is still attached, so the
    // count rises to 2 even though the click also hides the panel holding the button.
    button->onClick = {hidePanel};
    Tap({150, 150});
    EXPECT_FALSE(panel->Object().ActiveSelf());
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasFixture, TransparentAndEmptyGraphicsTakeHitsUnlessGroupsLetThrough)
{
    Ref<RectTransform> area = Element("TouchArea", {200, 200}, {200, 200});
    area->Object().AddComponent<MeshGraphic>(); // draws nothing
    Ref<PointerTrigger> trigger = area->Object().AddComponent<PointerTrigger>();
    Ref<ClickCounter> counter = root->AddComponent<ClickCounter>();
    CanvasAction touch;
    touch.target = root;
    touch.component = "ClickCounter";
    touch.operation = "Touch";
    // Touch takes a PointerEvent, so the action carries no argument of its own and the method
    // receives the event that triggered it.
    trigger->onPointerDown = {touch};
    std::vector<Vector2> drags;
    trigger->dragEvent.Add(nullptr, [&](const PointerEvent& e) { drags.push_back(e.delta); });

    Ref<CanvasGroup> group = area->Object().AddComponent<CanvasGroup>();
    // Alpha 0 makes the area invisible but must not take it out of hit testing; blocksRaycasts,
    // used at the end, is the switch that does.
    group->SetAlpha(0);
    // The area covers 50..150 px on both axes, so the press is at its centre. One move from (100,
    // 100) to (110, 90) should give a single drag event with delta (10, -10).
    system.PointerDown(7, {100, 100});
    system.PointerMove(7, {110, 90});
    system.PointerUp(7, {110, 90});
    ASSERT_EQ(counter->touches.size(), 1u);
    ExpectNear(counter->touches[0], {100, 100});
    ASSERT_EQ(drags.size(), 1u);
    ExpectNear(drags[0], {10, -10});

    group->blocksRaycasts = false;
    // Nothing else with a graphic lies at this point, so once the group lets pointers through, no
    // part of the interface is hit.
    EXPECT_FALSE(system.IsOverInterface({100, 100}));
}

TEST_F(CanvasFixture, HandlerThatHidesTheCanvasEndsDispatchSafely)
{
    Ref<RectTransform> buttonRect = Element("Button", {100, 100}, {100, 100});
    buttonRect->Object().AddComponent<Image>();
    Ref<Button> button = buttonRect->Object().AddComponent<Button>();
    Ref<ClickCounter> counter = root->AddComponent<ClickCounter>();
    counter->canvas = root;
    CanvasAction hide;
    hide.target = root;
    hide.component = "ClickCounter";
    hide.operation = "HideCanvas";
    // The first entry deactivates the canvas, the button and the counter that is running it, so
    // the second entry is reached, if at all, with its target already inactive.
    button->onClick = {hide, hide};
    // Two pointers hold the button together. Releasing the first hides the canvas, so the second
    // release arrives for a press whose button is no longer active and must end quietly.
    system.PointerDown(1, {50, 50});
    system.PointerDown(2, {50, 50});
    system.PointerUp(1, {50, 50});
    system.PointerUp(2, {50, 50});
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(system.IsOverInterface({50, 50}));
}

TEST_F(CanvasFixture, SliderFollowsThePointerAndQuietSets)
{
    Ref<RectTransform> track = Element("Slider", {500, 100}, {400, 40});
    track->Object().AddComponent<Image>();
    Ref<RectTransform> fill = Element("Fill", track->Transform(), {0, 0}, {1, 1}, {0, 0});
    Ref<Slider> slider = track->Object().AddComponent<Slider>();
    // The slider shows its value by moving the fill's upper anchor: the x of AnchorMax is the
    // value's share of the range, so 2 out of 0..10 gives 0.2.
    slider->fillRect = fill;
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> changes;
    slider->valueChangedEvent.Add(nullptr, [&](float v) { changes.push_back(v); });

    // The track spans 300..700 units, 150..350 px; three quarters along is 300 px.
    system.PointerDown(0, {300, 50});
    EXPECT_EQ(slider->Value(), 8); // 7.5 rounds half to even
    // The pointer is now 50 px beyond the track's right end, yet the drag goes on because it began
    // on the track. (400 - 150) / 200 = 1.25 is held at 1, so the value is 10.
    system.PointerMove(0, {400, 50});
    EXPECT_EQ(slider->Value(), 10);
    system.PointerUp(0, {400, 50});
    // One entry for each change of value; the release at the same place adds none.
    EXPECT_EQ(changes, (std::vector<float> {8, 10}));
    ExpectNear(fill->AnchorMax(), {1, 1});

    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(changes.size(), 2u);
    ExpectNear(fill->AnchorMax(), {0.2f, 1});
}

TEST_F(CanvasFixture, PresentDrawsInAFewBatchesWithGroupAlpha)
{
    for (int i = 0; i < 4; ++i) {
        // Panels 400 wide at a step of 420 leave gaps of 20 units. Without an overlap the four
        // panels can share one batch and their labels another, which is where the count of 2 comes
        // from.
        Ref<RectTransform> panel = Element("Panel", {200.0f + i * 420, 300}, {400, 300});
        Ref<Image> image = panel->Object().AddComponent<Image>();
        image->SetSpriteName("Panel");
        image->type = ImageFill::Type::Sliced;
        Ref<RectTransform> label = Element("Label", panel->Transform(), {0, 0}, {1, 1}, {-40, -40});
        label->Object().AddComponent<Text>()->SetText("Мяу");
    }
    // The group is on the root, so its alpha multiplies the colour of everything below: the first
    // panel's opaque vertices come out at 0.5.
    root->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    clock.Advance(1 / 60.0);
    world.RunFrame();
    ASSERT_EQ(system.DrawLists().size(), 1u);
    const CanvasDrawList& list = *system.DrawLists()[0];
    EXPECT_EQ(list.Batches().size(), 2u);
    EXPECT_FLOAT_EQ(list.Vertices()[0].colour.a, 0.5f);

    root->SetActive(false);
    // A hidden canvas gives no list at all, not an empty one.
    world.RunFrame();
    EXPECT_TRUE(system.DrawLists().empty());
}

TEST_F(CanvasFixture, UndrawnFramesBuildNoDrawListsButButtonsKeepTheirLook)
{
    Ref<RectTransform> panel = Element("Panel", {200, 300}, {400, 300});
    Ref<Image> image = panel->Object().AddComponent<Image>();
    Ref<Button> button = panel->Object().AddComponent<Button>();
    clock.Advance(1 / 60.0);
    world.RunFrame();
    ASSERT_EQ(system.DrawLists().size(), 1u);
    EXPECT_FALSE(canvas->DrawList().Vertices().empty());

    // Without drawing the list is left empty, yet a button made inert still shows it at once.
    system.SetDrawing(false);
    // Changed while drawing is off, so the tint checked below can only come from a frame that
    // built no geometry.
    button->interactable = false;
    clock.Advance(1 / 60.0);
    world.RunFrame();
    EXPECT_TRUE(system.DrawLists().empty());
    EXPECT_TRUE(canvas->DrawList().Vertices().empty());
    EXPECT_EQ(image->stateTint, button->disabledColour);

    system.SetDrawing(true);
    clock.Advance(1 / 60.0);
    world.RunFrame();
    ASSERT_EQ(system.DrawLists().size(), 1u);
    EXPECT_FALSE(canvas->DrawList().Vertices().empty());
}

TEST_F(CanvasFixture, AnUnchangedCanvasKeepsItsDrawList)
{
    Ref<RectTransform> panel = Element("Panel", {300, 300}, {400, 300});
    Ref<Image> image = panel->Object().AddComponent<Image>();
    image->SetSpriteName("Panel");
    Ref<RectTransform> labelRect = Element("Label", panel->Transform(), {0, 0}, {1, 1}, {-40, -40});
    Ref<Text> label = labelRect->Object().AddComponent<Text>();
    label->SetText("Meadow");
    Ref<CanvasGroup> group = panel->Object().AddComponent<CanvasGroup>();
    Ref<RectTransform> badgeRect = Element("Badge", {900, 300}, {100, 100});
    badgeRect->Object().AddComponent<Image>();

    // The generation seen after the last frame. It starts at 0, so the first check relies on the
    // first filled list having a different number.
    std::uint64_t generation = 0;
    // Whether the frame filled the canvas's list anew.
    const auto rebuilt = [&] {
        clock.Advance(1 / 60.0);
        world.RunFrame();
        const bool changed = canvas->DrawList().Generation() != generation;
        generation = canvas->DrawList().Generation();
        return changed;
    };
    EXPECT_TRUE(rebuilt());
    const std::size_t vertices = canvas->DrawList().Vertices().size();
    // Two plain quads need eight vertices, so a larger count shows that more than two bare
    // pictures was drawn.
    EXPECT_GT(vertices, 8u);
    // Advancing the clock alone must not cause a rebuild, and two idle frames in a row confirm it.
    EXPECT_FALSE(rebuilt());
    EXPECT_FALSE(rebuilt());
    EXPECT_EQ(canvas->DrawList().Vertices().size(), vertices);

    // The entries run in order, each on the state the one before left. "active" needs "inactive"
    // before it, and "order" needs the badge to come after the panel, or moving it to the front
    // would change nothing. The name is printed when a check fails.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"colour", [&] { image->colour = Color(1, 0.5f, 0.5f); }},
        {"text", [&] { label->SetText("Meadowpaw"); }},
        {"text style", [&] { label->outlineWidth = 0.2f; }},
        {"picture", [&] { image->SetSpriteName("Circle"); }},
        {"fill", [&] { image->SetFillAmount(0.5f); }},
        {"group alpha", [&] { group->SetAlpha(0.5f); }},
        {"layout",
            [&] {
                labelRect->SetSizeDelta({-60, -60});
            }},
        {"transform",
            [&] {
                badgeRect->SetAnchoredPosition({880, 320});
            }},
        {"inactive", [&] { badgeRect->Object().SetActive(false); }},
        {"active", [&] { badgeRect->Object().SetActive(true); }},
        {"order", [&] { badgeRect->Transform().SetAsFirstSibling(); }},
        {"disabled", [&] { label->SetEnabled(false); }},
        {"screen",
            [&] {
                // The scale goes from 0.5 to 1280 / 1920, about 0.67, so every vertex has to move.
                system.SetScreenSize({1280, 720});
            }},
    };
    for (const auto& [what, change] : changes) {
        // Each change must cost exactly one rebuild: the next frame refills the list, and the
        // frame after it finds nothing left to do.
        change();
        EXPECT_TRUE(rebuilt()) << what;
        EXPECT_FALSE(rebuilt()) << what;
    }

    // A frame that is not drawn empties the list, so the next drawn one fills it again.
    system.SetDrawing(false);
    // The result is ignored, but the call still matters: it runs the undrawn frame and stores the
    // generation that frame leaves, so the next check compares against the emptied list.
    rebuilt();
    system.SetDrawing(true);
    EXPECT_TRUE(rebuilt());
    EXPECT_FALSE(canvas->DrawList().Vertices().empty());
}

TEST_F(CanvasFixture, TextFieldTakesTypingUntilEditEnds)
{
    Ref<RectTransform> fieldRect = Element("Field", {400, 400}, {300, 60});
    fieldRect->Object().AddComponent<Image>();
    Ref<Text> label = Element("Text", fieldRect->Transform(), {0, 0}, {1, 1}, {0, 0})->Object().AddComponent<Text>();
    Ref<InputField> field = fieldRect->Object().AddComponent<InputField>();
    // The label shows the field's text with the caret inserted, while GetText on the field returns
    // the text alone.
    field->textComponent = label;
    field->SetCharacterLimit(12);
    std::vector<std::string> ended;
    field->endEditEvent.Add(nullptr, [&](const std::string& text) { ended.push_back(text); });

    system.TypeText("ignored"); // nothing has focus yet
    EXPECT_FALSE(system.HasTextFocus());
    // The field covers 125..275 by 185..215 px, so this tap is at its centre and gives it focus.
    Tap({200, 200});
    EXPECT_TRUE(system.HasTextFocus());
    system.TypeText("Мурка");
    // The caret steps back over the last letter, so Backspace removes the one before it. These
    // letters take two bytes each in UTF-8, so both keys have to work on whole characters, not
    // bytes.
    system.PressKey(TextKey::Left);
    system.PressKey(TextKey::Backspace);
    EXPECT_EQ(field->GetText(), "Мура");
    EXPECT_EQ(label->GetText(), "Мур|а"); // the caret shows while editing

    // A press elsewhere ends the edit; typing then goes nowhere.
    Tap({20, 20});
    EXPECT_FALSE(system.HasTextFocus());
    EXPECT_EQ(ended, (std::vector<std::string> {"Мура"}));
    EXPECT_EQ(label->GetText(), "Мура");
    system.TypeText("x");
    EXPECT_EQ(field->GetText(), "Мура");

    Tap({200, 200});
    system.PressKey(TextKey::Submit);
    EXPECT_FALSE(system.HasTextFocus());
    // Submitting reports the text even though nothing was typed since the last edit, so the same
    // text is passed on a second time.
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(CanvasFixture, ScrollViewDragsClampsAndClips)
{
    // A 200 x 200 unit viewport (100 px) with a 200 x 600 column of content.
    Ref<RectTransform> view = Element("Scroll", {300, 300}, {200, 200});
    view->Object().AddComponent<Image>();
    Ref<RectTransform> content = Element("Content", view->Transform(), {0, 1}, {0, 1}, {200, 600});
    // Pivot and anchors share the upper-left corner, so at {0, 0} the content's top meets the
    // viewport's top, and a positive y is the distance scrolled.
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    Ref<ScrollView> scroll = view->Object().AddComponent<ScrollView>();
    scroll->content = content;
    scroll->horizontal = false;
    // Without inertia the content stays where the release leaves it, so positions can be checked
    // without running frames.
    scroll->inertia = false;
    // An item just below the viewport: 100..200 units, 50..100 px, drawn only when scrolled up.
    Ref<RectTransform> item = Element("Item", content->Transform(), {0, 1}, {0, 1}, {200, 100}, {100, -250});
    Ref<Button> button = item->Object().AddComponent<Button>();
    item->Object().AddComponent<Image>();
    int clicks = 0;
    button->clickEvent.Add(nullptr, [&] { ++clicks; });

    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    Tap({150, 75}); // on the item, but clipped away
    EXPECT_EQ(clicks, 0);

    system.PointerDown(0, {150, 150});
    system.PointerMove(0, {150, 250}); // 100 px up is 200 units
    system.PointerUp(0, {150, 250});
    ExpectNear(content->AnchoredPosition(), {0, 200});
    // The content can travel 600 - 200 = 400 units. The normalized value is 1 at the top and 0 at
    // the bottom, so 200 units scrolled gives 0.5.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
    Tap({150, 175}); // the item is in view now
    EXPECT_EQ(clicks, 1);

    system.PointerDown(0, {150, 150});
    // 750 px is 1500 units on top of the 200 already scrolled, far over the limit of 400.
    system.PointerMove(0, {150, 900}); // far past the end: clamped
    system.PointerUp(0, {150, 900});
    ExpectNear(content->AnchoredPosition(), {0, 400});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);

    scroll->SetVerticalNormalizedPosition(1);
    ExpectNear(content->AnchoredPosition(), {0, 0});
}

TEST_F(CanvasFixture, ContentBuildsAWorkingInterface)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "meadowpaw_canvas_content";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the loader opens it. In the bindings "#ui" refers to the object whose id is "ui", and
    // the SetActive entry finds that object already active.
    std::ofstream(folder / "menu.json") << R"({
        "name": "Menu",
        "objects": [{
            "name": "Interface", "id": "ui",
            "components": [
                {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 2},
                {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "match": 1},
                {"type": "ClickCounter"}
            ],
            "children": [{
                "name": "Play",
                "components": [
                    {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                     "sizeDelta": [200, 200], "anchoredPosition": [-40, 40]},
                    {"type": "Image", "sprite": "RoundButton", "imageType": "Simple"},
                    {"type": "Button", "pressedSprite": "RoundButtonPressed",
                     "onClick": [{"target": "#ui", "component": "ClickCounter", "operation": "Add", "intArgument": 3},
                                 {"target": "#ui", "operation": "SetActive", "boolArgument": true}]}
                ],
                "children": [{"name": "Label", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "Text", "text": "Играть", "alignment": "MiddleCenter", "bestFit": true}
                ]}]
            }]
        }]
    })";
    ContentLoader::SetContentRoot(folder.string());
    Scene& scene = world.Scenes().LoadSceneFile("menu.json", -1, true);
    ASSERT_EQ(scene.RootObjects().size(), 1u);
    const Ref<Object> ui = scene.RootObjects()[0];
    const Ref<Canvas> loaded = ui->GetComponent<Canvas>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->sortingOrder, 2);
    EXPECT_FLOAT_EQ(loaded->ScaleFactor(), 0.5f);

    // The button's lower-right corner is 40 units (20 px) in from the screen's lower right.
    const Ref<Object> play(&ui->Transform().GetChild(0).Object());
    const Ref<RectTransform> rect = play->GetComponent<RectTransform>();
    // Pivot and anchors are at the lower-right corner. 200 units are 100 px, so the button spans
    // 840..940 by 20..120 px and its centre is (890, 70), the point tapped below.
    ExpectNear(rect->ScreenRect().Max(), {960 - 20, 20 + 100});
    Tap({960 - 70, 70});
    EXPECT_EQ(ui->GetComponent<ClickCounter>()->total, 3);

    system.PointerDown(0, {960 - 70, 70});
    EXPECT_EQ(play->GetComponent<Image>()->SpriteName(), "RoundButtonPressed");
    system.PointerUp(0, {960 - 70, 70});
    EXPECT_EQ(play->GetComponent<Image>()->SpriteName(), "RoundButton");

    // Drawn as the renderer would, and written out to look at.
    clock.Advance(1 / 60.0);
    world.RunFrame();
    // The fixture's own canvas draws first, this one (sorting order 2) after it.
    ASSERT_EQ(system.DrawLists().size(), 2u);
    // Compares addresses: the system hands out the canvas's own list, not a copy.
    EXPECT_EQ(system.DrawLists()[1], &loaded->DrawList());
    // In this backdrop red exceeds blue by only 0.10, so the 0.25 asked for below can't be met by
    // a spot where nothing was drawn.
    SoftwareCanvas picture(960, 540, Color(0.45f, 0.70f, 0.35f));
    picture.Draw(loaded->DrawList());
    EXPECT_TRUE(picture.WritePng("canvas_components.png"));
    const Color centre = picture.At(960 - 70, 70 + 30); // above the label, on the button's face
    EXPECT_GT(centre.r, 0.8f);
    EXPECT_GT(centre.r, centre.b + 0.25f); // the accent, not the meadow behind
    std::filesystem::remove_all(folder);
}
