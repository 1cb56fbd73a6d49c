/*
 * Checks the settings components for resolution, anti-aliasing, frame rate, joystick and interface
 * scale against the stored values in SettingsManager and the engine state they control. Most tests
 * start the managers, add one component, run a frame so it initialises, and then fire an input
 * event as the settings window would. Raising the save manager's load event stands for a finished
 * load, after which a component has to apply the stored value again. Listeners are added before
 * the first frame, so the counts include whatever start-up raises.
 */
#include "Engine/Canvas/CanvasScaler.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Scene/Find.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/Settings/AntiAliasingSetting.h"
#include "Game/System/Managers/Settings/FPSController.h"
#include "Game/System/Managers/Settings/JoystickSetting.h"
#include "Game/System/Managers/Settings/ResolutionSetting.h"
#include "Game/System/Managers/Settings/UIScaleSetting.h"
#include "Game/System/Managers/Settings/VSyncSetting.h"
#include "Tests/Game/System/Config/ConfigFixture.h"

namespace {

using Sizes = std::vector<Engine::Vector2>;

// Settings() dereferences the manager's instance, so it can be used only after Start().
class SettingsTest : public ConfigFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the services are in place before any test calls Start().
        ConfigFixture::SetUp();
        InstallServices(Engine::ServiceMode::Offline);
    }
    SettingsManager& Settings() { return *SettingsManager::Instance(); }
};

// BuildResolutions needs no world, so this is a plain test without the fixture. In each row the
// sizes ascend and the last one is the screen's own.
TEST(ResolutionList, FollowsTheScreensAspectRatio)
{
    struct Case {
        float width, height;
        Sizes expected;
    };
    const std::vector<Case> cases {
        // The table's entry of the screen's height gives way to the screen's own size.
        {2340, 1080, {{1792, 828}, {2340, 1080}}},
        {1920, 1080, {{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}}},
        {2048, 1536, {{1024, 768}, {1152, 864}, {1280, 960}, {1400, 1050}, {1600, 1200}, {2048, 1536}}},
        // 2.1 itself belongs to the band closed at its top.
        {2268, 1080, {{1132, 540}, {1480, 720}, {1500, 720}, {1512, 720}, {2240, 1080}, {2268, 1080}}},
        // Outside every band: only the screen's own size.
        {1000, 1000, {{1000, 1000}}},
        {3200, 1000, {{3200, 1000}}},
    };
    for (const Case& c : cases) {
        // Names the screen in a failure message, since the rows share one expectation.
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(ResolutionSetting::BuildResolutions(c.width, c.height, c.width), c.expected);
    }
}

// The screen is set before Start, because the first run takes its size from there. At 2340 by 1080
// the list has two entries, so index 0 picks 1792 by 828, while 2 and -1 lie just outside it.
TEST_F(SettingsTest, FirstRunTakesTheScreenAndThePlayersChoiceIsStoredAndApplied)
{
    Engine::Device::SetScreen(2340, 1080, 96);
    Start();
    const auto setting = AddObject<ResolutionSetting>("ResolutionSetting");
    int changes = 0;
    ResolutionSetting::changeResolutionEvent.Add(nullptr, [&changes] { ++changes; });
    Frames(1);
    EXPECT_EQ(Settings().curResolutionWidth, 2340);
    EXPECT_EQ(Settings().defaultResolutionWidth, 2340);
    EXPECT_EQ(setting->Resolutions(), (Sizes {{1792, 828}, {2340, 1080}}));
    EXPECT_EQ(changes, 0) << "initialisation applies nothing";

    Kestrum::Input::FireSelectResolutionEvent(0);
    // One choice has to reach three places: the current resolution, the recorded player's choice
    // and the renderer.
    EXPECT_EQ(Settings().curResolutionWidth, 1792);
    EXPECT_EQ(Settings().settingsResolutionHeight, 828);
    EXPECT_EQ(Engine::RenderSettings::ResolutionWidth(), 1792);
    EXPECT_EQ(Engine::RenderSettings::ResolutionHeight(), 828);
    EXPECT_EQ(changes, 1);

    Kestrum::Input::FireSelectResolutionEvent(2);
    Kestrum::Input::FireSelectResolutionEvent(-1);
    EXPECT_EQ(Settings().curResolutionWidth, 1792) << "an invalid index is ignored";
    EXPECT_EQ(changes, 1);
}

