// A menu scene that holds every manager with saved members, filled as after a long game: what the
// save benchmark encodes and the save reader's fuzzing loads into.

#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Serialization/NrbfCollections.h"
#include "Engine/Serialization/NrbfReader.h"
#include "Game/DevTools/DebugManager.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Quest/QuestCategorySaveData.h"
#include "Game/System/GameConfigManager.h"
#include "Game/System/Managers/Achievements/AchievementsManager.h"
#include "Game/System/Managers/Advertisements/AdsManager.h"
#include "Game/System/Managers/ClewManager.h"
#include "Game/System/Managers/EnemyManager.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/Hints/HelpManager.h"
#include "Game/System/Managers/Leaderboards/LeaderboardsManager.h"
#include "Game/System/Managers/Managers.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/QuestManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/Settings/SettingsManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/System/Managers/VegetableManager.h"
#include "Game/System/SocialPlatformManager.h"

/// A menu scene holding every manager that saves, filled as after a long game.
class FullGame {
public:
    // Builds the whole scene in an order that matters: types registered, an empty data folder set,
    // the world made, managers added under an inactive host, the host activated, then the data
    // filled in.
    explicit FullGame(std::string dataFolder)
        : folder(std::move(dataFolder))
    {
        Engine::Log::SetConsoleOutput(false);
        RegisterGameTypes();
        // Every run starts from a new game: nothing saved before is loaded.
        std::filesystem::remove_all(folder);
        // Made again because remove_all deletes the folder itself, not just what is in it.
        std::filesystem::create_directories(folder);
        // Set before any manager exists, so that SaveManager starts on the empty folder.
        Engine::Device::SetDataFolder(folder);
        world.emplace(clock);
        world->Scenes().CreateScene("Menu");
        host = Engine::Object::Create("Managers");
        // Kept inactive while the managers are added, so none starts before the others exist and
        // before its tuning is written.
        host->SetActive(false);
        host->AddComponent<Managers>();
        Add<SaveManager>();
        Add<GameConfigManager>();
        Add<SocialPlatformManager>();
        Add<SettingsManager>();
        Add<PlayerManager>();
        Add<FarmResidentManager>();
        // Builds the tuning text for twelve purchased skins, ids 0 to 11, priced in steps of 500
        // from 0 to 5500. The comma goes before every entry but the first, and the closing
        // brackets are added in the call below.
        std::string skins = R"({"skins": [)";
        for (int i = 0; i < 12; ++i)
            skins += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(i) + R"(, "price": )"
                + std::to_string(i * 500) + R"(, "isPurchased": true})";
        Add<SkinManager>(skins + "]}");
        Add<EnemyManager>();
        Add<ClewManager>();
        Add<VegetableManager>();
        Add<QuestManager>();
        Add<AchievementsManager>();
        Add<LeaderboardsManager>();
        Add<FamilyManager>();
        Add<HelpManager>();
        Add<AdsManager>();
        Add<DebugManager>();
        // Starts all the managers together. Fill must follow, as it dereferences their Instance()
        // and its values should be the last ones written.
        host->SetActive(true);
        Fill();
    }
    ~FullGame()
    {
        // The world is quit and destroyed before the folder is removed, so files written on the
        // way out are deleted too. Left to the member destructors, the world would outlive the
        // folder.
        world->Quit();
        world.reset();
        std::filesystem::remove_all(folder);
    }

    // Encodes the current state afresh on each call and returns the size in bytes.
    std::size_t Encode() { return SaveManager::Instance()->EncodeSave().size(); }

    /// The saved members in an encoding, "GAME_TIME" left out.
    std::size_t CountMembers()
    {
        const std::vector<std::uint8_t> bytes = SaveManager::Instance()->EncodeSave();
        // The last 32 bytes are not passed to the reader. The encoding must be at least that long,
        // or the unsigned subtraction would wrap around. The span only views the bytes, so the
        // vector has to stay alive during the read.
        const Engine::NrbfValue root = Engine::NrbfReader::Read(std::span(bytes).first(bytes.size() - 32));
        std::size_t count = 0;
        // The root maps a component name to a dictionary of its members, and the sizes of the
        // inner ones are summed: components with 3 and 5 members give 8.
        for (const auto& [component, members] : Engine::NrbfCollections::ReadDictionary(root))
            if (component != "GAME_TIME")
                count += Engine::NrbfCollections::ReadDictionary(members).size();
        return count;
    }

private:
    // Gives each manager its own child object, named after its type. As a child of the inactive
    // host it stays dormant until the host is switched on.
    template<class T> void Add(const std::string& tuning = {})
    {
        Engine::Ref<Engine::Object> object = Engine::Object::Create(Engine::TypeOf<T>().Name(), &host->Transform());
        Engine::Ref<T> manager = object->template AddComponent<T>();
        // Written while the manager is still inactive, so the tuning is in place when it starts.
        // Managers given no text keep their defaults.
        if (!tuning.empty())
            manager->WriteFields(Engine::ContentLoader::ParseJson(tuning, "tuning"));
    }

