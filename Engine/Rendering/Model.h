#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

struct ModelData;
class Object;

/// Puts a baked model into the scene below its object: one child object per node of the file, named
/// like the node, with a static or skinned renderer where the node has a mesh. A skinned mesh's
/// bones are those node objects, so an animator on the same object moves them.
///
/// A copy of an object that already holds its model's nodes keeps them rather than building them
/// again.
class Model final : public Behaviour {
public:
    static void Describe(TypeBuilder<Model>& type);

    const std::string& Path() const { return path; }
    /// Replaces the model: the old node objects are destroyed and the new ones built at once.
    void SetPath(std::string value);
    /// The object that stands for the file's first root node, or none before the model is built.
    Ref<Engine::Object> Root() const { return root; }
    /// The node object of that name below the model, or none.
    Ref<Engine::Object> FindNode(const std::string& name) const;

private:
    void OnCreate() override;
    void Build();

    std::string path; ///< Asset path of the baked model file.
    std::shared_ptr<const ModelData> data;
    Ref<Engine::Object> root;
};

} // namespace Engine
