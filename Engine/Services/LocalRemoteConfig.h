#pragma once

#include <memory>

#include "Engine/Services/RemoteConfig.h"
#include "Engine/Services/ServiceMode.h"

namespace Engine {

/// Remote configuration read from an optional JSON file (an object of key to boolean, number or
/// text) at every fetch. A fetch answers even without initialisation or sign-in; a missing file
/// gives no configuration, a malformed one is logged and ignored. Offline or failing, every
/// request fails and no configuration is held.
class LocalRemoteConfig final : public RemoteConfig {
public:
    /// An empty path means no file.
    LocalRemoteConfig(ServiceMode mode, std::string path);

    void Initialize(Done done) override;
    bool IsInitialized() const override { return initialized; }
    void SignInAnonymously(Done done) override;
    bool IsSignedIn() const override { return signedIn; }
    void Fetch(Done done) override;

private:
    /// Reads the file; false when there is no usable configuration.
    bool ReadFile(std::map<std::string, Value>& values) const;
    void Later(std::function<void()> answer);

    ServiceMode mode;
    std::string path;
    bool initialized = false;
    bool signedIn = false;
    std::shared_ptr<int> alive = std::make_shared<int>();
};

} // namespace Engine
