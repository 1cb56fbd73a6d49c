#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Object.h"
#include "Game/System/Managers/ClewManager.h"

/// Where one clew lies. The clew is known by the point's sibling index, so every clew point shares
/// one parent and their order is part of the save.
class ClewSpawnPoint final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ClewSpawnPoint>& type);

    Engine::Ref<Engine::Object> ClewTemplate() const { return clewTemplate; }
    /// The point's index among its siblings.
    int Id() const;
    /// The saved record of this point, looked up again after a cloud load replaced the list.
    std::shared_ptr<ClewManager::Data> ClewData();
    /// Forgets the cached record, so the next ClewData looks it up again.
    void ResetClewData() { _clewData.reset(); }

private:
    Engine::Ref<Engine::Object> clewTemplate;
    std::shared_ptr<ClewManager::Data> _clewData;
};
