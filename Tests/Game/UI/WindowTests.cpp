#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/WallClock.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/System/OutOfBoundsHandler.h"
#include "Game/UI/Common/ErrorLogger.h"
#include "Game/UI/Common/ErrorWindow.h"
#include "Game/UI/Common/GameBlockingPanel.h"
#include "Game/UI/Common/UIInitializer.h"
#include "Game/UI/Common/Window.h"
#include "Game/UI/Windows/GameWindow.h"
#include "Game/UI/Windows/LoadingWindow.h"
#include "Game/UI/Windows/SkinsWindow.h"

using Engine::Object;
using Engine::Ref;

namespace {

/// A window that counts its set-ups.
class PageWindow final : public WindowSingleton<PageWindow> {
public:
    static void Describe(Engine::TypeBuilder<PageWindow>& type) { type.template Base<WindowSingleton<PageWindow>>(); }
    int initializations = 0;
    bool sawWidgetFirst = false;

protected:
    void OnInitialize() override { ++initializations; }
};

class OtherWindow final : public WindowSingleton<OtherWindow> {
public:
    static void Describe(Engine::TypeBuilder<OtherWindow>& type) { type.template Base<WindowSingleton<OtherWindow>>(); }

protected:
    void OnInitialize() override { }
};

/// A widget that records whether the windows existed when it was set up.
class ProbeWidget final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<ProbeWidget>&) { }
    void OnInitializeUI() override
    {
        ++setUps;
        windowsReady = PageWindow::IsExist() && OtherWindow::IsExist();
    }
    int setUps = 0;
    bool windowsReady = false;
};

struct UiFixture {
    Engine::SimulatedClock clock;
    Engine::World world {clock};
    std::vector<std::string> errors;
    std::vector<Ref<Window>> opened;
    int sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
        if (entry.type == Engine::LogType::Exception || entry.type == Engine::LogType::Error)
            errors.emplace_back(entry.message);
    });

    UiFixture()
    {
        Engine::Log::SetConsoleOutput(false);
        world.Scenes().CreateScene("Menu");
        Window::windowOpenedEvent.Add(&listener, [this](Ref<Window> previous) { opened.push_back(previous); });
    }
    ~UiFixture()
    {
        Engine::Log::RemoveSink(sink);
        Engine::Time::SetScale(1);
        Engine::AudioListener::SetPause(false);
    }

    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world.RunFrame();
        }
    }

    /// A UI root with the given windows below it; the root starts active, the windows as given.
    template<class T>
    Ref<T> AddWindow(Engine::Transform& parent, const std::string& name, bool active, bool pause = false)
    {
        Ref<Object> object = Object::Create(name, &parent);
        object->SetActive(active);
        Ref<T> window = object->AddComponent<T>();
        window->pauseTimeWhileOpen = pause;
        return window;
    }

    Engine::Subscriber listener;
};

} // namespace

// The window model: one current window, the previous one remembered, the time scale and the audio
// pause set by the opened window's flag, and nothing at all for a window that is already open.
TEST(Window, OpeningSwitchesTheCurrentWindowPauseAndAnnouncesThePrevious)
{
    UiFixture ui;
    Ref<Object> root = Object::Create("UIRoot");
    root->SetActive(false);
    root->AddComponent<UIInitializer>();
    Ref<PageWindow> page = ui.AddWindow<PageWindow>(root->Transform(), "Page", true, true);
    Ref<OtherWindow> other = ui.AddWindow<OtherWindow>(root->Transform(), "Other", false);
    root->SetActive(true);
    ui.Frames(1);
    // A window left visible in the scene starts hidden.
    EXPECT_FALSE(page->Object().ActiveSelf());
    EXPECT_FALSE(page->IsOpened());

    page->Open();
    ASSERT_EQ(ui.opened.size(), 1u);
    EXPECT_FALSE(ui.opened[0]);
    EXPECT_FALSE(page->PrevWindow());
    EXPECT_EQ(Window::CurWindow().Get(), page.Get());
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    EXPECT_TRUE(Engine::AudioListener::Pause());

    other->Open();
    EXPECT_FALSE(page->Object().ActiveSelf());
    EXPECT_FALSE(page->IsOpened());
    EXPECT_TRUE(other->Object().ActiveSelf());
    EXPECT_EQ(other->PrevWindow().Get(), page.Get());
    ASSERT_EQ(ui.opened.size(), 2u);
    EXPECT_EQ(ui.opened[1].Get(), page.Get());
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_FALSE(Engine::AudioListener::Pause());

    // Opening the open window again changes nothing, not even a time scale set meanwhile.
    Engine::Time::SetScale(0.5f);
    other->Open();
    EXPECT_EQ(ui.opened.size(), 2u);
    EXPECT_EQ(Engine::Time::Scale(), 0.5f);
    EXPECT_TRUE(ui.errors.empty());
}

