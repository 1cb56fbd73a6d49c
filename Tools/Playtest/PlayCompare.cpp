/*
 * Decides whether a comparison written in a play script holds between two JSON texts. ParseOp
 * turns the operator into an Op, and Holds parses both sides and applies it. Equality walks arrays
 * and objects to the bottom, while ordering accepts numbers only. Malformed input of either kind
 * surfaces as std::invalid_argument.
 */
#include "Tools/Playtest/PlayCompare.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using Json = nlohmann::json;

Json ParseJson(const std::string& text)
{
    // The false turns off the library's own exceptions; a bad text comes back as a discarded
    // value, which is turned into this class's documented exception.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        throw std::invalid_argument("not JSON: " + text);
    return value;
}

/// JSON equality in which every number is rounded to a 32-bit float first.
bool SameValue(const Json& a, const Json& b)
{
    // An integer and a decimal can match, so 1 equals 1.0. The rounding also makes large
    // neighbours equal: 16777217 becomes 16777216 as a float.
    if (a.is_number() && b.is_number())
        return static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!SameValue(a[i], b[i]))
                return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size())
            return false;
        // The sizes are equal, so finding each key of a in b proves that the key sets are the
        // same. Key order plays no part.
        for (auto it = a.begin(); it != a.end(); ++it) {
            const auto other = b.find(it.key());
            if (other == b.end() || !SameValue(*it, *other))
                return false;
        }
        return true;
    }
    // Reached by strings, booleans, null and values of different kinds. The number 1 and the
    // string "1" are not equal.
    return a == b;
}

} // namespace

// The text must match exactly; surrounding spaces make it unknown.
PlayCompare::Op PlayCompare::ParseOp(const std::string& text)
{
    if (text == "==")
        return Op::Equal;
    if (text == "!=")
        return Op::NotEqual;
    if (text == "<")
        return Op::Less;
    if (text == "<=")
        return Op::LessEqual;
    if (text == ">")
        return Op::Greater;
    if (text == ">=")
        return Op::GreaterEqual;
    throw std::invalid_argument("unknown comparison " + text);
}

bool PlayCompare::Holds(const std::string& actualJson, Op op, const std::string& expectedJson)
{
    // Both sides are parsed before the operator is looked at, so bad JSON throws for == and !=
    // too.
    const Json actual = ParseJson(actualJson);
    const Json expected = ParseJson(expectedJson);
    if (op == Op::Equal)
        return SameValue(actual, expected);
    if (op == Op::NotEqual)
        return !SameValue(actual, expected);
    if (!actual.is_number() || !expected.is_number())
        throw std::invalid_argument("ordering needs two numbers, got " + actualJson + " and " + expectedJson);
    // Rounded the same way as in SameValue, so <= and >= agree with == about which numbers are
    // equal.
    const float a = static_cast<float>(actual.get<double>());
    const float b = static_cast<float>(expected.get<double>());
    switch (op) {
    case Op::Less:
        return a < b;
    case Op::LessEqual:
        return a <= b;
    case Op::Greater:
        return a > b;
    // Only GreaterEqual can arrive here, as Equal and NotEqual returned above. A new Op would also
    // land here unless it gets a case of its own.
    default:
        return a >= b;
    }
}
