/*
 * Plays clips through SDL_mixer and hands out voice ids that the other calls check before they
 * touch the mixer. Play decodes the clip, sends it to the music stream or to a free channel, and
 * records the new id in musicVoice_ or channelVoice_. Calls that take an id start with IsAlive,
 * which compares it with that record and asks the mixer whether the slot still plays, so an id
 * whose voice has ended or been replaced is ignored. Open acquires SDL audio and the mixer; the
 * destructor stops playback before releasing them.
 */
#include "engine/audio/detail/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A voice id is a serial number above a slot: slot 0 is the music stream, slot c+1 channel c.
constexpr VoiceId kSlotMask = 0xff;
constexpr int kMusicSlot = 0;

int SlotOf(VoiceId voice) {
    return static_cast<int>(voice & kSlotMask);
}

// Clamped before scaling: 0.5 gives 64, and 1.7 gives the full 128.
int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(const char* driver, std::string* error) {
    if (driver != nullptr) {
        // Override beats the SDL_AUDIODRIVER variable, which may name the driver that failed.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    const int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
    // The driver has been picked by now; without the reset the override would also steer a later
    // audio init.
    if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (rc != 0) {
        if (error != nullptr) *error = SDL_GetError();
        return nullptr;
    }
    // A missing Ogg decoder only warns, since clips in other formats can still play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Log::Warning(std::string("[Audio] no Ogg decoder: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the teardown calls, which may set an error of their own. No backend exists
        // yet, so its destructor cannot do this cleanup.
        if (error != nullptr) *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    std::unique_ptr<MixerBackend> backend(new MixerBackend(name != nullptr ? name : "unknown"));
    // Sized by what the mixer really allocated, so each index is a channel it knows; 0 marks a
    // channel without a voice.
    backend->channelVoice_.assign(Mix_AllocateChannels(kChannels), 0);
    return backend;
}

MixerBackend::MixerBackend(std::string driver) : driver_(std::move(driver)) {}

MixerBackend::~MixerBackend() {
    StopAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerBackend::Play(AudioClip& clip, bool loop, float volume) {
    if (!clip.Decode()) return 0;
    // The serial is raised before use, so the first id is already above 0, the value returned for
    // failure. A third Play landing on channel 4 gives 3 << 8 | 5 = 773.
    const VoiceId serial = ++serial_ << 8;
    const int loops = loop ? -1 : 0;
    if (clip.Music() != nullptr) {
        Mix_HaltMusic();  // Mix_PlayMusic would block on a fading track
        Mix_VolumeMusic(ToMixVolume(volume));
        if (Mix_PlayMusic(clip.Music(), loops) != 0) {
            Log::Warning("[Audio] cannot play \"" + clip.Path() + "\": " + Mix_GetError());
            return 0;
        }
        musicVoice_ = serial | kMusicSlot;
        return musicVoice_;
    }
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Verbose("[Audio] every channel busy; dropped \"" + clip.Path() + "\"");
        return 0;
    }
    Mix_Volume(channel, ToMixVolume(volume));  // before it starts, so no sample plays louder
    if (Mix_PlayChannel(channel, clip.Chunk(), loops) < 0) {
        Log::Warning("[Audio] cannot play \"" + clip.Path() + "\": " + Mix_GetError());
        return 0;
    }
    const VoiceId voice = serial | static_cast<VoiceId>(channel + 1);
    channelVoice_[channel] = voice;
    return voice;
}

int MixerBackend::FreeChannel() {
    int channel = Mix_GroupAvailable(-1);
    const int count = static_cast<int>(channelVoice_.size());
    if (channel < 0 && count < kMaxChannels) {
        // Grows in steps of eight, 16 to 24 and so on up to 64. With all 64 busy the result stays
        // -1 and Play drops the sound.
        channelVoice_.resize(Mix_AllocateChannels(std::min(count + 8, kMaxChannels)), 0);
        channel = Mix_GroupAvailable(-1);
    }
    return channel;
}

void MixerBackend::Stop(VoiceId voice) {
    if (!IsAlive(voice)) return;
    if (SlotOf(voice) == kMusicSlot) {
        Mix_HaltMusic();
        musicVoice_ = 0;
    } else {
        Mix_HaltChannel(SlotOf(voice) - 1);
        channelVoice_[SlotOf(voice) - 1] = 0;
    }
}

void MixerBackend::Pause(VoiceId voice) {
    if (!IsAlive(voice)) return;
    if (SlotOf(voice) == kMusicSlot) {
        Mix_PauseMusic();
    } else {
        Mix_Pause(SlotOf(voice) - 1);
    }
}

void MixerBackend::Resume(VoiceId voice) {
    if (!IsAlive(voice)) return;
    if (SlotOf(voice) == kMusicSlot) {
        Mix_ResumeMusic();
    } else {
        Mix_Resume(SlotOf(voice) - 1);
    }
}

void MixerBackend::SetVolume(VoiceId voice, float volume) {
    if (!IsAlive(voice)) return;
    if (SlotOf(voice) == kMusicSlot) {
        Mix_VolumeMusic(ToMixVolume(volume));
    } else {
        Mix_Volume(SlotOf(voice) - 1, ToMixVolume(volume));
    }
}

// Both tests are needed. A voice that ends by itself leaves its id recorded, so the mixer is asked
// too; and once channel 4 is reused, say as 2309, the old id 773 no longer matches. A paused voice
// still counts as playing, which IsPaused relies on.
bool MixerBackend::IsAlive(VoiceId voice) const {
    if (voice == 0) return false;
    const int slot = SlotOf(voice);
    if (slot == kMusicSlot) return voice == musicVoice_ && Mix_PlayingMusic() != 0;
    const int channel = slot - 1;
    return channel < static_cast<int>(channelVoice_.size()) && channelVoice_[channel] == voice &&
           Mix_Playing(channel) != 0;
}

bool MixerBackend::IsPaused(VoiceId voice) const {
    if (!IsAlive(voice)) return false;
    const int slot = SlotOf(voice);
    return slot == kMusicSlot ? Mix_PausedMusic() != 0 : Mix_Paused(slot - 1) != 0;
}

void MixerBackend::StopAll() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
    musicVoice_ = 0;
}

int MixerBackend::MixVolumeOf(VoiceId voice) const {
    if (!IsAlive(voice)) return -1;
    const int slot = SlotOf(voice);
    // A volume of -1 makes the mixer report the current value without changing it.
    return slot == kMusicSlot ? Mix_VolumeMusic(-1) : Mix_Volume(slot - 1, -1);
}

}  // namespace engine
