#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Value.h"

namespace Engine {

class Handled;
class TypeInfo;

/// The static type of a field, as the save file and the value tree see it.
struct ValueType {
    enum class Kind {
        Bool,
        Int8,
        Int16,
        Int32,
        Int64,
        UInt8,
        UInt16,
        UInt32,
        UInt64,
        Float,
        Double,
        String,
        Enum,
        Vector2,
        Vector3,
        Vector4,
        Quaternion,
        Color,
        Rect,
        Reference,    ///< Ref<T> to a scene object or component.
        List,         ///< std::vector or std::deque of element.
        Record,       ///< A described struct held by value.
        SharedRecord, ///< std::shared_ptr to a described struct (or a subclass of it).
        Pair,         ///< std::pair of element and second.
    };

    Kind kind;
    /// Enum, record and reference target types; null for an undescribed reference target.
    const TypeInfo* (*type)() = nullptr;
    const ValueType* element = nullptr;
    const ValueType* second = nullptr;
    bool isDeque = false;
    /// For a reference, whether a Handled* is the target type.
    bool (*accepts)(const Handled*) = nullptr;
    /// For a shared record, the object the std::shared_ptr at holder points to, seen as its run-time
    /// described type (stored in actual); null for none.
    const void* (*sharedTarget)(const void* holder, const TypeInfo** actual) = nullptr;
    /// For a list, the number of items in the container at holder and the address of one of them.
    std::size_t (*listSize)(const void* holder) = nullptr;
    const void* (*listItem)(const void* holder, std::size_t index) = nullptr;
};

/// What content can pass to an operation it binds.
enum class OperationArgument {
    None,
    Int,
    Float,
    Bool,
    String,
    Pointer
};

/// One field or property of a described type.
class FieldInfo {
public:
    std::string name;
    const ValueType* type = nullptr;
    bool isProperty = false;
    bool readOnly = false; ///< A property without setter, or a field of run-time state.
    std::vector<std::any> marks;
    /// Reads the member of self (a pointer to the declaring type).
    std::function<Value(const void* self)> get;
    /// Writes it; throws ValueError when the value does not fit.
    std::function<void(void* self, const Value& value)> set;
    /// The member's address for fields, null for properties.
    std::function<void*(void* self)> address;

    template<class M> const M* Mark() const
    {
        for (const std::any& mark : marks)
            if (const M* found = std::any_cast<M>(&mark))
                return found;
        return nullptr;
    }
    template<class M> bool HasMark() const { return Mark<M>() != nullptr; }
};

/// An operation content may bind (a button's click, a slider's change).
class OperationInfo {
public:
    std::string name;
    OperationArgument argument = OperationArgument::None;
    const std::type_info* pointerType = nullptr; ///< For OperationArgument::Pointer.
    /// Calls it on self (the declaring type). pointer is the event for Pointer operations.
    std::function<void(void* self, const Value& argument, const void* pointer)> invoke;
};

enum class TypeKind {
    Component,
    Record,
    Enum
};

/// Everything reflection knows of one type: filled once by the type's static Describe.
class TypeInfo {
public:
    const std::string& Name() const { return name; }
    const TypeInfo* Base() const { return base; }
    TypeKind Kind() const { return kind; }
    std::type_index CppType() const { return cppType; }
    /// Own fields and properties in declaration order, without the base's.
    const std::vector<FieldInfo>& OwnFields() const { return fields; }
    const std::vector<OperationInfo>& OwnOperations() const { return operations; }
    /// This type or one of its bases is other.
    bool IsA(const TypeInfo& other) const;

    /// Every field, base first, with self moved to the declaring type.
    void ForEachField(void* self, const std::function<void(const FieldInfo&, void* declaringSelf)>& visit) const;
    /// The named field of this type or a base, with self moved to its declaring type.
    const FieldInfo* FindField(std::string_view fieldName, void* self, void** declaringSelf) const;
    const OperationInfo* FindOperation(std::string_view operationName, void* self, void** declaringSelf) const;

    /// All fields as an object value.
    Value Read(const void* self) const;
    /// Writes the members of value that name fields; an unknown member throws ValueError. Read-only
    /// members (which a value read from the type carries) are left as they are.
    void Write(void* self, const Value& value) const;
    /// Indented JSON of all fields.
    std::string ToJson(const void* self) const;

    /// Enumerations: the names by value, in declaration order.
    const std::vector<std::pair<std::int64_t, std::string>>& EnumValues() const { return enumValues; }
    /// The name of value, or null.
    const std::string* EnumName(std::int64_t value) const;
    bool EnumValue(std::string_view valueName, std::int64_t& value) const;

    /// Components: a new default instance (the caller owns it). Null for abstract types.
    std::function<Handled*()> createHandled;
    /// Records: a new default instance, and the same pointer seen as base.
    std::function<std::shared_ptr<void>()> createShared;
    /// Moves a pointer to this type to its base's subobject.
    void* (*toBase)(void*) = nullptr;
    /// Moves a Handled* of this type to the described type's pointer.
    void* (*fromHandled)(Handled*) = nullptr;
    /// Moves a pointer to the most derived object (from createShared) to this type's pointer.
    void* (*fromMostDerived)(void*) = nullptr;

private:
    friend class TypeRegistry;
    template<class T> friend class TypeBuilder;
    explicit TypeInfo(std::type_index cpp)
        : cppType(cpp)
    {
    }

    std::string name;
    const TypeInfo* base = nullptr;
    TypeKind kind = TypeKind::Record;
    std::type_index cppType;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<std::pair<std::int64_t, std::string>> enumValues;
};

/// Every described type, by name and by C++ type.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// The registered type names in registration order.
    static std::vector<const TypeInfo*> All();

    /// Makes an empty entry for type (or returns the existing one). Used by TypeOf.
    static TypeInfo& Entry(const std::type_info& type, bool& isNew);
    static void Rename(TypeInfo& info, std::string name);
    static void SetKind(TypeInfo& info, TypeKind kind) { info.kind = kind; }
    static void SetEnumValues(TypeInfo& info, std::vector<std::pair<std::int64_t, std::string>> values)
    {
        info.enumValues = std::move(values);
    }
};

} // namespace Engine
