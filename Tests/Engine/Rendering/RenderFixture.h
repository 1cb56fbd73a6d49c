#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Device/Window.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ParticleSimulation.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/TerrainData.h"

/// An offscreen window and renderer at 640x360; empty, with the reason, where no GL can be had.
struct GlFixture {
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::Renderer> renderer;
    std::string failure;

    bool Open();
};

/// A small sunny meadow: rolling ground with a road and a pond, a ball, a box, a bent skinned
/// tube, a row of instanced posts and a puff of particles.
class DemoScene {
public:
    DemoScene();

    Engine::CameraView Camera() const;
    /// Where the ball sits: in the middle of the picture.
    Engine::Vector3 BallCenter() const;
    void Render(Engine::Renderer& renderer, float time);

    Engine::TerrainData terrain;
    std::vector<Engine::MeshRef> terrainChunks;
    Engine::MaterialRef terrainMaterial;
    Engine::MeshRef ball, box, tube, water, post;
    Engine::MaterialRef ballMaterial, boxMaterial, tubeMaterial, waterMaterial, postMaterial, sparkMaterial;
    Engine::ParticleSimulation sparks;
    float waterLevel = 0.4f;
};
