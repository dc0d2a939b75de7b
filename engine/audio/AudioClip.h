#pragma once
// A loaded sound. The encoded file bytes are kept so the clip can be decoded again after the
// mixer was closed and reopened; the decoded form (a chunk, or a streamed music object) exists
// only while SDL_mixer is open. Made through AudioSystem, which caches clips by asset path.

#include <SDL_mixer.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Effects decode fully into memory and play on mixer channels; music streams from the bytes
// and plays on SDL_mixer's single music stream (starting another music clip replaces it).
enum class AudioClipKind { Effect, Music };

class AudioClip {
  public:
    AudioClip(std::string path, std::vector<uint8_t> bytes, AudioClipKind kind);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return path_; }
    AudioClipKind Kind() const { return kind_; }
    std::span<const uint8_t> Bytes() const { return bytes_; }

    // Decodes through SDL_mixer (which must be open); true when ready to play. A failure is
    // remembered, so a bad file is not decoded (nor warned about) again until ReleaseDecoded.
    bool Decode();
    bool IsDecoded() const { return chunk_ != nullptr || music_ != nullptr; }
    void ReleaseDecoded();  // before the mixer closes

    Mix_Chunk* Chunk() const { return chunk_; }
    Mix_Music* Music() const { return music_; }

  private:
    std::string path_;
    std::vector<uint8_t> bytes_;
    AudioClipKind kind_;
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    SDL_RWops* musicStream_ = nullptr;
    bool decodeFailed_ = false;
};

}  // namespace engine
