#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/Handle.h"

namespace Engine {

/// A dynamic value tree: what reflection reads from and writes to a field. Scene files, template
/// copies, the save file, dumps and play scripts all go through it. Members keep their order.
class Value {
public:
    enum class Kind {
        Null,
        Bool,
        Integer,
        Unsigned,
        Float,
        Double,
        String,
        Array,
        Object,
        Reference
    };
    using Array = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(std::nullptr_t) { }
    Value(bool value)
        : data(value)
    {
    }
    /// Any integer: signed ones as Integer, unsigned ones as Unsigned.
    template<class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Value(T value)
    {
        if constexpr (std::is_signed_v<T>)
            data = static_cast<std::int64_t>(value);
        else
            data = static_cast<std::uint64_t>(value);
    }
    Value(float value)
        : data(value)
    {
    }
    Value(double value)
        : data(value)
    {
    }
    Value(const char* value)
        : data(std::string(value))
    {
    }
    Value(std::string value)
        : data(std::move(value))
    {
    }
    Value(std::string_view value)
        : data(std::string(value))
    {
    }
    Value(HandleId reference)
        : data(reference)
    {
    }
    static Value MakeArray(Array items = {});
    static Value MakeObject(Members members = {});

    Kind GetKind() const { return static_cast<Kind>(data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const;
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsReference() const { return GetKind() == Kind::Reference; }

    /// Typed reads; each throws ValueError when the kind does not fit.
    bool AsBool() const;
    std::int64_t AsInteger() const; ///< Accepts whole reals too.
    std::uint64_t AsUnsigned() const;
    double AsDouble() const;
    const std::string& AsString() const;
    HandleId AsReference() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsMembers() const;
    Members& AsMembers();

    /// Array items or object members.
    std::size_t Size() const;
    const Value& operator[](std::size_t index) const;
    /// The member named key, or null.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Adds or replaces a member (keeps its place when it exists).
    void Set(std::string_view key, Value value);
    void Push(Value item);

    bool operator==(const Value& other) const;

    /// JSON text. indent 0 writes one line. References print as referenceText gives them, or as
    /// {"$ref": slot} without it.
    std::string ToJson(int indent = 2) const;

    /// Names a referenced thing in JSON text (Scene sets it to write content's "@Path:Type").
    static inline std::string (*referenceText)(HandleId) = nullptr;

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, Array, Members,
        HandleId>
        data;
};

/// A value that does not fit where it goes. The path (a JSON pointer) grows as the error travels
/// out of nested values.
class ValueError : public Error {
public:
    explicit ValueError(std::string message_, std::string path_ = {})
        : Error(message_)
        , message(std::move(message_))
        , path(std::move(path_))
    {
    }
    const std::string& Message() const { return message; }
    const std::string& Path() const { return path; }
    /// The same error one level further out.
    ValueError Within(std::string_view segment) const;

private:
    std::string message;
    std::string path;
};

} // namespace Engine
