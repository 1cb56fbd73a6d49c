/*
 * Checks how the map is populated with enemies and how each behaves when no fight is on: choice of
 * kind, zone and level, pooling, senses, patrols, saved records, sleep and bosses. Most tests
 * start the scene, whose full population is three foxes, one mouse and a fox boss, then disturb
 * one thing and let frames run or raise a static event to see the spawner restore order. Saved
 * records have to be added between loading and the first frame, since the spawner consumes them
 * while it fills the map. The error list of the fixture shows whether anything was rejected on the
 * way.
 */
#include <cmath>
#include <memory>

#include "EnemyFixture.h"
#include "Engine/Core/Subscriber.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyHabitatArea.h"
#include "Game/Gameplay/Utilities/PatrolZone.h"

using Engine::Vector3;
using Type = EnemyScheme::SchemeType;

namespace {

// Fills the fields directly without asking the spawner, so a record may name a kind or scheme that
// doesn't exist.
std::shared_ptr<EnemyCurrentScheme> Record(const std::string& kind, const std::string& scheme, int level, int zone)
{
    auto record = std::make_shared<EnemyCurrentScheme>();
    record->archetypeName = kind;
    record->schemeName = scheme;
    record->level = level;
    record->zone = zone;
    return record;
}

// Treats each zone as an upright box from its position and scale, ignoring height and rotation,
// with 1 unit of slack on every side: a zone 20 wide centred on x 0 accepts x from -11 to 11. A
// habitat without zones contains nothing.
bool Inside(const EnemyHabitatArea& habitat, Vector3 point)
{
    // The cast is needed because PatrolZones can't be called on a const habitat; nothing is
    // changed through it.
    for (const Engine::Ref<PatrolZone>& zone : const_cast<EnemyHabitatArea&>(habitat).PatrolZones()) {
        const Vector3 centre = zone->Transform().Position();
        const Vector3 size = zone->Transform().LocalScale();
        if (std::abs(point.x - centre.x) <= size.x / 2 + 1 && std::abs(point.z - centre.z) <= size.z / 2 + 1)
            return true;
    }
    return false;
}

} // namespace

