/*
 * Ties the particle simulation to a scene object: enabling it starts a play, each frame steps it
 * with the object's transform, and Submit hands it to the renderer. The simulation works on its
 * own copy of the settings, which Play and OnFrame refresh.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void ParticleSettings::Describe(TypeBuilder<ParticleSettings>& type)
{
    type.Field("duration", &ParticleSettings::duration);
    type.Field("loop", &ParticleSettings::loop);
    type.Field("rate", &ParticleSettings::rate);
    type.Field("burst", &ParticleSettings::burst);
    type.Field("maxParticles", &ParticleSettings::maxParticles);
    type.Field("lifetime", &ParticleSettings::lifetime);
    type.Field("velocity", &ParticleSettings::velocity);
    type.Field("spread", &ParticleSettings::spread);
    type.Field("gravity", &ParticleSettings::gravity);
    type.Field("radius", &ParticleSettings::radius);
    type.Field("startSize", &ParticleSettings::startSize);
    type.Field("endSize", &ParticleSettings::endSize);
    type.Field("startColor", &ParticleSettings::startColor);
    type.Field("endColor", &ParticleSettings::endColor);
    type.Field("seed", &ParticleSettings::seed);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type)
{
    type.Field("settings", &ParticleSystem::settings);
    type.Field("additive", &ParticleSystem::additive);
}

void ParticleSystem::Play()
{
    // Copied first, because the simulation takes its burst from its own settings as it starts.
    simulation.settings = settings;
    simulation.Play();
}

void ParticleSystem::OnEnable()
{
    Renderable::OnEnable();
    Play();
}

void ParticleSystem::OnFrame()
{
    // Changed gravity, sizes and colours also reach live particles, while lifetime and starting
    // velocity stay as emitted. A changed burst waits for the next Play.
    simulation.settings = settings;
    simulation.Step(Time::Delta(), Transform().LocalToWorld());
}

Bounds ParticleSystem::WorldBounds() const
{
    const auto& particles = simulation.Particles();
    if (particles.empty())
        return Bounds(Transform().Position(), {});
    Bounds bounds(particles[0].position, {});
    for (const auto& p : particles)
        bounds.Encapsulate(p.position);
    // A quad's corner lies about 0.71 of its size from the centre, so growing by the full larger
    // size covers the quad at any camera rotation.
    const float size = std::fmax(simulation.settings.startSize, simulation.settings.endSize);
    bounds.extents += Vector3::One() * size;
    return bounds;
}

void ParticleSystem::Submit(Renderer& renderer)
{
    if (!material)
        material = Material::Create(Material::Shading::Particle);
    // Set on each submit, so a change of additive also reaches a material made earlier.
    material->SetBlendMode(additive ? Material::Blend::Additive : Material::Blend::Alpha);
    renderer.DrawParticles(simulation, material);
}

} // namespace Engine
