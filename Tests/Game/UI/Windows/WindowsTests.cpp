#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/InputField.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Rendering/Terrain.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Water.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/Hints/HelpManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/Settings/ResolutionSetting.h"
#include "Game/System/Managers/Settings/SettingsManager.h"
#include "Game/UI/Common/UIInitializer.h"
#include "Game/UI/Hints/HelpArrowsController.h"
#include "Game/UI/Quests/QuestPanel.h"
#include "Game/UI/Widgets/DropdownElem.h"
#include "Game/UI/Widgets/SettingsWidgets.h"
#include "Game/UI/Windows/DropdownWindow.h"
#include "Game/UI/Windows/GameWindow.h"
#include "Game/UI/Windows/MakeChildWindow.h"
#include "Game/UI/Windows/MakeSpouseWindow.h"
#include "Game/UI/Windows/MapWindow.h"
#include "Game/UI/Windows/NameChildWindow.h"

using Engine::Object;
using Engine::Ref;

namespace {

/// A menu scene with the save, settings and help managers, and the windows and widgets the
/// tests add below a UI root that is set up on Start.
struct WindowsFixture {
    Engine::SimulatedClock clock;
    Engine::World world {clock};
    Engine::Subscriber listener;
    std::vector<std::string> errors;
    int sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
        if (entry.type == Engine::LogType::Exception || entry.type == Engine::LogType::Error)
            errors.emplace_back(entry.message);
    });
    std::string data;
    Ref<Object> managers;
    Ref<Object> root;

    WindowsFixture()
    {
        Engine::Log::SetConsoleOutput(false);
        world.Scenes().CreateScene("Menu");
        data = testing::TempDir() + "ui-windows-" + std::to_string(::getpid());
        std::filesystem::create_directories(data);
        Engine::Device::SetDataFolder(data);
        managers = Object::Create("Managers");
        Object::Create("SaveManager", &managers->Transform())->AddComponent<SaveManager>();
        Object::Create("SettingsManager", &managers->Transform())->AddComponent<SettingsManager>();
        Object::Create("HelpManager", &managers->Transform())->AddComponent<HelpManager>();
        root = Object::Create("UIRoot");
        root->SetActive(false);
        root->AddComponent<UIInitializer>();
    }
    ~WindowsFixture()
    {
        Engine::Log::RemoveSink(sink);
        Engine::Time::SetScale(1);
        Engine::AudioListener::SetPause(false);
        std::filesystem::remove_all(data);
    }

    template<class T> Ref<T> AddWindow(const std::string& name)
    {
        Ref<Object> object = Object::Create(name, &root->Transform());
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    Ref<Object> Child(const std::string& name, Object& parent, bool rect = true)
    {
        Ref<Object> object = Object::Create(name, &parent.Transform());
        if (rect)
            object->AddComponent<Engine::RectTransform>();
        return object;
    }
    void Start() { root->SetActive(true), Frames(1); }
    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world.RunFrame();
        }
    }
};

} // namespace

// The naming window refuses an empty name and stays open; a name goes to the input hub and back to
// the game, and the field is empty at the next showing. The child window asks under "Child".
TEST(FamilyWindows, NamingRefusesAnEmptyNameAndStartsEmptyTheChildWindowUsesTheDefault)
{
    WindowsFixture ui;
    Ref<GameWindow> game = ui.AddWindow<GameWindow>("GameWindow");
    Ref<NameChildWindow> naming = ui.AddWindow<NameChildWindow>("NameChildWindow");
    Ref<MakeChildWindow> child = ui.AddWindow<MakeChildWindow>("MakeChildWindow");
    naming->inputField = ui.Child("Field", naming->Object())->AddComponent<Engine::InputField>();
    ui.Start();
    std::vector<std::string> asked;
    Kestrum::Input::makeChildPressedEvent.Add(&ui.listener, [&](std::string name) { asked.push_back(name); });

    naming->Open();
    naming->CompleteNameChild();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(naming->IsOpened());
    naming->inputField->SetText("Мурка-Длиннохвостая");
    naming->CompleteNameChild();
    EXPECT_EQ(asked, std::vector<std::string> {"Мурка-Длиннохвостая"});
    EXPECT_TRUE(game->IsOpened());
    naming->Open();
    EXPECT_EQ(naming->inputField->GetText(), "");

    child->Open();
    child->MakeChild();
    EXPECT_EQ(asked.back(), "Child");
    EXPECT_TRUE(game->IsOpened());
    EXPECT_TRUE(ui.errors.empty()) << (ui.errors.empty() ? "" : ui.errors[0]);
}

