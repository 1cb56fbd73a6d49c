#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Core/ValueCodec.h"
#include "Engine/Device/Device.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCamera.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/EducateChildQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HelpFarmResidentQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/QuenchThirstQuest.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/UI/WorldPanels/EnemyInfoPanel.h"
#include "Game/UI/WorldPanels/ExternalPanels.h"
#include "Game/UI/WorldPanels/InfoPanels.h"
#include "Game/UI/WorldPanels/PanelText.h"
#include "Game/UI/WorldPanels/WorldRelativePanel.h"
#include "Game/UI/WorldPanels/WorldRelativePriority.h"

using Engine::Object;
using Engine::Ref;
using Engine::Vector3;

namespace {

template<class C, class V> void SetField(C& component, std::string_view name, const V& value)
{
    void* declaring = nullptr;
    const Engine::FieldInfo* field = component.Type()->FindField(name, &component, &declaring);
    ASSERT_NE(field, nullptr) << name;
    field->set(declaring, Engine::ValueCodec<V>::Write(value));
}

/// A panel over a point of the world; what it shows is a rectangle the test places on screen.
class PointPanel final : public WorldRelativePanel {
public:
    static void Describe(Engine::TypeBuilder<PointPanel>& type) { type.Base<WorldRelativePanel>(); }
    bool HaveTarget() const override { return haveTarget; }
    Vector3 GetTargetPosition() const override { return target; }
    Ref<Engine::RectTransform> GetEnabledRectTransform() const override { return shown; }
    Vector3 GetWorldPositionOffset() const override { return {}; }

    bool haveTarget = true;
    Vector3 target;
    Ref<Engine::RectTransform> shown;
};

/// A world with a player camera at the origin looking along +z on a 1920x1080 screen.
struct PanelsFixture {
    Engine::SimulatedClock clock;
    Engine::World world {clock};
    Ref<Object> cameraObject;

    PanelsFixture()
    {
        Engine::Log::SetConsoleOutput(false);
        world.Scenes().CreateScene("Menu");
        Engine::Device::SetScreen(1920, 1080, 160);
        cameraObject = Object::Create("PlayerCamera");
        Ref<Engine::Camera> camera = cameraObject->AddComponent<Engine::Camera>();
        SetField(*cameraObject->AddComponent<PlayerCamera>(), "camera", camera);
    }
    ~PanelsFixture() { Engine::Time::SetScale(1); }

    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world.RunFrame();
        }
    }

    /// A panel whose shown part sits at screen point (x, y) and whose target lies at angle
    /// degrees to the right of the view, 10 units away.
    Ref<PointPanel> Panel(float angle, float x = 960, float y = 540)
    {
        Ref<Object> shownObject = Object::Create("Shown");
        Ref<Engine::RectTransform> shown = shownObject->AddComponent<Engine::RectTransform>();
        shownObject->Transform().SetPosition({x, y, 0});
        Ref<Object> object = Object::Create("Panel");
        object->SetActive(false);
        Ref<PointPanel> panel = object->AddComponent<PointPanel>();
        panel->shown = shown;
        const float radians = angle * 3.14159265f / 180.0f;
        panel->target = {10 * std::sin(radians), 0, 10 * std::cos(radians)};
        object->SetActive(true);
        return panel;
    }
};

/// An inactive template with a panel kind, its switch and a content child the switch lists.
template<class Kind> Ref<Object> PanelTemplate(const std::string& name)
{
    Ref<Object> root = Object::Create(name);
    root->SetActive(false);
    root->AddComponent<Engine::RectTransform>();
    Ref<Object> content = Object::Create("Content", &root->Transform());
    content->AddComponent<Engine::RectTransform>();
    root->AddComponent<Kind>();
    Ref<ProcessingSwitch> panelSwitch = root->AddComponent<ProcessingSwitch>();
    panelSwitch->manualControl = true;
    SetField(*panelSwitch, "useScaling", false);
    SetField(*panelSwitch, "switchableObjs", std::vector<Ref<Object>> {content});
    return root;
}

Ref<ExternalPanels> Manager(Ref<Object> childTemplate, Ref<Object> spouseTemplate = nullptr)
{
    Ref<Object> object = Object::Create("WorldPanels");
    object->AddComponent<Engine::RectTransform>();
    Ref<ExternalPanels> manager = object->AddComponent<ExternalPanels>();
    manager->familyMemberPanelsData.panelTemplate = childTemplate;
    manager->potentialSpousePanelsData.panelTemplate = spouseTemplate;
    manager->OnInitializeUI();
    return manager;
}

} // namespace

