#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Subscriber.h"
#include "Engine/Core/TypeBuilder.h"

namespace Engine {

class Object;
class Transform;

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
};

/// Component types other than Component itself.
template<class T>
concept ComponentType = std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>;

template<ComponentType T> struct AutoBase<T> {
    using type = Component;
};

} // namespace Engine
