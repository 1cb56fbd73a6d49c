#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

/// Gives a button that spends coins the purchase sound, attached as ButtonSound attaches its own.
class PurchaseButtonSound final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<PurchaseButtonSound>& type);
    void OnInitializeUI() override;
};
