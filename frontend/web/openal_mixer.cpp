/*
 * Plays clips through OpenAL sources, called voices here, that are recycled instead of deleted
 * after use. A start call first turns its clip into a buffer, then takes a voice from idle_ or
 * makes one, and sets it up and plays it. A game source keeps one main voice in mainVoices_ until
 * it is stopped, while one-shots queue in oneShots_ and give their voices back when a later
 * one-shot starts. Pausing acts on the browser's audio context as a whole, so the voices need no
 * changes of their own.
 */
#include "frontend/web/openal_mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <stdexcept>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

// The browser lets an audio context play only after a gesture that counts as the player's
// (a touch's end, a click, a key); the first one of them resumes it.
// clang-format off
EM_JS(void, brawn_audio_resume_on_gesture, (), {
    const ctx = AL.currentCtx && AL.currentCtx.audioCtx;
    if (!ctx)
        return;
    const events = [ "touchend", "pointerup", "mousedown", "keydown" ];
    const resume = function() {
        // While the sound is held a gesture must not wake it; the listeners stay, so a later
        // gesture can.
        if (Module.brawnAudioHeld)
            return;
        // Resuming is asynchronous and may not succeed, so the listeners go only once the context
        // really runs.
        ctx.resume().then(function() {
            if (ctx.state !== "running")
                return;
            // The capture flag has to match the one used when adding, or the listener would not be
            // removed.
            events.forEach(function(e) { document.removeEventListener(e, resume, true); });
        });
    };
    events.forEach(function(e) { document.addEventListener(e, resume, true); });
});
// clang-format on

// clang-format off
EM_JS(void, brawn_audio_hold, (int held), {
    const ctx = AL.currentCtx && AL.currentCtx.audioCtx;
    Module.brawnAudioHeld = !!held;
    if (!ctx)
        return;
    if (held) {
        ctx.suspend();
    } else if (navigator.userActivation === undefined || navigator.userActivation.hasBeenActive) {
        // Without a gesture so far the browser would refuse, and the gesture listeners do the
        // resuming later. Browsers that lack userActivation are simply asked.
        ctx.resume();
    }
});
// clang-format on

namespace brawn::frontend {

OpenAlMixer::OpenAlMixer() {
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        throw std::runtime_error("no audio device");
    }
    context_ = alcCreateContext(device_, nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        // A constructor that throws gets no destructor call, so the context and the device are
        // given back here.
        if (context_) {
            alcDestroyContext(context_);
        }
        alcCloseDevice(device_);
        throw std::runtime_error("no audio context");
    }
    brawn_audio_resume_on_gesture();
}