// Start-up: every window is initialised before any other element, elements inactive ones
// included; of two windows with one object name only the first is registered and initialised.
TEST(UIInitializer, InitialisesWindowsFirstAndSkipsASecondWindowOfTheSameName)
{
    UiFixture ui;
    Ref<Object> root = Object::Create("UIRoot");
    root->SetActive(false);
    root->AddComponent<UIInitializer>();
    Ref<Object> hud = Object::Create("Hud", &root->Transform());
    hud->SetActive(false);
    Ref<ProbeWidget> widget = hud->AddComponent<ProbeWidget>();
    Ref<PageWindow> page = ui.AddWindow<PageWindow>(root->Transform(), "Page", false);
    Ref<OtherWindow> twin = ui.AddWindow<OtherWindow>(root->Transform(), "Page", false);
    Ref<OtherWindow> other = ui.AddWindow<OtherWindow>(root->Transform(), "Other", false);
    root->SetActive(true);
    ui.Frames(1);

    EXPECT_EQ(widget->setUps, 1);
    EXPECT_TRUE(widget->windowsReady);
    EXPECT_EQ(page->initializations, 1);
    EXPECT_TRUE(page->IsInited());
    EXPECT_FALSE(twin->IsInited());
    EXPECT_EQ(OtherWindow::Instance().Get(), other.Get());
    // The unregistered twin is not hidden by opening another window.
    twin->Object().SetActive(true);
    other->Open();
    EXPECT_TRUE(twin->Object().ActiveSelf());
    EXPECT_FALSE(page->Object().ActiveSelf());
}

TEST(WindowSingleton, ASecondInitialisationRunsSetUpAgainThenDestroysTheWindowAndLogs)
{
    UiFixture ui;
    Ref<Object> root = Object::Create("UIRoot");
    Ref<PageWindow> page = ui.AddWindow<PageWindow>(root->Transform(), "Page", true);
    page->Initialze();
    page->Initialze();
    EXPECT_EQ(page->initializations, 2);
    ASSERT_EQ(ui.errors.size(), 1u);
    // The stored window in its text form: object name and class.
    EXPECT_EQ(ui.errors[0], "Multiple init of Page (" + Engine::TypeOf<PageWindow>().Name() + ")");
    ui.Frames(1);
    EXPECT_FALSE(page);
}

// The loading window: a game-scene load opens it and the scene's activation hands over to the game
// window; opened for a cloud save, it returns to the window it covered once nothing is running.
TEST(LoadingWindow, HandsOverToTheGameWindowOrBackToTheWindowItCovered)
{
    UiFixture ui;
    Ref<Object> root = Object::Create("UIRoot");
    root->SetActive(false);
    root->AddComponent<UIInitializer>();
    Ref<PageWindow> page = ui.AddWindow<PageWindow>(root->Transform(), "Page", false, true);
    Ref<LoadingWindow> loading = ui.AddWindow<LoadingWindow>(root->Transform(), "Loading", false, true);
    Ref<GameWindow> game = ui.AddWindow<GameWindow>(root->Transform(), "Game", false);
    root->SetActive(true);
    ui.Frames(1);

    page->Open();
    loading->OpenOnCloudSync();
    EXPECT_TRUE(loading->IsOpened());
    ui.Frames(1);
    EXPECT_TRUE(page->IsOpened());
    EXPECT_FALSE(loading->IsOpened());

    SceneController::sceneLoadingEvent.Raise(SceneController::SceneType::Game);
    EXPECT_TRUE(loading->IsOpened());
    SceneController::changeActiveSceneEvent.Raise(SceneController::SceneType::Game);
    EXPECT_TRUE(game->IsOpened());
    EXPECT_EQ(game->PrevWindow().Get(), loading.Get());
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    // Without the loading window in the way the game window opens on the scene change itself.
    page->Open();
    SceneController::changeActiveSceneEvent.Raise(SceneController::SceneType::Game);
    EXPECT_TRUE(game->IsOpened());
    EXPECT_TRUE(ui.errors.empty());
}

