/*
 * Checks that game events move the achievement counters, the leaderboards and the player's
 * experience by the right amounts. Fights, meals and walks are not played out: the tests raise the
 * events themselves, with hand-made fighters and foods as arguments, and read the managers
 * straight afterwards. Two tests are tables whose rows pair a deed with its expected result. All
 * rows of a table share one loaded scene, so the achievement table clears its counters before each
 * row and the experience table compares differences.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/Coin/Coin.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/System/Managers/Achievements/AchievementsManager.h"
#include "Game/System/Managers/Leaderboards/LeaderboardsManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Tests/Game/Gameplay/PlayerFixture.h"

namespace {

using Type = EnemyScheme::SchemeType;

/// Writes a configured field of a component the way content loading does.
template<class V> void SetField(Engine::Component& component, std::string_view name, const V& value)
{
    // FindField also reports the object that declares the field, which may differ from the
    // component pointer passed in; the setter has to be given that one.
    void* declaring = nullptr;
    const Engine::FieldInfo* field = component.Type()->FindField(name, &component, &declaring);
    // Leaves the function on an unknown name, before the null field is used.
    ASSERT_NE(field, nullptr) << name;
    // The value goes through its codec, so the argument must have the field's own type: a float
    // for a float, the enum for the enum.
    field->set(declaring, Engine::ValueCodec<V>::Write(value));
}

/// The cat with every progress component, and enemies, family fighters and foods made by hand:
/// inactive objects that only carry what the counters look up.
class ProgressTest : public PlayerFixture {
public:
    // Replaces only the scene file; the start of the cat is inherited.
    const char* SceneFile() const override { return "Progress.scene.json"; }

    // Opens the inherited protected player to the case tables. Their lambdas work on a
    // ProgressTest reference, for which protected access from the derived test classes would not
    // be enough, so the helpers here are public.
    PlayerBrain& Brain() const { return *player; }

    /// An enemy fighter of one kind and variant, worth the given experience.
    Engine::Ref<ActorCombat> Enemy(const std::string& archetypeName, Type type, float experience = 0)
    {
        Engine::Ref<Engine::Object> object = Engine::Object::Create(archetypeName + "Scheme");
        // Switched off before the first component is added, because the components are there to be
        // looked up and not to run.
        object->SetActive(false);
        Engine::Ref<EnemyArchetype> archetype = object->AddComponent<EnemyArchetype>();
        // The kind is recognised by this name, without the "Scheme" that the object's own name
        // carries.
        archetype->name = archetypeName;
        Engine::Ref<EnemyScheme> scheme = object->AddComponent<EnemyScheme>();
        // Type and experience are configured fields, so they are written through reflection like
        // loaded content.
        SetField(*scheme, "type", type);
        SetField(*scheme, "experience", experience);
        Engine::Ref<EnemyController> controller = object->AddComponent<EnemyController>();
        // The current scheme joins variant and kind on the controller, which sits on the same
        // object as the fighter returned below. This is how a bare fighter leads to its kind,
        // variant and worth.
        controller->SetCurrentScheme(std::make_shared<EnemyCurrentScheme>(scheme, archetype, 1, 0));
        // A plain ActorCombat, neither the cat's nor a family member's, so the result can also
        // serve as a killer whose kills must not count.
        return object->AddComponent<ActorCombat>();
    }

    Engine::Ref<ActorCombat> FamilyFighter()
    {
        Engine::Ref<Engine::Object> object = Engine::Object::Create("Kitten");
        object->SetActive(false);
        // The component's type is what marks this killer as family; it has no controller or
        // scheme, so it is meant as a killer and not as a target.
        return object->AddComponent<FamilyMemberCombat>();
    }

    Engine::Ref<ActorCombat> Cat() const { return player->PlayerCombat(); }

    Engine::Ref<Food> MakeFood(ItemId id)
    {
        Engine::Ref<Engine::Object> object = Engine::Object::Create("Food");
        object->SetActive(false);
        Engine::Ref<Food> food = object->AddComponent<Food>();
        food->SetId(id);
        return food;
    }

    void Kill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target)
    {
        // Only the news of a death: no health changes and the target stays as it is, so one call
        // stands for exactly one kill.
        ActorCombat::killEvent.Raise(killer, target);
    }

    AchievementsManager& Achievements() const { return *AchievementsManager::Instance(); }
    LeaderboardsManager& Leaderboards() const { return *LeaderboardsManager::Instance(); }
    float Experience() const { return PlayerManager::Instance()->levelExperience; }
};

/// One deed and what it must leave in the counters.
struct AchievementCase {
    const char* name;
    // Raises the events. It runs after the reset, so it can rely on counters at zero.
    std::function<void(ProgressTest&)> deed;
    // Checks the result, and may raise further events to check what follows, as the coin case does
    // with sleep.
    std::function<void(ProgressTest&, AchievementsManager&)> expect;
};

TEST_F(ProgressTest, EachDeedAdvancesItsOwnCounter)
{
    using M = AchievementsManager;
    // A row may only touch counters that the loop below resets; a new counter needs its own line
    // there.
    const std::vector<AchievementCase> cases = {
        {"coins wrap at 256 and sleep clears them",
            [](ProgressTest&) {
                // 200 + 100 = 300, and 300 - 256 leaves the 44 expected below.
                PlayerManager::notRewardedChangeCoinsEvent.Raise(200);
                PlayerManager::notRewardedChangeCoinsEvent.Raise(100);
            },
            [](ProgressTest&, M& m) {
                EXPECT_EQ(m.ValueToGoldenFeverAchievement, 44);
                PlayerSleepController::sleepEvent.Raise();
                EXPECT_EQ(m.ValueToGoldenFeverAchievement, 0);
            }},
        {"spending counts its size, a change of 0 adds nothing",
            [](ProgressTest&) {
                // A negative change adds its size, 30, to the spending counter and leaves the
                // earning counter alone.
                PlayerManager::notRewardedChangeCoinsEvent.Raise(-30);
                PlayerManager::notRewardedChangeCoinsEvent.Raise(0);
            },
            [](ProgressTest&, M& m) {
                EXPECT_EQ(m.ValueToSpenderAchievement, 30);
                EXPECT_EQ(m.ValueToGoldenFeverAchievement, 0);
            }},
        {"a mini-boss of a listed kind is marked",
            [](ProgressTest& t) { t.Kill(t.Cat(), t.Enemy("Fox", Type::MiniBoss)); },
            [](ProgressTest&, M& m) {
                EXPECT_EQ(m.ValueToPowerSharingAchievement, 1);
                // Entry 0 belongs to the fox. Entry 1 belongs to the spider and is marked in a
                // later row.
                EXPECT_TRUE(m.MiniBossArchetypesKilled()[0]->isKilled);
                EXPECT_FALSE(m.MiniBossArchetypesKilled()[1]->isKilled);
            }},
        {"a mini-boss of an unlisted kind counts and marks nothing",
            [](ProgressTest& t) { t.Kill(t.Cat(), t.Enemy("Boar", Type::MiniBoss)); },
            [](ProgressTest&, M& m) {
                EXPECT_EQ(m.ValueToPowerSharingAchievement, 1);
                // The size shows that an unlisted kind is not appended to the list.
                ASSERT_EQ(m.MiniBossArchetypesKilled().size(), 2u);
                EXPECT_FALSE(m.MiniBossArchetypesKilled()[0]->isKilled);
                EXPECT_FALSE(m.MiniBossArchetypesKilled()[1]->isKilled);
            }},
        {"the two bosses",
            [](ProgressTest& t) {
                t.Kill(t.Cat(), t.Enemy("Mouse", Type::Boss));
                // The second boss falls to a family member, which has to count like a kill by the
                // cat.
                t.Kill(t.FamilyFighter(), t.Enemy("Boar", Type::Boss));
            },
            [](ProgressTest&, M& m) {
                EXPECT_TRUE(m.IsMouseBossKilled);
                EXPECT_TRUE(m.IsBoarBossKilled);
                // Bosses and mini-bosses are counted apart.
                EXPECT_EQ(m.ValueToPowerSharingAchievement, 0);
            }},
        {"a simple mouse is no boss", [](ProgressTest& t) { t.Kill(t.Cat(), t.Enemy("Mouse", Type::Simple)); },
            [](ProgressTest&, M& m) { EXPECT_FALSE(m.IsMouseBossKilled); }},
        {"spiders and raccoons of any variant, by the cat or its family",
            [](ProgressTest& t) {
                t.Kill(t.FamilyFighter(), t.Enemy("Spider", Type::Simple));
                t.Kill(t.Cat(), t.Enemy("Spider", Type::MiniBoss));
                t.Kill(t.Cat(), t.Enemy("Raccoon", Type::Simple));
            },
            [](ProgressTest&, M& m) {
                // One simple spider and one mini-boss make 2: the variant makes no difference to
                // this counter.
                EXPECT_EQ(m.ValueToNoMoreWebAchievement, 2);
                EXPECT_EQ(m.ValueToThievesAwayAchievement, 1);
                // The same mini-boss kill also marks its entry, so one death can advance two
                // achievements.
                EXPECT_TRUE(m.MiniBossArchetypesKilled()[1]->isKilled);
            }},
        {"a kill by an enemy counts for nothing",
            [](ProgressTest& t) {
                // Both targets would count if the cat had killed them, so the killer alone decides
                // here.
                t.Kill(t.Enemy("Fox", Type::Simple), t.Enemy("Spider", Type::Simple));
                t.Kill(t.Enemy("Fox", Type::Simple), t.Enemy("Mouse", Type::Boss));
            },
            [](ProgressTest&, M& m) {
                EXPECT_EQ(m.ValueToNoMoreWebAchievement, 0);
                EXPECT_FALSE(m.IsMouseBossKilled);
            }},
        {"foods by kind; other foods and no food count nothing",
            [](ProgressTest& t) {
                PlayerEating& eating = *t.Brain().PlayerEating();
                for (ItemId id : {ItemId::Apple, ItemId::Apple, ItemId::Egg, ItemId::GoodMushroom, ItemId::BadMushroom,
                         ItemId::None})
                    eating.endEatingFoodEvent.Raise(t.MakeFood(id).Get());
                // The event may carry no food at all, and the listener has to accept that.
                eating.endEatingFoodEvent.Raise(nullptr);
            },
            [](ProgressTest&, M& m) {
                // Of the six foods two are apples, one is an egg and one a good mushroom. The bad
                // mushroom sets a flag instead of raising the mushroom counter.
                EXPECT_EQ(m.ValueToAppleFromAppleTreeAchievement, 2);
                EXPECT_EQ(m.ValueToCoCoCoAchievement, 1);
                EXPECT_EQ(m.ValueToMushroomerAchievement, 1);
                EXPECT_TRUE(m.IsBadMushroomEated);
                EXPECT_EQ(m.ValueToFullBellyAchievement, 0);
            }},
        {"a completed drink, a jump and a clew",
            [](ProgressTest& t) {
                t.Brain().PlayerEating()->compleateDrinkEvent.Raise();
                t.Brain().PlayerMovement()->jumpEvent.Raise();
                t.Brain().PlayerMovement()->jumpEvent.Raise();
                Clew::pickEvent.Raise();
            },
            [](ProgressTest&, M& m) {
                EXPECT_EQ(m.ValueToUnquenchableThirstAchievement, 1);
                EXPECT_EQ(m.ValueToSkipjackAchievement, 2);
                EXPECT_EQ(m.ValueToCollectorAchievement, 1);
            }},
        {"ground distance in cat lengths; height is ignored",
            [](ProgressTest& t) {
                // Along the ground this is the root of 36 + 64, so 10 units. The expected 20
                // lengths make one cat length 0.5 units. The second move is purely vertical and
                // must add 0.
                t.Brain().PlayerMovement()->moveEvent.Raise(Engine::Vector3(6, 40, 8));
                t.Brain().PlayerMovement()->moveEvent.Raise(Engine::Vector3(0, -40, 0));
            },
            [](ProgressTest&, M& m) { EXPECT_FLOAT_EQ(m.ValueToCrossAchievement, 20.0f); }},
    };
    for (const AchievementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is loaded once for the whole table, so without this reset a row would see the
        // deeds of the rows before it.
        AchievementsManager& m = Achievements();
        m.ValueToGoldenFeverAchievement = 0;
        m.ValueToSpenderAchievement = 0;
        m.ValueToPowerSharingAchievement = 0;
        m.ValueToNoMoreWebAchievement = 0;
        m.ValueToThievesAwayAchievement = 0;
        m.ValueToAppleFromAppleTreeAchievement = 0;
        m.ValueToCoCoCoAchievement = 0;
        m.ValueToMushroomerAchievement = 0;
        m.ValueToFullBellyAchievement = 0;
        m.ValueToCollectorAchievement = 0;
        m.ValueToUnquenchableThirstAchievement = 0;
        m.ValueToSkipjackAchievement = 0;
        m.ValueToCrossAchievement = 0;
        m.IsMouseBossKilled = m.IsBoarBossKilled = m.IsBadMushroomEated = false;
        // The records belong to the manager and stay in the list; only their marks are cleared.
        for (const auto& record : m.MiniBossArchetypesKilled())
            record->isKilled = false;
        c.deed(*this);
        // No frame runs in between, so the listeners must have done their work while the events
        // were being raised.
        c.expect(*this, m);
    }
}

TEST_F(ProgressTest, TwoBunniesInOneFightAndNoMore)
{
    AchievementsManager& m = Achievements();
    // Entering combat begins the count. The flag then goes false, true, false for one, two and
    // three bunnies: it holds for exactly two.
    PlayerCombat::changeInCombatStateEvent.Raise(true);
    Kill(Cat(), Enemy("Bunny", Type::Simple));
    EXPECT_FALSE(m.IsTwoNotProblemAchievementCompleated);
    // The family's kill and the cat's kill add up in the same fight.
    Kill(FamilyFighter(), Enemy("Bunny", Type::Simple));
    EXPECT_TRUE(m.IsTwoNotProblemAchievementCompleated);
    Kill(Cat(), Enemy("Bunny", Type::Simple));
    EXPECT_FALSE(m.IsTwoNotProblemAchievementCompleated) << "the third bunny writes the flag back";

    // Leaving and entering again has to clear the count. If it went on from three, the next kills
    // would be the fourth and fifth and the flag would stay false.
    PlayerCombat::changeInCombatStateEvent.Raise(false);
    PlayerCombat::changeInCombatStateEvent.Raise(true);
    Kill(Cat(), Enemy("Bunny", Type::Simple));
    EXPECT_FALSE(m.IsTwoNotProblemAchievementCompleated) << "a new fight starts counting again";
    Kill(Cat(), Enemy("Bunny", Type::Simple));
    EXPECT_TRUE(m.IsTwoNotProblemAchievementCompleated);
}

/// One source of experience and what it pays.
struct ExperienceCase {
    const char* name;
    std::function<void(ProgressTest&)> deed;
    // The expected gain from this one deed, not the total.
    float experience;
};

TEST_F(ProgressTest, ExperienceComesFromEachSource)
{
    // The enemies carry their worth themselves, 40 for the fox. In the meal row the event passes
    // 12 and 3, and only the first number is paid.
    const std::vector<ExperienceCase> cases = {
        {"the cat's kill pays the enemy's worth",
            [](ProgressTest& t) { t.Kill(t.Cat(), t.Enemy("Fox", Type::Simple, 40)); }, 40},
        {"a family member's kill pays the same",
            [](ProgressTest& t) { t.Kill(t.FamilyFighter(), t.Enemy("Fox", Type::Simple, 40)); }, 40},
        {"an enemy's kill pays nothing",
            [](ProgressTest& t) { t.Kill(t.Enemy("Boar", Type::Simple), t.Enemy("Fox", Type::Simple, 40)); }, 0},
        {"a clew", [](ProgressTest&) { Clew::pickEvent.Raise(); }, 25},
        {"a family meal pays the satiety gained",
            [](ProgressTest& t) { t.Brain().PlayerFamilyController()->familyMemberEndEatEvent.Raise(12, 3); }, 12},
        {"a family drink pays per segment",
            [](ProgressTest&) {
                // Two segments pay 14, so 7 each. The member reference is empty, so the payment
                // must not depend on who drank.
                FamilyMemberController::endDrinkEvent.Raise(Engine::Ref<FamilyMemberController>(), 2);
            },
            14},
        {"the cat's own drink pays per segment, also when cancelled",
            [](ProgressTest& t) { t.Brain().PlayerEating()->endDrinkingEvent.Raise(2); },
            2 * PlayerManager::Instance()->ThirstExperience()},
    };
    for (const ExperienceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Experience adds up from row to row, so each row is judged by the difference.
        const float before = Experience();
        c.deed(*this);
        EXPECT_FLOAT_EQ(Experience() - before, c.experience);
    }
}

TEST_F(ProgressTest, LeaderboardsCountKillsFoundCoinsAndFarmHelp)
{
    LeaderboardsManager& boards = Leaderboards();
    // Three foxes die but the enemy's kill is left out, which gives 2.
    Kill(Cat(), Enemy("Fox", Type::Simple));
    Kill(FamilyFighter(), Enemy("Fox", Type::Simple));
    Kill(Enemy("Boar", Type::Simple), Enemy("Fox", Type::Simple));
    EXPECT_EQ(boards.ValueToKilledEnemies(), 2);

    // The flag tells whether the coin was found in the world; only the first of the two picks
    // counts.
    Coin::pickEvent.Raise(true);
    Coin::pickEvent.Raise(false);
    EXPECT_EQ(boards.ValueToCoinsFound(), 1) << "a coin thrown out of a body was not found";

    // A bare inactive resident is enough, because the board counts the progress event itself.
    Engine::Ref<Engine::Object> object = Engine::Object::Create("Goat");
    object->SetActive(false);
    FarmResident::updateNeedProgressEvent.Raise(*object->AddComponent<FarmResident>());
    EXPECT_EQ(boards.ValueToHelpToResidents(), 1);
}

} // namespace
