#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ITriggerHandler.h"
#include "Engine/Scene/Behaviour.h"

/// Forwards its object's trigger contacts to anyone who subscribes, and reports every collider
/// still inside as leaving when it is switched off.
class TriggerEvents final : public Engine::Behaviour, public Engine::ITriggerHandler {
public:
    using TriggerEventHandler = void(Engine::Collider& other);

    static void Describe(Engine::TypeBuilder<TriggerEvents>& type);

    Engine::Event<Engine::Collider&> triggerEnterEvent;
    Engine::Event<Engine::Collider&> triggerStayEvent;
    Engine::Event<Engine::Collider&> triggerExitEvent;

    /// Colliders that entered and have not left, each once, in order of entry.
    const std::vector<Engine::Ref<Engine::Collider>>& CollidersInsideTrigger() const { return collidersInsideTrigger; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override { triggerStayEvent.Raise(other); }
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void OnDisable() override;

    std::vector<Engine::Ref<Engine::Collider>> collidersInsideTrigger;
};
