/*
 * Sums voices into interleaved stereo, resampling each clip to the mixer's rate, and limits the
 * result. Control calls mostly set targets and states, which Mix then carries out frame by frame
 * as ramps. Both sides take the same mutex, as they may run on different threads; the private
 * helpers expect it to be held already and must not lock it again. Voices sit in fixed slots, and
 * a generation number tells an id's own voice from a later one in the same slot.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr int streamWindow = 4096; ///< Frames a streamed voice decodes at a time.
constexpr float rampStep = 1.0f / AudioMixer::rampFrames;

float Toward(float value, float target)
{
    if (value < target)
        return std::min(target, value + rampStep);
    return std::max(target, value - rampStep);
}
} // namespace

void AudioMixer::Free(Voice& voice)
{
    // The generation stays, so ids of the voice's past read as ended.
    std::uint32_t generation = voice.generation;
    // Also lets go of the clip and the decoder.
    voice = Voice {};
    voice.generation = generation;
}

AudioMixer::AudioMixer(int sampleRate_)
    : sampleRate(sampleRate_)
{
}

double AudioMixer::Time() const
{
    std::lock_guard lock(mutex);
    return static_cast<double>(mixedFrames) / sampleRate;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id)
{
    if (!id || id.slot >= voices.size())
        return nullptr;
    Voice& voice = voices[id.slot];
    return voice.generation == id.generation && voice.state != State::Free ? &voice : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const { return const_cast<AudioMixer*>(this)->Find(id); }

// Takes the first free slot, else the voice with the lowest start order. The caller resets it and
// raises its generation, so the previous holder's id reads as ended.
AudioMixer::Voice& AudioMixer::Claim()
{
    Voice* chosen = nullptr;
    for (Voice& voice : voices) {
        if (voice.state == State::Free)
            return voice;
        if (!chosen || voice.order < chosen->order)
            chosen = &voice;
    }
    return *chosen;
}

AudioMixer::VoiceId AudioMixer::Start(
    std::shared_ptr<const AudioClip> clip, double startTime, double offset, bool loop, float gainLeft, float gainRight)
{
    if (!clip || clip->Frames() == 0)
        return {};
    std::unique_ptr<AudioStream> stream;
    // The file is opened before the lock is taken, so that slow disk access does not hold up Mix.
    if (clip->IsStreamed() && !(stream = clip->OpenStream()))
        return {};
    std::lock_guard lock(mutex);
    Voice& voice = Claim();
    // On wrapping around, 0 is skipped because it marks an id that names no voice.
    std::uint32_t generation = voice.generation + 1 == 0 ? 1 : voice.generation + 1;
    voice = Voice {};
    voice.generation = generation;
    voice.order = ++started;
    voice.state = State::Scheduled;
    voice.clip = std::move(clip);
    voice.stream = std::move(stream);
    // Never earlier than the next frame to be mixed: at 48 kHz a start time of 0.5 is frame 24000,
    // but with 30000 frames already mixed it becomes 30000.
    voice.startFrame
        = std::max<std::int64_t>(mixedFrames, static_cast<std::int64_t>(std::llround(startTime * sampleRate)));
    voice.loop = loop;
    // Gains begin at their targets, since the fade rising from 0 already smooths the start.
    voice.targetLeft = voice.gainLeft = gainLeft;
    voice.targetRight = voice.gainRight = gainRight;
    SeekVoice(voice, std::clamp(offset, 0.0, voice.clip->Length()) * voice.clip->SampleRate());
    return {static_cast<std::uint32_t>(&voice - voices.data()), generation};
}

void AudioMixer::SetGains(VoiceId id, float left, float right)
{
    std::lock_guard lock(mutex);
    if (Voice* voice = Find(id)) {
        voice->targetLeft = left;
        voice->targetRight = right;
    }
}

void AudioMixer::SetLoop(VoiceId id, bool loop)
{
    std::lock_guard lock(mutex);
    if (Voice* voice = Find(id))
        voice->loop = loop;
}

void AudioMixer::SetPaused(VoiceId id, bool paused)
{
    std::lock_guard lock(mutex);
    Voice* voice = Find(id);
    if (!voice || voice->state == State::Stopping)
        return;
    if (paused && voice->state == State::Scheduled) {
        voice->state = State::Paused; // a start not yet reached is given up; resuming plays at once
        voice->fade = 0;
    } else if (paused && voice->state == State::Playing) {
        // Only a request: MixVoice fades the voice down first and then marks it Paused.
        voice->pausing = true;
    } else if (!paused) {
        // A resume during the fade-out turns the fade back up from where it is. A voice already
        // paused has a fade of 0 and ramps in again.
        voice->pausing = false;
        if (voice->state == State::Paused)
            voice->state = State::Playing;
    }
}

void AudioMixer::Seek(VoiceId id, double seconds)
{
    std::lock_guard lock(mutex);
    if (Voice* voice = Find(id))
        SeekVoice(*voice, std::clamp(seconds, 0.0, voice->clip->Length()) * voice->clip->SampleRate());
}

void AudioMixer::SeekVoice(Voice& voice, double frames)
{
    // Pulls a seek to the end back inside the clip: with 48000 frames it lands just under 48000,
    // so the frame read is 47999.
    voice.position = std::min(frames, static_cast<double>(voice.clip->Frames()) - 1e-9);
    if (voice.position < 0)
        voice.position = 0;
}

// An audible voice keeps its slot while it fades, and MixVoice frees it when the fade reaches 0.
void AudioMixer::Stop(VoiceId id)
{
    std::lock_guard lock(mutex);
    Voice* voice = Find(id);
    if (!voice)
        return;
    // Silent voices have nothing to fade.
    if (voice->state == State::Scheduled || voice->state == State::Paused || voice->fade == 0)
        Free(*voice);
    else
        voice->state = State::Stopping;
}

bool AudioMixer::IsActive(VoiceId id) const
{
    std::lock_guard lock(mutex);
    const Voice* voice = Find(id);
    return voice && voice->state != State::Stopping;
}

double AudioMixer::Position(VoiceId id) const
{
    std::lock_guard lock(mutex);
    const Voice* voice = Find(id);
    return voice ? voice->position / voice->clip->SampleRate() : 0.0;
}

int AudioMixer::ActiveVoices() const
{
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(voices.begin(), voices.end(),
        [](const Voice& v) { return v.state != State::Free && v.state != State::Stopping; }));
}

void AudioMixer::Mix(float* out, int frames)
{
    std::lock_guard lock(mutex);
    // Voices add to the buffer, so it has to start at zero.
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
    for (Voice& voice : voices)
        if (voice.state != State::Free && voice.state != State::Paused)
            MixVoice(voice, out, frames);
    Limit(out, frames);
    // Moved on last, because MixVoice takes it as the number of the block's first frame.
    mixedFrames += frames;
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames)
{
    const AudioClip& clip = *voice.clip;
    // Clip frames per output frame: 44100 Hz in a 48000 Hz mixer gives 0.91875.
    const double step = static_cast<double>(clip.SampleRate()) / sampleRate;
    const auto length = clip.Frames();
    for (int i = 0; i < frames; ++i) {
        if (voice.state == State::Scheduled) {
            // A start may fall inside a block: with the block at 24000 and the start at 24100, the
            // first 100 frames stay silent.
            if (mixedFrames + i < voice.startFrame)
                continue;
            voice.state = State::Playing;
        }
        bool fadingOut = voice.state == State::Stopping || voice.pausing;
        voice.fade = fadingOut ? std::max(0.0f, voice.fade - rampStep) : std::min(1.0f, voice.fade + rampStep);
        // Leaves before the position moves, so a paused voice later resumes at the frame it had
        // reached.
        if (fadingOut && voice.fade == 0) {
            if (voice.state == State::Stopping) {
                Free(voice);
                return;
            }
            voice.pausing = false;
            voice.state = State::Paused;
            return;
        }
        voice.gainLeft = Toward(voice.gainLeft, voice.targetLeft);
        voice.gainRight = Toward(voice.gainRight, voice.targetRight);

        auto whole = static_cast<std::int64_t>(voice.position);
        auto t = static_cast<float>(voice.position - static_cast<double>(whole));
        // The last frame blends into frame 0 in a loop; otherwise `next` is the length, for which
        // Sample gives 0.
        std::int64_t next = whole + 1 < length ? whole + 1 : (voice.loop ? 0 : length);
        for (int c = 0; c < 2; ++c) {
            float a = Sample(voice, whole, c);
            // Exactly on a frame the next one is not needed, which spares a streamed voice from
            // decoding ahead.
            float b = t == 0 ? a : Sample(voice, next, c);
            // Linear interpolation: at position 10.25 the result is frame 10 plus a quarter of the
            // way to frame 11.
            out[2 * i + c] += (a + (b - a) * t) * (c == 0 ? voice.gainLeft : voice.gainRight) * voice.fade;
        }
        voice.position += step;
        if (voice.position >= static_cast<double>(length)) {
            if (!voice.loop) {
                Free(voice);
                return;
            }
            // Keeps the overshoot so the loop stays in time: 1000.5 in a clip of 1000 frames
            // becomes 0.5.
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
    }
}

float AudioMixer::Sample(Voice& voice, std::int64_t frame, int channel)
{
    const AudioClip& clip = *voice.clip;
    if (frame < 0 || frame >= clip.Frames())
        return 0;
    // A mono clip gives its one channel to both sides.
    int c = std::min(channel, clip.Channels() - 1);
    if (!clip.IsStreamed())
        return clip.Samples()[static_cast<std::size_t>(frame * clip.Channels() + c)];
    if (frame < voice.windowStart || frame >= voice.windowStart + voice.windowFrames)
        if (!FillWindow(voice, frame))
            return 0;
    return voice.window[static_cast<std::size_t>((frame - voice.windowStart) * clip.Channels() + c)];
}

bool AudioMixer::FillWindow(Voice& voice, std::int64_t frame)
{
    const int channels = voice.clip->Channels();
    // One frame more than is read at a time, to leave room for the kept one.
    voice.window.resize(static_cast<std::size_t>(streamWindow + 1) * channels);
    // Reading on from the window's end keeps its last frame, which interpolation still needs.
    bool sequential = voice.windowFrames > 0 && frame == voice.windowStart + voice.windowFrames;
    int kept = 0;
    if (sequential) {
        std::copy_n(voice.window.begin() + (voice.windowFrames - 1) * channels, channels, voice.window.begin());
        kept = 1;
    } else if (!voice.stream->Seek(frame)) {
        return false;
    }
    int got = voice.stream->Read(voice.window.data() + static_cast<std::ptrdiff_t>(kept) * channels, streamWindow);
    // With frames 0 to 4095 held and 4096 wanted, frame 4095 moves to the front, 4096 more are
    // read, and the window starts at 4095 with 4097 frames.
    voice.windowStart = frame - kept;
    voice.windowFrames = kept + got;
    return got > 0;
}

void AudioMixer::Limit(float* out, int frames)
{
    // Instant attack, so no sample passes the limit; a 50 ms release brings the gain back smoothly.
    const float release = std::exp(-1.0f / (0.05f * static_cast<float>(sampleRate)));
    for (std::ptrdiff_t i = 0; i < frames; ++i) {
        float& left = out[2 * i];
        float& right = out[2 * i + 1];
        // An infinite sample would make the envelope infinite, and no release could bring it down
        // again.
        if (!std::isfinite(left))
            left = 0;
        if (!std::isfinite(right))
            right = 0;
        // The louder side sets one envelope for both, so limiting does not shift the stereo
        // balance. With no new peak it falls to about 37% in 50 ms.
        envelope = std::max(std::max(std::abs(left), std::abs(right)), envelope * release);
        if (envelope > limit) {
            // An envelope of 1.96 gives a gain of 0.5, bringing the peak to 0.98.
            float gain = limit / envelope;
            // The clamp only catches the last bit of rounding in the product.
            left = std::clamp(left * gain, -limit, limit);
            right = std::clamp(right * gain, -limit, limit);
        }
    }
}

} // namespace Engine
