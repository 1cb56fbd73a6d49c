#pragma once

#include <cstdint>
#include <vector>

namespace Bake {

/// Turns samples in [-1, 1] (channels interleaved) into the files the game loads.
class AudioEncoder {
public:
    /// 16-bit PCM WAV, rounded without dither so the bytes only depend on the samples.
    static std::vector<uint8_t> Wav(const std::vector<float>& samples, int channels, int sampleRate);
    /// Ogg Vorbis at a quality in [-0.1, 1], with a fixed stream serial so the bytes are repeatable.
    static std::vector<uint8_t> Ogg(const std::vector<float>& samples, int channels, int sampleRate, float quality);
    /// Decodes an Ogg Vorbis file's bytes; for checks of what was written.
    static std::vector<float> DecodeOgg(const std::vector<uint8_t>& bytes, int& channels, int& sampleRate);
};

} // namespace Bake