TEST_F(EnemyFixture, TheFirstPopulationFillsEachZoneAsWantedAndPatrolsItsHabitats)
{
    Start();
    EXPECT_EQ(Living("Fox", Type::Simple).size(), 3u);
    EXPECT_EQ(Living("Mouse", Type::Simple).size(), 1u);
    int inZone[2] = {0, 0};
    for (const EnemySpawner::EnemyInstance& instance : Spawner().SpawnedEnemies()) {
        EnemyController& enemy = *instance.logic.controller;
        EXPECT_EQ(enemy.CurState(), EnemyController::State::Patrol) << enemy.Object().Name();
        if (enemy.IsBossScheme()) {
            EXPECT_EQ(enemy.Object().Name(), "Fox (Boss)");
            EXPECT_EQ(enemy.CurrentScheme()->Zone(), EnemyCurrentScheme::notInitializedZone);
            EXPECT_FALSE(enemy.Habitat());
            // A boss has neither zone nor habitat, so the zone checks below don't apply to it and
            // it is left out of the counts.
            continue;
        }
        const int zone = enemy.CurrentScheme()->Zone();
        // Must stop the test on any other zone, because the value indexes a two-element array
        // next.
        ASSERT_TRUE(zone == 0 || zone == 1);
        ++inZone[zone];
        ASSERT_TRUE(enemy.Habitat());
        EXPECT_EQ(enemy.Habitat()->ZoneId(), zone);
        // Exactly one entry, so an enemy listed twice fails as surely as a missing one.
        EXPECT_EQ(std::count(enemy.Habitat()->Inhabitants.begin(), enemy.Habitat()->Inhabitants.end(),
                      Engine::Ref<EnemyController>(&enemy)),
            1);
        EXPECT_TRUE(Inside(*enemy.Habitat(), enemy.ModelPosition())) << enemy.Object().Name();
    }
    EXPECT_EQ(inZone[0], 3);
    EXPECT_EQ(inZone[1], 1);
    int counted = 0;
    for (const EnemySpawner::EnemyMatrixElement& cell : Spawner().QuantityMatrix())
        counted += cell.value;
    // Three foxes and one mouse; the boss is alive too but takes no place in the matrix.
    EXPECT_EQ(counted, 4);
    // The boss is the only saved record; no assistant comes before a full cycle of bosses.
    ASSERT_EQ(Enemies().saveSchemes.size(), 1u);
    EXPECT_EQ(Enemies().saveSchemes[0]->schemeName, "FoxBoss");
    EXPECT_TRUE(Living("Fox", Type::BossAssistant).empty());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EnemyFixture, ChoicesFavourTheKindAndZoneFurthestBelowTheirWantedCounts)
{
    Start();
    // Everything is as wanted: the earlier kind wins the tie, and a zone that wants no mice is last.
    EXPECT_EQ(Spawner().SelectArchetype()->name, "Fox");
    EXPECT_EQ(Spawner().SelectZone(Living("Mouse", Type::Simple)[0]->MyArchetype()), 0);
    Living("Mouse", Type::Simple)[0]->Unspawn();
    // The mouse kind now has none of its one while the foxes are complete, which outweighs the tie
    // that favoured the fox.
    EXPECT_EQ(Spawner().SelectArchetype()->name, "Mouse");
    // One fox of zone 0 gone leaves that zone at half its count, zone 1 still full.
    for (const Engine::Ref<EnemyController>& fox : Living("Fox", Type::Simple))
        if (fox->CurrentScheme()->Zone() == 0) {
            // Living returns its own list, so unspawning inside the loop doesn't disturb the
            // iteration. Only one fox may go, or the zone would fall below the half that the check
            // relies on.
            fox->Unspawn();
            break;
        }
    EXPECT_EQ(Spawner().SelectZone(Spawner().Archetypes()[0]), 0);
}

TEST_F(EnemyFixture, LevelCorrectionRaisesToTheLagAndOnlyByChanceToThePlayer)
{
    Start();
    Player().level = 10;
    struct Case {
        const char* scheme;
        int level;
        float chance;
        int expected;
    };
    // With the player at 10 the lag is 2, so a level 5 is raised to 8 and a 12 stays. At full
    // chance the player's level is taken outright, which also lowers the 12 to 10.
    const Case cases[] = {
        {"FoxSimple", 5, 0, 8}, {"FoxSimple", 12, 0, 12}, {"FoxSimple", 5, 100, 10}, {"FoxSimple", 12, 100, 10},
        {"FoxBoss", 5, 100, 8}, // a boss never takes the player's level by chance
    };
    for (const Case& c : cases) {
        // Chances of 0 and 100 take the luck out of the draw, so each case has one possible
        // result.
        SetFieldOf(Spawner(), "assignPlayerLevelChance", FloatPBI {c.chance, c.chance});
        const std::shared_ptr<EnemyCurrentScheme> record = Record("Fox", c.scheme, c.level, 0);
        int raised = 0;
        Engine::Subscriber listener;
        record->correctLevelEvent.Add(&listener, [&raised] { ++raised; });
        Spawner().CorrectEnemyLevel(*record);
        EXPECT_EQ(record->Level(), c.expected) << c.scheme << " " << c.level << " " << c.chance;
        // The event goes out once for a real change and not at all when the level stays, as for 12
        // at chance 0.
        EXPECT_EQ(raised, c.expected == c.level ? 0 : 1);
    }
}

