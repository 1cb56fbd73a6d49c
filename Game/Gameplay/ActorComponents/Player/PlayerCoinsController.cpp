/*
 * Brings the player coins in three ways: picking up coins near the cat each frame, a reward once
 * all clews are collected, and quest rewards. Initialize subscribes to the last two and OnDestroy
 * ends that, since both events belong to their classes and not to the cat.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerCoinsController.h"

#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/Coin/Coin.h"
#include "Game/Gameplay/Spawners/Coin/CoinSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/System/Managers/ClewManager.h"
#include "Game/System/Managers/PlayerManager.h"

void PlayerCoinsController::Initialize()
{
    Clew::pickEvent.Add(this, &PlayerCoinsController::OnClewPick);
    Quest::completeEvent.Add(this, &PlayerCoinsController::OnCompleteQuest);
}

void PlayerCoinsController::OnDestroy()
{
    Clew::pickEvent.Remove(this, &PlayerCoinsController::OnClewPick);
    Quest::completeEvent.Remove(this, &PlayerCoinsController::OnCompleteQuest);
}

void PlayerCoinsController::OnFrame()
{
    const Engine::Ref<CoinSpawner> spawner = CoinSpawner::Instance();
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    if (!spawner || !cat || !cat->PlayerCenter())
        return;
    const Engine::Vector3 centre = cat->PlayerCenter()->Position();
    const std::vector<Engine::Ref<Coin>>& coins = spawner->SpawnedCoins();
    // By index, reading the size again: a pick that ends at once takes its coin out of the list.
    for (std::size_t i = 0; i < coins.size();) {
        // A copy of the reference, not an alias into the list, so the comparison after the pick
        // still has the original coin.
        const Engine::Ref<Coin> coin = coins[i];
        if (coin && coin->OnProcessingDistance() && !coin->IsPicking()) {
            // Unlike clews, each coin has its own reach. Squared lengths are compared to avoid a
            // square root: at distance 2 with reach 3, 4 is within 9.
            const float reach = coin->StartPickDistance();
            if ((coin->Position() - centre).SqrMagnitude() <= reach * reach)
                coin->Pick();
        }
        if (i < coins.size() && coins[i] == coin)
            ++i;
    }
}

void PlayerCoinsController::OnClewPick()
{
    const Engine::Ref<ClewManager> clews = ClewManager::Instance();
    // Checked at each clew pick, so nothing is paid while any clew is still to be collected.
    if (clews && clews->IsAllClewsCollected())
        if (Engine::Ref<PlayerManager> player = PlayerManager::Instance())
            player->ChangeCoins(clews->FullFeeCoinsReward(), true);
}

// The quest system only announces the completion; the cat's own components pay its reward.
void PlayerCoinsController::OnCompleteQuest(Quest& quest)
{
    if (Engine::Ref<PlayerManager> player = PlayerManager::Instance())
        player->ChangeCoins(quest.Reward.Coins(), false);
}
