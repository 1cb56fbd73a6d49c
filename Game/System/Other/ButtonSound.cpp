/*
 * Hooks a sound to an object's press; Attach also serves other behaviours that bring their own
 * sound.
 */
#include "Game/System/Other/ButtonSound.h"

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/PointerTrigger.h"
#include "Engine/Scene/Object.h"
#include "Game/System/Managers/UIManager.h"

void ButtonSound::Describe(Engine::TypeBuilder<ButtonSound>& type) { static_cast<void>(type); }

void ButtonSound::OnInitializeUI()
{
    // The manager is looked up at each press, not when the hook is made.
    Attach(*this, [] { UIManager::Instance()->PlayUniversalButtonSound(); });
}

void ButtonSound::Attach(Engine::Behaviour& owner, std::function<void()> play)
{
    Engine::Object& object = owner.Object();
    if (const Engine::Ref<Engine::PointerTrigger> trigger = object.GetComponent<Engine::PointerTrigger>()) {
        trigger->pointerDownEvent.Add(&owner, [play = std::move(play)](const Engine::PointerEvent&) { play(); });
        // An object with both components gets one hook only, so a press does not sound twice.
        return;
    }
    if (const Engine::Ref<Engine::Button> button = object.GetComponent<Engine::Button>())
        button->clickEvent.Add(&owner, [play = std::move(play)] { play(); });
}