// The target alpha a panel moves toward, by the horizontal angle between the view and its target.
// The behind-camera rule acts at 90 degrees, before the fade reaches 0 at 100.
TEST(WorldRelativePanel, TargetAlphaFollowsTheViewAngle)
{
    struct Case {
        float angle;
        float targetAlpha;
        bool hiddenAtOnce;
    };
    const std::vector<Case> cases
        = {{0, 1, false}, {80, 1, false}, {85, 0.75f, false}, {89, 0.55f, false}, {90, 0, true}, {150, 0, true}};
    for (const Case& c : cases) {
        PanelsFixture fixture;
        Ref<PointPanel> panel = fixture.Panel(c.angle);
        fixture.Frames(2); // a new world's first frame has no frame time
        EXPECT_NEAR(panel->CurViewAngle(), c.angle, 0.01f);
        EXPECT_NEAR(panel->TargetAlpha(), c.targetAlpha, 0.001f) << c.angle << " degrees";
        if (c.hiddenAtOnce) {
            EXPECT_EQ(panel->CurAlpha(), 0.0f) << c.angle << " degrees";
        }
    }

    // Equal limits turn the fade off.
    PanelsFixture fixture;
    Ref<PointPanel> panel = fixture.Panel(85);
    panel->minAlphaAngle = panel->maxAlphaAngle = 60;
    fixture.Frames(2);
    EXPECT_EQ(panel->TargetAlpha(), 1.0f);
}

// The alpha moves at alphaSwitchSpeed in scaled time without passing the target; a paused game and
// a world without a player camera change nothing.
TEST(WorldRelativePanel, AlphaStepsTowardTheTargetAndStandsStillWhilePaused)
{
    PanelsFixture fixture;
    Ref<PointPanel> panel = fixture.Panel(0);
    fixture.Frames(1);
    panel->SetCurAlpha(0);
    fixture.Frames(15); // a quarter second
    EXPECT_NEAR(panel->CurAlpha(), 0.5f, 0.01f);

    Engine::Time::SetScale(0);
    fixture.Frames(30);
    EXPECT_NEAR(panel->CurAlpha(), 0.5f, 0.01f);
    Engine::Time::SetScale(1);

    fixture.Frames(40);
    EXPECT_EQ(panel->CurAlpha(), 1.0f);

    Engine::Destroy(fixture.cameraObject.Get());
    fixture.Frames(1);
    panel->SetCurAlpha(0.25f);
    fixture.Frames(10);
    EXPECT_EQ(panel->CurAlpha(), 0.25f);
}

// A shown part whose centre lies on the screen's right or top edge is off screen: the panel fades
// out at its speed, and back in once the part returns.
TEST(WorldRelativePanel, OffScreenCentreFadesOutAndBackIn)
{
    for (const auto& [x, y] : std::vector<std::pair<float, float>> {{1920, 540}, {960, 1080}, {-1, 540}}) {
        PanelsFixture fixture;
        Ref<PointPanel> panel = fixture.Panel(0, x, y);
        fixture.Frames(1);
        panel->SetCurAlpha(1);
        fixture.Frames(15);
        EXPECT_EQ(panel->TargetAlpha(), 0.0f);
        EXPECT_NEAR(panel->CurAlpha(), 0.5f, 0.01f);
        panel->shown->Transform().SetPosition({960, 540, 0});
        fixture.Frames(40);
        EXPECT_EQ(panel->CurAlpha(), 1.0f);
    }
}

