/*
 * Resolves layer names to numbers on first use and caches them.
 */
#include "Game/Kestrum/Other/Layers.h"

#include "Engine/Physics/Physics.h"

namespace Kestrum {

int Layers::ColliderLayer() { return Lookup(colliderLayer, "Collider"); }

int Layers::TriggerLayer() { return Lookup(triggerLayer, "Trigger"); }

int Layers::Lookup(int& cached, const char* name)
{
    if (cached == 0) {
        const int found = Engine::Physics::NameToLayer(name);
        // A failed lookup is stored as 0, which makes the next call try again.
        cached = found < 0 ? 0 : found;
    }
    return cached;
}

} // namespace Kestrum
