#pragma once

#include <memory>
#include <vector>

#include "Game/System/Managers/ManagerBase.h"

/// The clews hidden in the world, which of them were found, and the reward for finding them all.
class ClewManager final : public ManagerBase<ClewManager> {
public:
    /// One clew spawn point.
    struct Data {
        static void Describe(Engine::TypeBuilder<Data>& type);

        int id = 0;
        bool isPicked = false;
    };

    static void Describe(Engine::TypeBuilder<ClewManager>& type);

    int ClewsCount() const { return clewsCount; }
    int FullFeeCoinsReward() const { return fullFeeCoinsReward; }
    float ExpiriencePerPick() const { return expiriencePerPick; }
    int ClewsCollected() const;
    bool IsAllClewsCollected() const { return clewsCount == ClewsCollected(); }
    /// The record of a spawn point, appended on the first lookup.
    std::shared_ptr<Data> GetClewData(int id);

    std::vector<std::shared_ptr<Data>> clewsData;

protected:
    void OnInit() override { }

private:
    int clewsCount = 10;
    int fullFeeCoinsReward = 700;
    float expiriencePerPick = 75;
};