// Accepting with no spouse spawner or candidate asks for the spouse and returns to the game without
// touching a candidate that is not there. Each showing starts on the information page.
TEST(FamilyWindows, AcceptingTheSpouseWithNoCandidateSkipsTheUnspawn)
{
    WindowsFixture ui;
    Ref<GameWindow> game = ui.AddWindow<GameWindow>("GameWindow");
    Ref<MakeSpouseWindow> spouse = ui.AddWindow<MakeSpouseWindow>("MakeSpouseWindow");
    spouse->spouseInformationPanel = ui.Child("Information", spouse->Object());
    spouse->familyInstructionPanel = ui.Child("Instruction", spouse->Object());
    ui.Start();
    std::vector<std::string> asked;
    Kestrum::Input::makeSpousePressedEvent.Add(&ui.listener, [&](std::string name) { asked.push_back(name); });

    spouse->Open();
    EXPECT_TRUE(spouse->spouseInformationPanel->ActiveSelf());
    EXPECT_FALSE(spouse->familyInstructionPanel->ActiveSelf());
    spouse->OpenFamilyInstructionPanel();
    EXPECT_FALSE(spouse->spouseInformationPanel->ActiveSelf());
    EXPECT_TRUE(spouse->familyInstructionPanel->ActiveSelf());
    spouse->MakeSpouse();
    EXPECT_EQ(asked, std::vector<std::string> {"Spouse"});
    EXPECT_TRUE(game->IsOpened());
    spouse->Open();
    EXPECT_TRUE(spouse->spouseInformationPanel->ActiveSelf());
    EXPECT_FALSE(spouse->familyInstructionPanel->ActiveSelf());
    EXPECT_TRUE(ui.errors.empty());
}

TEST(LanguageSettingPanel, DetectsTheFirstRunLanguageFromTheSystemLanguage)
{
    const std::vector<std::pair<std::string, std::string>> cases = {{"Ukrainian", "Russian"}, {"Belarusian", "Russian"},
        {"Russian", "Russian"}, {"German", "German"}, {"French", "French"}, {"Spanish", "Spanish"},
        {"Italian", "Italian"}, {"Japanese", "English"}, {"Unknown", "English"}, {"English", "English"}};
    for (const auto& [system, language] : cases)
        EXPECT_EQ(LanguageSettingPanel::DetectLanguage(system), language) << system;
}

// A stored language the list lacks (or an empty one after a load) falls back to the detected one,
// and to the first language when that is missing too; stepping wraps at both ends.
TEST(LanguageSettingPanel, AStoredLanguageNotListedFallsBackAndSteppingWraps)
{
    Engine::Localisation& texts = Engine::Localisation::Instance();
    texts.Clear();
    for (const auto& [name, order] :
        std::vector<std::pair<std::string, int>> {{"English", 0}, {"German", 1}, {"French", 2}})
        ASSERT_TRUE(texts.LoadLanguage(
            "{\"language\": \"" + name + "\", \"order\": " + std::to_string(order) + ", \"terms\": {}}", name));
    struct Case {
        std::string stored, system, chosen;
    };
    const std::vector<Case> cases = {{"French", "German", "French"}, {"Klingon", "German", "German"},
        {"", "French", "French"}, {"Klingon", "Russian", "English"}, {"Russian", "Japanese", "English"}};
    for (const Case& c : cases) {
        WindowsFixture ui;
        Engine::Device::SetSystemLanguage(c.system);
        SettingsManager::Instance()->language = c.stored;
        Ref<LanguageSettingPanel> panel = ui.Child("Language", *ui.root)->AddComponent<LanguageSettingPanel>();
        ui.Start();
        EXPECT_EQ(SettingsManager::Instance()->language, c.chosen) << c.stored << " on " << c.system;
        EXPECT_EQ(texts.CurrentLanguage(), c.chosen);
        if (c.stored == "Klingon" && c.system == "Russian") {
            panel->SelectNextLanguage(false);
            EXPECT_EQ(SettingsManager::Instance()->language, "French");
            panel->SelectNextLanguage(true);
            panel->SelectNextLanguage(true);
            EXPECT_EQ(SettingsManager::Instance()->language, "German");
            // A cloud load that empties the language picks again as at a first run.
            SettingsManager::Instance()->language = "";
            SaveManager::LoadEndEvent.Raise();
            EXPECT_EQ(panel->CurLanguageIndex(), 0);
        }
    }
    Engine::Device::SetSystemLanguage("");
    texts.Clear();
}