TEST_F(EnemyFixture, AnUnspawnedEnemyIsPooledOnceAndComesBackAsItWas)
{
    Start();
    const Engine::Ref<EnemyController> mouse = Living("Mouse", Type::Simple)[0];
    const Engine::Ref<EnemyModel> model = mouse->EnemyModel();
    // Kept here because the mouse gives up its habitat when it is unspawned, and the list of
    // inhabitants is checked afterwards.
    const Engine::Ref<EnemyHabitatArea> habitat = mouse->Habitat();
    // Half as big again while it lives.
    EXPECT_FLOAT_EQ(mouse->NavAgent()->Radius(), 0.75f);
    // The plain length is 3, and 3 * 1.5 = 4.5; after the unspawn below it has to read 3 again.
    EXPECT_FLOAT_EQ(model->Collider()->Size().z, 4.5f);
    EXPECT_FLOAT_EQ(model->ModelObj()->Transform().LocalScale().x, 1.5f);

    int returned = 0;
    Engine::Subscriber listener;
    EnemySpawner::unspawnEvent.Add(&listener, [&returned](EnemyController&) { ++returned; });
    mouse->Unspawn();
    mouse->Unspawn(); // a second unspawn returns nothing more
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(mouse->CurState(), EnemyController::State::None);
    EXPECT_FALSE(mouse->Habitat());
    EXPECT_TRUE(habitat->Inhabitants.empty() || habitat->Inhabitants[0] != mouse);
    EXPECT_FALSE(model->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(model->Collider()->Size().z, 3);
    EXPECT_FLOAT_EQ(model->ModelObj()->Transform().LocalScale().x, 1);
    EXPECT_FALSE(model->Collider()->Enabled());

    // The timed top-up brings a mouse back on the pooled model, walking in from the marker.
    Frames(6 * 60, 1.0 / 60.0);
    const std::vector<Engine::Ref<EnemyController>> mice = Living("Mouse", Type::Simple);
    ASSERT_EQ(mice.size(), 1u);
    EXPECT_EQ(mice[0]->EnemyModel(), model);
    EXPECT_EQ(mice[0]->CurState(), EnemyController::State::Patrol);
    // The same 0.75 as in its first life. Had the growth been applied on top of the old one, it
    // would be 0.75 * 1.5 = 1.125.
    EXPECT_FLOAT_EQ(mice[0]->NavAgent()->Radius(), 0.75f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EnemyFixture, KillExperienceFallsWithEveryLevelThePlayerIsAbove)
{
    Start();
    const Engine::Ref<EnemyController> fox = Living("Fox", Type::Simple)[0];
    struct Case {
        int playerLevel;
        int enemyLevel;
        float expected;
    };
    // The full reward is 50 and each level the player is above takes 5: one level leaves 45, ten
    // leave 0. Nineteen levels still give 0 and not a negative amount, and a stronger enemy brings
    // no bonus.
    for (const Case& c : {Case {2, 1, 45}, Case {5, 5, 50}, Case {3, 7, 50}, Case {11, 1, 0}, Case {20, 1, 0}}) {
        Player().level = c.playerLevel;
        fox->CurrentScheme()->level = c.enemyLevel;
        EXPECT_FLOAT_EQ(fox->GetExperienceForKill(), c.expected) << c.playerLevel << " " << c.enemyLevel;
    }
}

TEST_F(EnemyFixture, SightAndHearingFollowTheConeTheHeightAndTheStealth)
{
    Start();
    const Engine::Ref<EnemyController> fox = Living("Fox", Type::Simple)[0];
    Engine::Transform& model = *fox->ModelTransform();
    // Faces the fox along +z, so that 0 degrees in place() means straight ahead.
    model.SetRotation(Engine::Quaternion::Identity());
    const Vector3 at = model.Position();
    // Puts the cat on a circle round the fox: 0 degrees is ahead, 90 is towards +x and 180 is
    // behind. Height is added separately and doesn't shorten the distance on the ground.
    const auto place = [&](float degrees, float distance, float height) {
        const float radians = degrees * 3.14159265f / 180;
        Cat().SetPosition(at + Vector3 {std::sin(radians) * distance, height, std::cos(radians) * distance});
    };
    struct Case {
        float degrees, distance, height;
        bool visible, heard;
    };
    const Case cases[] = {
        {0, 25, 0, true, false},                             // seen farther than heard
        {59.9f, 15, 0, true, true},                          // just inside half the 120 degree cone
        {61, 15, 0, false, true}, {180, 19, 0, false, true}, // heard behind it
        {0, 15, 4.5f, false, false},                         // above the sight height: neither seen nor heard
        {0, 15, -10, true, true},                            // far below is only a matter of distance
    };
    // No frame runs in between, so the fox neither turns nor walks and the angles stay true for
    // every case.
    for (const Case& c : cases) {
        place(c.degrees, c.distance, c.height);
        EXPECT_EQ(fox->IsPlayerVisible(), c.visible) << c.degrees << " " << c.distance << " " << c.height;
        EXPECT_EQ(fox->IsPlayerHeard(), c.heard) << c.degrees << " " << c.distance << " " << c.height;
    }
    EXPECT_FLOAT_EQ(fox->HearingRadius(), 20);
    EXPECT_FLOAT_EQ(fox->ViewDistance(), 30);
    PlayerManager::Instance()->Invisibility().SetIsActive(true);
    EXPECT_FLOAT_EQ(fox->HearingRadius(), 0);
    // Stealth cuts the view from 30 to 10, so the cat at 15 below is out of sight even straight
    // ahead.
    EXPECT_FLOAT_EQ(fox->ViewDistance(), 10);
    place(0, 15, 0);
    EXPECT_FALSE(fox->IsPlayerHeard());
    EXPECT_FALSE(fox->IsPlayerVisible());
    // At a distance of 8 only the angle matters. Seen at 20 degrees but not at 40, the cat shows
    // that stealth narrows the cone as well, whose half is otherwise 60.
    place(20, 8, 0);
    EXPECT_TRUE(fox->IsPlayerVisible());
    place(40, 8, 0);
    EXPECT_FALSE(fox->IsPlayerVisible());
    // The cat is reachable on the floor, not on the island.
    EXPECT_TRUE(fox->CanReachPlayerPosition(fox->NavAgent()->Transform().Position()));
    Cat().SetPosition({320, 0, 0});
    // The island has floor of its own but no path leads to it, so standing on walkable ground is
    // not enough to be reachable.
    EXPECT_FALSE(fox->CanReachPlayerPosition(fox->NavAgent()->Transform().Position()));
}

TEST_F(EnemyFixture, APatrollingEnemyWalksItsHabitatAndTurnsToACatItHears)
{
    Start();
    const Engine::Ref<EnemyController> fox = Living("Fox", Type::Simple)[0];
    Cat().SetPosition({0, 0, 140});
    const Vector3 start = fox->ModelPosition();
    float farthest = 0;
    for (int second = 0; second < 20; ++second) {
        Frames(60);
        // The greatest distance is kept and not the last one, because a patrol may well end near
        // where it began.
        farthest = std::max(farthest, Vector3::Distance(start, fox->ModelPosition()));
        EXPECT_TRUE(Inside(*fox->Habitat(), fox->ModelPosition()));
    }
    EXPECT_GT(farthest, 3);

    // Behind it and close: it stops and turns round.
    Engine::Transform& model = *fox->ModelTransform();
    // Directly behind, the cat is outside the view cone, but 8 is well within the hearing radius
    // of 20, so only hearing can give it away.
    Cat().SetPosition(model.Position() - model.Forward() * 8);
    bool heard = false;
    for (int i = 0; i < 120 && !heard; ++i) {
        Frames(1);
        heard = fox->IsPlayerHeard();
    }
    ASSERT_TRUE(heard);
    Frames(120);
    const Vector3 toCat = Cat().Position() - model.Position();
    // The height is dropped so that only the heading counts; 0.95 allows about 18 degrees of
    // error.
    EXPECT_GT(Vector3::Dot(model.Forward(), Vector3 {toCat.x, 0, toCat.z}.Normalized()), 0.95f);
}

TEST_F(EnemyFixture, ASaveWithUnknownRecordsOrTwoBossesStillPopulatesTheMap)
{
    // Start would run frames and fill the map at once, leaving no chance to add records first.
    Load();
    // A reference to the manager's own list, so the checks below see what the spawner removed from
    // it.
    std::vector<std::shared_ptr<EnemyCurrentScheme>>& saved = Enemies().saveSchemes;
    saved.push_back(Record("Wolf", "WolfSimple", 3, 0));
    saved.push_back(Record("Fox", "FoxBoss", 4, -1));
    saved.push_back(Record("Fox", "FoxGhost", 4, 0));
    saved.push_back(Record("Mouse", "MouseBoss", 6, -1));
    Frames(3);
    ASSERT_TRUE(Spawner().InitializeSpawnCompleted());
    EXPECT_TRUE(Living("Fox", Type::Boss).empty());
    ASSERT_EQ(Living("Mouse", Type::Boss).size(), 1u);
    // Of the two boss records the later one is kept, with its saved level.
    EXPECT_EQ(Living("Mouse", Type::Boss)[0]->CurrentScheme()->Level(), 6);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]->schemeName, "MouseBoss");
    EXPECT_EQ(Living("Fox", Type::Simple).size() + Living("Mouse", Type::Simple).size(), 4u);
    // One error for each record dropped: the unknown kind, the unknown scheme and the surplus
    // boss.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(EnemyFixture, AZoneCorrectionToAnUnreachableHabitatGivesUpAndLeavesTheEnemyWhereItIs)
{
    Start();
    Engine::Ref<EnemyController> fox;
    for (const Engine::Ref<EnemyController>& candidate : Living("Fox", Type::Simple))
        if (candidate->CurrentScheme()->Zone() == 0)
            fox = candidate;
    ASSERT_TRUE(fox);
    // Zone 1's only habitat moves onto the island.
    Engine::FindObject("Thicket")->Transform().SetPosition({320, 0, 0});
    const Vector3 before = fox->ModelPosition();
    // The habitat changes at once, but no reachable point turns up there, so the search stops
    // after a fixed number of draws and the fox is not moved.
    fox->CurrentScheme()->CorrectZone(1);
    EXPECT_EQ(fox->Habitat()->Object().Name(), "Thicket");
    EXPECT_EQ(fox->ModelPosition(), before);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("30 draws"), std::string::npos);
    Frames(10);
}

