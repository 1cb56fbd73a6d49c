/*
 * Creates the player's cat at the spawn point and brings it back after each death. Spawn
 * instantiates the template, initializes its components, hooks the life-state event and only then
 * announces the cat; a Dead state starts the Respawn routine, which blocks the game, resets the
 * cat, saves, may show an advert and unblocks. The static player reference is shared by both paths
 * and also prevents a second spawn. Events raised between the steps let other systems follow the
 * sequence.
 */
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"

#include <memory>
#include <vector>

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawnPoint.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Game/System/Managers/Advertisements/AdsLauncher.h"
#include "Game/System/Managers/Advertisements/AdsManager.h"
#include "Game/System/Managers/Advertisements/SkippableAdTimer.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/OutOfBoundsHandler.h"

namespace {

// Farthest distance below the spawn point at which ground is looked for.
constexpr float groundRayLength = 1000;

} // namespace

void PlayerSpawner::Describe(Engine::TypeBuilder<PlayerSpawner>& type)
{
    type.Field("playerTemplate", &PlayerSpawner::playerTemplate);
    type.Field("spawnPoint", &PlayerSpawner::spawnPoint);
    type.Field("spawnedObjsParent", &PlayerSpawner::spawnedObjsParent);
    type.Field("waitBeforeBlocking", &PlayerSpawner::waitBeforeBlocking);
    type.Field("blockingDuration", &PlayerSpawner::blockingDuration);
    type.Field("unblockingDuration", &PlayerSpawner::unblockingDuration);
    type.Field("IsRespawing", &PlayerSpawner::isRespawing);
}

Engine::Ref<PlayerBrain> PlayerSpawner::PlayerInstance() { return playerInstance; }

bool PlayerSpawner::IsPlayerSpawned() { return static_cast<bool>(playerInstance); }

void PlayerSpawner::OnInit()
{
    // A point found in the scene replaces whatever the field held; otherwise the field's own value
    // stays in use.
    if (Engine::Ref<PlayerSpawnPoint> point = Engine::FindObjectOfType<PlayerSpawnPoint>())
        spawnPoint = Engine::Ref<Engine::Object>(&point->Object());
    Spawn();
}

Engine::Vector3 PlayerSpawner::GroundUnderSpawnPoint() const
{
    Engine::RaycastHit hit;
    // The ray goes straight down and considers only the collider layer, without triggers, so the
    // marker may hang above the floor: at height 3 over a floor at 0, the cat is placed at 0.
    Engine::Physics::Raycast(spawnPoint->Transform().Position(), Engine::Vector3::Down(), hit, groundRayLength,
        Engine::PhysicsLayers::MaskOf(Kestrum::Layers::ColliderLayer()), Engine::QueryTriggers::Ignore);
    return hit.point;
}

void PlayerSpawner::Spawn()
{
    // A living reference means there is nothing to do, so repeated calls do not create a second
    // cat.
    if (IsPlayerSpawned())
        return;
    // The cat's tuning lives in the menu scene; the game scene opened on its own has no cat.
    if (!PlayerManager::Instance()) {
        Engine::Log::Warning("No PlayerManager is loaded: the cat is not spawned");
        return;
    }
    if (!spawnPoint || !playerTemplate) {
        Engine::Log::Error("The game scene has no player spawn point or no player template: the cat cannot be spawned");
        return;
    }
    Engine::Ref<Engine::Object> cat = Engine::Instantiate(
        *playerTemplate, GroundUnderSpawnPoint(), spawnPoint->Transform().Rotation(), spawnedObjsParent.Get());
    // The reference is set before any component is initialized, so PlayerInstance already returns
    // the new cat during set-up.
    playerInstance = cat->GetComponent<PlayerBrain>();

    // The list is taken before any set-up, which may move objects out of the cat.
    std::vector<IInitializablePlayerComponent*> initializables;
    // Inactive children are included. The interface is not a component type the search is asked
    // for, so each component is tested with a cast.
    for (const Engine::Ref<Engine::Component>& component : cat->GetComponentsInChildren<Engine::Component>(true))
        if (auto* initializable = dynamic_cast<IInitializablePlayerComponent*>(component.Get()))
            initializables.push_back(initializable);
    for (IInitializablePlayerComponent* initializable : initializables)
        initializable->Initialize();

    playerInstance->PlayerCombat()->changeLifeStateEvent.Add(this, &PlayerSpawner::OnPlayerChangeLifeState);
    // The handler that deals with leaving the bounds is optional; if there is one, it is given
    // this cat's controller.
    if (Engine::Ref<OutOfBoundsHandler> rescue = Engine::FindObjectOfType<OutOfBoundsHandler>())
        rescue->SetPlayerCharacterController(cat->GetComponent<Engine::CharacterController>());
    // Raised last, so listeners meet a cat whose components are initialized.
    spawnPlayerEvent.Raise();
}

