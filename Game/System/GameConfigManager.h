#pragma once

#include "Engine/Core/Event.h"
#include "Game/System/Managers/ManagerBase.h"

/// Fetches the remote configuration at launch and copies the few values it carries into the other
/// managers, so advert pacing, skin level limits and the cheat permission can change without a new
/// build. It also holds three saved first-run flags of the menu flow.
///
/// The start-up work begins when the component is created and goes on asynchronously; nothing
/// waits for it. Only a run whose connectivity check succeeded initialises the online services and
/// signs in; when either of those fails nothing is fetched in that run. Without connectivity the
/// fetch is still made.
class GameConfigManager final : public ManagerBase<GameConfigManager> {
public:
    /// Sent with the fetch; nothing about the user or the application is sent for targeting.
    struct UserAttributes { };
    struct AppAttributes { };

    static void Describe(Engine::TypeBuilder<GameConfigManager>& type);

    /// The remote values have been copied into the managers.
    static inline Engine::Event<> remoteConfigsLoadedEvent;

    bool isFirstPlay = true;           ///< The player has never pressed play.
    bool isVisitedSkinsWindow = false; ///< The skins window has been opened once.
    bool isGenderChoosed = false;      ///< The player has chosen the cat's gender.

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnInit() override { }

    void InitializeServices();
    void SignInAnonymously();
    void FetchConfig();
    void OnFetchCompleted(bool success);
};
