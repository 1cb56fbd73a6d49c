#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "Engine/Core/Error.h"
#include "Engine/Core/Handle.h"

namespace Engine {

/// A handle to a scene object or component (or an interface one implements). It reads as none once
/// its target is destroyed; using a none throws NullReferenceError naming the type.
template<class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    template<class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
    {
        Assign(static_cast<T*>(other.Get()));
    }

    /// The target, or null.
    T* Get() const
    {
        Handled* target = Handled::Resolve(id);
        if (!target)
            return nullptr;
        if constexpr (std::is_base_of_v<Handled, T>)
            return static_cast<T*>(target);
        else
            return dynamic_cast<T*>(target);
    }
    /// The target; throws NullReferenceError when there is none.
    T& Value() const
    {
        T* target = Get();
        if (!target)
            throw NullReferenceError(DemangledName(typeid(T).name()));
        return *target;
    }
    T* operator->() const { return &Value(); }
    T& operator*() const { return Value(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The same target seen as U, or none when it is not one.
    template<class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    HandleId Id() const { return id; }
    /// A Ref to whatever id names, none when that is not a T.
    static Ref FromId(HandleId id)
    {
        Ref result;
        Handled* target = Handled::Resolve(id);
        if (target && dynamic_cast<T*>(target))
            result.id = id;
        return result;
    }

    template<class U> bool operator==(const Ref<U>& other) const
    {
        return Get() == nullptr ? other.Get() == nullptr : id == other.Id();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    void Assign(T* target)
    {
        if (!target)
            return;
        if constexpr (std::is_base_of_v<Handled, T>)
            id = static_cast<const Handled*>(target)->Handle();
        else if (auto* handled = dynamic_cast<const Handled*>(target))
            id = handled->Handle();
    }

    HandleId id;
};

} // namespace Engine

/// Refs as keys of hashed lookups (never walk such a table: its order is not the game's).
template<class T> struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept
    {
        const Engine::HandleId id = ref.Id();
        return std::hash<std::uint64_t> {}((std::uint64_t(id.slot) << 32) | id.generation);
    }
};