// The frame-cap switch raises 1 at a count of 2 and 2 otherwise, and shows "on" only at 2; the
// joystick switch turns Mobile into Fixed and back.
TEST(SettingToggles, RaiseTheOppositeValueAndShowTheStoredState)
{
    WindowsFixture ui;
    Ref<Object> vsyncObject = ui.Child("FrameCap", *ui.root);
    Ref<Engine::Image> vsyncImage = vsyncObject->AddComponent<Engine::Image>();
    const Ref<Engine::Button> vsyncButton = vsyncObject->AddComponent<Engine::Button>();
    Ref<VSyncPanel> vsync = vsyncObject->AddComponent<VSyncPanel>();
    vsync->onSprite = "On";
    vsync->offSprite = "Off";
    Ref<Object> stickObject = ui.Child("Joystick", *ui.root);
    Ref<Engine::Image> stickImage = stickObject->AddComponent<Engine::Image>();
    stickObject->AddComponent<Engine::Button>();
    Ref<JoystickTypeToggle> stick = stickObject->AddComponent<JoystickTypeToggle>();
    stick->onSprite = "On";
    stick->offSprite = "Off";
    std::vector<int> counts;
    std::vector<JoystickType> types;
    SettingsManager& settings = *SettingsManager::Instance();
    // Stands in for the setting components, which apply and store the value synchronously.
    Kestrum::Input::pressVSyncChangeToggleEvent.Add(&ui.listener, [&](int count) {
        counts.push_back(count);
        settings.vSyncCount = count;
    });
    Kestrum::Input::pressJoystickTypeChangeToggleEvent.Add(&ui.listener, [&](JoystickType type) {
        types.push_back(type);
        settings.curJoystickType = type;
    });
    ui.Start();
    EXPECT_EQ(vsync->button, vsyncButton);
    EXPECT_EQ(vsyncImage->SpriteName(), "On");
    EXPECT_EQ(stickImage->SpriteName(), "On");

    vsync->SwitchVSync();
    EXPECT_EQ(vsyncImage->SpriteName(), "Off");
    vsync->SwitchVSync();
    EXPECT_EQ(counts, (std::vector<int> {1, 2}));
    EXPECT_EQ(vsyncImage->SpriteName(), "On");
    stick->SwitchJoystickType();
    EXPECT_EQ(stickImage->SpriteName(), "Off");
    stick->SwitchJoystickType();
    EXPECT_EQ(types, (std::vector<JoystickType> {JoystickType::Fixed, JoystickType::Mobile}));
    // A load that brings another count is shown.
    settings.vSyncCount = 1;
    SaveManager::LoadEndEvent.Raise();
    EXPECT_EQ(vsyncImage->SpriteName(), "Off");
}

