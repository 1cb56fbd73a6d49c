#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Core/ValueCodec.h"

namespace Engine {

/// The base a described type gets when its Describe names none. Scene narrows this for components
/// (Component, Behaviour); everything else has no base.
template<class T> struct AutoBase {
    using type = void;
};

/// The one field list of a type, filled by its static Describe:
///
///     static void Describe(Engine::TypeBuilder<Lantern>& type)
///     {
///         type.Field("fadeDuration", &Lantern::fadeDuration, PostfixAttribute{PostfixAttribute::Id::Seconds});
///     }
///
/// Marks are any copyable structs; the engine stores them and finds them by type.
template<class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info_)
        : info(info_)
    {
    }

    /// The name content and saves use; by default the C++ name with "::" written as ".".
    void Name(std::string name) { TypeRegistry::Rename(info, std::move(name)); }

    template<class B> void Base()
    {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        info.base = &TypeOf<B>();
        info.toBase = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
    }

    template<class M, class C, class... Marks>
    requires std::is_base_of_v<C, T>
    void Field(std::string_view name, M C::*member, Marks&&... marks)
    {
        using Codec = ValueCodec<std::remove_cv_t<M>>;
        M T::*own = member;
        FieldInfo field;
        field.name = std::string(name);
        field.type = &Codec::Type();
        field.marks = {std::any(std::forward<Marks>(marks))...};
        field.get = [own](const void* self) { return Codec::Write(static_cast<const T*>(self)->*own); };
        field.set = [own](void* self, const Value& value) { Codec::Read(value, static_cast<T*>(self)->*own); };
        field.address = [own](void* self) -> void* { return &(static_cast<T*>(self)->*own); };
        info.fields.push_back(std::move(field));
    }

    /// A field of run-time state: shown and read like any field, but never written from content, a
    /// copy or a value (the object keeps its own).
    template<class M, class C, class... Marks>
    requires std::is_base_of_v<C, T>
    void ReadonlyField(std::string_view name, M C::*member, Marks&&... marks)
    {
        Field(name, member, std::forward<Marks>(marks)...);
        FieldInfo& field = info.fields.back();
        field.readOnly = true;
        field.set = [name = field.name](
                        void*, const Value&) { throw ValueError("the field " + name + " cannot be written"); };
    }

    /// getter is a const member function; setter a member function taking the value, or nullptr.
    template<class G, class S, class... Marks>
    void Property(std::string_view name, G getter, S setter, Marks&&... marks)
    {
        using M = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        using Codec = ValueCodec<M>;
        FieldInfo field;
        field.name = std::string(name);
        field.type = &Codec::Type();
        field.isProperty = true;
        field.marks = {std::any(std::forward<Marks>(marks))...};
        field.get
            = [getter](const void* self) { return Codec::Write(std::invoke(getter, *static_cast<const T*>(self))); };
        if constexpr (std::is_null_pointer_v<S>) {
            field.readOnly = true;
            field.set = [name = field.name](
                            void*, const Value&) { throw ValueError("the property " + name + " cannot be written"); };
        } else {
            field.set = [getter, setter](void* self, const Value& value) {
                M current = std::invoke(getter, *static_cast<const T*>(self));
                Codec::Read(value, current);
                std::invoke(setter, *static_cast<T*>(self), std::move(current));
            };
        }
        field.address = [](void*) -> void* { return nullptr; };
        info.fields.push_back(std::move(field));
    }

    /// An operation content may bind: no argument, or one int, float, bool, string or event.
    template<class C, class R>
    requires std::is_base_of_v<C, T>
    void Operation(std::string_view name, R (C::*method)())
    {
        OperationInfo operation;
        operation.name = std::string(name);
        operation.invoke = [method](void* self, const Value&, const void*) { (static_cast<T*>(self)->*method)(); };
        info.operations.push_back(std::move(operation));
    }
    template<class C, class R, class P>
    requires std::is_base_of_v<C, T>
    void Operation(std::string_view name, R (C::*method)(P))
    {
        using A = std::remove_cvref_t<P>;
        OperationInfo operation;
        operation.name = std::string(name);
        if constexpr (std::is_same_v<A, bool>)
            operation.argument = OperationArgument::Bool;
        else if constexpr (std::is_integral_v<A>)
            operation.argument = OperationArgument::Int;
        else if constexpr (std::is_floating_point_v<A>)
            operation.argument = OperationArgument::Float;
        else if constexpr (std::is_same_v<A, std::string>)
            operation.argument = OperationArgument::String;
        else {
            static_assert(std::is_class_v<A>, "an operation takes a number, a flag, a text or an event");
            operation.argument = OperationArgument::Pointer;
            operation.pointerType = &typeid(A);
        }
        operation.invoke = [method](void* self, const Value& argument, const void* pointer) {
            T* target = static_cast<T*>(self);
            if constexpr (std::is_class_v<A> && !std::is_same_v<A, std::string>) {
                if (!pointer)
                    throw ValueError("the operation needs an event");
                (target->*method)(*static_cast<const A*>(pointer));
            } else {
                A converted {};
                ValueCodec<A>::Read(argument, converted);
                (target->*method)(converted);
            }
        };
        info.operations.push_back(std::move(operation));
    }

    /// A nested enumeration, named "<this type>.<name>".
    template<class E> void Enum(std::string_view name, std::initializer_list<std::pair<E, std::string_view>> values);

