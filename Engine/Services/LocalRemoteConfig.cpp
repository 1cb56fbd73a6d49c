/*
 * Serves configuration values from a local JSON file, with answers posted to the main-thread
 * queue. Fetch reads the file during the call, and the queued answer hands the values to Complete
 * before calling back, so the callback runs with the result already delivered.
 */
#include "Engine/Services/LocalRemoteConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Device/MainThreadQueue.h"

namespace Engine {

LocalRemoteConfig::LocalRemoteConfig(ServiceMode mode_, std::string path_)
    : mode(mode_)
    , path(std::move(path_))
{
}

void LocalRemoteConfig::Later(std::function<void()> answer)
{
    // Queued answers use `this`; the expired token drops them once the service is destroyed.
    std::weak_ptr<int> token = alive;
    MainThreadQueue::Post([token, answer = std::move(answer)] {
        if (!token.expired())
            answer();
    });
}

void LocalRemoteConfig::Initialize(Done done)
{
    bool success = mode == ServiceMode::Local;
    Later([this, success, done] {
        initialized = initialized || success;
        if (done)
            done(success);
    });
}

void LocalRemoteConfig::SignInAnonymously(Done done)
{
    bool success = mode == ServiceMode::Local;
    Later([this, success, done] {
        signedIn = signedIn || success;
        if (done)
            done(success);
    });
}

void LocalRemoteConfig::Fetch(Done done)
{
    std::map<std::string, Value> values;
    bool config = mode == ServiceMode::Local && ReadFile(values);
    // Kept apart from `config`: in local mode a missing or malformed file still answers success,
    // just without a configuration.
    bool success = mode == ServiceMode::Local;
    Later([this, success, config, values, done] {
        Complete(success, config, values);
        if (done)
            done(success);
    });
}

bool LocalRemoteConfig::ReadFile(std::map<std::string, Value>& values) const
{
    if (path.empty())
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream text;
    text << in.rdbuf();
    // The last two arguments turn exceptions off, so bad text gives a discarded value, and let the
    // file contain comments.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) {
        Log::Warning("Remote configuration " + path + " is malformed and was ignored");
        return false;
    }
    for (auto& [key, value] : json.items()) {
        if (value.is_boolean())
            values[key] = value.get<bool>();
        else if (value.is_number_integer())
            values[key] = value.get<std::int64_t>();
        else if (value.is_number())
            values[key] = value.get<double>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else
            Log::Warning("Remote configuration " + path + ": key \"" + key
                + "\" is not a boolean, number or text and was ignored");
    }
    return true;
}

} // namespace Engine
