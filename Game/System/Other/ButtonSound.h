#pragma once

#include <functional>

#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

/// Gives its button the universal interface sound: on touch-down for an object with a pointer
/// trigger, else on click for a plain button.
class ButtonSound final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<ButtonSound>& type);
    void OnInitializeUI() override;

    /// Plays play on owner's object at touch-down (pointer trigger) or click (button); nothing for
    /// an object with neither. The hook ends with owner.
    static void Attach(Engine::Behaviour& owner, std::function<void()> play);
};
