#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Value.h"

namespace Engine {
class Component;
class Object;
class TypeInfo;
} // namespace Engine

/// A play script's PATH: a component type, optionally "@" and a TARGET, then members and indices
/// as Describe names them ("FamilyManager.family[0].role", "Transform@PlayerBrain.position[1]").
/// "Type.count" is the number of active components of the type and "Type.active" whether one is
/// active in the hierarchy; "list.count" is a list's length. A type includes its subclasses, and a
/// PATH falls back to an inactive instance when no active one exists.
class PlayPath {
public:
    /// Parses text; throws std::invalid_argument for a malformed path.
    explicit PlayPath(const std::string& text);

    /// The path's value; throws std::runtime_error naming what was not found.
    Engine::Value Get() const;
    /// Writes value at the path. A field is written directly, so no event is raised.
    void Set(const Engine::Value& value) const;
    /// Calls the operation the path names, with an optional argument.
    void Call(const Engine::Value* argument) const;

    /// The object a TARGET names: an object's name or the tail of its path, or a component type
    /// (the active one, first in hierarchy order). Null when nothing matches.
    static Engine::Object* FindTarget(const std::string& target);
    /// The described type named name, or null.
    static const Engine::TypeInfo* FindType(const std::string& name);

private:
    struct Segment {
        std::string member; ///< Empty for an index.
        std::size_t index = 0;
    };

    Engine::Component* FindComponent(bool& anyActive, std::size_t& activeCount) const;
    Engine::Component& RequireComponent() const;

    std::string text;
    std::string typeName;
    std::string target;
    std::vector<Segment> segments;
};
