/*
 * Owns the one set of running services behind the static Services calls. Install builds the set,
 * the accessors reach it through Require, which throws while nothing is installed, and Shutdown
 * destroys it. Update and Installed work without a set.
 */
#include "Engine/Services/Services.h"

#include <memory>
#include <stdexcept>

#include "Engine/Device/Device.h"
#include "Engine/Device/MainThreadQueue.h"
#include "Engine/Services/LocalAdvertService.h"
#include "Engine/Services/LocalGameServices.h"
#include "Engine/Services/LocalRemoteConfig.h"

namespace Engine {

namespace {
struct Running {
    ServiceSettings settings;
    std::unique_ptr<GameServices> game;
    std::unique_ptr<AdvertService> adverts;
    std::unique_ptr<RemoteConfig> config;
};

std::unique_ptr<Running>& Current()
{
    static std::unique_ptr<Running> current;
    return current;
}

Running& Require()
{
    if (!Current())
        throw std::logic_error("Services used before Services::Install");
    return *Current();
}
} // namespace

void Services::Install(const ServiceSettings& settings)
{
    // Built completely before it replaces the current set, so a constructor that throws leaves the
    // earlier services in place.
    auto next = std::make_unique<Running>();
    next->settings = settings;
    // The resolved folder is written into the stored copy, so Settings() reports the real path and
    // not the empty one passed in.
    if (next->settings.servicesDir.empty())
        next->settings.servicesDir = Device::Data().FullPath("services");
    next->game = std::make_unique<LocalGameServices>(settings.mode, next->settings.servicesDir);
    next->adverts = std::make_unique<LocalAdvertService>(settings.mode);
    next->config = std::make_unique<LocalRemoteConfig>(settings.mode, settings.remoteConfigPath);
    Current() = std::move(next);
}

bool Services::Installed() { return Current() != nullptr; }
const ServiceSettings& Services::Settings() { return Require().settings; }
GameServices& Services::Game() { return *Require().game; }
AdvertService& Services::Adverts() { return *Require().adverts; }
RemoteConfig& Services::Config() { return *Require().config; }

void Services::Update(double realSeconds)
{
    // Only the advert step needs installed services; the queue is pumped either way.
    if (Current())
        Current()->adverts->Update(realSeconds);
    MainThreadQueue::Pump();
}

void Services::Shutdown()
{
    // The queue is emptied before the services go, so no queued answer is left to run after its
    // service is destroyed.
    MainThreadQueue::Reset();
    Current().reset();
}

} // namespace Engine
