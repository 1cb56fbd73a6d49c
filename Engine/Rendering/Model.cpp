/*
 * Turns the nodes of a loaded model into child objects with renderers. Setting a path on an active
 * object builds at once; on an inactive one it only starts a preload, and OnCreate builds later.
 * Build first creates all node objects, then attaches renderers to those with a mesh, and root
 * records that the work is done. FindNode searches the live objects rather than the file's data.
 */
#include "Engine/Rendering/Model.h"

#include <vector>

#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void Model::Describe(TypeBuilder<Model>& type) { type.Property("path", &Model::Path, &Model::SetPath); }

void Model::OnCreate()
{
    // SetPath may already have built the nodes, in which case root is set and a second build is
    // skipped.
    if (!root && !path.empty())
        Build();
}

void Model::SetPath(std::string value)
{
    // The same path without a root falls through, so a model that has not been built can be asked
    // for again.
    if (value == path && root)
        return;
    path = std::move(value);
    if (root) {
        Destroy(root.Get());
        root = nullptr;
    }
    if (path.empty())
        return;
    if (Object().ActiveInHierarchy())
        Build();
    else
        ModelLibrary::Preload(path); // read on another thread while the object waits to be woken
}

Ref<Object> Model::FindNode(const std::string& name) const
{
    if (!root)
        return {};
    std::vector<Engine::Transform*> open {&root->Transform()};
    while (!open.empty()) {
        Engine::Transform* at = open.back();
        open.pop_back();
        if (at->Object().Name() == name)
            return Ref<Engine::Object>(&at->Object());
        // Children are pushed last to first so the first is popped first. With duplicate names,
        // the earliest in depth-first order wins.
        for (int i = at->ChildCount() - 1; i >= 0; --i)
            open.push_back(&at->GetChild(i));
    }
    return {};
}

void Model::Build()
{
    data = ModelLibrary::Get(path);
    if (data->nodes.empty())
        return;
    // A copied object brings the nodes along: keep them.
    const std::string& rootName = data->nodes.front().name;
    if (Engine::Transform* existing = Transform().Find(rootName)) {
        root = Ref<Engine::Object>(&existing->Object());
        return;
    }
    std::vector<Ref<Engine::Object>> nodes(data->nodes.size());
    for (std::size_t i = 0; i < data->nodes.size(); ++i) {
        const ModelData::Node& node = data->nodes[i];
        // The parent's object is looked up while the list is being filled, so parents must come
        // before their children in it. Nodes without a parent hang below this object.
        Engine::Transform* parent = node.parent >= 0 ? &nodes[node.parent]->Transform() : &Transform();
        nodes[i] = Engine::Object::Create(node.name, parent);
        Engine::Transform& transform = nodes[i]->Transform();
        transform.SetLocalPosition(node.position);
        transform.SetLocalRotation(node.rotation);
        transform.SetLocalScale(node.scale);
        nodes[i]->SetLayer(Object().Layer());
    }
    root = nodes.front();
    // A second pass, because a skin may name joints that come later in the list than the node that
    // uses them.
    for (std::size_t i = 0; i < data->nodes.size(); ++i) {
        const ModelData::Node& node = data->nodes[i];
        if (node.mesh < 0)
            continue;
        // A renderer draws one mesh with one material, so a node whose mesh has three parts gets
        // three renderers.
        for (const ModelData::Part& part : data->meshes[node.mesh].parts) {
            if (node.skin >= 0) {
                auto renderer = nodes[i]->AddComponent<SkinnedRenderer>();
                std::vector<Ref<Engine::Transform>> bones;
                for (int joint : data->skins[node.skin].joints)
                    bones.emplace_back(&nodes[joint]->Transform());
                renderer->SetMesh(part.mesh);
                renderer->SetMaterial(part.material);
                renderer->SetBones(std::move(bones));
            } else {
                auto renderer = nodes[i]->AddComponent<StaticRenderer>();
                renderer->SetMesh(part.mesh);
                renderer->SetMaterial(part.material);
            }
        }
    }
}

} // namespace Engine
