/*
 * Writes interleaved float samples as WAV or Ogg Vorbis bytes in memory and reads Vorbis back into
 * floats, without touching the disk. WAV is a fixed header followed by rounded samples, all
 * through the byte helpers. For Ogg, chunks of samples go into libvorbis, its packets into an Ogg
 * stream, and finished pages onto the output. Decoding runs the other way, with a read callback
 * over a byte vector standing in for a file.
 */
#include "Tools/Bake/AudioEncoder.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Bake {

namespace {

// Lowest byte first whatever the host's own order: value 0x0102 with bytes 2 appends 02 01. bytes
// may be at most 4, as a wider shift of a 32-bit value is undefined.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

/// Byte by byte: a ranged insert into a short vector trips a false overflow warning in GCC 12.
void Append(std::vector<uint8_t>& out, const unsigned char* bytes, long count)
{
    for (long i = 0; i < count; ++i)
        out.push_back(bytes[i]);
}

// Takes exactly four characters and no terminator, which is why "fmt " carries its trailing space.
void PutText(std::vector<uint8_t>& out, const char* text)
{
    Append(out, reinterpret_cast<const unsigned char*>(text), 4);
}

// Without flush, libogg holds packets back until a page is worth sending; with it, whatever is
// held goes out. The page only points into the stream's memory, so it is copied before the next
// call.
void Pages(ogg_stream_state& stream, std::vector<uint8_t>& out, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        Append(out, page.header, page.header_len);
        Append(out, page.body, page.body_len);
    }
}

struct MemoryFile {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

// Follows fread: the result counts whole items, and 0 means the end. at never passes the vector's
// size, so the subtraction cannot wrap.
size_t ReadMemory(void* target, size_t size, size_t count, void* source)
{
    auto* file = static_cast<MemoryFile*>(source);
    const size_t n = std::min(size * count, file->bytes->size() - file->at);
    std::memcpy(target, file->bytes->data() + file->at, n);
    file->at += n;
    return size ? n / size : 0;
}

} // namespace

std::vector<uint8_t> AudioEncoder::Wav(const std::vector<float>& samples, int channels, int sampleRate)
{
    std::vector<uint8_t> out;
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    PutText(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 1000 samples give data 2000, a size of 2036
    // and a file of 2044 bytes.
    Put(out, 36 + data, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, static_cast<uint32_t>(channels), 2);
    Put(out, static_cast<uint32_t>(sampleRate), 4);
    Put(out, static_cast<uint32_t>(sampleRate * channels * 2), 4);
    Put(out, static_cast<uint32_t>(channels * 2), 2);
    Put(out, 16, 2);
    PutText(out, "data");
    Put(out, data, 4);
    for (float s : samples) {
        // Clamping first makes loud samples saturate instead of wrapping. Full scale is symmetric:
        // 1 becomes 32767 and -1 becomes -32767.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(value))), 2);
    }
    return out;
}

std::vector<uint8_t> AudioEncoder::Ogg(const std::vector<float>& samples, int channels, int sampleRate, float quality)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, sampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Ogg encoder refused these settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x4D50); // fixed: a random serial would change the bytes on every bake

    std::vector<uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Vorbis needs the audio to begin on a fresh page, so the three headers are flushed out first.
    Pages(stream, out, true);

    const size_t frames = samples.size() / channels;
    constexpr size_t chunk = 1024;
    // 2500 frames go in as 1024, 1024, 452 and then 0; empty input goes straight to the 0.
    for (size_t done = 0;;) {
        const size_t n = std::min(chunk, frames - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = samples[(done + i) * channels + c];
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n)); // 0 marks the end
        done += n;
        // One write may complete no block or several, so the encoder is drained each time; after
        // the end mark this yields the remainder.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                Pages(stream, out, false);
            }
        }
        if (n == 0)
            break;
    }
    Pages(stream, out, true);
    // Torn down in reverse order of setup, since the block refers to the dsp state and that to
    // info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<float> AudioEncoder::DecodeOgg(const std::vector<uint8_t>& bytes, int& channels, int& sampleRate)
{
    MemoryFile source {&bytes};
    OggVorbis_File file;
    // With no seek or tell callback the source is read once, front to back; with no close callback
    // the bytes stay the caller's.
    const ov_callbacks callbacks {ReadMemory, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
        throw std::runtime_error("not an Ogg Vorbis stream");
    const vorbis_info* info = ov_info(&file, -1);
    channels = info->channels;
    sampleRate = static_cast<int>(info->rate);
    std::vector<float> samples;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // 4096 is only an upper limit on frames. pcm points to one array per channel inside the
        // decoder, valid until the next read, so the samples are interleaved into the result at
        // once.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n <= 0)
            break;
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                samples.push_back(pcm[c][i]);
    }
    ov_clear(&file);
    return samples;
}

} // namespace Bake
