/*
 * Tests the connection by requesting the configured probe addresses, either blocking or as a
 * routine. CheckConnection tries both in turn, stores the times and raises the event; the routine
 * sends one request and touches neither times nor event.
 */
#include "Game/Kestrum/Utils/InternetUtils.h"

#include <memory>

#include "Engine/Device/Device.h"
#include "Engine/Device/Web.h"

namespace Kestrum {

namespace {

double Now() { return Engine::Device::Clock().Seconds(); }

/// What the HEAD request's answer leaves for the waiting routine.
struct HeadAnswer {
    bool done = false;
    bool connected = false;
};

} // namespace

bool InternetUtils::ShortTimeoutWebClient::Open(const std::string& address) const
{
    return Engine::Web::Get(address, timeoutSec).Succeeded();
}

void InternetUtils::SetProbeAddresses(std::string primary, std::string secondary)
{
    primaryProbeAddress = std::move(primary);
    secondaryProbeAddress = std::move(secondary);
}

bool InternetUtils::CheckConnection()
{
    double start = Now();
    bool connected = false;
    // An exception counts as a failed probe, and the times and event below still follow.
    try {
        const ShortTimeoutWebClient client;
        if (client.Open(primaryProbeAddress)) {
            lastPrimaryProbeTime = static_cast<float>(Now() - start);
            // Restarted so that the second time leaves out the first probe.
            start = Now();
            connected = client.Open(secondaryProbeAddress);
        }
    } catch (...) {
        connected = false;
    }
    if (connected) {
        lastSecondaryProbeTime = static_cast<float>(Now() - start);
    } else {
        // Both report the time spent on the probe that failed.
        lastPrimaryProbeTime = static_cast<float>(Now() - start);
        lastSecondaryProbeTime = lastPrimaryProbeTime;
    }
    // Raised after the times are stored, so handlers read this check's values.
    InternetConnectionChecked.Raise(nullptr);
    return connected;
}

Engine::Routine InternetUtils::CheckInternetConnectionAsync(std::function<void(bool)> endCallback, int timeout)
{
    // Shared with the response callback, which can still write its answer if the routine is
    // destroyed first.
    auto answer = std::make_shared<HeadAnswer>();
    Engine::Web::Head(primaryProbeAddress, timeout, [answer](const Engine::WebResponse& response) {
        answer->connected = response.Reached();
        // Set last, because the waiting routine reads connected once done is true.
        answer->done = true;
    });
    const HeadAnswer* pending = answer.get();
    co_await Engine::WaitUntil([pending] { return pending->done; });
    const bool connected = answer->connected;
    answer.reset();
    if (endCallback)
        endCallback(connected);
}

} // namespace Kestrum