// The list holds widths 1280, 1366, 1600 and 1920, and the test starts at the last. Two steps down
// lead from index 3 to 2 and then to 1, where a third is refused and the width stays at 1366.
TEST_F(SettingsTest, ResolutionStepsNeverChooseTheSmallestEntry)
{
    Start();
    const auto setting = AddObject<ResolutionSetting>("ResolutionSetting");
    Frames(1);
    using Op = ResolutionSetting::ResolutionOperation;
    EXPECT_TRUE(setting->CanChangeResolution(Op::Decrease));
    EXPECT_FALSE(setting->CanChangeResolution(Op::Increase));
    EXPECT_TRUE(setting->ChangeResolution(false));
    EXPECT_EQ(Settings().curResolutionWidth, 1600);
    EXPECT_TRUE(setting->ChangeResolution(false));
    EXPECT_EQ(Settings().curResolutionWidth, 1366);
    // CanChangeResolution still answers yes for a decrease at index 1; the refusal comes from
    // ChangeResolution's return value.
    EXPECT_TRUE(setting->CanChangeResolution(Op::Decrease));
    EXPECT_TRUE(setting->CanChangeResolution(Op::Both));
    EXPECT_FALSE(setting->ChangeResolution(false)) << "index 1 cannot step down onto entry 0";
    EXPECT_EQ(Settings().curResolutionWidth, 1366);
    EXPECT_TRUE(setting->ChangeResolution(true));
    EXPECT_EQ(Settings().curResolutionWidth, 1600);
}

TEST_F(SettingsTest, StoredResolutionAppliesOnlyAfterACloudLoad)
{
    Start([](Engine::Object& host) {
        const auto settings = host.Transform().Find("SettingsManager")->Object().GetComponent<SettingsManager>();
        // Written before the component exists, as if an earlier run had stored this choice.
        settings->curResolutionWidth = 1366;
        settings->curResolutionHeight = 768;
        settings->defaultResolutionWidth = 1920;
    });
    AddObject<ResolutionSetting>("ResolutionSetting");
    Frames(1);
    // Start-up leaves the stored choice unapplied; the load event below is what brings it to the
    // renderer.
    EXPECT_NE(Engine::RenderSettings::ResolutionWidth(), 1366);
    SaveManager::LoadEndEvent.Raise();
    EXPECT_EQ(Engine::RenderSettings::ResolutionWidth(), 1366);
    EXPECT_EQ(Engine::RenderSettings::ResolutionHeight(), 768);
}

TEST_F(SettingsTest, AntiAliasingToggleRecordsTheChoiceAndLoadsReapplyTheStoredValue)
{
    Start();
    AddObject<AntiAliasingSetting>("AntiAliasingSetting");
    int changes = 0;
    int fromSettings = 0;
    AntiAliasingSetting::changeAntiAliasingEvent.Add(nullptr, [&changes] { ++changes; });
    AntiAliasingSetting::changeAAFromSettingsEvent.Add(nullptr, [&fromSettings] { ++fromSettings; });
    // Neither 0 nor 2, the two values the component sets, so the first frame visibly replaces it.
    Engine::RenderSettings::SetMultisampling(4);
    Frames(1);
    EXPECT_TRUE(AntiAliasingSetting::IsInited());
    EXPECT_EQ(Engine::RenderSettings::Multisampling(), 0) << "start-up applies the stored value";

    Kestrum::Input::FirePressAntiAliasingToggleEvent(true);
    EXPECT_EQ(Engine::RenderSettings::Multisampling(), 2);
    EXPECT_TRUE(Settings().antiAliasing);
    EXPECT_TRUE(Settings().settingsAntiAliasing);
    EXPECT_EQ(fromSettings, 1);

    AntiAliasingSetting::Instance()->SetAntiAliasing(false);
    EXPECT_EQ(Engine::RenderSettings::Multisampling(), 0);
    EXPECT_TRUE(Settings().settingsAntiAliasing) << "only the toggle records the player's choice";
    EXPECT_EQ(fromSettings, 1);

    // Writing the field changes nothing on screen by itself; the load event makes the component
    // read it again.
    Settings().antiAliasing = true;
    SaveManager::LoadEndEvent.Raise();
    EXPECT_EQ(Engine::RenderSettings::Multisampling(), 2);
    // One each for start-up, the toggle, the direct call and the load. The other event was raised
    // by the toggle alone.
    EXPECT_EQ(changes, 4);
}

