// Every baked sound effect and piece of music, measured as the game will play it: read back from the
// files in the baked assets, not from the recipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace {

const std::filesystem::path assets = MEADOWPAW_ASSETS_DIR;

struct Measured {
    std::string name;
    float peak = 0;     ///< dBFS of the largest sample.
    float loudness = 0; ///< dBFS of the loudest 50 ms (RMS).
    std::vector<float> mono;
    int rate = 48000;
};

float Decibels(double amplitude) { return static_cast<float>(20.0 * std::log10(std::max(amplitude, 1e-9))); }

/// RMS of mono samples [from, from + count), wrapping round the end.
double Rms(const std::vector<float>& mono, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double s = mono[(from + i) % mono.size()];
        sum += s * s;
    }
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(count, 1)));
}

std::vector<Measured> Read(const std::string& folder, const std::string& suffix)
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(assets / folder))
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder))
            if (entry.path().string().ends_with(suffix))
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Measured> out;
    for (const auto& file : files) {
        const auto clip = Engine::AudioClip::Load(file.string());
        Measured m;
        m.name = file.filename().string();
        m.rate = clip->SampleRate();
        const int channels = std::max(clip->Channels(), 1);
        const std::vector<float>& samples = clip->Samples();
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::fabs(s));
        m.peak = Decibels(peak);
        m.mono.resize(samples.size() / static_cast<std::size_t>(channels));
        for (std::size_t i = 0; i < m.mono.size(); ++i) {
            float sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            m.mono[i] = sum / static_cast<float>(channels);
        }
        // The loudest 50 ms, in steps of 10 ms.
        const auto window = static_cast<std::size_t>(m.rate / 20), stride = static_cast<std::size_t>(m.rate / 100);
        double loudest = 0;
        for (std::size_t at = 0; at + window <= std::max(m.mono.size(), window); at += stride)
            loudest = std::max(loudest, Rms(m.mono, at, std::min(window, m.mono.size())));
        m.loudness = Decibels(loudest);
        out.push_back(std::move(m));
    }
    return out;
}

const std::vector<Measured>& Effects()
{
    static const std::vector<Measured> effects = Read("Sounds", ".wav");
    return effects;
}

const std::vector<Measured>& Music()
{
    static const std::vector<Measured> music = Read("Music", ".ogg");
    return music;
}

/// The spread of loudness over a set, in dB.
float Spread(const std::vector<Measured>& set)
{
    float low = 0, high = -200;
    for (const Measured& m : set) {
        low = std::min(low, m.loudness);
        high = std::max(high, m.loudness);
    }
    return high - low;
}

TEST(BakedSounds, EffectsNeverClipStartAndEndInSilenceAndSitAtOneLoudness)
{
    ASSERT_GE(Effects().size(), 60u) << "the baked sounds are missing from " << (assets / "Sounds");
    for (const Measured& m : Effects()) {
        // -1 dBFS is the ceiling; a 16-bit sample may round a hair above it.
        EXPECT_LE(m.peak, -0.95f) << m.name;
        EXPECT_GT(m.loudness, -30.0f) << m.name << " is barely heard";
        // A sound that starts or stops away from zero clicks.
        EXPECT_LT(std::fabs(m.mono.front()), 0.01f) << m.name;
        EXPECT_LT(std::fabs(m.mono.back()), 0.01f) << m.name;
    }
    EXPECT_LE(Spread(Effects()), 6.0f) << "the effects' loudness spreads too far";
}

TEST(BakedSounds, MusicNeverClipsIsEvenAndLoopsWithoutAStep)
{
    ASSERT_EQ(Music().size(), 5u) << "the baked music is missing from " << (assets / "Music");
    for (const Measured& m : Music()) {
        EXPECT_LT(m.peak, -0.1f) << m.name;
        ASSERT_GT(m.mono.size(), static_cast<std::size_t>(m.rate)) << m.name;
        // At the seam the wave jumps no more than it moves from sample to sample round it.
        const auto near = static_cast<std::size_t>(m.rate / 20);
        double steps = 0;
        for (std::size_t i = m.mono.size() - near; i < m.mono.size() + near; ++i) {
            const double step = m.mono[(i + 1) % m.mono.size()] - m.mono[i % m.mono.size()];
            steps += step * step;
        }
        const double usual = std::sqrt(steps / static_cast<double>(2 * near));
        EXPECT_LE(std::fabs(m.mono.front() - m.mono.back()), 4 * usual + 1e-3) << m.name << " clicks at its seam";
        // Nor does it fall silent: a loop that dies away before it starts again has a gap.
        const auto tenth = static_cast<std::size_t>(m.rate / 10);
        EXPECT_GT(Decibels(Rms(m.mono, m.mono.size() - tenth, tenth)), -45.0f) << m.name << " falls silent at its end";
        EXPECT_GT(Decibels(Rms(m.mono, 0, tenth)), -45.0f) << m.name << " starts in silence";
    }
    EXPECT_LE(Spread(Music()), 6.0f) << "the pieces' loudness spreads too far";
}

} // namespace
