#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

template<class T> class TypeBuilder;

/// What an emitter sends out. Times are seconds, distances units.
struct ParticleSettings {
    /// The settings as content gives them; defined with the particle component.
    static void Describe(TypeBuilder<ParticleSettings>& type);

    float duration = 1; ///< Seconds of emission for one play.
    bool loop = false;  ///< Emit again after each duration until stopped.
    float rate = 20;    ///< Particles a second while emitting.
    int burst = 0;      ///< Particles sent at once when play starts.
    int maxParticles = 200;
    float lifetime = 1;
    Vector3 velocity = {0, 2, 0}; ///< In the emitter's space.
    float spread = 1;             ///< Random speed added in any direction.
    Vector3 gravity = {0, -4, 0}; ///< World space.
    float radius = 0;             ///< Particles start anywhere in this ball round the emitter.
    float startSize = 0.5f;
    float endSize = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    std::uint32_t seed = 1;
};

/// CPU particles: emitted, moved and aged each step, drawn as camera-facing quads.
///
/// Play starts emission and the system reports playing from that moment, even before the first
/// particle appears. It stops playing on the step where, with emission over, the last particle dies.
class ParticleSimulation {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    ParticleSettings settings;

    void Play();
    /// Ends emission; the particles already out live on.
    void Stop();
    /// Ends emission and removes every particle.
    void Clear();
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return emitting; }

    /// Advances by deltaTime seconds with the emitter at the given place.
    void Step(float deltaTime, const Matrix4x4& emitterToWorld);

    const std::vector<Particle>& Particles() const { return particles; }

    /// Fills mesh with a quad per particle facing a camera with that rotation.
    void BuildBillboards(Quaternion cameraRotation, Mesh& mesh) const;

private:
    void Emit(int count, const Matrix4x4& emitterToWorld);
    /// A repeatable value in [-1, 1] for the n-th draw.
    float Jitter();

    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    float emitTime = 0;  ///< Seconds into the current duration.
    float emitCarry = 0; ///< Fraction of a particle owed by the rate.
    std::uint32_t draws = 0;
    int pendingBurst = 0; ///< The burst owed by Play, sent on the next step.
};

} // namespace Engine
