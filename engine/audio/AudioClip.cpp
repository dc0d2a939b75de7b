#include "engine/audio/AudioClip.h"

#include <climits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string path, std::vector<uint8_t> bytes, AudioClipKind kind)
    : path_(std::move(path)), bytes_(std::move(bytes)), kind_(kind) {}

AudioClip::~AudioClip() {
    ReleaseDecoded();
}

bool AudioClip::Decode() {
    if (IsDecoded()) return true;
    if (decodeFailed_ || bytes_.empty() || bytes_.size() > INT_MAX) return false;
    // The stream is closed here rather than by SDL_mixer, whose early-failure paths leak it.
    // Music keeps reading from it while it plays, so it lives as long as the music.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    if (rw == nullptr) {
        decodeFailed_ = true;
        return false;
    }
    if (kind_ == AudioClipKind::Music) {
        music_ = Mix_LoadMUS_RW(rw, 0);
        if (music_ != nullptr) musicStream_ = rw;
    } else {
        chunk_ = Mix_LoadWAV_RW(rw, 0);
    }
    if (musicStream_ == nullptr) SDL_RWclose(rw);
    if (!IsDecoded()) {
        decodeFailed_ = true;
        Log::Warning("[Audio] cannot decode \"" + path_ + "\": " + Mix_GetError());
        return false;
    }
    return true;
}

void AudioClip::ReleaseDecoded() {
    // Freeing halts whatever still plays this clip, so no channel is left reading freed data.
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
    if (music_ != nullptr) Mix_FreeMusic(music_);
    if (musicStream_ != nullptr) SDL_RWclose(musicStream_);
    musicStream_ = nullptr;
    chunk_ = nullptr;
    music_ = nullptr;
    decodeFailed_ = false;
}

}  // namespace engine
