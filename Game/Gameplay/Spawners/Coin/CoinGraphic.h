#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"

/// Makes a coin's picture follow its physics part smoothly.
class CoinGraphic final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CoinGraphic>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    float lerp = 10; ///< Per second.
    Engine::Ref<Engine::Transform> physic;
};
