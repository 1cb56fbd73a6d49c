#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Kestrum/Other/Singleton.h"

class PlayerBrain;

/// Places the player cat in the game scene, sets up its components in one fixed pass, and brings
/// it back after each death. PlayerInstance is how the rest of the game finds the cat.
class PlayerSpawner final : public Singleton<PlayerSpawner> {
public:
    using SpawnPlayerHandler = void();
    using BlockHandler = void(float duration);

    static void Describe(Engine::TypeBuilder<PlayerSpawner>& type);

    /// Once per spawn, after every component was initialised and the death handler attached.
    static inline Engine::Event<> spawnPlayerEvent;
    /// In a respawn, right before the cat is moved back.
    static inline Engine::Event<> beforeRespawnPlayerEvent;
    /// In a respawn, once the cat was moved back and reset, before the save.
    static inline Engine::Event<> respawnPlayerEvent;
    /// The screen cover is to fade in over the seconds given.
    static inline Engine::Event<float> startBlockingGameEvent;
    /// The screen cover is to fade out over the seconds given.
    static inline Engine::Event<float> startUnblockingGameEvent;

    /// The spawned cat's root component; stale once its scene is gone.
    static Engine::Ref<PlayerBrain> PlayerInstance();
    /// A cat exists: a destroyed one counts as absent.
    static bool IsPlayerSpawned();
    /// Names a cat that was placed without the spawner, as tests and tools do.
    static void SetPlayerInstance(Engine::Ref<PlayerBrain> cat) { playerInstance = cat; }

    Engine::Ref<Engine::Transform> SpawnedObjsParent() const { return spawnedObjsParent; }
    bool IsRespawing() const { return isRespawing; }
    /// Places and sets up the cat, unless one exists.
    void Spawn();

private:
    void OnInit() override;
    void OnPlayerChangeLifeState(ActorCombat::LifeState state);
    /// The ground under the spawn point; the world origin when the ray meets nothing.
    Engine::Vector3 GroundUnderSpawnPoint() const;
    Engine::Routine Respawn();
    /// A video advert can be shown now and the countdown rules allow one after a death.
    static bool RespawnAdAllowed();

    static inline Engine::Ref<PlayerBrain> playerInstance;

    Engine::Ref<Engine::Object> playerTemplate;
    Engine::Ref<Engine::Object> spawnPoint;
    Engine::Ref<Engine::Transform> spawnedObjsParent;
    float waitBeforeBlocking = 2;    ///< Real seconds between death and the screen cover.
    float blockingDuration = 0.18f;  ///< Real seconds of the cover's fade-in.
    float unblockingDuration = 1.5f; ///< Real seconds of its fade-out.
    bool isRespawing = false;
};