// Showing a stored size the list lacks puts the slider at its minimum without choosing that size:
// nothing is raised or stored, and the label names the size in effect.
TEST(ResolutionSlider, ARefreshNeverChoosesASizeAndAnUnlistedOneShowsAsTheMinimum)
{
    Engine::Device::SetScreen(1920, 1080, 96);
    WindowsFixture ui;
    SettingsManager& settings = *SettingsManager::Instance();
    settings.curResolutionWidth = 1000;
    settings.curResolutionHeight = 700;
    settings.defaultResolutionWidth = 1920;
    ui.Child("Settings", *ui.root, false)->AddComponent<ResolutionSetting>();
    Ref<Object> sliderObject = ui.Child("Resolution", *ui.root);
    Ref<Engine::Slider> slider = sliderObject->AddComponent<Engine::Slider>();
    Ref<ResolutionSlider> widget = sliderObject->AddComponent<ResolutionSlider>();
    widget->slider = slider;
    int notified = 0;
    int raised = 0;
    slider->valueChangedEvent.Add(&ui.listener, [&](float) { ++notified; });
    Kestrum::Input::selectResolutionEvent.Add(&ui.listener, [&](int) { ++raised; });
    slider->SetValueWithoutNotify(2);
    ui.Start();
    ASSERT_TRUE(ResolutionSetting::Instance());
    EXPECT_EQ(slider->MaxValue(), static_cast<float>(ResolutionSetting::Instance()->Resolutions().size() - 1));
    EXPECT_EQ(slider->Value(), 0.0f);
    SaveManager::LoadEndEvent.Raise();
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(settings.settingsResolutionWidth, 1920.0f);

    // The player's choice goes through the hub and the setting, which refreshes the slider.
    slider->SetValue(1);
    widget->SetResolution();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(settings.curResolutionWidth, static_cast<int>(ResolutionSetting::Instance()->Resolutions()[1].x));
    EXPECT_EQ(slider->Value(), 1.0f);
}

// The joystick arrow counts forward walking across walks and completes in the first frame whose
// earlier total reached 3.5 s; walking backward never counts. The drawer completes the quest arrow,
// the map window the map arrow, and a load shows what the flags say.
TEST(HelpArrowsController, CountsForwardWalkingAndFollowsTheDrawerTheMapAndALoad)
{
    WindowsFixture ui;
    Object::Create("PlayerManager", &ui.managers->Transform())->AddComponent<PlayerManager>();
    Ref<MapWindow> map = ui.AddWindow<MapWindow>("MapWindow");
    Ref<GameWindow> game = ui.AddWindow<GameWindow>("GameWindow");
    Ref<HelpArrowsController> arrows = ui.Child("Arrows", *ui.root)->AddComponent<HelpArrowsController>();
    arrows->joystickArrow = ui.Child("JoystickArrow", arrows->Object());
    arrows->questArrow = ui.Child("QuestArrow", arrows->Object());
    arrows->mapArrow = ui.Child("MapArrow", arrows->Object());
    for (const Ref<Object>& arrow : {arrows->joystickArrow, arrows->questArrow, arrows->mapArrow})
        arrow->SetActive(false);
    ui.Start();
    HelpManager& help = *HelpManager::Instance();
    PlayerManager& player = *PlayerManager::Instance();
    EXPECT_TRUE(arrows->joystickArrow->ActiveSelf());

    const auto walk = [&](float speed, double seconds) {
        player.curSpeed = speed;
        // Steps of 1/8 s add up exactly.
        ui.Frames(static_cast<int>(seconds * 8 + 0.5), 0.125);
    };
    walk(-5, 10);
    EXPECT_FALSE(help.joystickArrowShowed);
    EXPECT_TRUE(arrows->joystickArrow->ActiveSelf());
    walk(5, 2);
    EXPECT_FALSE(arrows->joystickArrow->ActiveSelf());
    walk(0, 1);
    EXPECT_TRUE(arrows->joystickArrow->ActiveSelf());
    walk(5, 1.5);
    EXPECT_FALSE(help.joystickArrowShowed);
    walk(5, 0.125);
    EXPECT_TRUE(help.joystickArrowShowed);
    EXPECT_TRUE(arrows->questArrow->ActiveSelf());
    EXPECT_FALSE(arrows->mapArrow->ActiveSelf());

    // Another window does not complete the map arrow; the drawer completes the quest arrow.
    game->Open();
    QuestPanel::switchPanelStateEvent.Raise();
    EXPECT_TRUE(help.questArrowShowed);
    EXPECT_FALSE(arrows->questArrow->ActiveSelf());
    EXPECT_TRUE(arrows->mapArrow->ActiveSelf());
    EXPECT_FALSE(help.mapArrowShowed);
    map->Open();
    EXPECT_TRUE(help.mapArrowShowed);
    EXPECT_FALSE(arrows->mapArrow->ActiveSelf());

    // A cloud load that clears the later flags shows the quest arrow again.
    help.questArrowShowed = false;
    help.mapArrowShowed = false;
    SaveManager::LoadEndEvent.Raise();
    EXPECT_FALSE(arrows->joystickArrow->ActiveSelf());
    EXPECT_TRUE(arrows->questArrow->ActiveSelf());
}

