#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Component.h"
#include "Game/UI/Common/IInitializableUI.h"

/// One segment of the thirst panel.
class ThirstObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ThirstObject>&) { }
};

/// The HUD's thirst segments. Their number is the number of parts into which drinking divides the
/// cat's thirst.
class PlayerThirstPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<PlayerThirstPanel>&) { }

    /// The first panel set up; none before.
    static Engine::Ref<PlayerThirstPanel> Instance() { return instance; }
    int ThirstObjsCount() const { return static_cast<int>(thirsts.size()); }

    void OnInitializeUI() override
    {
        thirsts = Object().GetComponentsInChildren<ThirstObject>(true);
        if (!instance)
            instance = Engine::Ref<PlayerThirstPanel>(this);
    }

private:
    static inline Engine::Ref<PlayerThirstPanel> instance;
    std::vector<Engine::Ref<ThirstObject>> thirsts;
};
