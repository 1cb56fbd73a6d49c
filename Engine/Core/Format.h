#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

/// Short text of a number: floats with at most 7 significant digits, doubles with at most 15,
/// always with '.' whatever the locale.
std::string FloatToString(float value);
std::string DoubleToString(double value);
/// "(x, y)" and friends, each number in its short form.
std::string ToString(Vector2 value);
std::string ToString(Vector3 value);
std::string ToString(Vector4 value);
std::string ToString(Quaternion value);
std::string ToString(Color value);

/// One argument of Format, converted without templates in the formatting code. Enumerations print
/// their registered names (see TypeRegistry), or their number when they have none.
class FormatArg {
public:
    enum class Kind {
        Bool,
        Int,
        UInt,
        Float,
        Double,
        Text,
        Enum
    };

    FormatArg(bool value)
        : kind(Kind::Bool)
        , integer(value)
    {
    }
    FormatArg(char value)
        : kind(Kind::Text)
        , owned(1, value)
        , text(owned)
    {
    }
    template<class T>
    requires(std::is_integral_v<T>&& std::is_signed_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>)
        FormatArg(T value)
        : kind(Kind::Int)
        , integer(value)
    {
    }
    template<class T>
    requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool>) FormatArg(T value)
        : kind(Kind::UInt)
        , unsignedInteger(value)
    {
    }
    FormatArg(float value)
        : kind(Kind::Float)
        , real(value)
    {
    }
    FormatArg(double value)
        : kind(Kind::Double)
        , real(value)
    {
    }
    FormatArg(const char* value)
        : kind(Kind::Text)
        , text(value ? value : "")
    {
    }
    FormatArg(std::string_view value)
        : kind(Kind::Text)
        , text(value)
    {
    }
    FormatArg(const std::string& value)
        : kind(Kind::Text)
        , text(value)
    {
    }
    template<class T>
    requires std::is_enum_v<T> FormatArg(T value)
        : kind(Kind::Enum)
        , integer(static_cast<std::int64_t>(value))
        , enumType(&typeid(T))
    {
    }
    /// Anything with an Engine::ToString overload or a ToString() member.
    template<class T>
    requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_convertible_v<T, std::string_view>
            && (requires(const T& v) { ToString(v); } || requires(const T& v) { v.ToString(); }))
    FormatArg(const T& value)
        : kind(Kind::Text)
    {
        if constexpr (requires { ToString(value); })
            owned = ToString(value);
        else
            owned = value.ToString();
        text = owned;
    }
    FormatArg(const FormatArg& other);
    FormatArg& operator=(const FormatArg&) = delete;

    /// Writes the value as "{index:spec}" asks; spec may be empty.
    void AppendTo(std::string& out, std::string_view spec) const;

private:
    Kind kind;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double real = 0;
    std::string owned;
    std::string_view text;
    const std::type_info* enumType = nullptr;
};

/// Formats "{}" (next argument), "{0}" (by index) and "{0:spec}" placeholders; "{{" and "}}" are
/// braces. A spec is either fmt-like (".2f", "5d", ">8") or F2 / N0 / D3 (fixed, grouped, padded).
/// A placeholder without an argument is kept as written, so bad patterns never throw.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

template<class... Args> std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatList(pattern, {FormatArg(args)...});
}

} // namespace Engine
