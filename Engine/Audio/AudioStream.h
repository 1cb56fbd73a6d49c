#pragma once

#include <cstdint>

namespace Engine {

/// Decodes a streamed clip a piece at a time; each playing voice has its own.
class AudioStream {
public:
    virtual ~AudioStream() = default;

    /// Decodes up to `frames` frames, interleaved in the clip's channels, into `out`; returns how many
    /// were decoded, 0 at the end.
    virtual int Read(float* out, int frames) = 0;
    /// Moves to a frame; false when the stream cannot.
    virtual bool Seek(std::int64_t frame) = 0;
};

} // namespace Engine
