/*
 * Follows coins from the moment they are placed on a point or thrown, through landing and the
 * flight to the cat, to the credit and the return to the pool. A new world starts with five coins
 * on points, and most counts below build on that five. The spawner's list, its pool and the
 * player's counters must agree after each step. Some tests let frames run, 60 to the second, while
 * others call the pick, the collision check or the events directly to see what one call does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "../Kestrum/KestrumFixture.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "WorldFixture.h"

using Engine::Ref;
using Engine::Vector3;

namespace {

// One NaN or infinite component is enough to make this false.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Counts the coin pick announcements and what they said.
struct PickCounter : Engine::Subscriber {
    PickCounter() { Coin::pickEvent.Add(this, &PickCounter::OnPick); }
    void OnPick(bool spawned)
    {
        ++picks;
        lastSpawned = spawned;
    }
    int picks = 0;
    // Tells something only once picks is above 0.
    bool lastSpawned = false;
};

} // namespace

// The target is the saved count plus the elapsed time divided by the frequency, cut to a whole
// number and held between 0 and the maximum of 10. With 2 saved, 5 seconds gone and a frequency of
// 2, that is 2 + 2 = 4. A clock set back by 100 gives 4 - 100 = -96, which becomes 0.
TEST(CoinSpawnerCatchUp, TargetIsSavedPlusDueWithinBoundsForAnyClock)
{
    const std::int64_t now = 63'900'000'000;
    struct Case {
        bool loaded;
        int saved;
        std::int64_t last;
        std::int64_t now;
        // Works as seconds per coin, so a larger value makes fewer coins fall due.
        float frequency;
        int expected;
    } cases[] = {
        {false, 4, now - 3, now, 1, 10},                                    // a new game fills everything
        {true, 4, 0, now, 1, 10},                                           // nothing was ever placed
        {true, 4, now - 3, now, 1, 7},                                      // 4 saved and 3 fell due
        {true, 4, now - 30, now, 1, 10},                                    // capped at the maximum
        {true, 2, now - 5, now, 2, 4},                                      // 2.5 due, cut to 2
        {true, 4, now + 100, now, 1, 0},                                    // clock set back: never below 0
        {true, 0, 1, std::numeric_limits<std::int64_t>::max(), 1e-30f, 10}, // a wildly wrong clock
        {true, 3, std::numeric_limits<std::int64_t>::max(), 1, 1e-30f, 0},
    };
    // The two wild clocks divide about 9.2e18 seconds by 1e-30, a result beyond the range of a
    // float and of every integer type. The bounds therefore have to be applied before the
    // conversion to a whole number. The first of them uses 1 as its last time because 0 would mean
    // that nothing was ever placed.
    for (const Case& c : cases)
        EXPECT_EQ(CoinSpawner::InitialTarget(c.loaded, c.saved, c.last, c.now, c.frequency, 10), c.expected)
            << c.saved << " " << c.last;
}

class CoinSpawnerTest : public WorldFixture { };

TEST_F(CoinSpawnerTest, NewGameFillsTheMaximumOnPointsFarFromTheCatAndSavesTheState)
{
    ASSERT_EQ(Spawner().SpawnedCoins().size(), 5u);
    for (const Ref<Coin>& coin : Spawner().SpawnedCoins()) {
        EXPECT_TRUE(coin->IsSpawnedCoin());
        EXPECT_GT(Vector3::Distance(coin->Position(), cat->Transform().Position()), 15);
    }
    EXPECT_EQ(Player().coinsOnSpawnPoints, 5);
    // Zero must not be saved here: InitialTarget takes it to mean that no coin was ever placed and
    // would fill the world again on the next load.
    EXPECT_NE(Player().lastCoinSpawnTime, 0);
    // A full world places nothing more.
    Frames(200);
    EXPECT_EQ(Spawner().SpawnedCoins().size(), 5u);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CoinSpawnerTest, ThrownCoinsCountTowardTheMaximumAndLandToBePicked)
{
    // Free two points: 3 lying coins, then 3 thrown far from the cat make 6 of 5.
    Spawner().SpawnedCoins()[0]->Unspawn();
    // Index 0 again, but another coin: the first call took its coin out of the list.
    Spawner().SpawnedCoins()[0]->Unspawn();
    EXPECT_EQ(Player().coinsOnSpawnPoints, 3);
    Spawner().DropCoins({50, 0.5f, 50}, {1, 0, 0}, 3, 180);
    ASSERT_EQ(Spawner().SpawnedCoins().size(), 6u);
    // New coins are appended, so the last three are the thrown ones. Their handles are copied
    // because the list itself may change while frames run.
    std::vector<Ref<Coin>> thrown(Spawner().SpawnedCoins().end() - 3, Spawner().SpawnedCoins().end());
    for (const Ref<Coin>& coin : thrown) {
        EXPECT_TRUE(coin->ApplyingForce());
        // A distance of 0 keeps a coin from being picked during its throw; landing sets it to the
        // normal 5.
        EXPECT_EQ(coin->StartPickDistance(), 0);
    }
    Frames(60 * 4);
    EXPECT_EQ(Spawner().SpawnedCoins().size(), 6u);
    for (const Ref<Coin>& coin : thrown) {
        EXPECT_FALSE(coin->ApplyingForce());
        EXPECT_TRUE(Finite(coin->Position()));
        EXPECT_LT(coin->Position().y, 4);
        EXPECT_GT(coin->Position().y, 0);
        EXPECT_EQ(coin->StartPickDistance(), 5);
    }
    // Thrown coins fill up the list, which holds 6, but do not occupy points, so this counter
    // stays at 3.
    EXPECT_EQ(Player().coinsOnSpawnPoints, 3);
    EXPECT_EQ(Player().CurCoins(), 0);
}

// Throwing more coins at once raises the upper limit of the power, from 25 for five coins to 40
// for thirty, while the minimum stays at 20.
TEST_F(CoinSpawnerTest, ThrowPowersStayBetweenTheMinimumAndTheStrongest)
{
    for (const auto& [count, strongest] : {std::pair {5, 25.0f}, std::pair {30, 40.0f}}) {
        // The second round starts with the first round's coins still in the list, 5 + 5 = 10, so
        // the new ones are found from this index on.
        const std::size_t before = Spawner().SpawnedCoins().size();
        Spawner().DropCoins({50, 0.5f, 50}, {0, 0, 1}, count, 180);
        ASSERT_EQ(Spawner().SpawnedCoins().size(), before + count);
        float largest = 0;
        for (std::size_t i = before; i < Spawner().SpawnedCoins().size(); ++i) {
            const Ref<Coin>& coin = Spawner().SpawnedCoins()[i];
            // Read before any frame runs, while the body still has the speed of the throw and
            // gravity has not changed it.
            const float power = coin->PhysicGO()->GetComponent<Engine::Rigidbody>()->Velocity().Magnitude();
            // The small tolerance allows for rounding when a direction is scaled by its power and
            // measured again.
            EXPECT_GE(power, 20 - 1e-3f);
            EXPECT_LE(power, strongest + 1e-3f);
            largest = std::max(largest, power);
        }
        // For thirty coins this asks for a throw above 35, which shows that the range really
        // widens and does not stay near the minimum.
        EXPECT_GT(largest, strongest - 5);
    }
}

TEST_F(CoinSpawnerTest, ACoinThatNeverLandsIsLostAfterFiveSeconds)
{
    // Beyond the ground's edge there is nothing to land on.
    Spawner().DropCoins({300, 0.5f, 300}, {1, 0, 0}, 1, 180);
    const Ref<Coin> coin = Spawner().SpawnedCoins().back();
    // The coin is looked at after four seconds and again after six, one on each side of the
    // five-second limit.
    Frames(60 * 4);
    EXPECT_TRUE(coin->Object().ActiveSelf());
    Frames(60 * 2);
    EXPECT_FALSE(coin->Object().ActiveSelf());
    // Exactly one entry matters: a coin held twice by the pool could be handed out as two coins at
    // the same time.
    EXPECT_EQ(std::count(Spawner().CoinPool().begin(), Spawner().CoinPool().end(), coin), 1);
    EXPECT_EQ(Spawner().SpawnedCoins().size(), 5u);
    EXPECT_EQ(Player().CurCoins(), 0);
}

TEST_F(CoinSpawnerTest, LandingRightAfterAPausedFrameEndsTheThrowAtAFinitePlace)
{
    const Ref<Coin> coin = Spawner().SpawnCoin(Vector3 {50, 0.5f, 50}, 1, false);
    coin->AttachToGround();
    // Throws the coin straight down, so that the upward contact below meets a falling body and
    // counts as a landing.
    coin->ApplyForce({0, -30, 0}, nullptr);
    // At scale 0 frames pass but their time step is 0. A speed worked out by dividing a movement
    // by that step would be infinite or NaN and would spoil the position on landing.
    Engine::Time::SetScale(0);
    Frames(2);
    // Its physics part touches the ground before the next frame with time in it.
    Engine::Collision collision;
    collision.collider = Engine::FindObject("Ground")->GetComponent<Engine::Collider>();
    collision.contacts.push_back({{}, {0, 1, 0}, 0});
    coin->CheckCollision(collision);
    // Time must run again for the rest of the throw to play out in the next two seconds.
    Engine::Time::SetScale(1);
    Frames(60 * 2);
    EXPECT_FALSE(coin->ApplyingForce());
    EXPECT_TRUE(Finite(coin->Position()));
    // It lies where it landed, bobbing up to the drop height above it.
    EXPECT_GT(coin->Position().y, 0.5f);
    EXPECT_LT(coin->Position().y, 3.0f);
}

TEST_F(CoinSpawnerTest, PickWithinTheCompleteDistanceCreditsOnceAndReturnsTheCoin)
{
    PickCounter counter;
    const Ref<Coin> coin = Spawner().SpawnedCoins()[0];
    // Half a unit is near enough for the pick to end inside the call, with no flight.
    coin->SetPosition(Centre() + Vector3 {0.5f, 0, 0});
    coin->Pick();
    EXPECT_EQ(Player().CurCoins(), 1);
    EXPECT_EQ(counter.picks, 1);
    EXPECT_TRUE(counter.lastSpawned);
    EXPECT_FALSE(coin->IsPicking());
    EXPECT_FALSE(coin->Object().ActiveSelf());
    EXPECT_EQ(Spawner().SpawnedCoins().size(), 4u);
    // The coin is handed back once, and its place in the list and on its point are both given up:
    // 5 becomes 4 in each.
    EXPECT_EQ(std::count(Spawner().CoinPool().begin(), Spawner().CoinPool().end(), coin), 1);
    EXPECT_EQ(Player().coinsOnSpawnPoints, 4);
    // A second pick or credit of the pooled coin does nothing.
    coin->CompletePick();
    EXPECT_EQ(Player().CurCoins(), 1);
    Frames(5);
    EXPECT_EQ(counter.picks, 1);
}

TEST_F(CoinSpawnerTest, UnspawnInFlightCreditsOnceAndReturnsOnce)
{
    PickCounter counter;
    const Ref<Coin> coin = Spawner().SpawnedCoins()[0];
    // Inside the start distance of 5 but too far to end at once, so the coin is still flying when
    // Unspawn reaches it.
    coin->SetPosition(Centre() + Vector3 {4.5f, 0, 0});
    coin->Pick();
    ASSERT_TRUE(coin->IsPicking());
    coin->Pick(); // a second pick in flight does nothing
    // Unspawning a coin in flight still pays it out, so the player does not lose a pick that had
    // begun. The flight must not credit it again.
    coin->Unspawn();
    EXPECT_EQ(Player().CurCoins(), 1);
    EXPECT_EQ(counter.picks, 1);
    EXPECT_EQ(std::count(Spawner().CoinPool().begin(), Spawner().CoinPool().end(), coin), 1);
    EXPECT_EQ(Spawner().SpawnedCoins().size(), 4u);
}

TEST_F(CoinSpawnerTest, TheCatPicksAtExactlyTheStartDistanceButNotBeyondTheSwitchRange)
{
    PickCounter counter;
    // Along x the centre is the cat's position raised, so the boundary is exact.
    const Ref<Coin> near = Spawner().SpawnedCoins()[0];
    // Exactly the start distance, so the comparison has to include its limit.
    near->SetPosition(Centre() + Vector3 {5, 0, 0});
    // Placed far out first, so that it starts outside the processing range. It is then moved to
    // one unit from the centre, where distance alone would have it picked; it stays because the
    // picker also asks for the range.
    const Ref<Coin> unseen = Spawner().SpawnCoin(Vector3 {150, 0.5f, 0}, 1, true);
    ASSERT_FALSE(unseen->OnProcessingDistance());
    unseen->SetPosition(Centre() + Vector3 {-1, 0, 0});
    Frames(60);
    EXPECT_EQ(counter.picks, 1);
    EXPECT_EQ(Player().CurCoins(), 1);
    EXPECT_TRUE(unseen->Object().ActiveSelf());
    EXPECT_FALSE(unseen->IsPicking());
}

TEST_F(CoinSpawnerTest, LandingNeedsGroundBelowAnUpwardContactWhileFalling)
{
    const Ref<Coin> coin = Spawner().SpawnCoin(Vector3 {50, 0.5f, 50}, 1, false);
    const Ref<Engine::Rigidbody> body = coin->GetComponentInChildren<Engine::Rigidbody>(true);
    const Ref<Engine::SphereCollider> sphere = coin->GetComponentInChildren<Engine::SphereCollider>(true);
    const Ref<Engine::Collider> ground = Engine::FindObject("Ground")->GetComponent<Engine::Collider>();
    // The coin's own collider serves as something that is not on the ground layer.
    const Ref<Engine::Collider> other = coin->GetComponentInChildren<Engine::Collider>(true);
    struct Case {
        const char* name;
        Ref<Engine::Collider> with;
        Vector3 velocity;
        std::vector<Vector3> normals;
        bool lands;
    } cases[] = {
        {"sideways then up", ground, {0, -5, 0}, {{1, 0, 0}, {0, 1, 0}}, true},
        {"only sideways", ground, {0, -5, 0}, {{1, 0, 0}, {0, -1, 0}}, false},
        {"zero normal", ground, {0, -5, 0}, {{0, 0, 0}}, true},
        {"still rising", ground, {0, 5, 0}, {{0, 1, 0}}, false},
        {"not the ground layer", other, {0, -5, 0}, {{0, 1, 0}}, false},
    };
    // One upward normal among the contacts is enough, wherever it stands in the list, and a zero
    // normal counts as upward too. The body must also be falling and the other collider must be
    // ground.
    for (const Case& c : cases) {
        // A landing switches the sphere off and makes the body kinematic. Both are undone before
        // each case, or a case after a landing would look as if it had landed as well.
        sphere->SetEnabled(true);
        body->SetIsKinematic(false);
        body->SetVelocity(c.velocity);
        Engine::Collision collision;
        collision.collider = c.with;
        for (const Vector3& normal : c.normals)
            collision.contacts.push_back({{}, normal, 0});
        coin->CheckCollision(collision);
        EXPECT_EQ(!sphere->Enabled(), c.lands) << c.name;
        EXPECT_EQ(body->IsKinematic(), c.lands) << c.name;
    }
}

// The scheme holds 6 coins and a bonus of 2, different amounts so that the count tells which was
// thrown. A simple enemy gives nothing without the acorn and 2 with it. A mini boss gives its 6
// without it, while a boss with the acorn gives 2 and not 6 + 2 = 8.
TEST_F(CoinSpawnerTest, KilledEnemiesThrowTheirCoinsByVariantAndAcornBonus)
{
    Ref<Engine::Object> archetypeObject = Engine::Object::Create("FoxArchetype");
    archetypeObject->AddComponent<EnemyArchetype>();
    enum class Killer {
        Cat,
        Family,
        Rival,
        RivalInFamily
    };
    struct Case {
        EnemyScheme::SchemeType type;
        bool acorn;
        Killer killer;
        int expected;
    } cases[] = {
        {EnemyScheme::SchemeType::Simple, false, Killer::Cat, 0},
        {EnemyScheme::SchemeType::Simple, true, Killer::Cat, 2},
        {EnemyScheme::SchemeType::MiniBoss, false, Killer::Cat, 6},
        {EnemyScheme::SchemeType::Boss, true, Killer::Cat, 2},
        {EnemyScheme::SchemeType::MiniBoss, false, Killer::Family, 6},
        {EnemyScheme::SchemeType::Boss, false, Killer::Rival, 0}, // killed by another enemy
        // A fighter of another kind counts for nobody, even below a family member's controller.
        {EnemyScheme::SchemeType::MiniBoss, false, Killer::RivalInFamily, 0},
    };
    const Ref<ActorCombat> catCombat = cat->PlayerCombat();
    for (const Case& c : cases) {
        Ref<Engine::Object> schemeObject = Engine::Object::Create("Scheme", &archetypeObject->Transform());
        Ref<EnemyScheme> scheme = schemeObject->AddComponent<EnemyScheme>();
        // Fields are set by name through the component base, so these strings must match the names
        // under which EnemyScheme makes them known.
        SetField(static_cast<Engine::Component&>(*scheme), "type", c.type);
        SetField(static_cast<Engine::Component&>(*scheme), "coins", 6);
        SetField(static_cast<Engine::Component&>(*scheme), "coinsByBonus", 2);
        Ref<Engine::Object> enemy = Engine::Object::Create("Enemy");
        enemy->Transform().SetPosition({60, 0.5f, 0});
        Ref<EnemyController> controller = enemy->AddComponent<EnemyController>();
        controller->SetCurrentScheme(
            std::make_shared<EnemyCurrentScheme>(scheme, archetypeObject->GetComponent<EnemyArchetype>(), 1, 0));
        // The fighter sits on a child while the controller with the scheme is on its parent, so
        // the coins can only be found by looking up from the killed fighter.
        Ref<Engine::Object> model = Engine::Object::Create("Model", &enemy->Transform());
        Ref<ActorCombat> target = model->AddComponent<ActorCombat>();
        Ref<Engine::Object> rival = Engine::Object::Create("Rival");
        Ref<ActorCombat> killer = catCombat;
        if (c.killer == Killer::Family)
            killer = rival->AddComponent<FamilyMemberCombat>();
        else if (c.killer == Killer::Rival)
            killer = rival->AddComponent<ActorCombat>();
        else if (c.killer == Killer::RivalInFamily) {
            // Here the parent has the family controller but the fighter is a plain ActorCombat.
            // The Family case is the reverse, a FamilyMemberCombat with no controller, and it does
            // count, so the kind of the fighter decides.
            rival->AddComponent<FamilyMemberController>();
            Ref<Engine::Object> inner = Engine::Object::Create("Fighter", &rival->Transform());
            killer = inner->AddComponent<ActorCombat>();
        }
        // The bonus belongs to the manager and outlasts a case, so it is set for each one, to
        // false as well as to true.
        for (const auto& bonus : FarmResidentManager::Instance()->SuperBonusesData())
            if (bonus->id == SuperBonus::Id::Acorn)
                bonus->SetIsPermanent(c.acorn);
        // Coins of earlier cases stay in the list, so each case measures its own growth.
        const std::size_t before = Spawner().SpawnedCoins().size();
        ActorCombat::killEvent.Raise(killer, target);
        EXPECT_EQ(Spawner().SpawnedCoins().size() - before, static_cast<std::size_t>(c.expected))
            << static_cast<int>(c.type) << " acorn " << c.acorn << " killer " << static_cast<int>(c.killer);
        Engine::Destroy(enemy);
        Engine::Destroy(rival);
        Engine::Destroy(schemeObject);
        // Lets the destroyed objects go before the next case builds its own.
        Frames(1);
    }
}

// Hits are counted only in the Scottish coat and only when they met a target. If a coin were due
// every 5 hits, four would throw none, a hit in another coat would change nothing, and the next
// Scottish hit would be the fifth and throw one.
TEST_F(CoinSpawnerTest, TheScottishCoatThrowsACoinEveryCountOfHitsAndReachesFarther)
{
    const Ref<ActorCombat> catCombat = cat->PlayerCombat();
    Ref<Engine::Object> enemy = Engine::Object::Create("Enemy");
    enemy->Transform().SetPosition({60, 0.5f, 0});
    const Ref<ActorCombat> target = enemy->AddComponent<ActorCombat>();
    const int every = SkinManager::Instance()->ScottishHitCountsPerCoinDropBonus();
    // With a count of 1 the loops below would make no hits and the first counted hit would already
    // throw a coin.
    ASSERT_GE(every, 2);
    EXPECT_EQ(Spawner().CoinStartPickDistance(), 5);

    // Hits in another coat count nothing.
    catCombat->hitEvent.Raise(catCombat, target);
    // Puts the coat on by changing the id of the first skin, which is the one worn in this world.
    SkinManager::Instance()->Skins()[0].id = SkinManager::SkinId::Scottish;
    EXPECT_EQ(Spawner().CoinStartPickDistance(), SkinManager::Instance()->ScottishCoinsPickDistanceBonus());
    const std::size_t before = Spawner().SpawnedCoins().size();
    // Stops one short of a coin. Had the earlier hit in the other coat counted, the coin would
    // fall inside this loop.
    for (int hit = 1; hit < every; ++hit)
        catCombat->hitEvent.Raise(catCombat, target);
    EXPECT_EQ(Spawner().SpawnedCoins().size(), before);
    // A change of coat in between keeps the count.
    SkinManager::Instance()->Skins()[0].id = SkinManager::SkinId::Simple;
    catCombat->hitEvent.Raise(catCombat, target);
    SkinManager::Instance()->Skins()[0].id = SkinManager::SkinId::Scottish;
    catCombat->hitEvent.Raise(catCombat, target);
    ASSERT_EQ(Spawner().SpawnedCoins().size(), before + 1);
    // A thrown coin belongs to no point, so it must not be marked as a spawned one.
    EXPECT_FALSE(Spawner().SpawnedCoins().back()->IsSpawnedCoin());
    // A hit that met nothing counts nothing.
    for (int hit = 1; hit < every; ++hit)
        catCombat->hitEvent.Raise(catCombat, Ref<ActorCombat>());
    // The count began again after the coin. This is its first real hit, and it would throw a
    // second coin if the hits without a target had counted.
    catCombat->hitEvent.Raise(catCombat, target);
    EXPECT_EQ(Spawner().SpawnedCoins().size(), before + 1);
}

TEST_F(CoinSpawnerTest, ThePickerTakesEveryCoinAtTheCatInOneFrameThoughEachLeavesTheList)
{
    PickCounter counter;
    // Three coins right at the cat: each pick ends at once and takes its coin out of the list.
    for (int i = 0; i < 3; ++i)
        Spawner().SpawnedCoins()[static_cast<std::size_t>(i)]->SetPosition(Centre() + Vector3 {0.2f * i, 0, 0});
    // Each pick shortens the list that the picker is walking. Stepping on by index would miss
    // coins: once coin 0 is gone, coin 1 takes its place and is passed over. All three must still
    // go in this one frame.
    Frames(1);
    EXPECT_EQ(counter.picks, 3);
    EXPECT_EQ(Player().CurCoins(), 3);
    EXPECT_EQ(Spawner().SpawnedCoins().size(), 2u);
    // The pool was empty while all five coins lay in the world, so it now holds just the three
    // picked ones.
    EXPECT_EQ(Spawner().CoinPool().size(), 3u);
}