TEST(WorldPanelText, NumbersReadShortWithTheLanguagesDecimalMark)
{
    EXPECT_EQ(WorldPanelText::ShortNumber(30.0f / 100.0f * 100.0f, "English"), "30");
    EXPECT_EQ(WorldPanelText::ShortNumber(3, "German"), "3");
    const struct {
        const char* language;
        const char* half;
    } cases[] {{"English", "2.5"}, {"Russian", "2,5"}, {"German", "2,5"}, {"French", "2,5"}, {"Spanish", "2,5"},
        {"Italian", "2,5"}};
    for (const auto& entry : cases) {
        EXPECT_EQ(WorldPanelText::ShortNumber(2.5f, entry.language), entry.half) << entry.language;
        EXPECT_EQ(WorldPanelText::ShortNumber(0.1f, entry.language)[1], entry.half[1]) << entry.language;
    }
    // Without a language argument the current one decides.
    Engine::Localisation& texts = Engine::Localisation::Instance();
    const std::string before = texts.CurrentLanguage();
    ASSERT_TRUE(texts.LoadLanguage(R"({"language": "German", "order": 2, "terms": {}})", "test"));
    ASSERT_TRUE(texts.SetCurrentLanguage("German"));
    EXPECT_EQ(WorldPanelText::ShortNumber(0.5f), "0,5");
    texts.SetCurrentLanguage(before);
}

// The spouse candidate's object goes away once a spouse is made; its target then reads as none:
// not visible and as far as can be, and its panel has turned itself off without being pooled.
TEST(ExternalPanels, DestroyedSpouseCandidateIsNotVisible)
{
    PanelsFixture fixture;
    Ref<Object> spouseTemplate = PanelTemplate<PotentialSpouseInfoPanel>("SpousePanel");
    spouseTemplate->GetComponent<ProcessingSwitch>()->maxProcessingDistance = 100;
    Ref<ExternalPanels> manager = Manager(nullptr, spouseTemplate);
    Ref<Object> candidateObject = Object::Create("Candidate");
    candidateObject->Transform().SetPosition({0, 0, 20});
    Ref<PotentialSpouseController> candidate = candidateObject->AddComponent<PotentialSpouseController>();
    SpouseSpawner::potentialSpouseSpawnEvent.Raise(candidate);
    manager->UpdateTargets();
    ASSERT_EQ(manager->AllActivePanels().size(), 1u);
    Ref<PotentialSpouseInfoPanel> panel
        = manager->AllActivePanels().front()->worldRelativePanel.As<PotentialSpouseInfoPanel>();
    EXPECT_EQ(panel->PotentialSpouse(), candidate);

    candidate->Unspawn();
    fixture.Frames(2);
    EXPECT_FALSE(panel->Object().ActiveSelf());
    EXPECT_FALSE(panel->PotentialSpouse());
    manager->UpdateTargets();
    ASSERT_EQ(manager->AllTargets().size(), 1u);
    EXPECT_FALSE(manager->AllTargets().front()->isVisible);
    EXPECT_EQ(manager->AllTargets().front()->sqrDistance, std::numeric_limits<float>::max());
    EXPECT_EQ(manager->AllActivePanels().size(), 1u);
}

TEST(ActorHealthPanel, ShowsHealthRoundedUp)
{
    PanelsFixture fixture;
    Ref<Object> enemy = Object::Create("Enemy");
    Ref<EnemyCombat> combat = enemy->AddComponent<EnemyCombat>();
    combat->Configure(100, 10, 1);
    combat->SetCurHealth(12.1f);
    Ref<Object> panelObject = Object::Create("Health");
    Ref<ActorHealthPanel> health = panelObject->AddComponent<ActorHealthPanel>();
    health->healthText = panelObject->AddComponent<Engine::Text>();
    health->Setup(combat);
    EXPECT_EQ(health->healthText->GetText(), "13");
    combat->SetCurHealth(40);
    combat->healEvent.Raise();
    EXPECT_EQ(health->healthText->GetText(), "40");
}

// A level correction keeps the enemy's share of health and the panel shows the new figure at once.
TEST(ActorHealthPanel, FollowsALevelCorrection)
{
    PanelsFixture fixture;
    Ref<Object> enemy = Object::Create("Enemy");
    Ref<EnemyCombat> combat = enemy->AddComponent<EnemyCombat>();
    combat->Configure(100, 10, 1);
    EXPECT_EQ(combat->CurHealth(), 100);
    combat->SetCurHealth(50);
    Ref<Object> panelObject = Object::Create("Health");
    Ref<ActorHealthPanel> health = panelObject->AddComponent<ActorHealthPanel>();
    health->healthText = panelObject->AddComponent<Engine::Text>();
    health->Setup(combat);
    combat->Configure(160, 12, 1);
    EXPECT_EQ(combat->CurHealth(), 80);
    EXPECT_EQ(combat->MaxHealth(), 160);
    EXPECT_EQ(health->healthText->GetText(), "80");
    combat->Configure(40, 12, 1);
    EXPECT_EQ(combat->CurHealth(), 20);
    EXPECT_EQ(health->healthText->GetText(), "20");
}

