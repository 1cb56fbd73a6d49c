/*
 * Lights as many segments as the cat's thirst fills, counted in portions the size of the thirst
 * effect. Setup collects and orders the segments once, then waits for a player spawn; from there
 * each thirst change runs the refresh. Segment images are rewritten only when the lit count
 * differs from the last one drawn.
 */
#include "Game/UI/HUD/PlayerThirstPanel.h"

#include <algorithm>
#include <cmath>

#include "Engine/Canvas/Image.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/PlayerManager.h"

void ThirstObject::Describe(Engine::TypeBuilder<ThirstObject>& type)
{
    type.Field("thirstBackground", &ThirstObject::thirstBackground);
}

void PlayerThirstPanel::Describe(Engine::TypeBuilder<PlayerThirstPanel>& type)
{
    type.Field("paramStateImage", &PlayerThirstPanel::paramStateImage);
    type.Property("ThirstObjsCount", &PlayerThirstPanel::ThirstObjsCount, nullptr);
    type.Property("ThirstEnabledObjsCount", &PlayerThirstPanel::ThirstEnabledObjsCount, nullptr);
}

// Rounding up lets a remainder light a whole segment: thirst 45 with an effect of 20 gives 2.25,
// so 3. An effect of zero or less gives 0 and avoids the division.
int PlayerThirstPanel::ThirstEnabledObjsCount() const
{
    const PlayerManager& player = *PlayerManager::Instance();
    if (player.thirstCurrent == 0)
        return 0;
    const float effect = player.ThirstEffect();
    return effect > 0 ? static_cast<int>(std::ceil(player.thirstCurrent / effect)) : 0;
}

void PlayerThirstPanel::OnInitializeUI()
{
    if (instance)
        return;
    instance = Engine::Ref<PlayerThirstPanel>(this);
    thirsts = Object().GetComponentsInChildren<ThirstObject>(true);
    if (thirsts.empty())
        Engine::Log::Error("Не добавлены объекты гидрации в панель Жажды игрока");
    const auto parentIndex = [](const Engine::Ref<ThirstObject>& segment) {
        const Engine::Transform* parent = segment->Transform().Parent();
        return parent ? parent->SiblingIndex() : 0;
    };
    // Refresh lights from index 0 upwards, so this descending order decides which segment goes out
    // last.
    std::stable_sort(
        thirsts.begin(), thirsts.end(), [&](const auto& a, const auto& b) { return parentIndex(a) > parentIndex(b); });
    PlayerSpawner::spawnPlayerEvent.Add(this, &PlayerThirstPanel::OnSpawnPlayer);
    // The player may have spawned before the subscription above, and that event would not be
    // heard.
    if (PlayerSpawner::IsPlayerSpawned())
        OnSpawnPlayer();
}

void PlayerThirstPanel::OnDestroy()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    PlayerEating::changeThirstEvent.Remove(this);
}

void PlayerThirstPanel::OnSpawnPlayer()
{
    // Spawning can repeat, and the flag keeps the thirst handler from being added twice.
    if (!subscribed) {
        subscribed = true;
        PlayerEating::changeThirstEvent.Add(this, &PlayerThirstPanel::Refresh);
    }
    Refresh();
}

void PlayerThirstPanel::Refresh()
{
    const int lit = ThirstEnabledObjsCount();
    if (lit != prevThirstParts) {
        prevThirstParts = lit;
        // With 5 segments and 3 lit, indexes 0 to 2 go on, 3 and 4 off.
        for (std::size_t i = 0; i < thirsts.size(); ++i)
            if (thirsts[i] && thirsts[i]->thirstBackground)
                thirsts[i]->thirstBackground->SetEnabled(static_cast<int>(i) < lit);
    }
    if (paramStateImage)
        paramStateImage->SetEnabled(PlayerManager::Instance()->thirstCurrent == 0);
}
