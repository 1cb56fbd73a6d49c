/*
 * Reads, edits, compares and prints a tree of dynamic values held in one variant. The typed reads
 * check the stored kind and end in Mismatch when it does not fit, so the caller gets a ValueError
 * and not a default. Numbers may cross between kinds, with a range check on the way to integers.
 * Set and Push grow a tree in place and turn a null into the container they need. ToJson starts
 * the recursive Write at the root, and each level appends to the same string.
 */
#include "Engine/Core/Value.h"

#include <cmath>

#include "Engine/Core/Format.h"

namespace Engine {

namespace {
// The four numeric kinds share one wording, so an error message does not tell an Integer from a
// Double.
const char* KindName(Value::Kind kind)
{
    switch (kind) {
    case Value::Kind::Null:
        return "null";
    case Value::Kind::Bool:
        return "a flag";
    case Value::Kind::Integer:
    case Value::Kind::Unsigned:
    case Value::Kind::Float:
    case Value::Kind::Double:
        return "a number";
    case Value::Kind::String:
        return "a string";
    case Value::Kind::Array:
        return "an array";
    case Value::Kind::Object:
        return "an object";
    case Value::Kind::Reference:
        return "a reference";
    }
    return "a value";
}

// Being noreturn, it lets the typed reads end in this call without a return statement after it.
[[noreturn]] void Mismatch(const char* expected, const Value& found)
{
    throw ValueError(std::string("expected ") + expected + ", found " + KindName(found.GetKind()));
}

// Puts text between quotes as a JSON string. Bytes from 0x80 up are copied unchanged, so UTF-8
// sequences come through whole.
void AppendEscaped(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

/// JSON has no NaN or infinity: they are written as strings the reader understands.
std::string JsonReal(const std::string& text)
{
    // These three spellings are the ones Value::AsDouble turns back into numbers, so both lists
    // must stay the same.
    if (text == "NaN" || text == "Infinity" || text == "-Infinity")
        return "\"" + text + "\"";
    return text;
}

// Appends value to out and calls itself for nested items. depth is the level of value itself, so
// its children are written at depth + 1.
void Write(std::string& out, const Value& value, int indent, int depth)
{
    // Breaks the line and indents for a level: with indent 2 and level 3 it adds 6 spaces. With
    // indent 0 or less it adds nothing, which keeps the text on one line.
    const auto newline = [&](int level) {
        if (indent <= 0)
            return;
        out += '\n';
        out.append(static_cast<std::size_t>(indent) * level, ' ');
    };
    switch (value.GetKind()) {
    case Value::Kind::Null:
        out += "null";
        return;
    case Value::Kind::Bool:
        out += value.AsBool() ? "true" : "false";
        return;
    case Value::Kind::Integer:
        out += std::to_string(value.AsInteger());
        return;
    case Value::Kind::Unsigned:
        out += std::to_string(value.AsUnsigned());
        return;
    case Value::Kind::Float:
        // AsDouble widens the float without loss, and the cast back restores it, so the text is
        // made from the float and not from the longer digits of its double.
        out += JsonReal(FloatToString(static_cast<float>(value.AsDouble())));
        return;
    case Value::Kind::Double:
        out += JsonReal(DoubleToString(value.AsDouble()));
        return;
    case Value::Kind::String:
        AppendEscaped(out, value.AsString());
        return;
    case Value::Kind::Reference:
        // With the hook set the reference becomes a quoted string. The other form is an object
        // kept on one line whatever the indent.
        if (Value::referenceText)
            AppendEscaped(out, Value::referenceText(value.AsReference()));
        else
            out += "{\"$ref\": " + std::to_string(value.AsReference().slot) + "}";
        return;
    case Value::Kind::Array: {
        const auto& items = value.AsArray();
        if (items.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                out += indent > 0 ? "," : ", ";
            newline(depth + 1);
            Write(out, items[i], indent, depth + 1);
        }
        // The closing bracket lines up with the line that opened the array, one level out from the
        // items.
        newline(depth);
        out += ']';
        return;
    }
    case Value::Kind::Object: {
        const auto& members = value.AsMembers();
        if (members.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0)
                out += indent > 0 ? "," : ", ";
            newline(depth + 1);
            AppendEscaped(out, members[i].first);
            out += ": ";
            Write(out, members[i].second, indent, depth + 1);
        }
        newline(depth);
        out += '}';
        return;
    }
    }
}
} // namespace

Value Value::MakeArray(Array items)
{
    Value value;
    value.data = std::move(items);
    return value;
}

Value Value::MakeObject(Members members)
{
    Value value;
    value.data = std::move(members);
    return value;
}

// Goes by the stored kind alone: the string "NaN" is not a number here, although AsDouble accepts
// it.
bool Value::IsNumber() const
{
    const Kind kind = GetKind();
    return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float || kind == Kind::Double;
}

bool Value::AsBool() const
{
    if (const bool* flag = std::get_if<bool>(&data))
        return *flag;
    Mismatch("true or false", *this);
}

std::int64_t Value::AsInteger() const
{
    switch (GetKind()) {
    case Kind::Integer:
        return std::get<std::int64_t>(data);
    case Kind::Unsigned:
        // Compared as unsigned before the cast, since a value above INT64_MAX has no signed
        // counterpart.
        if (std::get<std::uint64_t>(data) > static_cast<std::uint64_t>(INT64_MAX))
            throw ValueError("the number is out of range");
        return static_cast<std::int64_t>(std::get<std::uint64_t>(data));
    case Kind::Float:
    case Kind::Double: {
        const double real = AsDouble();
        // 3.0 passes and 3.5 does not. NaN fails because it differs from itself, and infinity
        // fails the size test. The limit lies just under 2^63, about 9.223e18, so the cast below
        // stays within range.
        if (std::trunc(real) != real || std::fabs(real) > 9.2e18)
            throw ValueError("expected a whole number, found " + DoubleToString(real));
        return static_cast<std::int64_t>(real);
    }
    default:
        Mismatch("a whole number", *this);
    }
}

std::uint64_t Value::AsUnsigned() const
{
    // Read directly to keep the full 64-bit range. Other kinds go through AsInteger, so a whole
    // real such as 4.0 is accepted, while -1 is refused below.
    if (GetKind() == Kind::Unsigned)
        return std::get<std::uint64_t>(data);
    const std::int64_t value = AsInteger();
    if (value < 0)
        throw ValueError("expected a number of 0 or more, found " + std::to_string(value));
    return static_cast<std::uint64_t>(value);
}

double Value::AsDouble() const
{
    switch (GetKind()) {
    case Kind::Integer:
        return static_cast<double>(std::get<std::int64_t>(data));
    case Kind::Unsigned:
        return static_cast<double>(std::get<std::uint64_t>(data));
    case Kind::Float:
        return std::get<float>(data);
    case Kind::Double:
        return std::get<double>(data);
    case Kind::String: {
        // Non-finite numbers travel as strings in JSON.
        const std::string& text = std::get<std::string>(data);
        if (text == "NaN")
            return NAN;
        if (text == "Infinity")
            return INFINITY;
        if (text == "-Infinity")
            return -INFINITY;
        // Other text is refused, digits included: the string "12" does not count as a number.
        Mismatch("a number", *this);
    }
    default:
        Mismatch("a number", *this);
    }
}

const std::string& Value::AsString() const
{
    if (const auto* text = std::get_if<std::string>(&data))
        return *text;
    Mismatch("a string", *this);
}

HandleId Value::AsReference() const
{
    if (const auto* id = std::get_if<HandleId>(&data))
        return *id;
    Mismatch("a reference", *this);
}

const Value::Array& Value::AsArray() const
{
    if (const auto* items = std::get_if<Array>(&data))
        return *items;
    Mismatch("an array", *this);
}

Value::Array& Value::AsArray()
{
    if (auto* items = std::get_if<Array>(&data))
        return *items;
    Mismatch("an array", *this);
}

const Value::Members& Value::AsMembers() const
{
    if (const auto* members = std::get_if<Members>(&data))
        return *members;
    Mismatch("an object", *this);
}

Value::Members& Value::AsMembers()
{
    if (auto* members = std::get_if<Members>(&data))
        return *members;
    Mismatch("an object", *this);
}

// Gives 0 for the kinds that hold no items, strings among them, instead of throwing.
std::size_t Value::Size() const
{
    if (const auto* items = std::get_if<Array>(&data))
        return items->size();
    if (const auto* members = std::get_if<Members>(&data))
        return members->size();
    return 0;
}

// Works on arrays only; on an object AsArray throws, as members are reached by name through Find.
const Value& Value::operator[](std::size_t index) const
{
    const Array& items = AsArray();
    if (index >= items.size())
        throw ValueError("index " + std::to_string(index) + " is out of range");
    return items[index];
}

// Scans the members in order and returns the first match. A value that is not an object gives
// null, not an error. The pointer leads into the member list, so adding a member may leave it
// dangling.
const Value* Value::Find(std::string_view key) const
{
    if (const auto* members = std::get_if<Members>(&data))
        for (const auto& [name, value] : *members)
            if (name == key)
                return &value;
    return nullptr;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(static_cast<const Value*>(this)->Find(key)); }

void Value::Set(std::string_view key, Value value)
{
    if (IsNull())
        data = Members {};
    // A value that is neither null nor an object finds nothing here and then throws in AsMembers,
    // so Set does not overwrite a scalar or an array.
    if (Value* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    AsMembers().emplace_back(std::string(key), std::move(value));
}

// Like Set, starts a container from null, here an array; other kinds throw in AsArray.
void Value::Push(Value item)
{
    if (IsNull())
        data = Array {};
    AsArray().push_back(std::move(item));
}

bool Value::operator==(const Value& other) const
{
    // Numbers compare by amount across kinds, so Integer 1 equals Double 1.0. NaN is made equal to
    // NaN, which lets a tree holding one equal its own copy.
    if (IsNumber() && other.IsNumber()) {
        const double a = AsDouble();
        const double b = other.AsDouble();
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    if (GetKind() != other.GetKind())
        return false;
    // The containers compare item by item and come back to this operator for nested values.
    // Members are an ordered list, so two objects with the same members in another order are not
    // equal.
    return data == other.data;
}

std::string Value::ToJson(int indent) const
{
    std::string out;
    Write(out, *this, indent, 0);
    return out;
}

// Puts one segment in front of the path: an error at /1, passed through Within("position"), ends
// at /position/1. Since a slash separates segments, one inside a name is written ~1 and a tilde
// ~0, so "a/b" becomes /a~1b.
ValueError ValueError::Within(std::string_view segment) const
{
    std::string escaped;
    for (const char c : segment) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return ValueError(message, "/" + escaped + path);
}

} // namespace Engine
