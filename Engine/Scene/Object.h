#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Subscriber.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Scene;
class Transform;
class TypeInfo;
class Behaviour;

/// A scene object: a name, a tag, a layer, an active flag, a Transform and components. Objects are
/// held through Ref<Object>; destroying one takes effect at the end of the frame.
class Object final : public Handled, public Subscriber {
public:
    /// A new active object in parent's scene (or the active scene), at the parent's origin.
    static Ref<Object> Create(std::string name = "Object", Engine::Transform* parent = nullptr);
    /// A new object outside every scene: part of a template, never active, never called back.
    static Ref<Object> CreateTemplatePart(std::string name);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    /// The object's own flag.
    bool ActiveSelf() const { return activeSelf; }
    /// Its own flag and every parent's, in a scene; always false for a template part. While a scene
    /// or copy is being built this is already true, before any callback has run.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs enable or disable callbacks down the subtree at once. Deactivation ends the routines
    /// of every component below for good.
    void SetActive(bool value);

    Engine::Transform& Transform() const { return *transform; }
    /// The scene it belongs to; null for a template part.
    Engine::Scene* Scene() const { return scene; }
    bool IsTemplatePart() const { return templatePart; }
    /// Destroy was called on it or a parent; it goes at the end of the frame.
    bool IsDestroying() const { return destroying; }

    /// Adds a component; on an active object its creation and enable run inside the call.
    template<ComponentType T> Ref<T> AddComponent()
    {
        static_assert(!std::is_same_v<T, Engine::Transform>, "every object has its one Transform");
        TypeOf<T>();
        return Ref<T>(static_cast<T*>(Attach(std::unique_ptr<Component>(new T()))));
    }
    /// A component by its reflection entry; throws Error for a type that is not a component.
    Component& AddComponent(const TypeInfo& type);

    template<class T> Ref<T> GetComponent() const
    {
        for (const auto& component : components)
            if (T* found = component->template As<T>(); found && !component->IsDestroying())
                return Ref<T>(found);
        return {};
    }
    template<class T> std::vector<Ref<T>> GetComponents() const
    {
        std::vector<Ref<T>> result;
        AppendComponents(result);
        return result;
    }
    /// Self first, then each parent.
    template<class T> Ref<T> GetComponentInParent(bool includeInactive = false) const
    {
        for (const Object* object = this; object; object = object->ParentObject())
            if (includeInactive || object->ActiveInHierarchy() || object->IsTemplatePart())
                if (Ref<T> found = object->GetComponent<T>())
                    return found;
        return {};
    }
    /// Self first, then depth first. Inactive objects only on request; asked on an inactive
    /// object with includeInactive, its whole subtree is searched.
    template<class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const
    {
        Ref<T> result;
        VisitSubtree(includeInactive, [&result](const Object& object) {
            result = object.GetComponent<T>();
            return !result;
        });
        return result;
    }
    template<class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<Ref<T>> result;
        VisitSubtree(includeInactive, [&result](const Object& object) {
            object.AppendComponents(result);
            return true;
        });
        return result;
    }

    /// The components in the order they were added, Transform first.
    std::vector<Component*> Components() const;
    /// The same, appended to a list the caller keeps.
    void ListComponents(std::vector<Component*>& into) const;

private:
    friend class World;
    friend class Engine::Transform;
    friend class Engine::Component;
    friend class Behaviour;
    friend class SceneManager;
    friend class ContentLoader;
    friend class ContentBuilder;
    Object() = default;

    Component* Attach(std::unique_ptr<Component> component);
    Object* ParentObject() const;
    /// Calls visit on self and descendants, depth first, while it returns true.
    template<class F> bool VisitSubtree(bool includeInactive, const F& visit) const;
    template<class T> void AppendComponents(std::vector<Ref<T>>& out) const
    {
        for (const auto& component : components)
            if (T* found = component->template As<T>(); found && !component->IsDestroying())
                out.push_back(Ref<T>(found));
    }
    /// Sets activeInHierarchy down the subtree from the flags; runs no callbacks.
    void RecomputeActive();
    /// Runs creation, enable or disable callbacks down the subtree until they match the flags.
    void SyncCallbacks();
    void EnablePath();
    void DisablePath();
    /// Creates and enables one behaviour of an object whose callbacks are on; false when a
    /// callback switched the object's callbacks off.
    bool Wake(Behaviour& behaviour);
    void SetSceneRecursive(Engine::Scene* value);
    void SetBuilding(bool value);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool templatePart = false;
    bool destroying = false;
    bool callbacksOn = false;   ///< Enable callbacks have run for the present activation.
    bool building = false;      ///< Part of a scene or copy being built: no callbacks yet.
    std::size_t worldIndex = 0; ///< Place in the world's object list.
    Engine::Scene* scene = nullptr;
    Engine::Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
};

/// Destroys at the end of the frame (with the whole subtree for an object). Harmless on none.
void Destroy(Object* object);
void Destroy(Component* component);
template<class T> void Destroy(const Ref<T>& target) { Destroy(target.Get()); }

template<class T> Ref<T> Component::GetComponent() const { return owner->GetComponent<T>(); }
template<class T> std::vector<Ref<T>> Component::GetComponents() const { return owner->GetComponents<T>(); }
template<class T> Ref<T> Component::GetComponentInParent(bool includeInactive) const
{
    return owner->GetComponentInParent<T>(includeInactive);
}
template<class T> Ref<T> Component::GetComponentInChildren(bool includeInactive) const
{
    return owner->GetComponentInChildren<T>(includeInactive);
}
template<class T> std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const
{
    return owner->GetComponentsInChildren<T>(includeInactive);
}

} // namespace Engine

#include "Engine/Scene/Transform.h"

template<class F> bool Engine::Object::VisitSubtree(bool includeInactive, const F& visit) const
{
    if (!includeInactive && !activeInHierarchy && !templatePart)
        return true;
    if (!visit(*this))
        return false;
    const Engine::Transform& own = *transform;
    for (int i = 0; i < own.ChildCount(); ++i)
        if (!own.GetChild(i).Object().VisitSubtree(includeInactive, visit))
            return false;
    return true;
}
