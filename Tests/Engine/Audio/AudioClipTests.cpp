/*
 * Checks how sound files become AudioClips: WAV from bytes in memory, Ogg Vorbis from a file,
 * either decoded whole or streamed. The helpers build the input byte by byte or with the Vorbis
 * encoder, so the tests need no sound files of their own. Malformed input must end in an
 * exception, and a streamed clip must sound the same as a decoded one when both are mixed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"

using namespace Engine;

namespace {

// Writes the lowest byte first, as WAV requires, whatever the byte order of the machine. For
// example 22050, which is 0x5622, becomes 22 56 00 00.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

/// A 16-bit WAV with an extra chunk before the data, as many tools write.
std::vector<std::uint8_t> Wav16(int channels, int rate, const std::vector<std::int16_t>& samples)
{
    std::vector<std::uint8_t> b {'R', 'I', 'F', 'F'};
    // The overall size is left at 0, so reading these files must not depend on it.
    Put32(b, 0);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The format chunk has 16 bytes: encoding, channels, rate, bytes per second, bytes per frame
    // and bits per sample. It begins at byte 20 of the file, which puts the bits per sample at
    // byte 34; the tests below patch fields by these offsets.
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(b, static_cast<std::uint16_t>(channels * 2));
    Put16(b, 16);
    b.insert(b.end(), {'L', 'I', 'S', 'T'});
    // The size says 3 although 4 bytes follow, since chunks are padded to an even length. A reader
    // that skips only 3 bytes would miss the data chunk.
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0}); // odd size, padded
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, static_cast<std::uint32_t>(samples.size() * 2));
    for (std::int16_t s : samples)
        Put16(b, static_cast<std::uint16_t>(s));
    return b;
}

/// Encodes a stereo tone as Ogg Vorbis.
void WriteOgg(const std::string& path, int rate, int frames)
{
    vorbis_info info;
    vorbis_info_init(&info);
    // An assertion in a helper leaves only the helper, so the calling test would go on without a
    // file.
    ASSERT_EQ(vorbis_encode_init_vbr(&info, 2, rate, 0.4f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state os;
    ogg_stream_init(&os, 7);
    std::ofstream file(path, std::ios::binary);
    ogg_page page;
    // Moves finished pages from the stream to the file. With all set, even a partly filled page is
    // forced out; otherwise only pages that have gathered enough data are written.
    auto flush = [&](bool all) {
        while (all ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
            file.write(reinterpret_cast<char*>(page.header), page.header_len);
            file.write(reinterpret_cast<char*>(page.body), page.body_len);
        }
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComment);
    ogg_stream_packetin(&os, &headerCode);
    // The three header packets have to come first, and the flush makes the audio start on a new
    // page, as the Vorbis format demands.
    flush(true);
    // Feeds the encoder blocks of 1024 frames. For 44100 frames that is 43 full blocks, one of 68
    // and a last round with 0.
    for (int done = 0;; done += 1024) {
        int count = std::max(0, std::min(1024, frames - done)); // 0 ends the stream
        float** buffer = vorbis_analysis_buffer(&dsp, 1024);
        for (int i = 0; i < count; ++i) {
            buffer[0][i] = 0.5f * std::sin(static_cast<float>(done + i) * 0.0627f);
            buffer[1][i] = 0.25f * std::sin(static_cast<float>(done + i) * 0.0313f);
        }
        vorbis_analysis_wrote(&dsp, count);
        ogg_packet packet;
        // One block of input can yield no packet or several, so both loops drain the encoder
        // before more samples go in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&os, &packet);
                flush(false);
            }
        }
        // Tested only after the draining, because the empty write is what releases the last
        // packets.
        if (count == 0)
            break;
    }
    flush(true);
    ogg_stream_clear(&os);
    // The block is cleared before the state it belongs to, and the info, which the state refers
    // to, comes last.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

// The process id keeps test runs that go on at the same time from overwriting each other's files.
std::string TempPath(const std::string& name) { return ::testing::TempDir() + std::to_string(::getpid()) + name; }

} // namespace

TEST(AudioClip, ReadsWavSamples)
{
    // Six interleaved samples in two channels make three frames. Values are divided by 32768, so
    // 16384 reads as 0.5 and -32768 as exactly -1.
    auto clip = AudioClip::FromWav("w", Wav16(2, 22050, {0, 16384, -32768, 32767, 100, -100}));
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Frames(), 3);
    EXPECT_FLOAT_EQ(clip->Samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(clip->Samples()[2], -1.0f);
    EXPECT_DOUBLE_EQ(clip->Length(), 3.0 / 22050);
}

TEST(AudioClip, MalformedWavIsAnErrorNotACrash)
{
    auto good = Wav16(1, 48000, {1, 2, 3, 4});
    // No bytes at all, only the first tag, and a file cut off inside its format chunk.
    std::vector<std::vector<std::uint8_t>> cases {
        {}, {'R', 'I', 'F', 'F'}, std::vector<std::uint8_t>(good.begin(), good.begin() + 30)};
    auto huge = good;
    huge[16] = 0xFF; // a format chunk longer than the file
    huge[17] = 0xFF;
    cases.push_back(huge);
    auto badBits = good;
    badBits[34] = 12;
    cases.push_back(badBits);
    for (auto& bytes : cases)
        EXPECT_THROW(AudioClip::FromWav("bad", bytes), std::runtime_error) << bytes.size();

    // A data chunk that claims more than the file holds keeps what is there.
    auto cut = good;
    // Removes one mono sample of two bytes while the header still announces four, so three frames
    // remain.
    cut.resize(cut.size() - 2);
    EXPECT_EQ(AudioClip::FromWav("cut", cut)->Frames(), 3);
    EXPECT_THROW(AudioClip::Load(TempPath("missing.wav")), std::runtime_error);
}

TEST(AudioClip, OggDecodedAndStreamedSoundTheSame)
{
    std::string path = TempPath("tone.ogg");
    // 44100 frames at 44100 Hz make one second of sound.
    WriteOgg(path, 44100, 44100);
    auto decoded = AudioClip::Load(path);
    auto streamed = AudioClip::Load(path, true);
    EXPECT_FALSE(decoded->IsStreamed());
    EXPECT_TRUE(streamed->IsStreamed());
    EXPECT_EQ(decoded->Channels(), 2);
    EXPECT_EQ(streamed->Frames(), decoded->Frames());
    EXPECT_NEAR(decoded->Length(), 1.0, 0.01);

    // Played at 48 kHz through windows of decoded frames, the stream matches the decoded clip.
    AudioMixer a, b;
    // Starts a quarter second into the clip, so the stream must also begin at the right place. The
    // remaining 0.75 seconds are 36000 output frames, which run out within the fourth block of
    // 10000.
    auto va = a.Start(decoded, 0, 0.25, false, 1, 1);
    auto vb = b.Start(streamed, 0, 0.25, false, 1, 1);
    std::vector<float> outA(2 * 10000), outB(2 * 10000);
    for (int block = 0; block < 4; ++block) {
        a.Mix(outA.data(), 10000);
        b.Mix(outB.data(), 10000);
        for (std::size_t i = 0; i < outA.size(); ++i)
            ASSERT_NEAR(outA[i], outB[i], 1e-5f) << block << " " << i;
    }
    // Both outputs could agree by being silent; the peak of the last block shows that the tone was
    // really there.
    EXPECT_GT(*std::max_element(outA.begin(), outA.end()), 0.3f);
    EXPECT_FALSE(a.IsActive(va));
    EXPECT_FALSE(b.IsActive(vb));

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(TempPath("junk.ogg")) << "not vorbis";
    EXPECT_THROW(AudioClip::Load(TempPath("junk.ogg")), std::runtime_error);
    std::filesystem::remove(path);
    std::filesystem::remove(TempPath("junk.ogg"));
}
