#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"

class EnemyController;

/// Where one boss assistant stands guard. It is free again once its assistant is unspawned.
class BossAssistantSpawnPoint final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<BossAssistantSpawnPoint>& type);

    Engine::Ref<EnemyController> CurrentAssistant;

    bool IsBusy() const { return static_cast<bool>(CurrentAssistant); }
    Engine::Vector3 Position() const;
    Engine::Quaternion Rotation() const;

private:
    void OnCreate() override;
    void OnUnspawn(EnemyController& enemy);
};
