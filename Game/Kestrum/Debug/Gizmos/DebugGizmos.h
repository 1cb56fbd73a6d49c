#pragma once

#include <string>
#include <vector>

#include "Engine/Canvas/Text.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Behaviour.h"

// Shapes placed on scene objects by hand, for developers looking at a scene. They draw into the
// engine's debug pass, which is shown only while it is switched on (the play-test driver's `debug on`);
// otherwise they do nothing. No game code refers to them.

/// A unit cube in the object's space, with its world pose and its own local scale.
class DG_Box final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DG_Box>& type);

    bool isEnabled = true;
    Engine::Color color {0, 0, 0, 0.5f};
    bool isWire = false;

private:
    void OnLateFrame() override;
};

/// A mesh at the object, solid, as wires or both; drawing sets the object's scale to `scale`.
class DG_Mesh final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DG_Mesh>& type);

    /// The model file (an asset path) whose first mesh is drawn; empty for none.
    const std::string& MeshPath() const { return meshPath; }
    /// Takes the first mesh of the model file at path; throws when the file cannot be read.
    void SetMeshPath(std::string path);

    Engine::Color color {0, 0, 0, 0.5f};
    Engine::MeshRef mesh;
    bool isWire = true;
    bool isOpaque = true;
    float scale = 1;

private:
    void OnLateFrame() override;

    std::string meshPath;
};

/// A ray along the object's forward axis against the named layers: a line to what it meets, or its
/// whole length when it meets nothing.
class DG_Raycast final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DG_Raycast>& type);

    /// The layers of the names, each as bit (index & 31): a name that is no layer gives bit 31.
    static std::uint32_t MaskOf(const std::vector<std::string>& names);

    Engine::Color color {0, 0, 0, 0.5f};
    std::vector<std::string> hitMask;
    float maxDistance = 100;
    bool logHitDistance = false;

private:
    void OnLateFrame() override;
};

/// A sphere at the object's position.
class DG_Sphere final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DG_Sphere>& type);

    float Radius() const { return radius; }

    Engine::Color color {0, 0, 0, 0.5f};
    float radius = 1;
    bool isWire = false;

private:
    void OnLateFrame() override;
};

/// The frame rate, smoothed, in a text below the object, rewritten once a second; without `debug`
/// the object switches itself off.
class DG_FPS final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DG_FPS>& type);

    bool debug = true;
    Engine::Ref<Engine::Text> fps_text;
    float deltaTime = 0;
    float cooldown = 0;
    float fps = 0;
    float msec = 0; ///< Kept, never written.

private:
    void OnBegin() override;
    void OnFrame() override;
};
