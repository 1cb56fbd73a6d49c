#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ParticleSimulation.h"
#include "Engine/Rendering/Renderable.h"

namespace Engine {

/// Soft round particles sprayed from its object. It starts when it becomes active and enabled,
/// reports playing from that moment, and stops once emission is over and the last particle died.
class ParticleSystem final : public Renderable {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    bool IsPlaying() const { return simulation.IsPlaying(); }
    void Play();
    /// Ends emission; the particles out already live on.
    void Stop() { simulation.Stop(); }
    /// Read at every frame, so changes apply to the particles still to come.
    ParticleSettings settings;
    const ParticleSimulation& Simulation() const { return simulation; }

    Bounds WorldBounds() const override;
    bool HasContent() const override { return !simulation.Particles().empty(); }
    void Submit(Renderer& renderer) override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    ParticleSimulation simulation;
    bool additive = true; ///< Adds light; otherwise blends over what is behind.
    MaterialRef material;
};

} // namespace Engine
