#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// How a shown advert ended.
enum class AdvertCompletion {
    Skipped,
    Completed,
    Unknown,
};

/// Why an advert request failed.
enum class AdvertError {
    NotInitialized,
    NoConnection,
    NoFill,
    NotReady,
    AlreadyShowing,
    Internal,
};

std::string_view ToString(AdvertCompletion completion);
std::string_view ToString(AdvertError error);

/// Answers to an initialisation.
struct AdvertInitCallbacks {
    std::function<void()> complete;
    std::function<void(AdvertError error, const std::string& message)> failed;
};

/// Answers to a load.
struct AdvertLoadCallbacks {
    std::function<void(const std::string& placement)> loaded;
    std::function<void(const std::string& placement, AdvertError error, const std::string& message)> failed;
};

/// Answers to a show: a start and clicks, then exactly one of complete or failure.
struct AdvertShowCallbacks {
    std::function<void(const std::string& placement)> start;
    std::function<void(const std::string& placement)> click;
    std::function<void(const std::string& placement, AdvertCompletion completion)> complete;
    std::function<void(const std::string& placement, AdvertError error, const std::string& message)> failure;
};

/// Adverts by placement identifier. Every answer comes on the main thread in a later frame.
/// While an advert shows, it takes all input.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void Initialize(const std::string& gameId, bool testMode, AdvertInitCallbacks callbacks) = 0;
    /// May come before the initialisation has answered, and again for a loaded placement.
    virtual void Load(const std::string& placement, AdvertLoadCallbacks callbacks) = 0;
    /// A failure leaves a loaded placement loaded.
    virtual void Show(const std::string& placement, AdvertShowCallbacks callbacks) = 0;
    virtual bool IsShowing() const = 0;
    /// Advances a showing advert by real seconds; the frame calls it whatever the time scale.
    virtual void Update(double realSeconds) = 0;
};

} // namespace Engine