namespace {

struct BlockingFixture : UiFixture {
    BlockingFixture()
    {
        Ref<Object> object = Object::Create("GameBlockingPanel");
        image = object->AddComponent<Engine::Image>();
        panel = object->AddComponent<GameBlockingPanel>();
        panel->image = image;
        panel->OnInitializeUI();
        object->SetActive(false);
    }
    Ref<Engine::Image> image;
    Ref<GameBlockingPanel> panel;
};

} // namespace

// The cover fades on real time, also at time scale 0; a fade resumes from the alpha it finds, a fade
// of 0 s ends inside the call, and a fade to clear hides the panel and switches the image off.
TEST(GameBlockingPanel, FadesOnRealTimeResumesFromThePresentAlphaAndHidesWhenClear)
{
    BlockingFixture ui;
    EXPECT_FALSE(ui.image->Enabled());
    EXPECT_EQ(ui.image->colour.a, 0.0f);

    Engine::Time::SetScale(0);
    OutOfBoundsHandler::startBlockingGameEvent.Raise(0.3f);
    EXPECT_TRUE(ui.panel->Object().ActiveSelf());
    EXPECT_TRUE(ui.image->Enabled());
    ui.Frames(10, 0.02);
    EXPECT_GT(ui.image->colour.a, 0.4f);
    EXPECT_LT(ui.image->colour.a, 1.0f);
    ui.Frames(10, 0.02);
    EXPECT_EQ(ui.image->colour.a, 1.0f);

    OutOfBoundsHandler::startUnblockingGameEvent.Raise(1.0f);
    ui.Frames(25, 0.02);
    EXPECT_NEAR(ui.image->colour.a, 0.5f, 0.05f);
    EXPECT_TRUE(ui.panel->Object().ActiveSelf());
    // Blocking again from half way takes half the time.
    ui.panel->OnStartBlockingGame(1.0f);
    ui.Frames(26, 0.02);
    EXPECT_EQ(ui.image->colour.a, 1.0f);

    ui.panel->OnStartUnblockingGame(0);
    EXPECT_EQ(ui.image->colour.a, 0.0f);
    EXPECT_FALSE(ui.panel->Object().ActiveSelf());
    EXPECT_FALSE(ui.image->Enabled());
    EXPECT_TRUE(ui.errors.empty());
}

// The banner window's opening clears a running block at once.
TEST(GameBlockingPanel, OpeningTheBannerWindowClearsTheCover)
{
    BlockingFixture ui;
    Ref<Object> root = Object::Create("UIRoot");
    root->SetActive(false);
    root->AddComponent<UIInitializer>();
    Ref<BannerWindow> banner = ui.AddWindow<BannerWindow>(root->Transform(), "Banner", false);
    root->SetActive(true);
    ui.Frames(1);
    ui.panel->OnStartBlockingGame(1.0f);
    ui.Frames(5);
    banner->Open();
    EXPECT_EQ(ui.image->colour.a, 0.0f);
    EXPECT_FALSE(ui.panel->Object().ActiveSelf());
}

TEST(ErrorWindow, NamesThePlatform)
{
    const std::vector<std::pair<std::string, std::string>> cases = {{"macOSEditor", "Editor"},
        {"WindowsEditor", "Editor"}, {"Android", "Android"}, {"Linux", "Linux"}, {"IPhonePlayer", "iOS"}};
    for (const auto& [platform, shown] : cases)
        EXPECT_EQ(ErrorWindow::PlatformName(platform), shown) << platform;
}

TEST(ErrorWindow, WritesTheDateInDayMonthYearOrder)
{
    const std::int64_t day = 86400;
    // 5 March 2026 is day 20517 after 1 January 1970.
    const std::int64_t march5 = Engine::WallClock::unixEpochSeconds + 20517 * day;
    EXPECT_EQ(ErrorWindow::FormatDateTime(march5 + 9 * 3600 + 7 * 60 + 2), "05.03.2026 9:07:02");
    EXPECT_EQ(ErrorWindow::FormatDateTime(march5 + 23 * 3600 + 59 * 60 + 59), "05.03.2026 23:59:59");
    EXPECT_EQ(ErrorWindow::FormatDateTime(Engine::WallClock::unixEpochSeconds - 1), "31.12.1969 23:59:59");
}

