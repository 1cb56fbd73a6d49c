#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

namespace Kestrum {

/// Connectivity checks against two probe addresses. The addresses are settings and empty by
/// default: an empty address fails at once, so no connection is made unless one is configured.
class InternetUtils {
public:
    /// Requests with a 4-second time-out.
    class ShortTimeoutWebClient {
    public:
        static constexpr int timeoutSec = 4;
        /// Fetches address; false on any failure, an error status included.
        bool Open(const std::string& address) const;
    };

    /// Raised at the end of every CheckConnection (no sender, no arguments).
    static inline Engine::Event<const void*> InternetConnectionChecked;

    static void SetProbeAddresses(std::string primary, std::string secondary);
    static const std::string& PrimaryProbeAddress() { return primaryProbeAddress; }
    static const std::string& SecondaryProbeAddress() { return secondaryProbeAddress; }

    /// Seconds of real time the first probe took.
    static float LastPrimaryProbeTime() { return lastPrimaryProbeTime; }
    /// Seconds of real time the second probe took.
    static float LastSecondaryProbeTime() { return lastSecondaryProbeTime; }

    /// Blocks for up to two requests; true only when both probe addresses answer. Never throws.
    static bool CheckConnection();

    /// Sends one HEAD request to the primary address with a time-out of timeout seconds, then
    /// calls endCallback with whether the server was reached (an error status counts as reached).
    static Engine::Routine CheckInternetConnectionAsync(std::function<void(bool)> endCallback, int timeout);

private:
    static inline std::string primaryProbeAddress;
    static inline std::string secondaryProbeAddress;
    static inline float lastPrimaryProbeTime = 0;
    static inline float lastSecondaryProbeTime = 0;
};

} // namespace Kestrum
