/*
 * Checks the shipped manager templates for values the game can be played with. The fixture points
 * the content, audio and model loaders at the real asset folders and starts the world, and Load
 * then finds a template by its manager's type name and returns the component for a test to
 * inspect. The tests mostly check ranges, order and agreement between tables, so tuning may change
 * within those bounds. The last test uses no fixture: it opens the whole menu scene and checks the
 * managers' order and their state in a new game.
 */
#include <algorithm>
#include <set>

#include "Engine/Audio/AudioClipLibrary.h"
#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Scene/ContentLoader.h"
#include "Tests/Game/System/Managers/TuningFixture.h"
#include "Tests/Support/MenuScene.h"

namespace {

/// Loads each manager's template from the game's content, as the menu scene does.
class ManagerTemplateTest : public TuningFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first and Start() last, so the asset roots are already set when the
        // managers come up.
        TuningFixture::SetUp();
        Engine::ContentLoader::SetContentRoot(MEADOWPAW_ASSETS_DIR);
        // The farm residents' templates, named by their manager, bring their sounds and models.
        Engine::AudioClipLibrary::SetRoot(MEADOWPAW_BAKED_DIR);
        Engine::ModelLibrary::SetRoot(MEADOWPAW_BAKED_DIR);
        Start();
    }

    template<class T> T& Load()
    {
        // The type name gives both the file path and the expected object name: Load<SkinManager>()
        // reads Templates/Managers/SkinManager.json and expects an object called SkinManager
        // carrying that component.
        const std::string name = Engine::TypeOf<T>().Name();
        Engine::Object& object = Engine::ContentLoader::LoadTemplateTree("Templates/Managers/" + name + ".json");
        EXPECT_EQ(object.Name(), name);
        Engine::Ref<T> manager = object.GetComponent<T>();
        EXPECT_TRUE(manager) << name;
        return *manager;
    }
};

TEST_F(ManagerTemplateTest, EveryManagerTemplateLoads)
{
    Load<PlayerManager>();
    Load<FarmResidentManager>();
    Load<SkinManager>();
    Load<EnemyManager>();
    Load<ClewManager>();
    Load<VegetableManager>();
    Load<QuestManager>();
    Load<AchievementsManager>();
    Load<LeaderboardsManager>();
    Load<FamilyManager>();
    Load<HelpManager>();
    Load<DebugManager>();
}

TEST_F(ManagerTemplateTest, PlayerTuningIsPlayable)
{
    const PlayerManager& player = Load<PlayerManager>();
    EXPECT_EQ(player.level, 1);
    EXPECT_GT(player.HitPower(), 0);
    EXPECT_GT(player.MaxAngleToAttack(), 0);
    EXPECT_GT(player.MaxDistanceToAttack(), 0);
    EXPECT_GT(player.LevelUpExperience(), 0);
    EXPECT_FLOAT_EQ(player.ThirstMaximum(), 100);
    // The stored count is read directly because CurCoins() also returns 0 for a balance whose
    // check value does not match, which would hide a wrong template.
    EXPECT_EQ(player.curCoins->coinsCount, 0);
    // A set makes the check independent of the tags' order and of repeats.
    std::set<std::string> tags;
    for (const auto& tag : player.SurfaceTags())
        tags.insert(tag.tag);
    EXPECT_TRUE(tags.count("SlowMoveSurface"));
    // In both zones the angles must satisfy 0 < smaller < larger; equal angles fail as well.
    for (const PlayerCombat::AggressionZoneAngles* zone : {&player.PursuitZoneAngles(), &player.EscapeZoneAngles()}) {
        EXPECT_GT(zone->smallerAngle, 0);
        EXPECT_LT(zone->smallerAngle, zone->largerAngle);
    }
    // HitPower() is multiplied by this during stealth, so a value of 1 or less would give stealth
    // no advantage.
    EXPECT_GT(player.Invisibility().InvisibilityAttackPowerMulty(), 1);
}