// Only exceptions reach the panel: it shows itself with the message and trace, and a later one
// replaces the text.
TEST(ErrorWindow, ShowsEachExceptionAndIgnoresOtherMessages)
{
    UiFixture ui;
    Ref<Object> panel = Object::Create("ErrorWindow");
    Ref<Object> textObject = Object::Create("Text", &panel->Transform());
    Ref<Engine::Text> text = textObject->AddComponent<Engine::Text>();
    Ref<ErrorWindow> errorWindow = panel->AddComponent<ErrorWindow>();
    errorWindow->errorText = text;
    errorWindow->OnInitializeUI();
    panel->SetActive(false);

    Engine::Log::Error("a plain error");
    Engine::Log::Warning("a warning");
    EXPECT_FALSE(panel->ActiveSelf());
    Engine::Log::Write(Engine::LogType::Exception, "NullReferenceError: first", "at Somewhere()");
    EXPECT_TRUE(panel->ActiveSelf());
    const std::string first = text->GetText();
    EXPECT_NE(first.find(" NullReferenceError: first\nat Somewhere()"), std::string::npos) << first;
    Engine::Log::Write(Engine::LogType::Exception, "second", "trace");
    EXPECT_EQ(text->GetText().find("first"), std::string::npos);
    EXPECT_NE(text->GetText().find("second\ntrace"), std::string::npos);
}

TEST(ErrorLogger, KeepsTheLatestFiveMessagesAndCountsAll)
{
    UiFixture ui;
    Ref<Object> loggerObject = Object::Create("ErrorLogger");
    Ref<ErrorLogger> logger = loggerObject->AddComponent<ErrorLogger>();
    Ref<Object> group = Object::Create("Group", &loggerObject->Transform());
    // The text sits on a child of the message object, as in the scene.
    Ref<Object> messageTemplate = Object::Create("Message", &loggerObject->Transform());
    Object::Create("Text", &messageTemplate->Transform())->AddComponent<Engine::Text>();
    messageTemplate->SetActive(false);
    Ref<Object> countObject = Object::Create("Count", &loggerObject->Transform());
    logger->errorCountTXT = countObject->AddComponent<Engine::Text>();
    logger->messageTemplate = messageTemplate;
    logger->errorPanelGroup = group;
    for (int i = 0; i < 7; ++i)
        logger->HandleLog({Engine::LogType::Error, "error " + std::to_string(i), ""});
    logger->HandleLog({Engine::LogType::Warning, "not listed", ""});
    EXPECT_EQ(logger->errorCount, 7);
    EXPECT_EQ(logger->errorCountTXT->GetText(), "x7");
    ASSERT_EQ(group->Transform().ChildCount(), 5);
    // The two oldest were reused for the newest, which stand last.
    auto textAt = [&](int index) {
        return group->Transform().GetChild(index).Object().GetComponentInChildren<Engine::Text>(true)->GetText();
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(textAt(i).find("error " + std::to_string(i + 2)), std::string::npos) << i;
}

// The numbers of the bonus lines, by skin: at most seven significant digits without trailing zeros
// (the Pixibob share is 30.000002 in single precision), integers plain, and no numbers where a
// skin has no such line.
TEST(SkinsWindow, BonusNumbersAreWrittenShort)
{
    UiFixture ui;
    Ref<Object> holder = Object::Create("SkinManager");
    holder->SetActive(false);
    Ref<SkinManager> skins = holder->AddComponent<SkinManager>();
    using Id = SkinManager::SkinId;
    using Params = std::vector<SkinsWindow::BonusParameter>;
    const struct {
        Id id;
        int line;
        Params expected;
    } cases[] = {
        {Id::Pixibob, 2, {{"bonus", "30"}}},
        {Id::Pixibob, 1, {{"bonus", "50"}}},
        {Id::Siamese, 2, {{"value", "70"}, {"bonus", "15"}}},
        {Id::Siamese, 1, {{"bonus", "3"}}},
        {Id::Alien, 1, {{"bonus", "100"}, {"value", "100"}}},
        {Id::Alien, 2, {}},
        {Id::Burmilla, 2, {{"bonus", "2"}}},
        {Id::Scottish, 1, {{"value", "20"}}},
        {Id::Egyptian, 2, {}},
        {Id::Simple, 1, {}},
        {Id::Abyssinian, 1, {{"bonus", "20"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SkinsWindow::BonusParameters(*skins, c.id, c.line), c.expected)
            << static_cast<int>(c.id) << " line " << c.line;
}
