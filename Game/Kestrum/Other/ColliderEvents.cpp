/*
 * Describes the component without adding any field or property to it.
 */
#include "Game/Kestrum/Other/ColliderEvents.h"

void ColliderEvents::Describe(Engine::TypeBuilder<ColliderEvents>& type) { static_cast<void>(type); }