namespace {

/// A dropdown window with both layouts, a tall generic list in a short viewport and an element
/// template, reopening the game window.
struct DropdownFixture {
    WindowsFixture ui;
    Ref<GameWindow> game = ui.AddWindow<GameWindow>("GameWindow");
    Ref<DropdownWindow> dropdown = ui.AddWindow<DropdownWindow>("DropdownWindow");

    DropdownFixture()
    {
        dropdown->dropdownGenericPanel = ui.Child("Generic", dropdown->Object());
        dropdown->dropdownLevelPanel = ui.Child("Wide", dropdown->Object());
        Ref<Object> scroll = ui.Child("Scroll", *dropdown->dropdownGenericPanel);
        scroll->GetComponent<Engine::RectTransform>()->SetSizeDelta({400, 100});
        dropdown->dropdownGenericScrollrect = scroll->AddComponent<Engine::ScrollView>();
        dropdown->dropdownGenericTable = ui.Child("Table", *scroll);
        Ref<Engine::RectTransform> table = dropdown->dropdownGenericTable->GetComponent<Engine::RectTransform>();
        table->SetAnchorMin({0, 1});
        table->SetAnchorMax({0, 1});
        table->SetPivot({0, 1});
        table->SetSizeDelta({400, 1100});
        dropdown->dropdownGenericScrollrect->content = table;
        dropdown->dropdownWideTable = ui.Child("Table", *dropdown->dropdownLevelPanel);
        dropdown->elemTemplate = ui.Child("Elem", dropdown->Object());
        dropdown->elemTemplate->SetActive(false);
        Ref<DropdownElem> elem = dropdown->elemTemplate->AddComponent<DropdownElem>();
        Ref<Object> text = ui.Child("Text", *dropdown->elemTemplate);
        elem->textUI = text->AddComponent<Engine::Text>();
        elem->localize = text->AddComponent<Engine::LocalisedText>();
        elem->activeFrameGO = ui.Child("Frame", *dropdown->elemTemplate);
        ui.Start();
        game->Open();
    }

    static DropdownWindow::Options Numbers(int count)
    {
        DropdownWindow::Options options;
        for (int i = 0; i < count; ++i)
            options.push_back(std::make_shared<DropdownOption>(i));
        return options;
    }
    int ActiveElems() const
    {
        int active = 0;
        for (const Ref<DropdownElem>& elem : dropdown->DropdownElems())
            active += elem->Object().ActiveSelf() ? 1 : 0;
        return active;
    }
};

} // namespace

