/*
 * Keeps the values of the latest answer in one map and hands them out by type. Complete swaps in a
 * whole new set and then raises the event. The typed getters end up in Find and check which
 * alternative the variant holds, so a mismatch gives the caller's fallback instead of an
 * exception.
 */
#include "Engine/Services/RemoteConfig.h"

#include <cmath>
#include <limits>

namespace Engine {

void RemoteConfig::Complete(bool success, bool config, std::map<std::string, Value> newValues)
{
    hasConfig = config;
    values = std::move(newValues);
    // Raised last, so a handler that calls a getter or HasConfig already sees the new state.
    fetchCompleted.Raise(success);
}

std::vector<std::string> RemoteConfig::Keys() const
{
    std::vector<std::string> keys;
    for (auto& entry : values)
        keys.push_back(entry.first);
    return keys;
}

const RemoteConfig::Value* RemoteConfig::Find(const std::string& key) const
{
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

bool RemoteConfig::GetBool(const std::string& key, bool fallback) const
{
    const Value* value = Find(key);
    return value && std::holds_alternative<bool>(*value) ? std::get<bool>(*value) : fallback;
}

std::int64_t RemoteConfig::GetLong(const std::string& key, std::int64_t fallback) const
{
    const Value* value = Find(key);
    if (value && std::holds_alternative<std::int64_t>(*value))
        return std::get<std::int64_t>(*value);
    if (value && std::holds_alternative<double>(*value)) {
        double d = std::get<double>(*value);
        // 3.0 reads as 3, while 3.5 and NaN fail the first test. The limit sits just under 2^63
        // (about 9.223e18), since casting a double beyond the 64-bit range is undefined; it also
        // stops infinity.
        if (std::trunc(d) == d && std::abs(d) < 9.2e18)
            return static_cast<std::int64_t>(d);
    }
    return fallback;
}

int RemoteConfig::GetInt(const std::string& key, int fallback) const
{
    // Fetched wide so the range can be tested before narrowing: with a 32-bit int, 3000000000
    // gives the fallback instead of a wrapped number.
    std::int64_t wide = GetLong(key, fallback);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(wide);
}

double RemoteConfig::GetDouble(const std::string& key, double fallback) const
{
    const Value* value = Find(key);
    if (value && std::holds_alternative<double>(*value))
        return std::get<double>(*value);
    if (value && std::holds_alternative<std::int64_t>(*value))
        return static_cast<double>(std::get<std::int64_t>(*value));
    return fallback;
}

float RemoteConfig::GetFloat(const std::string& key, float fallback) const
{
    return HasKey(key) ? static_cast<float>(GetDouble(key, fallback)) : fallback;
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& fallback) const
{
    const Value* value = Find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : fallback;
}

} // namespace Engine