TEST_F(ManagerTemplateTest, TwelveSkinsCheapestFirstWithTheFreeOneOwned)
{
    SkinManager& skins = Load<SkinManager>();
    // An assertion, because Skins()[0] is read further down and must exist.
    ASSERT_EQ(skins.Skins().size(), 12u);
    std::set<SkinManager::SkinId> ids;
    for (std::size_t i = 0; i < skins.Skins().size(); ++i) {
        const auto& skin = skins.Skins()[i];
        ids.insert(skin.id);
        // The first skin has no predecessor, and i - 1 would wrap round for an unsigned 0. The
        // strict comparison also rules out equal prices, so with the first price at 0 the other
        // eleven skins cost something.
        if (i > 0) {
            EXPECT_GT(skin.price, skins.Skins()[i - 1].price);
        }
        EXPECT_GE(skin.unlockLevel, 1);
        // Levels stop at 300, so a skin with a higher unlock level could not be reached.
        EXPECT_LE(skin.unlockLevel, 300);
        EXPECT_FALSE(skin.nameTerm.empty());
        EXPECT_FALSE(skin.bonusTerms.empty());
        EXPECT_LE(skin.bonusTerms.size(), 2u);
        EXPECT_FALSE(skin.catMesh.empty());
        EXPECT_FALSE(skin.kittenFemaleMaterial.empty());
    }
    // The set drops repeats, so a size of 12 proves that no two skins share an id.
    EXPECT_EQ(ids.size(), 12u);
    EXPECT_EQ(skins.Skins()[0].id, SkinManager::SkinId::Simple);
    EXPECT_EQ(skins.Skins()[0].price, 0);
    EXPECT_TRUE(skins.Skins()[0].isPurchased);
}

TEST_F(ManagerTemplateTest, FortyAchievementsWithUsableThresholds)
{
    AchievementsManager& achievements = Load<AchievementsManager>();
    // The table is read as serialised field values, by key, and not through the manager's own
    // accessors. GetAchievementParam is used further down for thresholds looked up by id.
    const Engine::Value fields = achievements.ReadFields();
    const Engine::Value& table = *fields.Find("achievements");
    ASSERT_EQ(table.Size(), 40u);
    std::set<std::string> ids;
    std::set<std::string> platformNames;
    for (std::size_t i = 0; i < table.Size(); ++i) {
        const std::string& id = table[i].Find("achievementId")->AsString();
        ids.insert(id);
        platformNames.insert(table[i].Find("platformName")->AsString());
        EXPECT_GT(table[i].Find("param")->AsInteger(), 0) << id;
    }
    // Forty rows with forty different ids and forty different platform names mean that neither
    // column has a repeat.
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(platformNames.size(), 40u);
    const ClewManager& clews = Load<ClewManager>();
    // This ties two templates together: if the clew count is lowered below the Collector
    // threshold, the test fails until one of them is adjusted.
    EXPECT_LE(achievements.GetAchievementParam(AchievementId::Collector), clews.ClewsCount());
    EXPECT_LT(achievements.GetAchievementParam(AchievementId::GoldenFever), 256);
    EXPECT_LE(achievements.GetAchievementParam(AchievementId::FurryAssistant), 30);
    EXPECT_LT(achievements.GetAchievementParam(AchievementId::FarmProtector), 100);
    EXPECT_EQ(achievements.GetAchievementParam(AchievementId::GreatHundred), 100);
    // 300 is also the level at which PlayerManager stops, so both must change together.
    EXPECT_EQ(achievements.GetAchievementParam(AchievementId::MaximumLevel), 300);
    EXPECT_EQ(achievements.GetAchievementParam(AchievementId::TwoNotProblem), 2);
}

