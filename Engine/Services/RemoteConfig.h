#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Event.h"

namespace Engine {

/// Remote configuration: a set of typed values by key, fetched on request. Every request answers
/// exactly once, on the main thread, in a later frame.
class RemoteConfig {
public:
    using Done = std::function<void(bool success)>;
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    virtual ~RemoteConfig() = default;

    virtual void Initialize(Done done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SignInAnonymously(Done done) = 0;
    virtual bool IsSignedIn() const = 0;
    /// Fetches the values; the fetch-completed handlers run first, then `done`.
    virtual void Fetch(Done done) = 0;

    /// Raised as every fetch answers, before its own callback, with whether it succeeded.
    Event<bool> fetchCompleted;

    /// The last fetch brought a configuration (possibly with no keys).
    bool HasConfig() const { return hasConfig; }
    bool HasKey(const std::string& key) const { return values.contains(key); }
    std::vector<std::string> Keys() const;
    /// Typed lookups give `fallback` for a missing key or a value of another type; a whole number
    /// reads as a float and an integral float as an integer.
    bool GetBool(const std::string& key, bool fallback = false) const;
    std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    double GetDouble(const std::string& key, double fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

protected:
    /// Replaces the values and raises fetchCompleted; called by an answer.
    void Complete(bool success, bool config, std::map<std::string, Value> newValues);

private:
    const Value* Find(const std::string& key) const;

    bool hasConfig = false;
    std::map<std::string, Value> values;
};

} // namespace Engine
