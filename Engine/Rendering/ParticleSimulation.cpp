/*
 * Runs a particle spray on the CPU: Play resets the emission state, Step ages and moves the live
 * particles before it emits new ones, and BuildBillboards turns the current list into quads
 * without changing it. Random variation comes from a counter that Play resets, so the same
 * settings, steps and emitter places repeat a spray begun with no particles.
 */
#include "Engine/Rendering/ParticleSimulation.h"

#include <algorithm>

namespace Engine {

void ParticleSimulation::Play()
{
    playing = true;
    emitting = true;
    emitTime = 0;
    emitCarry = 0;
    draws = 0;
    // Held until the next Step, since the emitter's place is known only there. Particles from an
    // earlier play stay and count towards maxParticles.
    pendingBurst = settings.burst;
}

void ParticleSimulation::Stop() { emitting = false; }

void ParticleSimulation::Clear()
{
    emitting = false;
    playing = false;
    particles.clear();
}

float ParticleSimulation::Jitter()
{
    // A hash of the seed and a counter, so one seed gives one spray.
    std::uint32_t h = settings.seed * 0x9E3779B9u + (++draws) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The top 24 bits over 2^23 give 0 up to just under 2, so the result runs from -1 to just
    // below 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void ParticleSimulation::Emit(int count, const Matrix4x4& emitterToWorld)
{
    // At the cap the rest of count is dropped, not owed to a later step.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < settings.maxParticles; ++i) {
        Particle p;
        const Vector3 offset = Vector3(Jitter(), Jitter(), Jitter()) * settings.radius;
        p.position = emitterToWorld.MultiplyPoint3x4(offset);
        p.velocity = emitterToWorld.MultiplyVector(settings.velocity)
            + Vector3(Jitter(), Jitter(), Jitter()) * settings.spread;
        // A lifetime of 1 varies from 0.8 to 1.2. The floor keeps the division by lifetime in
        // BuildBillboards away from zero.
        p.lifetime = std::max(settings.lifetime * (1.0f + 0.2f * Jitter()), 1e-3f);
        particles.push_back(p);
    }
}

void ParticleSimulation::Step(float deltaTime, const Matrix4x4& emitterToWorld)
{
    if (!playing)
        return;
    for (Particle& p : particles) {
        p.age += deltaTime;
        p.velocity += settings.gravity * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting) {
        if (pendingBurst > 0) {
            Emit(pendingBurst, emitterToWorld);
            pendingBurst = 0;
        }
        // Without loop, only time left in the duration counts: at 0.95 of 1 second, a 0.1 step
        // emits for 0.05.
        const float emitFor = std::min(deltaTime, std::max(settings.duration - emitTime, 0.0f));
        emitCarry += settings.rate * (settings.loop ? deltaTime : emitFor);
        const int count = static_cast<int>(emitCarry);
        // Keeps the fraction for later steps: at rate 20, steps of 0.03 owe 0.6, then 1.2, which
        // sends one and carries 0.2.
        emitCarry -= static_cast<float>(count);
        Emit(count, emitterToWorld);
        emitTime += deltaTime;
        if (emitTime >= settings.duration) {
            if (settings.loop)
                emitTime = std::fmod(emitTime, std::max(settings.duration, 1e-3f));
            else
                emitting = false;
        }
    }
    // Tested after emission, so particles sent in the final emitting step keep the play going.
    if (!emitting && particles.empty())
        playing = false;
}

void ParticleSimulation::BuildBillboards(Quaternion cameraRotation, Mesh& mesh) const
{
    const Vector3 right = cameraRotation * Vector3::Right(), up = cameraRotation * Vector3::Up();
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    positions.reserve(particles.size() * 4);
    for (const Particle& p : particles) {
        const float t = Clamp01(p.age / p.lifetime);
        const float half = LerpUnclamped(settings.startSize, settings.endSize, t) * 0.5f;
        const Color color = Color::Lerp(settings.startColor, settings.endColor, t);
        const auto base = static_cast<std::uint32_t>(positions.size());
        const Vector2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const Vector2& c : corners) {
            positions.push_back(p.position + (right * c.x + up * c.y) * half);
            uvs.push_back(c);
            colors.push_back(color);
        }
        // Bottom left, top left, top right runs clockwise as the camera sees it.
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.SetPositions(std::move(positions));
    // Sized by the mesh's vertex count, so the positions must be set first.
    mesh.SetNormals(std::vector<Vector3>(mesh.VertexCount(), Vector3::Back()));
    mesh.SetUvs(std::move(uvs));
    mesh.SetColors(std::move(colors));
    mesh.SetTriangles(std::move(triangles));
}

} // namespace Engine