TEST_F(EnemyFixture, AnEnemySpawnedBeforeTheCatWaitsAndMeasuresItsReachWhenTheCatComes)
{
    Start();
    // This reference is needed to put the same cat back once the spawner has been told there is
    // none.
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    PlayerSpawner::SetPlayerInstance({});
    Living("Mouse", Type::Simple)[0]->Unspawn();
    // With its only mouse gone, the mouse kind is the furthest below its wanted count, so the
    // scheme created here is a mouse. The index on the next line depends on that.
    Spawner().SpawnEnemy(Spawner().CreateScheme(Type::Simple), true);
    const Engine::Ref<EnemyController> mouse = Living("Mouse", Type::Simple)[0];
    EXPECT_EQ(mouse->CurState(), EnemyController::State::None);
    const float withoutCat = mouse->AttackRange();
    // The agent's radius of 0.75 plus 5; without a cat there is nothing of its size to add.
    EXPECT_FLOAT_EQ(withoutCat, 0.75f + 5);
    Frames(5);
    EXPECT_EQ(mouse->CurState(), EnemyController::State::None);

    PlayerSpawner::SetPlayerInstance(cat);
    // Setting the instance alone wakes nobody, so the event is raised by hand; the mouse waits for
    // it to begin its patrol and measure again.
    PlayerSpawner::spawnPlayerEvent();
    EXPECT_EQ(mouse->CurState(), EnemyController::State::Patrol);
    EXPECT_GT(mouse->AttackRange(), withoutCat);
    // Pooled, it no longer listens for the cat.
    mouse->Unspawn();
    PlayerSpawner::spawnPlayerEvent();
    EXPECT_EQ(mouse->CurState(), EnemyController::State::None);
}