void PlayerSpawner::OnPlayerChangeLifeState(ActorCombat::LifeState state)
{
    // Only death starts the routine; the change back to life that a respawn may cause is ignored
    // here.
    if (state == ActorCombat::LifeState::Dead)
        StartRoutine(Respawn());
}

bool PlayerSpawner::RespawnAdAllowed()
{
    const Engine::Ref<AdsLauncher> launcher = AdsLauncher::Instance();
    // The launcher's consent is required in every case. Beyond that, either firstAdAfterSleep must
    // be false or the skippable timer must be running: with the flag still true and no timer
    // launched, the answer is no.
    if (!launcher || !launcher->CanLaunchAd(AdsCreator::AdPlacement::video))
        return false;
    const Engine::Ref<AdsManager> ads = AdsManager::Instance();
    const Engine::Ref<SkippableAdTimer> timer = SkippableAdTimer::Instance();
    return (ads && !ads->firstAdAfterSleep) || (timer && timer->IsAdTimerLaunched());
}

Engine::Routine PlayerSpawner::Respawn()
{
    isRespawing = true;
    // Whatever the cat carries is dropped at the place of death, before the teleport moves it.
    playerInstance->PlayerPicker()->Drop(false);
    co_await Engine::WaitRealSeconds(waitBeforeBlocking);

    // Listeners get the duration and the routine waits just as long, so the cat is moved only when
    // the blocking time is over.
    startBlockingGameEvent.Raise(blockingDuration);
    co_await Engine::WaitRealSeconds(blockingDuration);

    beforeRespawnPlayerEvent.Raise();
    // The reference is checked again because the cat may have been destroyed during the waits. The
    // cat is moved first, then its eating, picking and combat components are reset.
    if (Engine::Ref<PlayerBrain> player = playerInstance) {
        player->PlayerMovement()->Teleport(
            GroundUnderSpawnPoint(), spawnPoint->Transform().Rotation(), true, true, true);
        player->PlayerEating()->Respawn();
        player->PlayerPicker()->Respawn();
        player->PlayerCombat()->Respawn();
    }
    respawnPlayerEvent.Raise();
    // Saving comes after the resets, so the stored state is that of the revived cat.
    if (Engine::Ref<SaveManager> save = SaveManager::Instance())
        save->SaveToLocal();

    // A skippable advert may follow a death; the cover stays up until it has ended.
    if (RespawnAdAllowed()) {
        // The callback shares ownership of the flag, so it can still write to it if the routine is
        // gone by then. An advert that ends at once is handled too, since the wait tests the flag
        // and not a signal.
        const auto adEnded = std::make_shared<bool>(false);
        AdsLauncher::Instance()->LaunchAd(AdsCreator::AdPlacement::video, [adEnded] { *adEnded = true; });
        const bool* ended = adEnded.get();
        co_await Engine::WaitUntil([ended] { return *ended; });
    }

    startUnblockingGameEvent.Raise(unblockingDuration);
    co_await Engine::WaitRealSeconds(unblockingDuration);
    // Cleared only after the unblocking time, so the flag covers the whole sequence from death to
    // regained play.
    isRespawing = false;
}