// During a thirst quest every shown water panel carries a ring; without a quest none does. All
// rings copy one rotation, which turns at 100 degrees a second of game time.
TEST(WorldRelativePanelPriorityController, ThirstQuestRingsTheWaterPanels)
{
    PanelsFixture fixture;
    auto waterPanel = [](const std::string& name) {
        Ref<Object> object = Object::Create(name);
        object->AddComponent<Engine::RectTransform>();
        Ref<Object> ringObject = Object::Create("Ring", &object->Transform());
        ringObject->AddComponent<Engine::RectTransform>();
        Ref<WaterInfoPanel> panel = object->AddComponent<WaterInfoPanel>();
        panel->iconPriorityRing = ringObject->AddComponent<WorldRelativePriorityRing>();
        return panel;
    };
    Ref<WaterInfoPanel> shown = waterPanel("Pond");
    Ref<WaterInfoPanel> pooled = waterPanel("Pooled");
    pooled->Object().SetActive(false);
    Ref<Object> controllerObject = Object::Create("Controller");
    Ref<WorldRelativePanelPriorityController> controller
        = controllerObject->AddComponent<WorldRelativePanelPriorityController>();
    controller->OnInitializeUI();
    Ref<Object> spawnerObject = Object::Create("Quests");
    spawnerObject->AddComponent<QuestSpawner>();
    Ref<Object> questObject = Object::Create("QuenchThirst", &spawnerObject->Transform());
    Ref<QuenchThirstQuest> quest = questObject->AddComponent<QuenchThirstQuest>();

    fixture.Frames(1);
    EXPECT_FALSE(shown->IconPriorityRing()->Object().ActiveSelf());
    QuestSpawner::Instance()->SetActiveQuest(quest);
    fixture.Frames(1);
    EXPECT_EQ(controller->GetQuestType(), WorldRelativePanelPriorityController::QuestType::QuenchThirst);
    EXPECT_TRUE(shown->IconPriorityRing()->Object().ActiveSelf());
    EXPECT_FALSE(pooled->IconPriorityRing()->Object().ActiveSelf());

    QuestSpawner::Instance()->SetActiveQuest(nullptr);
    fixture.Frames(1);
    EXPECT_FALSE(shown->IconPriorityRing()->Object().ActiveSelf());

    // A quarter turn takes 0.9 s.
    const Engine::Quaternion before = controller->PriorityRingRotation();
    fixture.Frames(54);
    float angle = 0;
    Vector3 axis;
    (Engine::Quaternion::Inverse(before) * controller->PriorityRingRotation()).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 90, 1);
}

