/*
 * Turns values into text and fills "{index:spec}" patterns with them. FormatList scans the pattern
 * and hands each placeholder's spec to the matching argument's AppendTo, which handles F, N and D
 * specs itself and passes other numeric and text specs to fmt. Mistakes in a pattern or spec show
 * up in the output as literal text or a plainly printed value, not as an exception.
 */
#include "Engine/Core/Format.h"

#include <cmath>
#include <fmt/format.h>

#include "Engine/Core/TypeInfo.h"

namespace Engine {

namespace {
// digits counts significant digits, not decimals.
std::string ShortReal(double value, int digits)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // fmt ignores the locale unless asked, so the decimal point is always '.'.
    std::string text = fmt::format("{:.{}g}", value, digits);
    return text == "-0" ? "0" : text;
}

std::string Fixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

// Groups the absolute value so that the sign never counts as a digit. 1234567.5 with one decimal
// has its point at 7, so commas go in at 4 and then 1, giving "1,234,567.5". Stopping at i > 0
// keeps "123" from gaining a leading comma.
std::string Grouped(double value, int decimals)
{
    std::string text = Fixed(std::fabs(value), decimals);
    std::size_t point = text.find('.');
    if (point == std::string::npos)
        point = text.size();
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(point) - 3; i > 0; i -= 3)
        text.insert(static_cast<std::size_t>(i), ",");
    // The minus is added only if a nonzero digit survived rounding: -0.001 with two decimals gives
    // "0.00", not "-0.00".
    return (value < 0 && text.find_first_not_of("0.,") != std::string::npos ? "-" : "") + text;
}

// Reads the number after the letter: "F3" gives 3, while a bare "F" or a suffix with a non-digit
// gives the fallback.
int SpecDigits(std::string_view spec, int fallback)
{
    if (spec.size() < 2)
        return fallback;
    int digits = 0;
    for (char c : spec.substr(1)) {
        if (c < '0' || c > '9')
            return fallback;
        digits = digits * 10 + (c - '0');
    }
    return digits;
}
} // namespace

// Seven significant digits hide the float's binary rounding error, so 0.1f prints as "0.1".
std::string FloatToString(float value) { return ShortReal(value, 7); }
std::string DoubleToString(double value) { return ShortReal(value, 15); }
std::string ToString(Vector2 v) { return "(" + FloatToString(v.x) + ", " + FloatToString(v.y) + ")"; }
std::string ToString(Vector3 v)
{
    return "(" + FloatToString(v.x) + ", " + FloatToString(v.y) + ", " + FloatToString(v.z) + ")";
}
std::string ToString(Vector4 v)
{
    return "(" + FloatToString(v.x) + ", " + FloatToString(v.y) + ", " + FloatToString(v.z) + ", " + FloatToString(v.w)
        + ")";
}
std::string ToString(Quaternion q)
{
    return "(" + FloatToString(q.x) + ", " + FloatToString(q.y) + ", " + FloatToString(q.z) + ", " + FloatToString(q.w)
        + ")";
}
std::string ToString(Color c)
{
    return "RGBA(" + FloatToString(c.r) + ", " + FloatToString(c.g) + ", " + FloatToString(c.b) + ", "
        + FloatToString(c.a) + ")";
}

// A memberwise copy would leave text pointing into the other object's owned string, so it is
// pointed at this object's copy instead. That needs owned to be declared before text, since
// members are initialised in declaration order. With owned empty, both objects view the same
// outside characters, which must outlive them.
FormatArg::FormatArg(const FormatArg& other)
    : kind(other.kind)
    , integer(other.integer)
    , unsignedInteger(other.unsignedInteger)
    , real(other.real)
    , owned(other.owned)
    , text(other.owned.empty() ? other.text : std::string_view(owned))
    , enumType(other.enumType)
{
}

