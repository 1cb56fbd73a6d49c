#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Engine {

class Object;
class Scene;
class Transform;

/// Reads the content's JSON files (comments allowed): scenes and templates. Paths are relative to
/// the content folder. Every error is a ContentError naming the file and the place.
class ContentLoader {
public:
    static void SetContentRoot(std::string folder);
    static const std::string& ContentRoot() { return root; }

    /// JSON text (comments allowed) as a value tree; file names the source in errors.
    static Value ParseJson(std::string_view text, const std::string& file);
    /// The file's text; throws ContentError when it cannot be read.
    static std::string ReadFile(const std::string& path);

    /// Builds a scene's objects into scene from the file's root objects, all with their fields,
    /// before any callback.
    static void LoadSceneInto(Scene& scene, const std::string& path);
    /// Builds a template's object tree outside every scene.
    static Object& LoadTemplateTree(const std::string& path);

    /// Copies original's tree with every field under parent (or as a root of scene, or as a
    /// template part when scene is null). Runs no callback: the copy stays "building" until
    /// FinishBuilding. References inside the tree point into the copy.
    static Object& CopyTree(const Object& original, Transform* parent, Scene* scene);
    /// Ends building below root and runs creation and enable callbacks where the flags say.
    static void FinishBuilding(Object& root);

private:
    static inline std::string root = ".";
};

} // namespace Engine
