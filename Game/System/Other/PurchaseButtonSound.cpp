/*
 * When the UI is initialised, hands ButtonSound a callback that has UIManager play the buy sound.
 */
#include "Game/System/Other/PurchaseButtonSound.h"

#include "Game/System/Managers/UIManager.h"
#include "Game/System/Other/ButtonSound.h"

void PurchaseButtonSound::Describe(Engine::TypeBuilder<PurchaseButtonSound>& type) { static_cast<void>(type); }

void PurchaseButtonSound::OnInitializeUI()
{
    ButtonSound::Attach(*this, [] { UIManager::Instance()->PlayBuyButtonSound(); });
}