private:
    TypeInfo& info;
};

/// Registers an enumeration's names (in declaration order) under name.
template<class E>
requires std::is_enum_v<E>
void DescribeEnum(std::string_view name, std::initializer_list<std::pair<E, std::string_view>> values)
{
    TypeInfo& info = const_cast<TypeInfo&>(TypeOf<E>());
    TypeRegistry::Rename(info, std::string(name));
    TypeRegistry::SetEnumValues(info, {});
    std::vector<std::pair<std::int64_t, std::string>> list;
    for (const auto& [value, valueName] : values)
        list.emplace_back(static_cast<std::int64_t>(value), std::string(valueName));
    TypeRegistry::SetEnumValues(info, std::move(list));
}

template<class T>
template<class E>
void TypeBuilder<T>::Enum(std::string_view name, std::initializer_list<std::pair<E, std::string_view>> values)
{
    DescribeEnum<E>(info.Name() + "." + std::string(name), values);
}

namespace Detail {
/// The class whose Describe a pointer to it belongs to.
template<class F> struct DescribedClass;
template<class B> struct DescribedClass<void (*)(TypeBuilder<B>&)> {
    using type = B;
};

template<class T> void FillTypeInfo(TypeInfo& info)
{
    if constexpr (std::is_enum_v<T>) {
        TypeRegistry::SetKind(info, TypeKind::Enum);
    } else {
        TypeRegistry::SetKind(info, std::is_base_of_v<Handled, T> ? TypeKind::Component : TypeKind::Record);
        if constexpr (std::is_base_of_v<Handled, T>) {
            info.fromHandled = [](Handled* handled) -> void* { return dynamic_cast<T*>(handled); };
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                info.createHandled = []() -> Handled* { return new T(); };
        } else {
            info.fromMostDerived = [](void* p) -> void* { return static_cast<T*>(p); };
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                info.createShared = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
        TypeBuilder<T> builder(info);
        if constexpr (requires { T::Describe(builder); }) {
            using B = typename AutoBase<T>::type;
            if constexpr (!std::is_void_v<B>)
                builder.template Base<B>();
            T::Describe(builder);
        } else if constexpr (requires { &T::Describe; }) {
            // No Describe of its own: the nearest class with one is its base.
            builder.template Base<typename DescribedClass<decltype(&T::Describe)>::type>();
        } else if constexpr (!std::is_void_v<typename AutoBase<T>::type>) {
            builder.template Base<typename AutoBase<T>::type>();
        }
    }
}
} // namespace Detail

template<class T> const TypeInfo& TypeOf()
{
    static const TypeInfo* info = [] {
        bool isNew = false;
        TypeInfo& entry = TypeRegistry::Entry(typeid(T), isNew);
        if (isNew)
            Detail::FillTypeInfo<T>(entry);
        return &entry;
    }();
    return *info;
}

} // namespace Engine