// Elements are made once and reused: five options after eight hide the last three. The list scrolls
// to the chosen option (10 elements: index 6 gives 1 - 7/10, index 2 gives 1 - 2/10, the first 1).
TEST(DropdownWindow, ReusesElementsMarksTheChosenOneAndScrollsToIt)
{
    DropdownFixture d;
    const DropdownWindow::Options eight = DropdownFixture::Numbers(8);
    d.dropdown->OpenGeneric("", eight[1], eight, nullptr);
    EXPECT_EQ(d.dropdown->DropdownElems().size(), 8u);
    const DropdownWindow::Options five = DropdownFixture::Numbers(5);
    d.dropdown->OpenWide(five[0], five, nullptr);
    EXPECT_EQ(d.dropdown->DropdownElems().size(), 8u);
    EXPECT_EQ(d.ActiveElems(), 5);
    EXPECT_TRUE(d.dropdown->dropdownLevelPanel->ActiveSelf());
    EXPECT_FALSE(d.dropdown->dropdownGenericPanel->ActiveSelf());
    EXPECT_TRUE(d.dropdown->DropdownElems()[0]->activeFrameGO->ActiveSelf());
    EXPECT_FALSE(d.dropdown->DropdownElems()[1]->activeFrameGO->ActiveSelf());
    EXPECT_EQ(d.dropdown->DropdownElems()[3]->textUI->GetText(), "3");

    const DropdownWindow::Options ten = DropdownFixture::Numbers(10);
    const std::vector<std::pair<int, float>> positions = {{6, 0.3f}, {2, 0.8f}, {0, 1.0f}};
    for (const auto& [chosen, position] : positions) {
        d.dropdown->OpenGeneric("", ten[static_cast<std::size_t>(chosen)], ten, nullptr);
        EXPECT_NEAR(d.dropdown->dropdownGenericScrollrect->VerticalNormalizedPosition(), position, 1e-4f) << chosen;
        EXPECT_TRUE(d.dropdown->dropdownGenericPanel->ActiveSelf());
    }
}

// Picking an option reopens the window that was current and hands the option back; closing (the
// control or Escape) hands back the option chosen when the list opened.
TEST(DropdownWindow, PickingAndClosingReturnToThePreviousWindowWithTheirOption)
{
    DropdownFixture d;
    const DropdownWindow::Options options = DropdownFixture::Numbers(4);
    std::vector<std::shared_ptr<DropdownOption>> picked;
    const auto remember = [&](std::shared_ptr<DropdownOption> option) { picked.push_back(option); };
    d.dropdown->OpenGeneric("", options[1], options, remember);
    EXPECT_FALSE(d.dropdown->IsOptionChoosed());
    d.dropdown->DropdownElems()[3]->OnClick();
    EXPECT_TRUE(d.dropdown->IsOptionChoosed());
    EXPECT_TRUE(d.game->IsOpened());
    d.dropdown->OpenGeneric("", options[1], options, remember);
    d.dropdown->ClosePanel();
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0], options[3]);
    EXPECT_EQ(picked[1], options[1]);
    EXPECT_TRUE(d.game->IsOpened());
}

TEST(DropdownOption, ShowsItsTextElseItsValueElseNothing)
{
    EXPECT_EQ(DropdownOption(std::string("Oak")).ToString(), "Oak");
    EXPECT_EQ(DropdownOption(7).ToString(), "7");
    EXPECT_EQ(DropdownOption(30.0f / 100.0f * 100.0f).ToString(), "30");
    EXPECT_EQ(DropdownOption(7, "Seven").ToString(), "Seven");
    EXPECT_EQ(DropdownOption(std::any()).ToString(), "");
    const std::vector<DropdownOption::LocalizeParam> params = {{"level", "3"}};
    const DropdownOption localised(3, "Levels/Level", &params);
    EXPECT_TRUE(localised.UseLocalization());
    EXPECT_FALSE(DropdownOption(3, "Three").UseLocalization());
}

namespace {

/// A map window over a 1,000-unit terrain: a 2,600-unit picture in a 1,000 by 500 viewport, a water
/// place with a drink point, and a cat that is spawned but does nothing.
struct MapFixture {
    WindowsFixture ui;
    Ref<GameWindow> game = ui.AddWindow<GameWindow>("GameWindow");
    Ref<MapWindow> map = ui.AddWindow<MapWindow>("MapWindow");
    Ref<PlayerBrain> cat;

