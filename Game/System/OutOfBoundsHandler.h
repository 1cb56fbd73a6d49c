#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class CharacterController;
class Object;
class Scene;
} // namespace Engine

/// Watches the cat's height every frame. When its lowest point drops below outOfBoundsY it blocks
/// play behind the screen fade, puts the cat on the ground under the nearest safe place (objects
/// tagged "PlayerSafePlace") and unblocks play. The pauses are in real time, so a rescue also
/// completes while the game is paused.
class OutOfBoundsHandler final : public Engine::Behaviour {
public:
    enum class State {
        None = 0,
        Blocking = 1,
        Unblocking = 2,
    };
    using BlockHandler = void(float duration);

    static void Describe(Engine::TypeBuilder<OutOfBoundsHandler>& type);

    /// Play is being blocked for duration seconds.
    static inline Engine::Event<float> startBlockingGameEvent;
    /// Play is being unblocked over duration seconds.
    static inline Engine::Event<float> startUnblockingGameEvent;

    /// The cat's body to watch; the spawner hands it in when the cat appears.
    void SetPlayerCharacterController(Engine::Ref<Engine::CharacterController> controller)
    {
        playerCharacterController = controller;
    }
    State CurState() const { return curState; }

private:
    void OnBegin() override;
    void OnDestroy() override;
    void OnFrame() override;
    /// Takes the body of the spawned cat's movement.
    void OnPlayerSpawned();
    void OnSceneLoaded(Engine::Scene& scene);
    void FindSafePlaces();
    Engine::Ref<Engine::Object> NearestSafePlace() const;
    void MoveToGroundBelow(const Engine::Object& target) const;
    Engine::Routine Handle();

    float outOfBoundsY = -50;      ///< World height below which the cat counts as fallen out.
    float blockingDuration = 0.3f; ///< Real seconds of blocked play before the cat is moved.
    float unblockingDuration = 1;  ///< Real seconds after it was moved.
    Engine::Ref<Engine::CharacterController> playerCharacterController;
    std::vector<Engine::Ref<Engine::Object>> playerSafePlaces;
    State curState = State::None;
    Engine::RoutineHandle handlingCor;
};