// An education quest without a growing child, or a help quest whose resident is not there (a
// cloud load during the quest), highlights nothing and reads nothing missing.
TEST(WorldRelativePanelPriorityController, AMissingChildOrResidentHighlightsNothing)
{
    PanelsFixture fixture;
    std::vector<std::string> errors;
    const int sink = Engine::Log::AddSink([&errors](const Engine::LogEntry& entry) {
        if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
            errors.emplace_back(entry.message);
    });
    Ref<Object> pond = Object::Create("Pond");
    pond->AddComponent<Engine::RectTransform>();
    Ref<Object> ringObject = Object::Create("Ring", &pond->Transform());
    ringObject->AddComponent<Engine::RectTransform>();
    Ref<WaterInfoPanel> water = pond->AddComponent<WaterInfoPanel>();
    water->iconPriorityRing = ringObject->AddComponent<WorldRelativePriorityRing>();
    Ref<WorldRelativePanelPriorityController> controller
        = Object::Create("Controller")->AddComponent<WorldRelativePanelPriorityController>();
    controller->OnInitializeUI();
    Object::Create("FamilyManager")->AddComponent<FamilyManager>();
    Ref<Object> spawnerObject = Object::Create("Quests");
    spawnerObject->AddComponent<QuestSpawner>();
    Ref<QuenchThirstQuest> thirst
        = Object::Create("QuenchThirst", &spawnerObject->Transform())->AddComponent<QuenchThirstQuest>();
    Ref<EducateChildQuest> educate
        = Object::Create("EducateChild", &spawnerObject->Transform())->AddComponent<EducateChildQuest>();
    Ref<HelpFarmResidentQuest> help
        = Object::Create("HelpFarmResident", &spawnerObject->Transform())->AddComponent<HelpFarmResidentQuest>();
    SetField(*help, "farmResidentId", FarmResidentId::Goat);
    ASSERT_FALSE(FamilyManager::Instance()->HaveGrowingChild());

    for (const Ref<Quest>& quest : {educate.As<Quest>(), help.As<Quest>()}) {
        QuestSpawner::Instance()->SetActiveQuest(thirst);
        fixture.Frames(1);
        ASSERT_TRUE(water->IconPriorityRing()->Object().ActiveSelf());
        QuestSpawner::Instance()->SetActiveQuest(quest);
        fixture.Frames(1);
        EXPECT_TRUE(controller->PriorityPanels().empty()) << quest->Object().Name();
        EXPECT_FALSE(water->IconPriorityRing()->Object().ActiveSelf()) << quest->Object().Name();
    }
    Engine::Log::RemoveSink(sink);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A farm resident without a need gets no panel; with a need it gets one within the template's
// distance and shows its progress; with its panel forced it gets one at any distance. A resident
// whose need is gone has its panel's distance cut to 0.
TEST(ExternalPanels, FarmResidentsGetPanelsByTheirNeeds)
{
    PanelsFixture fixture;
    Ref<Object> residentTemplate = PanelTemplate<FarmResidentPanel>("ResidentPanel");
    residentTemplate->GetComponent<ProcessingSwitch>()->maxProcessingDistance = 100;
    Ref<FarmResidentPanel> kind = residentTemplate->GetComponent<FarmResidentPanel>();
    Ref<Object> progress = Object::Create("Progress", &residentTemplate->Transform());
    kind->needProgressText = progress->AddComponent<Engine::Text>();
    Ref<Object> managerObject = Object::Create("WorldPanels");
    Ref<ExternalPanels> manager = managerObject->AddComponent<ExternalPanels>();
    manager->farmResidentPanelsData.panelTemplate = residentTemplate;
    manager->OnInitializeUI();

    // Each resident reads its saved record from the manager, by its id.
    Ref<FarmResidentManager> residents = Object::Create("FarmResidentManager")->AddComponent<FarmResidentManager>();
    auto resident = [&residents](const std::string& name, FarmResidentId id, float distance) {
        Ref<Object> object = Object::Create(name);
        object->Transform().SetPosition({0, 0, distance});
        Ref<FarmResident> farmResident = object->AddComponent<FarmResident>();
        auto data = std::make_shared<FarmResidentManager::FarmResidentData>();
        data->farmResidentId = id;
        residents->FarmResidentsData().push_back(data);
        FarmResidentManager::FarmResidentParams params;
        params.farmResidentId = id;
        farmResident->Spawn(params, {});
        FarmResidentSpawner::spawnEvent.Raise(*farmResident);
        return farmResident;
    };
    Ref<FarmResident> near = resident("Near", FarmResidentId::Goat, 20);
    Ref<FarmResident> far = resident("Far", FarmResidentId::Pig, 500);
    manager->UpdateTargets();
    EXPECT_TRUE(manager->AllActivePanels().empty());

    near->FarmResidentData()->curNeed = "Apple";
    near->FarmResidentData()->needProgressCurrent = 1;
    near->FarmResidentData()->needProgressMaximum = 3;
    far->FarmResidentData()->curNeed = "Egg";
    manager->UpdateTargets();
    ASSERT_EQ(manager->AllActivePanels().size(), 1u);
    Ref<FarmResidentPanel> panel = manager->AllActivePanels().front()->worldRelativePanel.As<FarmResidentPanel>();
    EXPECT_EQ(panel->FarmResident(), near);
    EXPECT_EQ(panel->needProgressText->GetText(), "1/3");

    far->ForceShowPanel = true;
    manager->UpdateTargets();
    EXPECT_EQ(manager->AllActivePanels().size(), 2u);

    near->FarmResidentData()->curNeed.clear();
    manager->UpdateTargets();
    EXPECT_EQ(manager->AllActivePanels().front()->processingSwitch->maxProcessingDistance, 0.0f);
}