TEST_F(ManagerTemplateTest, FamilyFarmGardenAndBoardsAreComplete)
{
    const FamilyManager& family = Load<FamilyManager>();
    ASSERT_EQ(family.FamilyMembersParams().size(), 4u);
    // Starting from 0 makes the first scale positive, and each later member must be strictly
    // larger than the one before, so the order of the rows matters.
    float previousScale = 0;
    for (const auto& params : family.FamilyMembersParams()) {
        EXPECT_GT(params.hitPower, 0);
        EXPECT_GT(params.satietyMaximum, 0);
        EXPECT_GT(params.levelUpExperiencePerc, 0);
        EXPECT_GT(params.modelScale, previousScale);
        previousScale = params.modelScale;
    }
    EXPECT_GT(family.DemandExpMulty(), 1);
    EXPECT_GT(family.FollowAvgSpeed(), 0);

    const FarmResidentManager& farm = Load<FarmResidentManager>();
    ASSERT_EQ(farm.FarmResidentsParams().size(), 3u);
    for (const auto& resident : farm.FarmResidentsParams()) {
        EXPECT_FALSE(resident.needs.empty());
        // The starting need has to be one of the resident's own needs. As Water is barred from
        // that list below, it cannot be the starting need either.
        EXPECT_NE(std::find(resident.needs.begin(), resident.needs.end(), resident.startNeed), resident.needs.end());
        EXPECT_TRUE(resident.farmResidentTemplate);
        EXPECT_EQ(std::find(resident.needs.begin(), resident.needs.end(), "Water"), resident.needs.end());
    }

    const VegetableManager& garden = Load<VegetableManager>();
    ASSERT_EQ(garden.VegetablesParams().size(), 4u);
    for (const auto& params : garden.VegetablesParams())
        EXPECT_GT(params.growthTime, 0);
    // The cast comes before the division so that a count not divisible by 4 keeps its fraction: 6
    // / 4 gives 1.5 and not 1. With 8 vegetables and a bonus of 3 the sum would be 8 / 4 * 3 + 20
    // = 26, well under the limit.
    EXPECT_LT(static_cast<float>(garden.VegetablesCount()) / 4 * garden.TurnipThirstBonus() + 20, 100);

    LeaderboardsManager& boards = Load<LeaderboardsManager>();
    EXPECT_EQ(boards.ReadFields().Find("leaderboards")->Size(), 3u);
}

TEST(MenuScene, HoldsTheTuningManagersAfterTheSaveAndStartsCleanly)
{
    MenuScene menu {"menu"};
    std::vector<std::string> names;
    const Engine::Transform& hostTransform = Managers::Instance()->Transform();
    for (int i = 0; i < hostTransform.ChildCount(); ++i)
        names.push_back(hostTransform.GetChild(i).Object().Name());
    const std::vector<std::string> tuning {"PlayerManager", "FarmResidentManager", "SkinManager", "EnemyManager",
        "ClewManager", "VegetableManager", "QuestManager", "AchievementsManager", "LeaderboardsManager",
        "FamilyManager", "HelpManager", "DebugManager"};
    // Stops here on an empty list, because front() on the next line needs an element.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "SaveManager");
    std::vector<std::string> found;
    // Filtering keeps the hierarchy order, so the comparison with tuning finds a missing, repeated
    // or misplaced manager, while other managers may stand anywhere in between.
    for (const std::string& name : names)
        if (std::find(tuning.begin(), tuning.end(), name) != tuning.end())
            found.push_back(name);
    EXPECT_EQ(found, tuning);
    EXPECT_EQ(PlayerManager::Instance()->Level(), 1);
    EXPECT_FLOAT_EQ(PlayerManager::Instance()->sleepTimer, 13 * 60) << "a new game";
    EXPECT_EQ(SkinManager::Instance()->CurrentSkin().id, SkinManager::SkinId::Simple);
    EXPECT_EQ(AchievementsManager::Instance()->achievementStates.size(), 40u);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(menu.errors.empty()) << menu.errors.front();
}

} // namespace
