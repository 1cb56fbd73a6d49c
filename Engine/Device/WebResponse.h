#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// The outcome of one web request.
struct WebResponse {
    enum class Result {
        Success,
        ConnectionError,     ///< No answer: no address, no network, name lookup, time-out.
        ProtocolError,       ///< The server answered with an error status (400 and up).
        DataProcessingError, ///< The answer came but could not be read.
    };

    Result result = Result::ConnectionError;
    long status = 0;   ///< HTTP status, 0 when the server did not answer.
    std::string error; ///< Why it failed, empty on success.
    std::vector<std::uint8_t> body;

    bool Succeeded() const { return result == Result::Success; }
    /// The server was reached, whatever it answered.
    bool Reached() const { return result != Result::ConnectionError; }
};

} // namespace Engine
