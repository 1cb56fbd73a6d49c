/*
 * Picks clews, loads a save over them and starts a game with one already found, checking each time
 * that the clews standing in the world agree with the records of ClewManager. A pick marks the
 * record, then raises a static event, and the clew leaves the spawner's list. The listeners
 * subscribe in their constructors, so a test creates them before the first pick.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Scene/Object.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/Clew/ClewSpawnPoint.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "WorldFixture.h"

using Engine::Ref;
using Engine::Vector3;

namespace {

/// Counts clew picks, and the collected count each pick already saw.
struct ClewCounter : Engine::Subscriber {
    ClewCounter() { Clew::pickEvent.Add(this, &ClewCounter::OnPick); }
    void OnPick()
    {
        ++picks;
        // Read inside the handler, because the order is what matters here: had the event come
        // before the record was marked, the first pick would see 0 instead of 1.
        collectedSeen = ClewManager::Instance()->ClewsCollected();
    }
    int picks = 0;
    int collectedSeen = 0;
};

// Sums the signed changes instead of counting calls, so a reward of 700 paid twice would show as
// 1400.
struct CoinChanges : Engine::Subscriber {
    CoinChanges()
    {
        PlayerManager::coinsChangeEvent.Add(this, [this](int change) { all += change; });
        PlayerManager::notRewardedChangeCoinsEvent.Add(this, [this](int change) { notRewarded += change; });
    }
    int all = 0;
    int notRewarded = 0;
};

// Finds a clew by id, since positions in the list shift as clews leave it. The handle is returned
// by value and so outlives its list entry. An empty one means that no such clew stands in the
// world, which the reload test relies on.
Ref<Clew> ClewOf(ClewSpawner& spawner, int id)
{
    for (const Ref<Clew>& clew : spawner.SpawnedClews())
        if (clew->Id() == id)
            return clew;
    return {};
}

} // namespace

class ClewTest : public WorldFixture { };

TEST_F(ClewTest, EachPickFliesInMarksTheRecordFirstAndTheLastPaysTheRewardOnce)
{
    ClewCounter counter;
    CoinChanges coins;
    ASSERT_EQ(Clews().SpawnedClews().size(), 3u);
    for (int id = 0; id < 3; ++id) {
        const Ref<Clew> clew = ClewOf(Clews(), id);
        ASSERT_TRUE(clew);
        // Within reach of the picker, but beyond the end of the flight.
        clew->SetPosition(Centre() + Vector3 {3.9f, 0, 0});
        // One frame lets the picker notice the clew and start the flight; the 60 that follow are
        // enough to end it.
        Frames(1);
        EXPECT_TRUE(clew->IsPicking());
        Frames(60);
        EXPECT_FALSE(clew);
        EXPECT_EQ(counter.picks, id + 1);
        EXPECT_EQ(counter.collectedSeen, id + 1);
        EXPECT_EQ(Clews().SpawnedClews().size(), static_cast<std::size_t>(2 - id));
    }
    EXPECT_TRUE(ClewRecords().IsAllClewsCollected());
    EXPECT_EQ(Player().CurCoins(), 700);
    EXPECT_EQ(coins.all, 700);
    EXPECT_EQ(coins.notRewarded, 0);
}

TEST_F(ClewTest, APickAlreadyAtTheCatEndsInsideTheCallOnce)
{
    ClewCounter counter;
    const Ref<Clew> clew = ClewOf(Clews(), 1);
    clew->SetPosition(Centre());
    // No frame runs between this call and the checks, so the event and the removal from the list
    // must both happen inside Pick.
    clew->Pick();
    EXPECT_EQ(counter.picks, 1);
    EXPECT_FALSE(clew->IsPicking());
    EXPECT_EQ(Clews().SpawnedClews().size(), 2u);
    clew->Pick(); // its record is picked now
    Frames(3);
    EXPECT_EQ(counter.picks, 1);
    EXPECT_TRUE(ClewRecords().GetClewData(1)->isPicked);
}

TEST_F(ClewTest, ALoadThatFoundAClewTakesItAwayWithoutAPick)
{
    ClewCounter counter;
    // Taken before the load, because afterwards the spawner's list no longer leads to this clew.
    const Ref<Clew> found = ClewOf(Clews(), 2);
    // A cloud load replaces the records with new ones.
    auto record = std::make_shared<ClewManager::Data>();
    record->id = 2;
    record->isPicked = true;
    ClewRecords().clewsData = {record};
    // The records have to be replaced before this event, as the spawner compares its clews with
    // whatever the manager holds then.
    SaveManager::LoadEndEvent.Raise();
    Frames(1);
    EXPECT_FALSE(found);
    EXPECT_EQ(Clews().SpawnedClews().size(), 2u);
    EXPECT_EQ(counter.picks, 0);
    // The clews left write to the new records.
    const Ref<Clew> other = ClewOf(Clews(), 0);
    other->SetPosition(Centre());
    other->Pick();
    EXPECT_TRUE(ClewRecords().GetClewData(0)->isPicked);
    // Two is the loaded record of clew 2 plus the pick of clew 0, although the replaced list had
    // no entry for 0.
    EXPECT_EQ(ClewRecords().ClewsCollected(), 2);
}

/// A game whose middle clew was found before.
class ClewReloadTest : public WorldFixture {
    // The mark must be set before the first frame, so that it is there when the spawner chooses
    // which clews to lay.
    void BeforeFirstFrame() override { ClewManager::Instance()->GetClewData(1)->isPicked = true; }
};

TEST_F(ClewReloadTest, OnlyTheClewsStillToFindAreLaid)
{
    ASSERT_EQ(Clews().SpawnedClews().size(), 2u);
    EXPECT_TRUE(ClewOf(Clews(), 0));
    EXPECT_FALSE(ClewOf(Clews(), 1));
    EXPECT_TRUE(ClewOf(Clews(), 2));
    // The clew stands where its point is, at the point's scale.
    EXPECT_TRUE(ClewOf(Clews(), 2)->Position() == Vector3(0, 1, 60));
}
