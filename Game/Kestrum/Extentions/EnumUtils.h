#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "Engine/Core/TypeBuilder.h"

namespace Kestrum {

/// The values of a described enumeration.
class EnumUtils {
public:
    /// Every value, in ascending order of value.
    template<class T>
    requires std::is_enum_v<T>
    static std::vector<T> GetValues()
    {
        std::vector<T> values;
        for (const auto& [value, name] : Engine::TypeOf<T>().EnumValues())
            values.push_back(static_cast<T>(value));
        std::stable_sort(values.begin(), values.end(), [](T a, T b) {
            using U = std::underlying_type_t<T>;
            return static_cast<U>(a) < static_cast<U>(b);
        });
        return values;
    }

    /// A fresh list of GetValues on every call.
    template<class T>
    requires std::is_enum_v<T>
    static std::vector<T> ToList() { return GetValues<T>(); }
};

} // namespace Kestrum
