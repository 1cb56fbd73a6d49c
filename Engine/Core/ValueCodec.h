/*
 * Maps C++ field types to the value tree at compile time. Each codec offers Type, which describes
 * the type to reflection, Write, which makes a Value, and Read, which fills a field or throws
 * ValueError. Lists, pairs and shared records call the codecs of what they hold, so nested types
 * need no code of their own. On the way out of a nested Read, a container adds its index to the
 * error path. Described records hand the work to their TypeInfo entry.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Core/Value.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

/// The reflection entry of T, made (and T::Describe run) on first use.
template<class T> const TypeInfo& TypeOf();

/// A class that is not a scene object and has a static Describe, its own or a base's.
template<class T> class TypeBuilder;
// Either test is enough: Describe can be called with the builder of T itself, or its address can
// be taken, which also admits an inherited one that expects another builder. Classes derived from
// Handled are kept out because fields reach them through Ref.
template<class T>
concept DescribedRecord = std::is_class_v<T> && !std::is_base_of_v<Handled, T>
    && (requires(TypeBuilder<T>& builder) { T::Describe(builder); } || requires { &T::Describe; });

/// Converts one C++ type to and from the value tree. Every field type has one; a field of another
/// type does not compile.
template<class T> struct ValueCodec;

namespace Detail {
// One static object for each kind, shared by the codecs that need nothing but the kind, so the
// returned reference stays usable.
template<ValueType::Kind K> const ValueType& SimpleType()
{
    static const ValueType type {K};
    return type;
}
[[noreturn]] void ThrowKind(const char* expected, const Value& found);
template<class T> T CheckedInteger(const Value& value);
std::int64_t EnumFromValue(const TypeInfo& type, const Value& value);
Value EnumToValue(const TypeInfo& type, std::int64_t value);
float ReadFloat(const Value& value);
// The array must have exactly N items. A bad item is reported by index: in [1, "x", 3] the error
// carries the path /1. Items before it are already in out by then, which is why callers pass a
// temporary.
template<std::size_t N> void ReadFloats(const Value& value, float* out)
{
    if (!value.IsArray() || value.Size() != N)
        ThrowKind(N == 2 ? "an array of 2 numbers" : N == 3 ? "an array of 3 numbers" : "an array of 4 numbers", value);
    for (std::size_t i = 0; i < N; ++i) {
        try {
            out[i] = ReadFloat(value[i]);
        } catch (const ValueError& error) {
            throw error.Within(std::to_string(i));
        }
    }
}
Value WriteFloats(const float* in, std::size_t count);
/// Reads a reference; throws when the target is not accepted.
HandleId ReadReference(const Value& value, bool (*accepts)(const Handled*), const char* typeName);
} // namespace Detail

template<> struct ValueCodec<bool> {
    static const ValueType& Type() { return Detail::SimpleType<ValueType::Kind::Bool>(); }
    static Value Write(bool value) { return Value(value); }
    static void Read(const Value& value, bool& out) { out = value.AsBool(); }
};

template<class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct ValueCodec<T> {
    // Goes by width and sign, not by name, so long is Int64 where it has 8 bytes and Int32 where
    // it has 4.
    static constexpr ValueType::Kind Kind()
    {
        if constexpr (std::is_signed_v<T>)
            return sizeof(T) == 1 ? ValueType::Kind::Int8
                : sizeof(T) == 2  ? ValueType::Kind::Int16
                : sizeof(T) == 4  ? ValueType::Kind::Int32
                                  : ValueType::Kind::Int64;
        else
            return sizeof(T) == 1 ? ValueType::Kind::UInt8
                : sizeof(T) == 2  ? ValueType::Kind::UInt16
                : sizeof(T) == 4  ? ValueType::Kind::UInt32
                                  : ValueType::Kind::UInt64;
    }
    static const ValueType& Type() { return Detail::SimpleType<Kind()>(); }
    static Value Write(T value)
    {
        if constexpr (std::is_signed_v<T>)
            return Value(static_cast<std::int64_t>(value));
        else
            return Value(static_cast<std::uint64_t>(value));
    }
    // Does not truncate: a number outside the range of T throws and leaves out as it was.
    static void Read(const Value& value, T& out) { out = Detail::CheckedInteger<T>(value); }
};

template<> struct ValueCodec<float> {
    static const ValueType& Type() { return Detail::SimpleType<ValueType::Kind::Float>(); }
    static Value Write(float value) { return Value(value); }
    static void Read(const Value& value, float& out) { out = Detail::ReadFloat(value); }
};

template<> struct ValueCodec<double> {
    static const ValueType& Type() { return Detail::SimpleType<ValueType::Kind::Double>(); }
    static Value Write(double value) { return Value(value); }
    // Takes strings such as "Infinity" as well, since AsDouble does.
    static void Read(const Value& value, double& out) { out = value.AsDouble(); }
};

template<> struct ValueCodec<std::string> {
    static const ValueType& Type() { return Detail::SimpleType<ValueType::Kind::String>(); }
    static Value Write(const std::string& value) { return Value(value); }
    static void Read(const Value& value, std::string& out) { out = value.AsString(); }
};

template<class T>
requires std::is_enum_v<T>
struct ValueCodec<T> {
    static const ValueType& Type()
    {
        // The entry is given as a function, so asking for the ValueType does not itself call
        // TypeOf.
        static const ValueType type {ValueType::Kind::Enum, [] { return &TypeOf<T>(); }};
        return type;
    }
    static Value Write(T value) { return Detail::EnumToValue(TypeOf<T>(), static_cast<std::int64_t>(value)); }
    // The number goes through 64 bits and is cast to T without a check that T names it.
    static void Read(const Value& value, T& out) { out = static_cast<T>(Detail::EnumFromValue(TypeOf<T>(), value)); }
};

// The last arguments are expressions on v, the parameter of Write, and their order is the order of
// the numbers in the array. COUNT must equal how many there are. Read is only declared here, so a
// new type also needs a definition in ValueCodec.cpp.
#define MEADOWPAW_FLOATS_CODEC(TYPE, KIND, COUNT, ...)                                                                 \
    template<> struct ValueCodec<TYPE> {                                                                               \
        static const ValueType& Type() { return Detail::SimpleType<ValueType::Kind::KIND>(); }                         \
        static Value Write(const TYPE& v)                                                                              \
        {                                                                                                              \
            const float items[COUNT] = {__VA_ARGS__};                                                                  \
            return Detail::WriteFloats(items, COUNT);                                                                  \
        }                                                                                                              \
        static void Read(const Value& value, TYPE& out);                                                               \
    };
MEADOWPAW_FLOATS_CODEC(Vector2, Vector2, 2, v.x, v.y)
MEADOWPAW_FLOATS_CODEC(Vector3, Vector3, 3, v.x, v.y, v.z)
MEADOWPAW_FLOATS_CODEC(Vector4, Vector4, 4, v.x, v.y, v.z, v.w)
MEADOWPAW_FLOATS_CODEC(Quaternion, Quaternion, 4, v.x, v.y, v.z, v.w)
MEADOWPAW_FLOATS_CODEC(Color, Color, 4, v.r, v.g, v.b, v.a)
MEADOWPAW_FLOATS_CODEC(Rect, Rect, 4, v.x, v.y, v.width, v.height)
#undef MEADOWPAW_FLOATS_CODEC

template<class T> struct ValueCodec<Ref<T>> {
    // The dynamic cast lets subclasses of T pass, and also works when T is an interface that does
    // not derive from Handled itself.
    static bool Accepts(const Handled* target) { return dynamic_cast<const T*>(target) != nullptr; }
    static const ValueType& Type()
    {
        // For a T outside Handled there is no entry to give, so the function returns null and
        // users of the type must expect that. Accepts then remains as the test for a fitting
        // target.
        static const ValueType type {ValueType::Kind::Reference,
            [] {
                if constexpr (std::is_base_of_v<Handled, T>)
                    return &TypeOf<T>();
                else
                    return static_cast<const TypeInfo*>(nullptr);
            },
            nullptr, nullptr, false, &Accepts};
        return type;
    }
    static Value Write(const Ref<T>& value)
    {
        if (!value)
            return Value();
        return Value(value.Id());
    }
    // A null value, or a reference whose target is gone, empties the Ref. A live target that is
    // not a T throws before out is touched.
    static void Read(const Value& value, Ref<T>& out)
    {
        out = Ref<T>::FromId(Detail::ReadReference(value, &Accepts, typeid(T).name()));
    }
};

// Shared by vector and deque; each adds only its own Type.
template<class List, class E> struct ListCodec {
    static Value Write(const List& list)
    {
        Value result = Value::MakeArray();
        result.AsArray().reserve(list.size());
        for (const auto& item : list)
            result.Push(ValueCodec<E>::Write(item));
        return result;
    }
    // Items are matched by position: with two records in out and three values, the first two
    // values go into the existing records and the third gets a new one. The list is built aside
    // and moved in at the end, so an error leaves out with its old items, though records already
    // written in place keep their changes.
    static void Read(const Value& value, List& out)
    {
        if (!value.IsArray())
            Detail::ThrowKind("an array", value);
        List result;
        for (std::size_t i = 0; i < value.Size(); ++i) {
            // Items start from their default, so E must be default constructible, and record
            // members that the value leaves out get default values instead of the old ones.
            E item {};
            // Keep shared records: an item that exists is written in place.
            if constexpr (requires { typename E::element_type; })
                if (i < out.size())
                    item = out[i];
            try {
                ValueCodec<E>::Read(value[i], item);
            } catch (const ValueError& error) {
                throw error.Within(std::to_string(i));
            }
            result.push_back(std::move(item));
        }
        out = std::move(result);
    }
    // holder must point to exactly this List type, as the cast is unchecked; the ValueType that
    // carries the function belongs to the same codec.
    static std::size_t Size(const void* holder) { return static_cast<const List*>(holder)->size(); }
    /// Null for the packed std::vector<bool>, whose items have no address.
    static const void* Item(const void* holder, std::size_t index)
    {
        // The address leads into the list itself, so it holds only until the list is changed. The
        // index is not checked here.
        if constexpr (std::is_same_v<List, std::vector<bool>>)
            return nullptr;
        else
            return &(*static_cast<const List*>(holder))[index];
    }
};

template<class E> struct ValueCodec<std::vector<E>> : ListCodec<std::vector<E>, E> {
    static const ValueType& Type()
    {
        // Refers to the element's ValueType, which is made first; that way a list of lists
        // describes itself down to the innermost type.
        static const ValueType type {ValueType::Kind::List, nullptr, &ValueCodec<E>::Type(), nullptr, false, nullptr,
            nullptr, &ValueCodec::Size, &ValueCodec::Item};
        return type;
    }
};

template<class E> struct ValueCodec<std::deque<E>> : ListCodec<std::deque<E>, E> {
    static const ValueType& Type()
    {
        // Differs from the vector entry only in the flag set to true.
        static const ValueType type {ValueType::Kind::List, nullptr, &ValueCodec<E>::Type(), nullptr, true, nullptr,
            nullptr, &ValueCodec::Size, &ValueCodec::Item};
        return type;
    }
};

// A pair is stored as an array of two, first then second, and each side uses its own codec.
template<class A, class B> struct ValueCodec<std::pair<A, B>> {
    static const ValueType& Type()
    {
        static const ValueType type {ValueType::Kind::Pair, nullptr, &ValueCodec<A>::Type(), &ValueCodec<B>::Type()};
        return type;
    }
    static Value Write(const std::pair<A, B>& value)
    {
        return Value::MakeArray({ValueCodec<A>::Write(value.first), ValueCodec<B>::Write(value.second)});
    }
    // Reads straight into out: when the second item fails, the first has already changed.
    static void Read(const Value& value, std::pair<A, B>& out)
    {
        if (!value.IsArray() || value.Size() != 2)
            Detail::ThrowKind("an array of 2 items", value);
        // Two separate blocks, so that the error path names the side that failed, /0 or /1.
        try {
            ValueCodec<A>::Read(value[0], out.first);
        } catch (const ValueError& error) {
            throw error.Within("0");
        }
        try {
            ValueCodec<B>::Read(value[1], out.second);
        } catch (const ValueError& error) {
            throw error.Within("1");
        }
    }
};

template<DescribedRecord T> struct ValueCodec<T> {
    static const ValueType& Type()
    {
        static const ValueType type {ValueType::Kind::Record, [] { return &TypeOf<T>(); }};
        return type;
    }
    // The names cross here: TypeInfo::Read reads the object and yields a Value, which is what a
    // codec calls Write.
    static Value Write(const T& value) { return TypeOf<T>().Read(&value); }
    /// Writes the members value names; the others keep their values.
    static void Read(const Value& value, T& out) { TypeOf<T>().Write(&out, value); }
};

namespace Detail {
/// The described type of a shared record's object, and its address as that type.
const TypeInfo& SharedRecordType(const TypeInfo& declared, const std::type_info& dynamic);
// mostDerived must be the start of the complete object, not of a base part; polymorphic callers
// get it by a dynamic cast to void.
Value WriteSharedRecord(const TypeInfo& declared, const TypeInfo& actual, const void* mostDerived);
/// The type a value names with "$type", or declared.
const TypeInfo& ReadSharedRecordType(const TypeInfo& declared, const Value& value);
void* CastFromMostDerived(const TypeInfo& actual, const TypeInfo& declared, void* mostDerived);
} // namespace Detail

/// A shared record; an object value may name a subclass with "$type". Writing keeps the existing
/// object (and so every holder's view of it) when its type fits.
template<DescribedRecord T> struct ValueCodec<std::shared_ptr<T>> {
    static const ValueType& Type()
    {
        static const ValueType type {
            ValueType::Kind::SharedRecord, [] { return &TypeOf<T>(); }, nullptr, nullptr, false, nullptr, &Target};
        return type;
    }
    // Lets reflection look behind the pointer without knowing T. It sets actual even for an empty
    // pointer, then to the declared type, and returns null as the address.
    static const void* Target(const void* holder, const TypeInfo** actual)
    {
        const std::shared_ptr<T>& value = *static_cast<const std::shared_ptr<T>*>(holder);
        const TypeInfo& declared = TypeOf<T>();
        *actual = value ? &CurrentType(*value, declared) : &declared;
        if (!value)
            return nullptr;
        // A dynamic cast to void finds the complete object but compiles only for polymorphic
        // classes. For other classes the declared type is all that is known, and the stored
        // pointer is used as it is.
        if constexpr (std::is_polymorphic_v<T>)
            return Detail::CastFromMostDerived(
                **actual, **actual, const_cast<void*>(dynamic_cast<const void*>(value.get())));
        else
            return value.get();
    }
    static Value Write(const std::shared_ptr<T>& value)
    {
        if (!value)
            return Value();
        const TypeInfo& declared = TypeOf<T>();
        if constexpr (std::is_polymorphic_v<T>) {
            // typeid on the dereferenced pointer gives the type of the object itself, not T, so a
            // subclass is written with its own members.
            const TypeInfo& actual = Detail::SharedRecordType(declared, typeid(*value));
            return Detail::WriteSharedRecord(declared, actual, dynamic_cast<const void*>(value.get()));
        } else {
            return Detail::WriteSharedRecord(declared, declared, value.get());
        }
    }
    static void Read(const Value& value, std::shared_ptr<T>& out)
    {
        // Empties this holder alone; others that share the record keep it.
        if (value.IsNull()) {
            out.reset();
            return;
        }
        if (!value.IsObject())
            Detail::ThrowKind("an object or null", value);
        const TypeInfo& declared = TypeOf<T>();
        // Without "$type" the declared type is wanted, so a subclass object in out gives way to a
        // new declared one. This fits the writer, which leaves the name out only for the declared
        // type.
        const TypeInfo& wanted = Detail::ReadSharedRecordType(declared, value);
        // Types are compared by the address of their entry. A new object is made only when there
        // is none or its type differs, and other holders then keep the old one.
        if (!out || &CurrentType(*out, declared) != &wanted) {
            std::shared_ptr<void> made = wanted.createShared();
            // createShared hands back an untyped pointer, taken here as the complete object. The
            // walk up from wanted to declared finds the T part, which may lie at another address.
            T* typed = static_cast<T*>(Detail::CastFromMostDerived(wanted, declared, made.get()));
            // The new pointer shares ownership with made but points at the T part, so the object
            // is still destroyed through the deleter createShared gave it.
            out = std::shared_ptr<T>(made, typed);
        }
        // Worked out again from out, because the object may be the old one or the new one. When T
        // is a base, out may point into the middle of the object, and wanted needs its own address
        // for writing.
        void* mostDerived = out.get();
        if constexpr (std::is_polymorphic_v<T>)
            mostDerived = dynamic_cast<void*>(out.get());
        // The object is already in place, so if this throws, out keeps it with the members written
        // so far.
        wanted.Write(Detail::CastFromMostDerived(wanted, wanted, mostDerived), value);
    }

private:
    // For a subclass without an entry this gives the declared type, so such an object is kept and
    // written in place when the declared type is wanted.
    static const TypeInfo& CurrentType(const T& record, const TypeInfo& declared)
    {
        if constexpr (std::is_polymorphic_v<T>)
            return Detail::SharedRecordType(declared, typeid(record));
        else
            return declared;
    }
};

} // namespace Engine
