/*
 * Precomputes for each spawn point a short list of its nearest neighbours, and uses it to keep
 * track of how close the nearest busy one is. Occupy and free events refresh that distance in the
 * entries that list the changed point. SelectSpawnPoint then filters the points, adds an occupancy
 * weight and a time weight for each one left, and draws one at random by the sum. Neighbour
 * distances are measured only at construction, so the points must stay in place and the shared
 * list must not change afterwards.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Subscriber.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Kestrum/Extentions/IEnumerableExt.h"
#include "Game/Kestrum/Extentions/Vector3Ext.h"
#include "Game/Kestrum/Other/Spawn/ISpawnPoint.h"

namespace Kestrum::Spawn {

/// Chooses a free spawn point for one more object: far from the cat, away from occupied points
/// and away from recently used ones, by one weighted random pick.
///
/// The owner raises its occupy event after filling a point and its free event after emptying one.
/// The distributor listens for as long as it lives; the list of points is shared with the owner.
template<class T> class SpawnDistributor : public Engine::Subscriber {
public:
    using EventHandler = Engine::Event<T*>;
    using Points = std::vector<T*>;

    // A negative neighbour count becomes 0 and a null list becomes an empty one. Busy states are
    // not read here: each nearest busy distance stays at noBusyPoint until an event concerns one
    // of the neighbours.
    SpawnDistributor(std::shared_ptr<const Points> spawnPoints_, Engine::Ref<Engine::Object> playerGO_,
        EventHandler& OccupyPointEvent, EventHandler& FreePointEvent, int nearSpawnPointsCount_ = 5,
        float spawnDistanceToPlayerMinimum_ = 50, float timeWeight_ = 1, float occupancyWeight_ = 1,
        float startTimeWeight_ = 1)
        : spawnDistanceToPlayerMinimum(spawnDistanceToPlayerMinimum_)
        , nearSpawnPointsCount(std::max(0, nearSpawnPointsCount_))
        , timeWeight(timeWeight_)
        , occupancyWeight(occupancyWeight_)
        , startTimeWeight(startTimeWeight_)
        , playerGO(playerGO_)
        , spawnPoints(spawnPoints_ ? std::move(spawnPoints_) : std::make_shared<const Points>())
    {
        OccupyPointEvent.Add(this, &SpawnDistributor::RecalcPointsOccupancy);
        FreePointEvent.Add(this, &SpawnDistributor::RecalcPointsOccupancy);
        RecalcRelativeDistances();
    }

    SpawnDistributor(const SpawnDistributor&) = delete;
    SpawnDistributor& operator=(const SpawnDistributor&) = delete;

    /// A free point farther than the minimum distance from the cat that predicate (when given)
    /// accepts, or null when there is none.
    T* SelectSpawnPoint(const std::function<bool(T*)>& predicate = nullptr) const
    {
        float largestBusy = 0;
        for (const auto& entry : spawnPointsRelativeDistances)
            if (entry.NearestBusyPointSqrDistance() != noBusyPoint)
                largestBusy = std::max(largestBusy, entry.NearestBusyPointSqrDistance());
        // The divisor must not be 0, which it would be when no busy neighbour is known or when the
        // known ones lie at distance 0.
        const float divisor = largestBusy == 0 ? noBusyPoint : largestBusy;
        float latestFree = 0;
        for (const auto& entry : spawnPointsRelativeDistances)
            latestFree = std::max(latestFree, entry.spawnPoint->FreeTime());

        std::vector<std::pair<T*, float>> candidates;
        for (const auto& entry : spawnPointsRelativeDistances) {
            T* point = entry.spawnPoint;
            // The predicate is asked last, so it sees only free points that are far enough from
            // the player.
            if (point->IsBusy() || !IsFarFromPlayer(point->GetPosition()) || (predicate && !predicate(point)))
                continue;
            const float s = entry.NearestBusyPointSqrDistance();
            // Without a known busy neighbour a point gets the full weight. Otherwise the share is
            // relative to the largest known distance: 100 against 400 gives a quarter of
            // occupancyWeight.
            const float occupancy = s == noBusyPoint ? occupancyWeight : s / divisor * occupancyWeight;
            // The latest recorded time scores 0 and older ones score more: 30 against a latest of
            // 120 gives 0.75 of timeWeight. While no point has a record, all candidates get
            // startTimeWeight.
            const float time = latestFree == 0 ? startTimeWeight : (1 - point->FreeTime() / latestFree) * timeWeight;
            candidates.emplace_back(point, occupancy + time);
        }
        if (candidates.empty())
            return nullptr;
        return IEnumerableExt::Random(candidates, [](const std::pair<T*, float>& pair) { return pair.second; }).first;
    }

    /// The squared distance from point to its nearest busy neighbour as last learned from an
    /// event; the largest float when none is known.
    float NearestBusyPointSqrDistance(const T* point) const
    {
        for (const auto& entry : spawnPointsRelativeDistances)
            if (entry.spawnPoint == point)
                return entry.NearestBusyPointSqrDistance();
        // A pointer that is not in the list gets the same answer as a point without a known busy
        // neighbour.
        return noBusyPoint;
    }

private:
    // Marks that no busy neighbour is known. It is assigned and never computed, so comparing it
    // with == is exact.
    static constexpr float noBusyPoint = std::numeric_limits<float>::max();

    struct SpawnPointDistance {
        T* spawnPoint;
        float sqrDistance;
    };

    class SpawnPointRelativeDistances {
    public:
        explicit SpawnPointRelativeDistances(T* point)
            : spawnPoint(point)
        {
        }

        float NearestBusyPointSqrDistance() const { return nearestBusyPointSqrDistance; }

        bool Contains(const T* point) const
        {
            return std::any_of(nearSpawnPoints.begin(), nearSpawnPoints.end(),
                [point](const SpawnPointDistance& near) { return near.spawnPoint == point; });
        }

        void RecalculateDistances()
        {
            // Starting over from the marker lets a neighbour that was freed drop out. Busy points
            // beyond the stored neighbours are not seen.
            nearestBusyPointSqrDistance = noBusyPoint;
            for (const SpawnPointDistance& near : nearSpawnPoints)
                if (near.spawnPoint->IsBusy() && near.sqrDistance < nearestBusyPointSqrDistance)
                    nearestBusyPointSqrDistance = near.sqrDistance;
        }

        T* spawnPoint;
        std::vector<SpawnPointDistance> nearSpawnPoints; ///< Ascending, never the point itself.

    private:
        float nearestBusyPointSqrDistance = noBusyPoint;
    };

    void RecalcRelativeDistances()
    {
        spawnPointsRelativeDistances.clear();
        for (T* point : *spawnPoints) {
            SpawnPointRelativeDistances entry(point);
            for (T* other : *spawnPoints)
                if (other != point)
                    entry.nearSpawnPoints.push_back(
                        {other, (other->GetPosition() - point->GetPosition()).SqrMagnitude()});
            // The sort must come before the cut below, which keeps the front of the list. Being
            // stable, it leaves equally distant points in list order.
            std::stable_sort(entry.nearSpawnPoints.begin(), entry.nearSpawnPoints.end(),
                [](const SpawnPointDistance& a, const SpawnPointDistance& b) { return a.sqrDistance < b.sqrDistance; });
            if (entry.nearSpawnPoints.size() > static_cast<std::size_t>(nearSpawnPointsCount))
                entry.nearSpawnPoints.resize(static_cast<std::size_t>(nearSpawnPointsCount));
            spawnPointsRelativeDistances.push_back(std::move(entry));
        }
    }

    void RecalcPointsOccupancy(T* updatedSpawnPoint)
    {
        // Being near is not mutual, so all entries are checked. With one neighbour each and points
        // at 0, 1 and 10 on a line, the point at 10 lists the one at 1, which itself lists the one
        // at 0.
        for (auto& entry : spawnPointsRelativeDistances)
            if (entry.Contains(updatedSpawnPoint))
                entry.RecalculateDistances();
    }

    bool IsFarFromPlayer(Engine::Vector3 pos) const
    {
        return Vector3Ext::IsLonger(pos - playerGO->Transform().Position(), spawnDistanceToPlayerMinimum);
    }

    float spawnDistanceToPlayerMinimum;
    int nearSpawnPointsCount;
    float timeWeight;
    float occupancyWeight;
    float startTimeWeight;
    Engine::Ref<Engine::Object> playerGO;
    // Sharing keeps the list alive but not the points, which are held as plain pointers and must
    // outlive their use here.
    std::shared_ptr<const Points> spawnPoints;
    std::vector<SpawnPointRelativeDistances> spawnPointsRelativeDistances;
};

} // namespace Kestrum::Spawn