TEST_F(EnemyFixture, ASleepRefillsOrdinaryEnemiesAndKeepsALivingBoss)
{
    Start();
    const Engine::Ref<EnemyController> boss = Living("Fox", Type::Boss)[0];
    Living("Mouse", Type::Simple)[0]->Unspawn();
    Living("Fox", Type::Simple)[0]->Unspawn();
    // Has to be set before the event is raised. No frame follows, so the refill must be complete
    // when the event returns.
    Player().isSleeping = true;
    PlayerSleepController::sleepEvent();
    EXPECT_EQ(Living("Fox", Type::Simple).size(), 3u);
    EXPECT_EQ(Living("Mouse", Type::Simple).size(), 1u);
    ASSERT_EQ(Living("Fox", Type::Boss).size(), 1u);
    // The very same controller, not a new boss of the same kind.
    EXPECT_EQ(Living("Fox", Type::Boss)[0], boss);

    // With the boss gone, the next sleep brings the next one of the rotation.
    boss->Unspawn();
    // One killed boss moves the rotation on from the fox to the mouse; merely unspawning the boss
    // doesn't count as a kill.
    Enemies().killedBosses = 1;
    PlayerSleepController::sleepEvent();
    EXPECT_TRUE(Living("Fox", Type::Boss).empty());
    EXPECT_EQ(Living("Mouse", Type::Boss).size(), 1u);
    ASSERT_EQ(Enemies().saveSchemes.size(), 1u);
    EXPECT_EQ(Enemies().saveSchemes[0]->schemeName, "MouseBoss");
}

