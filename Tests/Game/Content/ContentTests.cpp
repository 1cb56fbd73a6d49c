/*
 * Checks the game's content and baked assets on disk by size, by loading them and by running them.
 * The tests that need an engine build a HeadlessGame, load scenes through its world and advance
 * its simulated clock by hand before a frame is run. Errors reach the tests by two routes:
 * exceptions thrown by the loaders, and log entries that the game's sink gathers while frames run.
 * Paths handed to the loaders are relative to the content folder, which is also the application's
 * content directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/WallClock.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Game/GameStartUp.h"
#include "Game/System/Managers/UIManager.h"

namespace {

const std::filesystem::path content = MEADOWPAW_CONTENT_DIR;
const std::filesystem::path assets = MEADOWPAW_ASSETS_DIR;

/// Every shipped file of a kind below the content folder, in name order.
std::vector<std::filesystem::path> Files(const std::filesystem::path& folder, const std::string& suffix)
{
    std::vector<std::filesystem::path> found;
    // A missing folder gives an empty list here, where the directory iterator below would throw.
    if (!std::filesystem::exists(content / folder))
        return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(suffix))
            found.push_back(std::filesystem::relative(entry.path(), content));
    // Directory iteration has no fixed order, so sorting keeps failures in the same order from run
    // to run.
    std::sort(found.begin(), found.end());
    return found;
}

/// A headless game with every type registered, collecting what it logs as errors.
struct HeadlessGame {
    HeadlessGame()
    {
        // The sink goes in before the application is built, so errors logged during start-up and
        // type registration are kept too. It captures this, so the object has to stay where it was
        // built.
        sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
            if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
                errors.emplace_back(entry.message);
        });
        Engine::ApplicationOptions options;
        options.window = false;
        options.contentDir = content.string();
        options.assetsDir = assets.string();
        // The process id keeps test processes running side by side out of each other's data. Games
        // built one after another in one process share the folder.
        options.dataDir
            = (std::filesystem::temp_directory_path() / ("content-test-" + std::to_string(::getpid()))).string();
        application = std::make_unique<Engine::Application>(options, clock, wallClock);
        RegisterGameTypes();
    }
    ~HeadlessGame()
    {
        // The application goes first, while the sink and the error list still exist, so that what
        // it logs on closing has somewhere to go. The sink must be gone before the list it writes
        // to.
        application.reset();
        Engine::Log::RemoveSink(sink);
    }

    // Declaration order matters: the wall clock is built from this clock and the application is
    // given both, so both must be constructed before it and outlive it.
    Engine::SimulatedClock clock;
    Engine::SimulatedWallClock wallClock {clock};
    std::unique_ptr<Engine::Application> application;
    std::vector<std::string> errors;
    int sink = 0;
};

} // namespace

// What the game ships of the bake (everything but the contact sheets, which are for people to look at)
// stays within the 60 MB budget.
TEST(ShippedContent, BakedAssetsStayWithinTheSizeBudget)
{
    ASSERT_TRUE(std::filesystem::exists(assets / "Models")) << "nothing is baked";
    std::uintmax_t total = 0, models = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file())
            continue;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), assets);
        // The first path component decides: "Sheets/a.png" is skipped before it is counted, while
        // "Models/a.bin" adds to both sums.
        if (*relative.begin() == "Sheets")
            continue;
        total += entry.file_size();
        models += *relative.begin() == "Models" ? entry.file_size() : 0;
    }
    // Without a lower bound, an almost empty bake would pass the budget. Megabytes are decimal
    // here, so a total of exactly 60,000,000 bytes already fails.
    EXPECT_GT(models, 1'000'000u) << "the models are missing";
    EXPECT_LT(total, 60'000'000u) << "shipped assets take " << total / 1'000'000.0 << " MB";
}

// Every scene and template the game ships loads without one content error: a syntax slip, an unknown
// component or field, a wrong type or a dangling reference fails here, naming the file and the place.
TEST(ShippedContent, EverySceneAndTemplateLoads)
{
    HeadlessGame game;
    std::vector<std::string> failures;
    for (const auto& scene : Files("Scenes", ".json")) {
        // Catching per file lets the loop go on after a bad one, so a single run reports the
        // failures of the whole set.
        try {
            game.application->GetWorld().Scenes().LoadSceneFile(scene.string(), -1, true);
        } catch (const std::exception& error) {
            failures.push_back(error.what());
        }
    }
    for (const auto& file : Files("Templates", ".json")) {
        try {
            Engine::ContentLoader::LoadTemplateTree(file.string());
        } catch (const std::exception& error) {
            failures.push_back(error.what());
        }
    }
    for (const std::string& failure : failures)
        ADD_FAILURE() << failure;
}

// A few frames of each scene on its own run without an error or exception in the log.
TEST(ShippedContent, EverySceneRunsItsFirstFrames)
{
    for (const auto& scene : Files("Scenes", ".json")) {
        // A new game per scene starts with an empty error list, so an error is reported against
        // the scene that logged it.
        HeadlessGame game;
        game.application->GetWorld().Scenes().LoadSceneFile(scene.string(), -1, false);
        // Simulated time stands still unless advanced, so the clock moves before the frame. Ten
        // steps of 1/60 s cover about 0.17 s of game time.
        for (int frame = 0; frame < 10; ++frame) {
            game.clock.Advance(1.0 / 60);
            game.application->Frame();
        }
        for (const std::string& error : game.errors)
            ADD_FAILURE() << scene << ": " << error;
    }
}

// Every picture the interface asks the registry for is configured and baked.
TEST(ShippedContent, EveryRegistryPictureIsBaked)
{
    HeadlessGame game;
    // The registry is looked up after the menu scene has loaded and run one frame; the null check
    // below stops the test if it is still not there.
    game.application->GetWorld().Scenes().LoadSceneFile("Scenes/Menu.scene.json", -1, false);
    game.clock.Advance(1.0 / 60);
    game.application->Frame();
    const UIManager* registry = UIManager::Instance().Get();
    ASSERT_NE(registry, nullptr);
    std::vector<std::pair<std::string, std::string>> asked {{"coin", registry->CoinIcon()},
        {"small coin", registry->SmallCoinSprite()}, {"clew", registry->ClewIcon()},
        {"experience", registry->ExperienceIcon()}, {"shovel", registry->ShovelIcon()},
        {"param zero", registry->ParamZeroSprite()}, {"param fall", registry->ParamFallSprite()},
        {"water", registry->GetFarmResidentNeedSprite("Water")}};
    for (const ItemId item : {ItemId::Apple, ItemId::Egg, ItemId::GoodMushroom, ItemId::BadMushroom})
        asked.emplace_back("item", registry->GetFoodSprite(item));
    for (const FarmResidentId resident : {FarmResidentId::Farmer, FarmResidentId::Goat, FarmResidentId::Pig})
        asked.emplace_back("resident", registry->GetFarmResidentSprite(resident));
    for (const SuperBonus::Id bonus : {SuperBonus::Id::BootsWalkers, SuperBonus::Id::Acorn, SuperBonus::Id::Milk})
        asked.emplace_back("super bonus", registry->GetSuperBonusSprite(bonus));
    using Role = FamilyManager::FamilyMemberRole;
    using Gender = FamilyManager::GenderType;
    for (const Role role : {Role::FirstStageChild, Role::SecondStageChild, Role::ThirdStageChild, Role::Spouse})
        for (const Gender gender : {Gender::Male, Gender::Female}) {
            asked.emplace_back("role", registry->GetRoleSprite(role, gender));
            // A spouse has a role picture but no child picture, so the two loops ask for 4 x 2 = 8
            // role pictures and 3 x 2 = 6 child pictures.
            if (role != Role::Spouse)
                asked.emplace_back("child", registry->GetChildSprite(role, gender));
        }
    // Counts from 0 up to and including HelpHintClew, so a hint numbered after it would go
    // unchecked until this bound is moved.
    for (int hint = 0; hint <= static_cast<int>(HelpManager::Hint::HelpHintClew); ++hint) {
        const std::vector<std::string> pictures = registry->GetHelpHintsSprites(static_cast<HelpManager::Hint>(hint));
        // The hints window lays out one picture or two.
        EXPECT_TRUE(pictures.size() == 1 || pictures.size() == 2) << "help hint " << hint << ": " << pictures.size();
        for (const std::string& picture : pictures)
            asked.emplace_back("help hint", picture);
    }
    for (const auto& [what, name] : asked) {
        // The empty check is needed beside the next one: joining an empty name to the path gives
        // the Sprites folder itself, which exists.
        EXPECT_FALSE(name.empty()) << what;
        EXPECT_TRUE(std::filesystem::exists(assets / "Sprites" / name)) << what << ": " << name;
    }
}
