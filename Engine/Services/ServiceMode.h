#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// How the online services behave in this run.
enum class ServiceMode {
    Local,   ///< Working local stand-ins: a local profile, a neutral advert card, a configuration file.
    Offline, ///< As without a network: no sign-in, no adverts, no remote configuration.
    Failing, ///< Every request fails.
};

/// "local", "offline" or "failing".
std::optional<ServiceMode> ParseServiceMode(std::string_view text);
std::string_view ToString(ServiceMode mode);

} // namespace Engine
