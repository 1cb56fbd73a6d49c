#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Clock.h"

namespace Engine {

/// The sound output. With a device the mixer runs on its thread; without one (none present, or
/// silence asked for) the frame mixes into nothing for the real time that has passed on the clock,
/// so the game sounds the same, only unheard.
class AudioDevice {
public:
    AudioDevice(AudioMixer& mixer, const Clock& clock);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Opens the system's default output; false (and silent from then on) when there is none.
    bool Open();
    /// Runs without a device, on the clock.
    void OpenSilent();
    void Close();
    bool IsSilent() const { return device == 0; }
    /// What went wrong when Open failed.
    const std::string& Error() const { return error; }

    /// Called every frame: a silent device catches the mixer up with the clock.
    void Update();

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    AudioMixer& mixer;
    const Clock& clock;
    std::uint32_t device = 0;
    bool subsystem = false;
    double silentStart = 0;        ///< Clock reading when silent mixing began.
    std::int64_t silentFrames = 0; ///< Frames mixed into nothing since then.
    std::vector<float> scratch;
    std::string error;
};

} // namespace Engine
