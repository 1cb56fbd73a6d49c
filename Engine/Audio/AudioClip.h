#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Audio/AudioStream.h"

namespace Engine {

/// A sound: decoded into memory when loaded, or, for music, streamed from its file while it plays.
/// Clips are shared; a playing voice keeps its clip alive.
class AudioClip {
public:
    /// A decoded clip from interleaved samples in -1..1.
    static std::shared_ptr<AudioClip> FromSamples(
        std::string name, int channels, int sampleRate, std::vector<float> samples);
    /// A WAV file (8, 16, 24 or 32-bit integer or 32-bit float samples, mono or stereo) from bytes.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);
    /// Loads a ".wav" or ".ogg" file; Ogg Vorbis is streamed when `streamed`, else decoded now.
    /// Throws std::runtime_error naming the file when it is missing or malformed.
    static std::shared_ptr<AudioClip> Load(const std::string& path, bool streamed = false);

    const std::string& Name() const { return name; }
    /// Clips loaded as assets are named by their asset path.
    void SetName(std::string name_) { name = std::move(name_); }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::int64_t Frames() const { return frames; }
    /// Seconds.
    double Length() const { return static_cast<double>(frames) / sampleRate; }
    bool IsStreamed() const { return !streamPath.empty(); }

    /// The decoded samples, interleaved; empty for a streamed clip.
    const std::vector<float>& Samples() const { return samples; }
    /// A new decoder for a streamed clip, at its start; null for a decoded clip or when the file
    /// cannot be opened any more.
    std::unique_ptr<AudioStream> OpenStream() const;

private:
    static std::shared_ptr<AudioClip> LoadOgg(const std::string& path, bool streamed);

    std::string name;
    int channels = 1;
    int sampleRate = 48000;
    std::int64_t frames = 0;
    std::vector<float> samples;
    std::string streamPath; ///< The Ogg file of a streamed clip.
};

} // namespace Engine
