/*
 * Starts the managers, encodes their save and checks which member names each one stored. The
 * encoded bytes are decoded into nested dictionaries, component name to members, then boiled down
 * to a list of names per component. That list is compared with a table written out by hand, so the
 * table pins the names a save holds. Renaming, dropping or adding a saved member of a listed
 * manager fails here, and the table has to change with it.
 */
#include <span>

#include "Engine/Device/Sha256.h"
#include "Engine/Serialization/NrbfCollections.h"
#include "Engine/Serialization/NrbfReader.h"
#include "Tests/Game/System/Managers/TuningFixture.h"

namespace {

namespace Collections = Engine::NrbfCollections;

using Names = std::vector<std::string>;

TEST_F(TuningFixture, EachManagerSavesExactlyItsMembersUnderTheirNames)
{
    Start();
    const std::vector<std::uint8_t> bytes = SaveManager::Instance()->EncodeSave();
    // The last Sha256::Size bytes are not part of the NRBF data, so the reader gets only the bytes
    // before them.
    const Engine::NrbfValue root
        = Engine::NrbfReader::Read(std::span(bytes).first(bytes.size() - Engine::Sha256::Size));
    std::map<std::string, Names> saved;
    for (const auto& [component, members] : Collections::ReadDictionary(root)) {
        // GAME_TIME sits at the root beside the managers but is not compared. It is passed over
        // before its value would be read as a dictionary of members.
        if (component == "GAME_TIME")
            continue;
        Names names;
        for (const auto& member : Collections::ReadDictionary(members))
            names.push_back(member.first);
        saved[component] = names;
    }
    // Names are compared as vectors, so their order counts as well as their spelling: SkinManager
    // with skinsPurchaseState ahead of currentSkinIndex would fail.
    const std::map<std::string, Names> expected {
        {"PlayerManager",
            {"healthCurrent", "satietyCurrent", "thirstCurrent", "sleepTimer", "isSleeping", "level", "levelExperience",
                "curCoins", "coinsOnSpawnPoints", "lastCoinSpawnTime", "gender", "deathsCount", "AllCollectedCoins"}},
        {"FarmResidentManager", {"_farmResidentsData", "lastNeeds", "_superBonusesData", "zonesPriorities"}},
        {"SkinManager", {"currentSkinIndex", "skinsPurchaseState"}},
        {"EnemyManager", {"saveSchemes", "killedBosses", "minibossesData"}},
        {"ClewManager", {"clewsData"}},
        {"VegetableManager", {"vegetablesData"}},
        {"QuestManager", {"questCategoriesData", "passedStartQuests", "educateChildQuestTimer"}},
        {"AchievementsManager",
            {"achievementStates", "miniBossArchetypesKilled", "ValueToGoldenFeverAchievement",
                "ValueToSpenderAchievement", "ValueToInvisibleAchievement", "ValueToPowerSharingAchievement",
                "ValueToNoMoreWebAchievement", "ValueToThievesAwayAchievement", "ValueToOutwittedTrickAchievement",
                "ValueToAppleFromAppleTreeAchievement", "ValueToCoCoCoAchievement", "ValueToMushroomerAchievement",
                "ValueToFullBellyAchievement", "ValueToCollectorAchievement", "ValueToUnquenchableThirstAchievement",
                "ValueToEmployeeOfTheMonthAchievement", "ValueToCrossAchievement", "ValueToSkipjackAchievement"}},
        {"LeaderboardsManager", {"ValueToKilledEnemies", "ValueToCoinsFound", "ValueToHelpToResidents"}},
        {"FamilyManager", {"familySatiety", "family"}},
        {"HelpManager",
            {"welcomeHintShowed", "stealthHintShowed", "childFirstStageHintShowed", "childThirdStageHintShowed",
                "sleepHintShowed", "familyParamZeroHintShowed", "paramZeroHintShowed", "gardenHintShowed",
                "farmResidentHintShowed", "clewHintShowed", "joystickArrowShowed", "questArrowShowed",
                "mapArrowShowed"}},
        {"DebugManager", {"CoinsAcquiredByTime"}},
    };
    // The table drives the loop. A listed manager that is absent from the save gets an empty list
    // from operator[], which differs from its names and fails with the component printed.
    for (const auto& [component, names] : expected)
        EXPECT_EQ(saved[component], names) << component;
}

} // namespace
