#pragma once

#include <string>

namespace Engine::ShaderSources {

/// The two stages of one shader family, without the version line and defines.
struct Pair {
    std::string vertex;
    std::string fragment;
};

/// The family's sources, or none for an unknown name.
const Pair* Find(const std::string& family);
/// Declarations and helpers shared by every stage: colour space, the sky's colours, haze, noise.
const std::string& Common();

} // namespace Engine::ShaderSources
