/*
 * Turns WAV bytes and Ogg Vorbis files into clips of interleaved float samples, or, for streamed
 * Ogg, into clips that hold a path and a length but no samples. Load picks by the path's ending:
 * ".ogg" goes to LoadOgg, anything else is read whole and walked chunk by chunk in FromWav. Both
 * decoding routes end in FromSamples, which checks the layout and trims to whole frames. A
 * streamed clip gets its samples later, through a fresh decoder from each OpenStream call.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vorbis/vorbisfile.h>

namespace Engine {

namespace {
// The top byte is made unsigned before the shift, since 0x80 or more shifted by 24 would not fit a
// signed int.
std::uint32_t Le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

struct WavFormat {
    int tag = 0; ///< 1 integer, 3 float.
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// Reads one little-endian sample and divides by half the integer range, so -32768 in 16 bits
// becomes -1 and 32767 just under 1. It relies on ReadFormat having let only known bit depths
// through.
float DecodeSample(const std::uint8_t* p, const WavFormat& f)
{
    switch (f.bits) {
    case 8:
        // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0.
        return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16:
        return static_cast<float>(static_cast<std::int16_t>(Le16(p))) / 32768.0f;
    case 24: {
        // The three bytes go into the top of the word, so the shift back down by 8 carries the
        // sign along: FF FF FF becomes FFFFFF00 and then -1.
        std::int32_t v = static_cast<std::int32_t>(p[0] << 8 | p[1] << 16 | std::uint32_t(p[2]) << 24) >> 8;
        return static_cast<float>(v) / 8388608.0f;
    }
    default:
        // At 32 bits the tag decides: floats are taken bit for bit, unscaled, while integers are
        // divided like the other depths.
        if (f.tag == 3) {
            float v;
            std::uint32_t bits = Le32(p);
            std::memcpy(&v, &bits, sizeof v);
            return v;
        }
        return static_cast<float>(static_cast<std::int32_t>(Le32(p))) / 2147483648.0f;
    }
}

// Checks the format chunk's fields before anything is computed from them. The caller must have
// made sure that `size` bytes can be read at `p`.
WavFormat ReadFormat(const std::uint8_t* p, std::uint32_t size, const std::string& name)
{
    if (size < 16)
        throw std::runtime_error(name + ": WAV format chunk too short");
    WavFormat f {Le16(p), Le16(p + 2), static_cast<int>(Le32(p + 4)), Le16(p + 14)};
    // The tag's two bytes sit at offsets 24 and 25, hence the need for 26 bytes. A shorter chunk
    // keeps 0xFFFE and is refused below.
    if (f.tag == 0xFFFE && size >= 26)
        f.tag = Le16(p + 24); // the sub-format's first two bytes carry the tag
    bool integer = f.tag == 1 && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool floating = f.tag == 3 && f.bits == 32;
    if (!integer && !floating)
        throw std::runtime_error(name + ": WAV samples must be 8/16/24/32-bit integers or 32-bit floats");
    // A rate too large for int turns negative in the cast and fails the lower bound.
    if (f.channels < 1 || f.channels > 2 || f.rate < 1000 || f.rate > 192000)
        throw std::runtime_error(name + ": WAV must be mono or stereo at 1 to 192 kHz");
    return f;
}

// Owns one open decoder and its read position. After construction IsOpen must be true before any
// other use; the destructor clears only what was opened.
class OggStream final : public AudioStream {
public:
    explicit OggStream(const std::string& path) { open = ov_fopen(path.c_str(), &file) == 0; }
    ~OggStream() override
    {
        if (open)
            ov_clear(&file);
    }
    bool IsOpen() const { return open; }
    OggVorbis_File& File() { return file; }

    // Vorbisfile may return fewer frames than asked for, so this loops until the request is filled
    // or nothing more comes. The decoder hands out one array per channel, valid only until its
    // next call, so each piece is interleaved into `out` right away.
    int Read(float* out, int frames) override
    {
        int channels = ov_info(&file, -1)->channels;
        int done = 0;
        while (done < frames) {
            float** pcm = nullptr;
            int section = 0;
            long got = ov_read_float(&file, &pcm, frames - done, &section);
            if (got <= 0)
                break; // the end, or a hole in the data that ends the clip early
            for (long i = 0; i < got; ++i)
                for (int c = 0; c < channels; ++c)
                    out[(done + i) * channels + c] = pcm[c][i];
            done += static_cast<int>(got);
        }
        return done;
    }

    bool Seek(std::int64_t frame) override { return ov_pcm_seek(&file, frame) == 0; }

private:
    OggVorbis_File file {};
    bool open = false;
};
} // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(
    std::string name, int channels, int sampleRate, std::vector<float> samples)
{
    if (channels < 1 || channels > 2 || sampleRate <= 0)
        throw std::runtime_error(name + ": a clip is mono or stereo with a positive sample rate");
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->channels = channels;
    clip->sampleRate = sampleRate;
    // Integer division drops a partial last frame, and the resize trims the samples to match: 7
    // stereo samples become 3 frames and 6 samples.
    clip->frames = static_cast<std::int64_t>(samples.size()) / channels;
    samples.resize(static_cast<std::size_t>(clip->frames * channels));
    clip->samples = std::move(samples);
    return clip;
}

// Walks the chunks after the RIFF header, skipping unknown ones, and returns at the first data
// chunk. The format must come before it, as it tells how to cut the bytes into samples.
std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error(name + ": not a WAV file");
    std::optional<WavFormat> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        std::uint32_t size = Le32(chunk + 4);
        // Cannot wrap below zero, because the loop condition guarantees the 8-byte chunk header
        // fits.
        std::size_t available = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > available)
                throw std::runtime_error(name + ": WAV format chunk is cut off");
            format = ReadFormat(chunk + 8, size, name);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format)
                throw std::runtime_error(name + ": WAV data comes before its format");
            // A data chunk longer than the file was cut short; use what there is.
            std::size_t length = std::min<std::size_t>(size, available);
            std::size_t step = static_cast<std::size_t>(format->bits / 8);
            // Rounds down, so leftover bytes of a cut sample are ignored: 5 bytes of 16-bit data
            // give 2 samples.
            std::vector<float> samples(length / step);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = DecodeSample(chunk + 8 + i * step, *format);
            return FromSamples(std::move(name), format->channels, format->rate, std::move(samples));
        }
        if (size > available)
            break;
        // Chunks are padded to an even length that `size` does not count: a size of 5 moves on by
        // 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error(name + ": WAV file has no sample data");
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, bool streamed)
{
    // `streamed` matters only on this route; a WAV is decoded in full whatever it says.
    if (path.ends_with(".ogg"))
        return LoadOgg(path, streamed);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": cannot open the sound file");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromWav(path, bytes);
}

std::shared_ptr<AudioClip> AudioClip::LoadOgg(const std::string& path, bool streamed)
{
    OggStream stream(path);
    if (!stream.IsOpen())
        throw std::runtime_error(path + ": not a readable Ogg Vorbis file");
    vorbis_info* info = ov_info(&stream.File(), -1);
    ogg_int64_t total = ov_pcm_total(&stream.File(), -1);
    // Vorbisfile reports a negative total for a file it cannot seek in, and both the clip's length
    // and later seeks depend on that total.
    if (!info || info->channels < 1 || info->channels > 2 || total < 0)
        throw std::runtime_error(path + ": Ogg Vorbis must be mono or stereo and seekable");
    // Only the path and the figures are kept. The decoder used to read them closes on return, and
    // each playback opens its own.
    if (streamed) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = path;
        clip->channels = info->channels;
        clip->sampleRate = static_cast<int>(info->rate);
        clip->frames = total;
        clip->streamPath = path;
        return clip;
    }
    std::vector<float> samples(static_cast<std::size_t>(total * info->channels));
    int channels = info->channels;
    int rate = static_cast<int>(info->rate);
    std::int64_t done = 0;
    while (done < total) {
        // Reads at most 4096 frames at a time, which also keeps the count within int for long
        // files.
        int got = stream.Read(
            samples.data() + done * channels, static_cast<int>(std::min<std::int64_t>(total - done, 4096)));
        if (got == 0)
            break;
        done += got;
    }
    // Decoding can stop before the announced total, so the clip shrinks to the frames that really
    // arrived.
    samples.resize(static_cast<std::size_t>(done * channels));
    return FromSamples(path, channels, rate, std::move(samples));
}

// Each caller gets a decoder with its own position, so several voices can stream one clip
// independently.
std::unique_ptr<AudioStream> AudioClip::OpenStream() const
{
    if (streamPath.empty())
        return nullptr;
    auto stream = std::make_unique<OggStream>(streamPath);
    if (!stream->IsOpen())
        return nullptr;
    return stream;
}

} // namespace Engine
