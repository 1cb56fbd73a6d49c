#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class Object;
class Transform;

/// A loaded scene: a name, a build index (-1 for one made at run time) and its root objects in
/// order.
class Scene {
public:
    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    /// The file it came from, empty for one made at run time.
    const std::string& Path() const { return path; }
    bool IsLoaded() const { return loaded; }
    std::vector<Ref<Object>> RootObjects() const;
    int RootCount() const { return static_cast<int>(roots.size()); }

private:
    friend class SceneManager;
    friend class Transform;
    friend class Object;
    friend class World;
    friend class ContentLoader;
    friend class ContentBuilder;

    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = false;
    std::vector<Transform*> roots;
};

} // namespace Engine