    // Writes mostly straight into the managers' members instead of playing through the game. It
    // needs no FullGame object, since it reaches them through Instance().
    static void Fill()
    {
        PlayerManager& player = *PlayerManager::Instance();
        player.level = 240;
        player.levelExperience = 512;
        player.ChangeCoins(123456, false);
        player.deathsCount = 77;
        player.lastCoinSpawnTime = 63'900'000'000;

        FarmResidentManager& farm = *FarmResidentManager::Instance();
        // The results of these two calls are dropped; they are made for what the calls themselves
        // do.
        farm.FarmResidentsData();
        farm.SuperBonusesData();
        // Alternates the two names, starting with "Apple", for fifteen of each.
        for (int i = 0; i < 30; ++i)
            farm.lastNeeds.push_back(i % 2 ? "GoodMushroom" : "Apple");
        for (int zone = 0; zone < 8; ++zone) {
            // A new object on every turn. The list holds shared pointers, so reusing one would
            // make all the entries show the last zone's values.
            auto priority = std::make_shared<FarmResidentManager::ZonePriority>();
            priority->zoneId = zone;
            priority->useCount = zone * 3;
            farm.zonesPriorities.push_back(priority);
        }

        EnemyManager& enemies = *EnemyManager::Instance();
        // Six archetypes with six schemes each give 36 schemes, from "FoxScheme0" to
        // "BunnyScheme5" at levels 100 to 105, and one miniboss record per archetype.
        for (const char* archetype : {"Fox", "Mouse", "Boar", "Spider", "Raccoon", "Bunny"}) {
            for (int i = 0; i < 6; ++i) {
                auto scheme = std::make_shared<EnemyCurrentScheme>();
                scheme->schemeName = std::string(archetype) + "Scheme" + std::to_string(i);
                scheme->archetypeName = archetype;
                scheme->level = 100 + i;
                enemies.saveSchemes.push_back(scheme);
            }
            auto boss = std::make_shared<EnemyManager::MinibossData>();
            boss->archetypeName = archetype;
            boss->simpleSchemeDeaths = 9;
            enemies.minibossesData.push_back(boss);
        }
        enemies.killedBosses = 12;

        ClewManager& clews = *ClewManager::Instance();
        for (int i = 0; i < 20; ++i) {
            auto clew = std::make_shared<ClewManager::Data>();
            clew->id = i;
            // Picks ids 0, 3, 6 and so on up to 18, so 7 of the 20 are picked and both states get
            // saved.
            clew->isPicked = i % 3 == 0;
            clews.clewsData.push_back(clew);
        }

        VegetableManager& garden = *VegetableManager::Instance();
        for (int i = 0; i < 24; ++i) {
            auto bed = std::make_shared<VegetableManager::VegetableData>();
            bed->type = static_cast<VegetableManager::VegetableType>(i % 4);
            // The type is stored twice, in the bed and in its parameters, and the two are kept
            // equal.
            bed->vegetableParams.type = bed->type;
            // Quotient and remainder give every bed its own pair: bed 13 is vegetable 3 in garden
            // 1, and the last, 23, is vegetable 5 in garden 3.
            bed->vegetableId = i / 4;
            bed->gardenId = i % 4;
            bed->isPlanted = true;
            bed->curGrowthTime = 30;
            garden.vegetablesData.push_back(bed);
        }

        QuestManager& quests = *QuestManager::Instance();
        // The categories are of different save types, so the encoding has to carry the extra
        // members of each and not just the shared ones.
        auto important = std::make_shared<QuestCategorySaveData>();
        important->categoryName = "Important";
        auto standard = std::make_shared<StandartQuestCategorySaveData>();
        standard->categoryName = "Need";
        // The first letter of this member's name is a Cyrillic one that looks like a Latin c. Copy
        // the name rather than retype it.
        standard->сurPriority = 4;
        auto collection = std::make_shared<CollectionQuestCategorySaveData>();
        collection->categoryName = "Collection";
        collection->completedQuestsCount = 31;
        auto help = std::make_shared<HelpQuestCategorySaveData>();
        help->categoryName = "Help";
        help->lastCompletedQuestName = "HelpFarmer";
        auto hunting = std::make_shared<HuntingQuestCategorySaveData>();
        hunting->categoryName = "Hunting";
        hunting->lastCompletedQuestName = "HuntFox";
        for (const char* archetype : {"Fox", "Mouse", "Boar", "Spider", "Raccoon", "Bunny"}) {
            auto kills = std::make_shared<HuntingQuestData>();
            kills->archetypeName = archetype;
            kills->completedQuestsCount = 5;
            hunting->huntingQuestDatas.push_back(kills);
        }
        auto planting = std::make_shared<PlantingQuestCategorySaveData>();
        planting->categoryName = "Planting";
        planting->completePlantQuestTime = 63'900'000'000;
        // Assigns the whole list, so categories the manager already held are replaced rather than
        // joined by duplicates.
        quests.questCategoriesData = {important, standard, collection, help, hunting, planting};
        for (int i = 0; i < 12; ++i)
            quests.passedStartQuests.push_back("StartQuest" + std::to_string(i));
        quests.educateChildQuestTimer = 42;

        AchievementsManager& achievements = *AchievementsManager::Instance();
        // Emptied first, so the list ends with exactly the 40 states made here, whatever the
        // manager created when it started.
        achievements.achievementStates.clear();
        // Ids start at 1, not 0. The flag is true for even ids, which gives 20 of each.
        for (int id = 1; id <= 40; ++id)
            achievements.achievementStates.push_back(
                std::make_shared<AchievementsManager::AchievementState>(static_cast<AchievementId>(id), id % 2 == 0));
        for (const char* archetype : {"Fox", "Mouse", "Boar", "Spider", "Raccoon", "Bunny"}) {
            auto killed = std::make_shared<AchievementsManager::MiniBossArchetypeKilled>();
            killed->archetypeName = archetype;
            killed->isKilled = true;
            // Appended through the accessor, which must return the manager's own list and not a
            // copy. Unlike the states above, this list is not cleared first.
            achievements.MiniBossArchetypesKilled().push_back(killed);
        }
        achievements.ValueToGoldenFeverAchievement = 90;

        LeaderboardsManager& boards = *LeaderboardsManager::Instance();
        boards.SetValueToKilledEnemies(5000);
        boards.SetValueToCoinsFound(250000);
        boards.SetValueToHelpToResidents(900);

        FamilyManager& family = *FamilyManager::Instance();
        const FamilyManager::FamilyMemberRole roles[]
            = {FamilyManager::FamilyMemberRole::Spouse, FamilyManager::FamilyMemberRole::ThirdStageChild,
                FamilyManager::FamilyMemberRole::SecondStageChild, FamilyManager::FamilyMemberRole::FirstStageChild};
        // Eight members go through the four roles twice. Gender follows the same index, so members
        // 1 and 5 are both male with the role ThirdStageChild.
        for (int i = 0; i < 8; ++i) {
            auto member = std::make_shared<FamilyManager::FamilyMemberData>();
            member->name = "Member" + std::to_string(i);
            member->role = roles[i % 4];
            member->genderType = i % 2 ? FamilyManager::GenderType::Male : FamilyManager::GenderType::Female;
            member->experience = 300;
            member->thirst = 60;
            member->curNeed = "Apple";
            family.family.push_back(member);
        }
        family.familySatiety = 80;

        HelpManager& hints = *HelpManager::Instance();
        hints.welcomeHintShowed = hints.sleepHintShowed = hints.mapArrowShowed = true;
    }

    // Wiped with all its contents on construction and again on destruction, so the caller must
    // name a folder used for nothing else.
    std::string folder;
    // Declared before the world that is built with it, so it is also destroyed after it.
    Engine::SimulatedClock clock;
    // Optional so that it can be built after the data folder is set and ended before that folder
    // is removed.
    std::optional<Engine::World> world;
    Engine::Ref<Engine::Object> host;
};
