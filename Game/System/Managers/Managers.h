#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

/// The host object of every manager, in the menu scene and always active. It also owns routines that
/// must outlive a hidden window.
class Managers final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Managers>& type);

    /// The cached host, searched for when none is cached; none when the loaded scenes have none.
    static Engine::Ref<Managers> Instance();

    /// The player level at which level-interpolated tuning reaches its maximum.
    int PBILimitLevel() const { return pbiLimitLevel; }

private:
    void OnBegin() override;

    static inline Engine::Ref<Managers> instance;
    int pbiLimitLevel = 100;
};
