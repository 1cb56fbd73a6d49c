#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Subscriber.h"
#include "Engine/Core/TypeBuilder.h"

namespace Engine {

class Object;
class Transform;
class Component;

namespace Detail {

/// A number for each run-time class of component, from 1, given when the first one is attached.
std::uint32_t ComponentClassNumber(const std::type_info& type);

/// What dynamic_cast from a component to T gives, found once for each run-time class: where the T
/// lies within the component, or that it is none.
template<class T> struct ComponentCastTable {
    static constexpr std::ptrdiff_t unknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t none = PTRDIFF_MIN + 1;
    static inline std::vector<std::ptrdiff_t> offsets;
};

} // namespace Detail

/// A part of a scene object. Every component is Handled (a Ref reads as none once it is destroyed)
/// and a Subscriber (its event subscriptions end with it).
class Component : public Handled, public Subscriber {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// The object this component belongs to.
    Engine::Object& Object() const { return *owner; }
    Engine::Transform& Transform() const;
    const std::string& Name() const;
    /// Destroy was called on it or its object; it goes at the end of the frame.
    bool IsDestroying() const { return destroying; }

    template<class T> Ref<T> GetComponent() const;
    template<class T> std::vector<Ref<T>> GetComponents() const;
    template<class T> Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template<class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template<class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

    /// The component as a T (a component type or an interface), or null: what dynamic_cast gives,
    /// without its search once one component of the same class has been asked.
    template<class T> T* As();

    /// The run-time type as reflection knows it; null for a type never described or added.
    const TypeInfo* Type() const { return TypeRegistry::Find(typeid(*this)); }
    /// Every field of the run-time type as a value tree (an empty object for an undescribed type).
    Value ReadFields() const;
    /// Writes the members value names; throws ValueError naming the place of a bad one.
    void WriteFields(const Value& value);
    /// Indented JSON of every field.
    std::string ToJson() const { return ReadFields().ToJson(2); }

protected:
    Component() = default;

private:
    friend class Engine::Object;
    friend class World;
    Engine::Object* owner = nullptr;
    bool destroying = false;
    std::uint32_t classNumber = 0; ///< Given on attaching; 0 before.
};

template<class T> T* Component::As()
{
    if (classNumber == 0)
        return dynamic_cast<T*>(this);
    using Table = Detail::ComponentCastTable<std::remove_cv_t<T>>;
    std::vector<std::ptrdiff_t>& offsets = Table::offsets;
    if (classNumber >= offsets.size())
        offsets.resize(classNumber + 1, Table::unknown);
    std::ptrdiff_t& offset = offsets[classNumber];
    if (offset == Table::unknown) {
        T* found = dynamic_cast<T*>(this);
        offset = found ? reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(this) : Table::none;
    }
    if (offset == Table::none)
        return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + offset);
}

/// Component types other than Component itself.
template<class T>
concept ComponentType = std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>;

template<ComponentType T> struct AutoBase<T> {
    using type = Component;
};

} // namespace Engine
