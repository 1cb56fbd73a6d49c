/*
 * Waits until the gender is chosen, then signs in if the saved wish allows it. Authenticate passes
 * the request to the platform, whose answer arrives in OnAuthenticated and updates the wish, which
 * is saved for later launches.
 */
#include "Game/System/SocialPlatformManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Services.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/GameConfigManager.h"
#include "Game/System/Managers/Save/SaveAttribute.h"

void SocialPlatformManager::Describe(Engine::TypeBuilder<SocialPlatformManager>& type)
{
    type.Field("_userWantAuthenticate", &SocialPlatformManager::_userWantAuthenticate, SaveAttribute {});
}

void SocialPlatformManager::OnInit()
{
    if (GameConfigManager::Instance()->isGenderChoosed)
        OnGenderChosen();
    else
        Kestrum::Input::changeGenderPressedEvent.Add(this, &SocialPlatformManager::OnGenderChosen);
}

void SocialPlatformManager::OnGenderChosen()
{
    // At most once a launch.
    Kestrum::Input::changeGenderPressedEvent.Remove(this, &SocialPlatformManager::OnGenderChosen);
    // This guard keeps the automatic sign-in from overlapping one already requested from
    // elsewhere.
    if (_userWantAuthenticate && !isAuthenticating)
        Authenticate();
}

void SocialPlatformManager::Authenticate(Action endAction)
{
    isAuthenticating = true;
    Engine::GameServices& services = Engine::Services::Game();
    // An existing sign-in only runs endAction: authenticateEvent is not raised and the saved wish
    // stays as it was.
    if (services.IsAuthenticated()) {
        if (endAction)
            endAction();
        isAuthenticating = false;
        return;
    }
    Engine::Log::Info("Authenticate start");
    // The answer may come after the manager is gone; the reference is then empty and endAction is
    // not run either.
    Engine::Ref<SocialPlatformManager> self(this);
    services.Authenticate([self, endAction = std::move(endAction)](bool success) {
        if (self)
            self->OnAuthenticated(success, endAction);
    });
}

void SocialPlatformManager::OnAuthenticated(bool success, const Action& endAction)
{
    if (endAction)
        endAction();
    if (success) {
        Engine::Log::Info("Authenticate success");
        // A successful sign-in on request turns the automatic one back on after an earlier
        // failure.
        _userWantAuthenticate = true;
        authenticateEvent.Raise();
    } else {
        _userWantAuthenticate = false;
        Engine::Log::Info("Authenticate failure");
    }
    isAuthenticating = false;
}

void SocialPlatformManager::SignOut(bool needOut) { static_cast<void>(needOut); }
