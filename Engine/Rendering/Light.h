#pragma once

#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// The sun: a directional light shining along its transform's forward, with the sky light that
/// fills the shade. The first one enabled lights the frame.
class Light final : public Behaviour {
public:
    static void Describe(TypeBuilder<Light>& type);

    ~Light() override;

    /// The light of the frame, or null when none is enabled.
    static Light* Sun();

    Color color = {1.0f, 0.9f, 0.72f}; ///< As seen on screen.
    float intensity = 1.35f;
    Color skyColor = {0.58f, 0.68f, 0.85f};   ///< Ambient light from above.
    Color groundColor = {0.5f, 0.48f, 0.36f}; ///< Ambient light from below.
    bool shadows = true;                      ///< Casts the sun's shadow near the camera.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Light*> enabledLights;
};

} // namespace Engine
