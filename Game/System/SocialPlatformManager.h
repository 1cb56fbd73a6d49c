#pragma once

#include <functional>

#include "Engine/Core/Event.h"
#include "Game/System/Managers/ManagerBase.h"

/// Signs the player in to the game-services platform: automatically once the cat's gender has
/// been chosen, unless the player has turned sign-in down, and on request from the menus. Signed
/// in is the platform's state; the manager keeps only the player's saved wish.
class SocialPlatformManager final : public ManagerBase<SocialPlatformManager> {
public:
    using Action = std::function<void()>;

    static void Describe(Engine::TypeBuilder<SocialPlatformManager>& type);

    /// A sign-in has succeeded.
    static inline Engine::Event<> authenticateEvent;

    /// Signs in; endAction runs once the platform answers (at once when already signed in), while
    /// IsAuthenticating still holds and before authenticateEvent.
    void Authenticate(Action endAction = {});
    /// Signing out is left to the platform: this does nothing.
    void SignOut(bool needOut);

    bool IsAuthenticating() const { return isAuthenticating; }
    bool UserWantAuthenticate() const { return _userWantAuthenticate; }
    void SetUserWantAuthenticate(bool value) { _userWantAuthenticate = value; }

private:
    void OnInit() override;
    void OnGenderChosen();
    void OnAuthenticated(bool success, const Action& endAction);

    bool _userWantAuthenticate = true; ///< Sign in automatically; cleared by a failed sign-in.
    bool isAuthenticating = false;
};
