#pragma once

#include <functional>
#include <string>

#include "Engine/Device/WebResponse.h"

namespace Engine {

/// HTTP requests. The game makes none unless it is given addresses: an empty address fails at
/// once without touching the network.
class Web {
public:
    using HeadCallback = std::function<void(const WebResponse&)>;

    /// Fetches `url`, blocking the calling thread for at most `timeoutSeconds` once the request has
    /// started. An error status counts as failure.
    static WebResponse Get(const std::string& url, double timeoutSeconds);
    /// Sends a HEAD request in the background; `done` runs once on the main thread in a later frame
    /// (see MainThreadQueue). An error status is reported as ProtocolError, which is still an answer.
    static void Head(const std::string& url, double timeoutSeconds, HeadCallback done);
    /// Waits for background requests still running; for shutdown.
    static void WaitForAll();
};

} // namespace Engine
