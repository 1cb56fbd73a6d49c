/*
 * Checks the game's content files rather than its logic: the manager templates must hold the
 * expected default values, and the menu scene must set up one of each settings, advert and music
 * component. The fixture points the loaders at the real asset folders and makes an empty world of
 * its own, so what a test finds has come from the content and not from the manager host of
 * ConfigFixture.
 */
#include "Engine/Audio/AudioClipLibrary.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Runtime/EngineTypes.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Find.h"
#include "Game/GameStartUp.h"
#include "Game/System/Managers/Advertisements/AdsCreator.h"
#include "Game/System/Managers/Advertisements/AdsLauncher.h"
#include "Game/System/Managers/Advertisements/RewardedAdTimer.h"
#include "Game/System/Managers/Advertisements/SkippableAdTimer.h"
#include "Game/System/Managers/Settings/AntiAliasingSetting.h"
#include "Game/System/Managers/Settings/JoystickSetting.h"
#include "Game/System/Managers/Settings/ResolutionSetting.h"
#include "Game/System/Managers/Settings/VSyncSetting.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/System/Other/MusicController.h"
#include "Tests/Game/System/Config/ConfigFixture.h"

namespace {

/// The game's own content, as the menu scene uses it.
class ConfigContentTest : public ConfigFixture {
protected:
    void SetUp() override
    {
        // The base set-up points the content root at its temporary folder, so it has to run before
        // the real roots are set.
        ConfigFixture::SetUp();
        Engine::ContentLoader::SetContentRoot(MEADOWPAW_ASSETS_DIR);
        Engine::AudioClipLibrary::SetRoot(MEADOWPAW_BAKED_DIR);
        Engine::ModelLibrary::SetRoot(MEADOWPAW_BAKED_DIR);
        Engine::RegisterEngineTypes();
        RegisterGameTypes();
        InstallServices(Engine::ServiceMode::Offline);
        // Start is not used, because its host would add a second set of managers beside those of
        // the content; the base TearDown still closes this world.
        world.emplace(clock);
        world->AddSubsystem(services, Engine::ServicesSubsystem::frameOrder);
    }
};

TEST_F(ConfigContentTest, ManagerTemplatesHoldTheDefaults)
{
    world->Scenes().CreateScene("Menu");
    for (const char* name :
        {"GameConfigManager", "SocialPlatformManager", "SettingsManager", "AdsManager", "UIManager"}) {
        SCOPED_TRACE(name);
        const Engine::Object& object
            = Engine::ContentLoader::LoadTemplateTree("Templates/Managers/" + std::string(name) + ".json");
        EXPECT_EQ(object.Name(), name);
    }
    const Engine::Object& settings = Engine::ContentLoader::LoadTemplateTree("Templates/Managers/SettingsManager.json");
    EXPECT_EQ(settings.GetComponent<SettingsManager>()->vSyncCount, 2);
    const Engine::Object& ads = Engine::ContentLoader::LoadTemplateTree("Templates/Managers/AdsManager.json");
    // A bare AdsManager component gives the advert tests 7 minutes as well, so this catches a
    // template that drifts from the default in code.
    EXPECT_EQ(ads.GetComponent<AdsManager>()->skippableAdsFrequencyMin, 7);
}

TEST_F(ConfigContentTest, MenuSceneHoldsOneOfEachAlwaysActiveComponent)
{
    world->Scenes().LoadSceneFile("Scenes/Menu.scene.json", 0);
    Frames(2);
    // A size of 1 rules out both a missing component and a duplicate.
    EXPECT_EQ(Engine::FindObjectsOfType<AntiAliasingSetting>().size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<JoystickSetting>().size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<ResolutionSetting>().size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<VSyncSetting>().size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<AdsCreator>().size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<AdsLauncher>().size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<SkippableAdTimer>().size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<RewardedAdTimer>().size(), 1u);
    EXPECT_EQ(Engine::FindObjectsOfType<MusicController>().size(), 1u);
    EXPECT_TRUE(UIManager::Instance());
    EXPECT_TRUE(ResolutionSetting::Instance()->IsInited());
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);
}

} // namespace
