#pragma once

#include <string>

#include "Engine/Services/AdvertService.h"
#include "Engine/Services/GameServices.h"
#include "Engine/Services/RemoteConfig.h"
#include "Engine/Services/ServiceMode.h"

namespace Engine {

/// What the application decides about the services from its options.
struct ServiceSettings {
    ServiceMode mode = ServiceMode::Local;
    std::string servicesDir;      ///< Where the local profile lives; empty: "services" in the data folder.
    std::string remoteConfigPath; ///< The configuration file; empty: none.
    /// The two addresses the connectivity check probes. Empty by default, and an empty one fails at
    /// once, so the game makes no connection unless it is told to.
    std::string primaryProbe;
    std::string secondaryProbe;
};

/// The services of this run. The application installs them before the first scene loads; the
/// frame calls Update first thing, whatever the time scale.
class Services {
public:
    static void Install(const ServiceSettings& settings);
    static bool Installed();
    static const ServiceSettings& Settings();

    static GameServices& Game();
    static AdvertService& Adverts();
    static RemoteConfig& Config();

    /// Advances a showing advert by real seconds and delivers the answers that are due.
    static void Update(double realSeconds);
    /// Drops the services and every answer still queued.
    static void Shutdown();
};

} // namespace Engine