    MapFixture()
    {
        Object::Create("Terrain")->AddComponent<Engine::Terrain>();
        Ref<Object> water = Object::Create("Pond");
        water->Transform().SetPosition({250, 0, 500});
        water->AddComponent<Water>();
        Object::Create("Bank", &water->Transform());
        Ref<Object> viewport = ui.Child("Viewport", map->Object());
        viewport->GetComponent<Engine::RectTransform>()->SetSizeDelta({1000, 500});
        map->mapScrollRect = viewport->AddComponent<Engine::ScrollView>();
        Ref<Object> picture = ui.Child("Map", *viewport);
        Ref<Engine::RectTransform> rect = picture->GetComponent<Engine::RectTransform>();
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({2600, 2600});
        map->mapImage = picture->AddComponent<Engine::Image>();
        map->mapScrollRect->content = rect;
        map->playerIcon = ui.Child("Player", *picture)->AddComponent<Engine::Image>();
        Ref<Object> waterIcon = ui.Child("WaterIcon", map->Object());
        waterIcon->AddComponent<Engine::Image>();
        waterIcon->SetActive(false);
        map->waterIconTemplate = waterIcon;
        Ref<Object> body = Object::Create("Cat");
        cat = body->AddComponent<PlayerBrain>();
        cat->SetEnabled(false);
        PlayerSpawner::SetPlayerInstance(cat);
        ui.Start();
        game->Open();
    }
    ~MapFixture() { PlayerSpawner::SetPlayerInstance({}); }

    void OpenAt(Engine::Vector3 position, float heading)
    {
        cat->Transform().SetPosition(position);
        cat->Transform().SetEulerAngles({0, heading, 0});
        map->Open();
        ui.Frames(40);
    }
};

} // namespace

// World (0, 0) is the picture's lower left: a point maps by the picture's size over the terrain's.
// The zoom ends at the full size; the cat is kept centred, clamped at the map's edges; its marker
// turns clockwise as the cat turns right. Every showing copies its markers and leaves none behind.
TEST(MapWindow, PlacesMarkersCentresOnTheCatAndLeavesNoMarkersBehind)
{
    MapFixture m;
    for (int showing = 0; showing < 3; ++showing) {
        m.OpenAt({0, 0, 0}, 0);
        EXPECT_EQ(m.map->MapSize(), Engine::Vector2(2600, 2600));
        EXPECT_EQ(m.map->mapImage->Object().GetComponent<Engine::RectTransform>()->Size(), Engine::Vector2(2600, 2600));
        ASSERT_EQ(m.map->SpawnedIconsCount(), 1);
        const Ref<Engine::RectTransform> waterRect
            = m.map->SpawnedIcons()[0].first->Object().GetComponent<Engine::RectTransform>();
        EXPECT_EQ(waterRect->AnchoredPosition(), Engine::Vector2(650, 1300));
        EXPECT_EQ(waterRect->SizeDelta(), Engine::Vector2(65, 65));
        EXPECT_EQ(m.map->mapScrollRect->NormalizedPosition(), Engine::Vector2(0, 0));
        m.game->Open();
        EXPECT_EQ(m.map->SpawnedIconsCount(), 0);
    }
    m.ui.Frames(1);
    EXPECT_EQ(m.map->mapImage->Object().Transform().ChildCount(), 1);

    m.OpenAt({1000, 0, 1000}, 90);
    EXPECT_EQ(m.map->mapScrollRect->NormalizedPosition(), Engine::Vector2(1, 1));
    EXPECT_NEAR(m.map->playerIcon->Object().Transform().LocalEulerAngles().z, 270.0f, 1e-3f);
    m.game->Open();
    m.OpenAt({500, 0, 250}, 0);
    EXPECT_NEAR(m.map->mapScrollRect->HorizontalNormalizedPosition(), (1300.0f - 500) / 1600, 1e-4f);
    EXPECT_NEAR(m.map->mapScrollRect->VerticalNormalizedPosition(), (650.0f - 250) / 2100, 1e-4f);
    EXPECT_NEAR(m.map->playerIcon->Object().Transform().LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_TRUE(m.ui.errors.empty()) << (m.ui.errors.empty() ? "" : m.ui.errors[0]);
}