// Order matters: release detaches the buffers and moves each voice to idle_, so that one loop
// deletes all the sources. Buffers follow, since OpenAL refuses to delete one still attached to a
// source, and the context goes last, after it stops being current.
OpenAlMixer::~OpenAlMixer() {
    for (const auto& [source, voice] : mainVoices_) {
        release(voice);
    }
    for (const OneShot& shot : oneShots_) {
        release(shot.voice);
    }
    for (unsigned voice : idle_) {
        alDeleteSources(1, &voice);
    }
    for (auto& [clip, entry] : buffers_) {
        alDeleteBuffers(1, &entry.name);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

unsigned OpenAlMixer::buffer(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || !clip->hasSamples()) {
        return 0;
    }
    auto found = buffers_.find(clip.get());
    // The map is keyed by address and holds the clip weakly, so a match counts only if the entry
    // still refers to this very clip.
    if (found != buffers_.end() && found->second.clip.lock() == clip) {
        return found->second.name;
    }
    if (found != buffers_.end()) {
        // A clip that is gone left its address to this one.
        alDeleteBuffers(1, &found->second.name);
        buffers_.erase(found);
    }
    std::vector<std::int16_t> pcm;
    pcm.reserve(clip->samples().size());
    for (float s : clip->samples()) {
        // Samples beyond full scale are clamped first, as they would not fit 16 bits: 1.5 becomes
        // 32767, -1 becomes -32767 and 0.5 becomes 16383.
        pcm.push_back(static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    }
    ALuint name = 0;
    alGenBuffers(1, &name);
    // OpenAL copies the samples and takes the size in bytes, two per sample, so pcm may go out of
    // scope afterwards.
    alBufferData(name, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), AudioClip::sampleRate);
    buffers_[clip.get()] = {clip, name};
    return name;
}

// A reused voice still carries the loop flag and gain of its last use, so callers set both before
// playing.
unsigned OpenAlMixer::freeVoice() {
    if (!idle_.empty()) {
        const unsigned voice = idle_.back();
        idle_.pop_back();
        return voice;
    }
    ALuint voice = 0;
    alGenSources(1, &voice);
    return voice;
}

void OpenAlMixer::release(unsigned voice) {
    alSourceStop(voice);
    // Detaching the buffer lets it be deleted later even though the idle voice lives on.
    alSourcei(voice, AL_BUFFER, 0);
    idle_.push_back(voice);
}

void OpenAlMixer::start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, bool loop,
                        float volume) {
    const unsigned samples = buffer(clip);
    auto found = mainVoices_.find(&source);
    // A clip without samples silences what the source was playing, but the source keeps its voice
    // for the next start.
    if (samples == 0) {
        if (found != mainVoices_.end()) {
            alSourceStop(found->second);
        }
        return;
    }
    const unsigned voice = found != mainVoices_.end() ? found->second : freeVoice();
    mainVoices_[&source] = voice;
    // OpenAL does not accept a new buffer on a playing source, so a restart has to stop the voice
    // first.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(samples));
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(voice, AL_GAIN, volume);
    alSourcePlay(voice);
}

void OpenAlMixer::startOneShot(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                               float volume) {
    const unsigned samples = buffer(clip);
    if (samples == 0) {
        return;
    }
    // Finished one-shots give their voices back first.
    std::erase_if(oneShots_, [this](const OneShot& shot) {
        ALint state = AL_STOPPED;
        alGetSourcei(shot.voice, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            return false;
        }
        release(shot.voice);
        return true;
    });
    // With 32 still playing, the front one is cut off. Its voice lands at the back of idle_, where
    // freeVoice picks it up at once.
    if (oneShots_.size() >= maxOneShots) {
        release(oneShots_.front().voice);
        oneShots_.erase(oneShots_.begin());
    }
    const unsigned voice = freeVoice();
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(samples));
    alSourcei(voice, AL_LOOPING, AL_FALSE);
    alSourcef(voice, AL_GAIN, volume);
    alSourcePlay(voice);
    oneShots_.push_back({&source, voice});
}

void OpenAlMixer::stop(const AudioSource& source) {
    // The source may be going away: its main voice goes back to the pool.
    if (auto found = mainVoices_.find(&source); found != mainVoices_.end()) {
        release(found->second);
        mainVoices_.erase(found);
    }
    std::erase_if(oneShots_, [&](const OneShot& shot) {
        if (shot.source != &source) {
            return false;
        }
        release(shot.voice);
        return true;
    });
}

// Affects the main voice alone: one-shots keep the volume they started with, and a source without
// a main voice is ignored.
void OpenAlMixer::change(const AudioSource& source, bool loop, float volume) {
    if (auto found = mainVoices_.find(&source); found != mainVoices_.end()) {
        alSourcei(found->second, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcef(found->second, AL_GAIN, volume);
    }
}

void OpenAlMixer::setPaused(bool paused) {
    brawn_audio_hold(paused ? 1 : 0);
}

std::unique_ptr<AudioMixer> openWebAudioMixer() {
    try {
        return std::make_unique<OpenAlMixer>();
    } catch (const std::exception& e) {
        Log::info(std::string("no sound (") + e.what() + "); the game plays silently");
        return std::make_unique<SilentMixer>();
    }
}

} // namespace brawn::frontend
