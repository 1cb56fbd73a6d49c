/*
 * Drives the mixer, either from SDL's audio callback or, without a device, from Update by the
 * clock. A device number of 0 means silent, and that alone decides whether Update mixes, so the
 * two never both advance the mixer.
 */
#include "Engine/Audio/AudioDevice.h"

#include <SDL.h>
#include <cmath>

namespace Engine {

namespace {
constexpr int silentChunk = 1024; ///< Frames mixed at a time without a device.
}

AudioDevice::AudioDevice(AudioMixer& mixer_, const Clock& clock_)
    : mixer(mixer_)
    , clock(clock_)
{
    OpenSilent();
}

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open()
{
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        OpenSilent();
        return false;
    }
    subsystem = true;
    SDL_AudioSpec want {};
    want.freq = mixer.SampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have {};
    // No changes to the wanted format are allowed, so SDL converts where needed and `have` need
    // not be consulted.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        error = SDL_GetError();
        Close();
        return false;
    }
    // SDL opens devices paused; the callback runs only from here.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioDevice::OpenSilent()
{
    silentStart = clock.Seconds();
    silentFrames = 0;
}

void AudioDevice::Close()
{
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    if (subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem = false;
    }
    OpenSilent();
}

void AudioDevice::Update()
{
    if (!IsSilent())
        return;
    double elapsed = clock.Seconds() - silentStart;
    // Counted from the start of silence rather than from the last call, so rounding does not add
    // up over frames.
    auto due = static_cast<std::int64_t>(std::floor(elapsed * mixer.SampleRate()));
    scratch.resize(2 * static_cast<std::size_t>(silentChunk));
    while (silentFrames < due) {
        // With 2500 frames due, this mixes 1024, 1024 and 452.
        int frames = static_cast<int>(std::min<std::int64_t>(silentChunk, due - silentFrames));
        mixer.Mix(scratch.data(), frames);
        silentFrames += frames;
    }
}

void AudioDevice::Callback(void* self, std::uint8_t* stream, int bytes)
{
    auto& device = *static_cast<AudioDevice*>(self);
    // A stereo float frame takes 8 bytes, so 8192 bytes are 1024 frames.
    device.mixer.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

} // namespace Engine
