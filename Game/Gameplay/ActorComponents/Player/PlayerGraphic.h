#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

class PlayerMovement;

/// The cat's visible model, following the physics body by code: its position exactly, its heading
/// with a smoothing and a slower tilt toward the ground it stands on.
class PlayerGraphic final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerGraphic>& type);

    /// Leaves the cat's hierarchy for the spawned objects' parent, facing as the body does.
    void Initialize() override;
    /// One follow step.
    void UpdateGraphicTransform();

private:
    void OnFrame() override { UpdateGraphicTransform(); }

    Engine::Ref<Engine::Transform> playerPhysic;
    Engine::Ref<PlayerMovement> playerMovement;
};
