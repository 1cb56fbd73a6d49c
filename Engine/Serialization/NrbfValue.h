#pragma once

#include "Engine/Serialization/NrbfType.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class NrbfObject;
class NrbfArray;
using NrbfObjectPtr = std::shared_ptr<NrbfObject>;
using NrbfArrayPtr = std::shared_ptr<NrbfArray>;

/// A decimal number, kept as the invariant text the format stores it as.
struct NrbfDecimal {
    std::string text;
    bool operator==(const NrbfDecimal&) const = default;
};

/// A time span in ticks of 100 ns.
struct NrbfTimeSpan {
    std::int64_t ticks = 0;
    bool operator==(const NrbfTimeSpan&) const = default;
};

/// A date and time as stored: ticks of 100 ns in the low 62 bits, the kind in the top two.
struct NrbfDateTime {
    std::uint64_t raw = 0;
    bool operator==(const NrbfDateTime&) const = default;
};

/// One value of an object graph: null, a primitive of a given width, a string, a class instance or an
/// array. Instances and arrays are shared: a graph that holds one twice is written with it once.
class NrbfValue {
public:
    using Storage = std::variant<std::monostate, bool, std::uint8_t, std::int8_t, char16_t, std::int16_t, std::uint16_t,
        std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, NrbfDecimal, NrbfTimeSpan,
        NrbfDateTime, std::string, NrbfObjectPtr, NrbfArrayPtr>;

    NrbfValue() = default;
    NrbfValue(std::nullptr_t) { }
    NrbfValue(bool value)
        : data(value)
    {
    }
    NrbfValue(std::uint8_t value)
        : data(value)
    {
    }
    NrbfValue(std::int8_t value)
        : data(value)
    {
    }
    NrbfValue(char16_t value)
        : data(value)
    {
    }
    NrbfValue(std::int16_t value)
        : data(value)
    {
    }
    NrbfValue(std::uint16_t value)
        : data(value)
    {
    }
    NrbfValue(std::int32_t value)
        : data(value)
    {
    }
    NrbfValue(std::uint32_t value)
        : data(value)
    {
    }
    NrbfValue(std::int64_t value)
        : data(value)
    {
    }
    NrbfValue(std::uint64_t value)
        : data(value)
    {
    }
    NrbfValue(float value)
        : data(value)
    {
    }
    NrbfValue(double value)
        : data(value)
    {
    }
    NrbfValue(NrbfDecimal value)
        : data(std::move(value))
    {
    }
    NrbfValue(NrbfTimeSpan value)
        : data(value)
    {
    }
    NrbfValue(NrbfDateTime value)
        : data(value)
    {
    }
    NrbfValue(std::string value)
        : data(std::move(value))
    {
    }
    NrbfValue(std::string_view value)
        : data(std::string(value))
    {
    }
    /// A null pointer gives a null value.
    NrbfValue(const char* value)
    {
        if (value)
            data = std::string(value);
    }
    NrbfValue(NrbfObjectPtr value);
    NrbfValue(NrbfArrayPtr value);

    bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
    template<class T> bool Is() const { return std::holds_alternative<T>(data); }

    /// The value as T; throws NrbfError naming both kinds when it holds something else.
    template<class T> const T& As() const
    {
        if (const T* value = std::get_if<T>(&data))
            return *value;
        ThrowKindMismatch(KindName(Storage(std::in_place_type<T>).index()));
    }

    /// The primitive code of a primitive value; None for null, strings, instances and arrays.
    NrbfPrimitive Primitive() const;
    /// The type this value is written with when its member declares none of its own.
    NrbfType InferredType() const;
    /// A short name of what the value holds ("Int32", "string", "instance of T"), for messages.
    std::string Describe() const;

    const Storage& Data() const { return data; }

private:
    static std::string_view KindName(std::size_t index);
    [[noreturn]] void ThrowKindMismatch(std::string_view expected) const;

    Storage data;
};

} // namespace Engine
