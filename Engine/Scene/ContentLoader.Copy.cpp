/*
 * Duplicates an object with its components and descendants, either into a scene or as part of a
 * template. CopyTree makes the copies detached, links the root under its parent or among the
 * scene's roots, and then carries the described fields over by reflection. The copies are returned
 * still marked as building, so the caller has to end that state.
 */
#include <map>

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

// Copying runs in two passes: every object and component first (noting which copy stands for which
// original), then every field, so that references inside the tree can be pointed at the copies.
Object& ContentLoader::CopyTree(const Object& original, Transform* parent, Scene* scene)
{
    std::map<std::uint32_t, HandleId> copies; // source slot -> copy, looked up only
    std::vector<std::pair<Component*, Component*>> pairs;
    std::vector<Object*> made;

    const auto copyObject = [&](const auto& self, const Object& source, Transform* under) -> Object& {
        Ref<Object> ref = Object::CreateTemplatePart(source.Name());
        Object& copy = *ref;
        made.push_back(&copy);
        copy.building = true;
        copy.tag = source.tag;
        copy.layer = source.layer;
        copy.activeSelf = source.activeSelf;
        const Transform& from = source.Transform();
        Transform& to = copy.Transform();
        to.localPosition = from.localPosition;
        to.localRotation = from.localRotation;
        to.localScale = from.localScale;
        if (under) {
            to.parent = under;
            under->children.push_back(&to);
        }
        // A reference may name the object or its transform, so both are entered. With source slot
        // 7 copied to slot 20, a field that refers to 7 will refer to 20 in the copy.
        copies[source.Handle().slot] = copy.Handle();
        copies[from.Handle().slot] = to.Handle();
        for (const auto& component : source.components) {
            // The copy already has its own transform, filled in above. A component that is being
            // destroyed gets no copy.
            if (component.get() == source.transform || component->IsDestroying())
                continue;
            const TypeInfo* type = component->Type();
            if (!type) {
                const Component& undescribed = *component;
                throw Error("the component " + DemangledName(typeid(undescribed).name()) + " on \"" + source.Name()
                    + "\" is not described, so it cannot be copied");
            }
            Component& added = copy.AddComponent(*type);
            if (auto* behaviour = dynamic_cast<const Behaviour*>(component.get()))
                static_cast<Behaviour&>(added).SetEnabled(behaviour->Enabled());
            copies[component->Handle().slot] = added.Handle();
            pairs.emplace_back(component.get(), &added);
        }
        // Children are appended in the source's order, and one being destroyed is left out with
        // its whole subtree.
        for (const Transform* child : from.children)
            if (!child->Object().IsDestroying())
                self(self, child->Object(), &to);
        return copy;
    };

    Object& root = copyObject(copyObject, original, nullptr);
    const bool templatePart = scene == nullptr;
    // Each copy began as a template part; with a scene given it becomes a scene object here,
    // before any field is set.
    for (Object* object : made) {
        object->templatePart = templatePart;
        object->scene = scene;
    }
    Transform& rootTransform = root.Transform();
    rootTransform.parent = parent;
    if (parent)
        parent->children.push_back(&rootTransform);
    else if (scene)
        scene->roots.push_back(&rootTransform);
    rootTransform.dirty = false;
    // The local values and parent links were written straight to the members, so the dirty mark
    // has to be set here.
    rootTransform.MarkDirty();

    // Fields after every object exists, so inner references find their copies.
    const auto remap = [&copies](const auto& self, Value& value) -> void {
        if (value.IsReference()) {
            const HandleId id = value.AsReference();
            // The map is keyed by slot alone, so the id must also still resolve. A reference to
            // something destroyed or outside the tree is carried over unchanged.
            const auto found = copies.find(id.slot);
            const Handled* target = Handled::Resolve(id);
            if (found != copies.end() && target)
                value = Value(found->second);
        } else if (value.IsArray()) {
            for (Value& item : value.AsArray())
                self(self, item);
        } else if (value.IsObject()) {
            for (auto& member : value.AsMembers())
                self(self, member.second);
        }
    };
    for (const auto& [source, copy] : pairs) {
        const TypeInfo& type = *source->Type();
        void* from = type.fromHandled(const_cast<Component*>(source));
        void* to = type.fromHandled(copy);
        // The same walk over both gives each field's declaring part in the copy.
        std::vector<void*> targets;
        type.ForEachField(to, [&targets](const FieldInfo&, void* declaring) { targets.push_back(declaring); });
        std::size_t index = 0;
        type.ForEachField(from, [&](const FieldInfo& field, void* declaringFrom) {
            // The index moves on before the readOnly test; otherwise a skipped field would shift
            // the later ones onto the wrong part.
            void* declaringTo = targets[index++];
            if (field.readOnly)
                return;
            Value value = field.get(declaringFrom);
            remap(remap, value);
            field.set(declaringTo, value);
        });
    }
    return root;
}

} // namespace Engine