TEST_F(EnemyFixture, TheFillLoopComparesTheUnroundedMaximumWithTheLivingCount)
{
    Start();
    // 4.5 wanted: a fifth ordinary enemy goes straight into a habitat at the next sleep.
    SetFieldOf(Spawner(), "simpleMaximum", FloatPBI {4.5f, 4.5f});
    Player().isSleeping = true;
    PlayerSleepController::sleepEvent();
    // Four living is less than 4.5, so a fifth is spawned, and five is not, so the loop ends. A
    // maximum rounded down to 4 would have added none.
    EXPECT_EQ(Living("Fox", Type::Simple).size() + Living("Mouse", Type::Simple).size(), 5u);
    Frames(1);
    for (const EnemySpawner::EnemyInstance& instance : Spawner().SpawnedEnemies()) {
        const EnemyController& enemy = *instance.logic.controller;
        // The boss has no habitat, so the check below would fail on it.
        if (enemy.IsBossScheme())
            continue;
        ASSERT_TRUE(enemy.Habitat()) << enemy.Object().Name();
        EXPECT_TRUE(Inside(*enemy.Habitat(), enemy.ModelPosition())) << enemy.Object().Name();
    }
}

TEST_F(EnemyFixture, APushedBossWalksBackToItsMarkerAndFacesItsWay)
{
    Start();
    const Engine::Ref<EnemyController> boss = Living("Fox", Type::Boss)[0];
    // Some 280 units from the boss, so the cat plays no part in what it does.
    Cat().SetPosition({100, 0, 100});
    Frames(120);
    // The place where the boss came to rest, confirmed on the next line to be within 1 unit of its
    // marker.
    const Vector3 marker = boss->ModelPosition();
    EXPECT_LT(Vector3::Distance(marker, {-100, 0, -100}), 1);
    boss->NavAgent()->Warp({-85, 0, -100});
    // It notices at the next check (every 5 s), walks back, and at the check after that turns round.
    Frames(20 * 60);
    // Twenty seconds hold about four checks, enough for one to send it back over the 15 units and
    // a later one to turn it.
    EXPECT_LT(Vector3::Distance(boss->ModelPosition(), marker), 1.5f);
    // The way back leads towards -x, so facing +x again proves that the boss turned after
    // arriving; 0.98 allows about 11 degrees.
    EXPECT_GT(Vector3::Dot(boss->ModelTransform()->Forward(), Vector3::Right()), 0.98f);
}
