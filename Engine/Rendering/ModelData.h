#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

/// A model file read into memory: a node tree, meshes, skins and materials.
///
/// Model files are right-handed with counter-clockwise fronts; the engine is left-handed with
/// clockwise fronts. Loading negates z in every position, normal, node and bind pose, turns each
/// rotation (x, y, z, w) into (-x, -y, z, w) and each triangle round, which undoes what the bake
/// tool does on writing: a model built facing +z comes back facing +z. Animation data read from
/// the same files must be converted the same way (see MirrorZ). Colours are taken as written.
struct ModelData {
    struct Node {
        std::string name;
        int parent = -1; ///< Index into nodes, -1 for a root.
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One();
        int mesh = -1; ///< Index into meshes.
        int skin = -1; ///< Index into skins.
    };

    /// One drawable part of a mesh with its material.
    struct Part {
        MeshRef mesh;
        MaterialRef material;
    };

    struct ModelMesh {
        std::string name;
        std::vector<Part> parts;
    };

    /// The nodes that act as bones, in the order the meshes' bone indices use. The meshes' bind
    /// poses run in the same order.
    struct Skin {
        std::string name;
        std::vector<int> joints;
    };

    /// A material of the file by its name, whether or not a mesh part uses it.
    struct NamedMaterial {
        std::string name;
        MaterialRef material;
    };

    std::vector<Node> nodes;
    std::vector<ModelMesh> meshes;
    std::vector<Skin> skins;
    std::vector<NamedMaterial> materials; ///< Every material of the file, in file order.

    /// Reads a .glb or .gltf file; false with error filled when it cannot be read.
    bool Load(const std::string& path, std::string& error);

    /// A node's matrix relative to the model's root.
    Matrix4x4 NodeToModel(int node) const;
    /// The index of the first node with that name, or -1.
    int FindNode(const std::string& name) const;
    /// The material of that name, or none.
    MaterialRef FindMaterial(const std::string& name) const;

    /// The change of handedness applied on load, for positions and directions.
    static Vector3 MirrorZ(Vector3 v) { return {v.x, v.y, -v.z}; }
    static Quaternion MirrorZ(Quaternion q) { return {-q.x, -q.y, q.z, q.w}; }
    static Matrix4x4 MirrorZ(const Matrix4x4& m);
};

} // namespace Engine