TEST_F(SettingsTest, FrameRateCapIsSixtyOnlyForChoiceOne)
{
    Start();
    AddObject<VSyncSetting>("VSyncSetting");
    Frames(1);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30) << "a fresh install runs at 30";
    // Choices other than 1 are stored as given and run at 30. The list ends on 1 again, so the cap
    // stands at 60 and the load after the loop has something to lower.
    for (const auto& [choice, cap] : std::vector<std::pair<int, int>> {{1, 60}, {2, 30}, {0, 30}, {3, 30}, {1, 60}}) {
        Kestrum::Input::FirePressVSyncTypeChangeToggleEvent(choice);
        EXPECT_EQ(Settings().vSyncCount, choice);
        EXPECT_EQ(Engine::Time::TargetFrameRate(), cap) << "choice " << choice;
    }
    Settings().vSyncCount = 2;
    SaveManager::LoadEndEvent.Raise();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);
}

TEST_F(SettingsTest, JoystickKindIsAnnouncedAtStartOnChoiceAndAfterLoads)
{
    Start();
    const auto setting = AddObject<JoystickSetting>("JoystickSetting");
    int announced = 0;
    setting->joystickTypeChangeEvent.Add(nullptr, [&announced] { ++announced; });
    Frames(1);
    EXPECT_EQ(announced, 1);
    Kestrum::Input::FirePressJoystickTypeChangeToggleEvent(JoystickType::Fixed);
    EXPECT_EQ(Settings().curJoystickType, JoystickType::Fixed);
    SaveManager::LoadEndEvent.Raise();
    // One announcement at start, one for the choice and one for the load, which repeats it
    // although the kind is unchanged.
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(Settings().curJoystickType, JoystickType::Fixed);
}

TEST_F(SettingsTest, UIScaleMovesTheReferenceResolutionAndLoadsReapplyIt)
{
    // These types are named in the scene text, so they are touched before it is loaded.
    Engine::TypeOf<Engine::CanvasScaler>();
    Engine::TypeOf<Engine::Slider>();
    Engine::TypeOf<UIScaleSetting>();
    Start();
    LoadScene("Interface", R"({"name": "Interface", "objects": [{"name": "UI",
        "components": [{"type": "CanvasScaler", "referenceResolution": [1920, 1080]},
            {"type": "UIScaleSetting", "slider": "@UI/Scale:Slider", "canvasScaler": "@UI:CanvasScaler"}],
        "children": [{"name": "Scale", "components": [{"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0,
            "onValueChanged": [{"target": "@UI", "component": "UIScaleSetting", "operation": "OnSliderMove"}]}]}]}]})");
    const auto setting = Engine::FindObjectOfType<UIScaleSetting>();
    const auto scaler = Engine::FindObjectOfType<Engine::CanvasScaler>();
    const auto slider = Engine::FindObjectOfType<Engine::Slider>();
    ASSERT_TRUE(setting && scaler && slider);
    Settings().curUIScale = 0.5f;
    // The stored scale is already 0.5 here, yet initialising the interface must leave the canvas
    // as the scene made it.
    setting->OnInitializeUI();
    EXPECT_EQ(scaler->ReferenceResolution(), (Engine::Vector2 {1920, 1080})) << "a new game applies nothing";

    SaveManager::LoadEndEvent.Raise();
    EXPECT_EQ(slider->Value(), 0.5f);
    // The size runs linearly from 1920 by 1080 at scale 0 to 1360 by 768 at scale 1. Halfway that
    // is (1920 + 1360) / 2 = 1640 by (1080 + 768) / 2 = 924.
    EXPECT_EQ(scaler->ReferenceResolution(), (Engine::Vector2 {1640, 924}));

    slider->SetValue(1); // as a drag does: the slider's action calls OnSliderMove
    EXPECT_EQ(Settings().curUIScale, 1.0f);
    EXPECT_EQ(scaler->ReferenceResolution(), (Engine::Vector2 {1360, 768}));
    // Set directly, past the slider's own range, so that only the clamp in UIScaleResolution can
    // bring it back to 1.
    Settings().curUIScale = 3;
    EXPECT_EQ(Settings().UIScaleResolution(), (Engine::Vector2 {1360, 768})) << "the scale is clamped to 0..1";
}

} // namespace