void FormatArg::AppendTo(std::string& out, std::string_view spec) const
{
    const char letter = spec.empty() ? '\0' : spec[0];
    // The -1 fallback exposes a malformed suffix, so only a lone letter or a letter followed by
    // digits counts here. A spec like ".2f" starts with a point and goes to fmt.
    const bool csharp
        = (letter == 'F' || letter == 'f' || letter == 'N' || letter == 'n' || letter == 'D' || letter == 'd')
        && (spec.size() == 1 || SpecDigits(spec, -1) >= 0);
    const bool numeric = kind == Kind::Int || kind == Kind::UInt || kind == Kind::Float || kind == Kind::Double;
    const double asReal = kind == Kind::Int ? static_cast<double>(integer)
        : kind == Kind::UInt                ? static_cast<double>(unsignedInteger)
                                            : real;
    if (numeric && csharp) {
        const bool whole = kind == Kind::Int || kind == Kind::UInt;
        switch (letter) {
        case 'F':
        case 'f':
            out += Fixed(asReal, SpecDigits(spec, 2));
            return;
        case 'N':
        case 'n':
            out += Grouped(asReal, SpecDigits(spec, 2));
            return;
        default:
            if (whole) {
                const int width = SpecDigits(spec, 0);
                // fmt counts the sign in the width, so negatives get one more: D3 turns 5 into
                // "005" and -5 into "-005".
                out += kind == Kind::Int ? fmt::format("{:0{}d}", integer, width + (integer < 0 ? 1 : 0))
                                         : fmt::format("{:0{}d}", unsignedInteger, width);
                return;
            }
            // D on a real number has no meaning here and falls through to fmt, which rejects it,
            // so the value ends up printed plainly.
            break;
        }
    }
    // Each case builds its whole string before appending, so out is unchanged when fmt throws and
    // the retry adds the value just once. The retry has an empty spec and so takes the plain
    // branches, which ends the recursion. An integer with ".2f" goes this way.
    try {
        switch (kind) {
        case Kind::Bool:
            out += integer ? "True" : "False";
            return;
        case Kind::Int:
            out += spec.empty() ? fmt::format("{}", integer)
                                : fmt::format(fmt::runtime("{:" + std::string(spec) + "}"), integer);
            return;
        case Kind::UInt:
            out += spec.empty() ? fmt::format("{}", unsignedInteger)
                                : fmt::format(fmt::runtime("{:" + std::string(spec) + "}"), unsignedInteger);
            return;
        case Kind::Float:
            out += spec.empty() ? FloatToString(static_cast<float>(real))
                                : fmt::format(fmt::runtime("{:" + std::string(spec) + "}"), static_cast<float>(real));
            return;
        case Kind::Double:
            out += spec.empty() ? DoubleToString(real)
                                : fmt::format(fmt::runtime("{:" + std::string(spec) + "}"), real);
            return;
        case Kind::Text:
            out += spec.empty() ? std::string(text) : fmt::format(fmt::runtime("{:" + std::string(spec) + "}"), text);
            return;
        case Kind::Enum: {
            // An enum ignores its spec. If the type is not registered or the value has no name,
            // the number is printed.
            const TypeInfo* type = enumType ? TypeRegistry::Find(*enumType) : nullptr;
            const std::string* name = type ? type->EnumName(integer) : nullptr;
            out += name ? *name : fmt::format("{}", integer);
            return;
        }
        }
    } catch (const fmt::format_error&) {
        // A spec fmt does not know: print the value plainly rather than fail.
        AppendTo(out, {});
    }
}

// Empty placeholders take arguments in turn and explicit indexes do not move that counter, so "{}
// {1} {}" uses arguments 0, 1 and 1.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args)
{
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A doubled brace gives one literal brace. A single '}' outside a placeholder is copied as
        // it stands by the next test.
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        // Without a closing brace the rest of the pattern is copied unchanged.
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        const std::string_view spec = colon == std::string_view::npos ? std::string_view {} : inside.substr(colon + 1);
        std::size_t index = next;
        bool valid = true;
        if (!indexText.empty()) {
            index = 0;
            for (char digit : indexText) {
                if (digit < '0' || digit > '9') {
                    valid = false;
                    break;
                }
                index = index * 10 + static_cast<std::size_t>(digit - '0');
            }
        } else {
            ++next;
        }
        // A bad index leaves the placeholder visible: "{7}" with two arguments prints "{7}".
        if (!valid || index >= args.size()) {
            out += pattern.substr(i, close - i + 1);
        } else {
            args.begin()[index].AppendTo(out, spec);
        }
        // Moves to the closing brace, and the loop's own increment then steps past it.
        i = close;
    }
    return out;
}

} // namespace Engine
