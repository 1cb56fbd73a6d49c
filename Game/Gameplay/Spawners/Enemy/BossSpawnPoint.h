#pragma once

#include "Engine/Scene/Component.h"

/// Where the boss stands guard; its assistants are placed on their own markers.
class BossSpawnPoint final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BossSpawnPoint>& type) { static_cast<void>(type); }
};
