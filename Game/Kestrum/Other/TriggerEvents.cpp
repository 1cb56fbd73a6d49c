#include "Game/Kestrum/Other/TriggerEvents.h"

#include <algorithm>

void TriggerEvents::Describe(Engine::TypeBuilder<TriggerEvents>& type) { static_cast<void>(type); }

void TriggerEvents::OnTriggerEnter(Engine::Collider& other)
{
    triggerEnterEvent.Raise(other);
    const Engine::Ref<Engine::Collider> entered(other);
    if (std::find(collidersInsideTrigger.begin(), collidersInsideTrigger.end(), entered)
        == collidersInsideTrigger.end())
        collidersInsideTrigger.push_back(entered);
}

void TriggerEvents::OnTriggerExit(Engine::Collider& other)
{
    triggerExitEvent.Raise(other);
    std::erase(collidersInsideTrigger, Engine::Ref<Engine::Collider>(other));
}

void TriggerEvents::OnDisable()
{
    if (collidersInsideTrigger.empty())
        return;
    // The list still holds every collider while the exits are raised, in order of entry; a copy
    // is walked, as an exit handler may touch the trigger again.
    const std::vector<Engine::Ref<Engine::Collider>> inside = collidersInsideTrigger;
    for (const auto& collider : inside)
        if (Engine::Collider* target = collider.Get())
            triggerExitEvent.Raise(*target);
    collidersInsideTrigger.clear();
}
