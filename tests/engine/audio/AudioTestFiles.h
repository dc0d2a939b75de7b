/*
 * Builds a small WAV in memory and puts test files in a directory that lives exactly as long as
 * one TempAssets object. A test creates the object first, writes the bytes from MakeWav under a
 * relative path, and points the code under test at Root(). The destructor removes the whole tree,
 * so paths handed out by Write must not be used after it.
 */
#pragma once
// Small sound files written by the tests themselves, in a private temporary folder.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::testing {

// A mono 16-bit PCM WAV of a quiet tone.
inline std::vector<uint8_t> MakeWav(int sampleRate = 22050, int samples = 2205) {
    // The three lambdas below append to this buffer low byte first, as WAV requires on every host.
    std::vector<uint8_t> out;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    // Two bytes per sample: 2205 samples give 4410 data bytes. The RIFF size adds the 36 header
    // bytes after its own field, giving 4446.
    const uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
    tag("RIFF");
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<uint32_t>(sampleRate));
    put32(static_cast<uint32_t>(sampleRate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (int i = 0; i < samples; ++i) {
        const double v = 3000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / sampleRate);
        // Going through int16_t first keeps the bit pattern of negative samples; converting a
        // negative double straight to an unsigned type is not defined.
        put16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return out;
}

class TempAssets {
  public:
    TempAssets() {
        static int counter = 0;
        // The process id separates test programs running in parallel, and the counter separates
        // objects within one process.
        root_ = std::filesystem::temp_directory_path() /
                ("tilestack-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(root_);
    }
    ~TempAssets() {
        // With an error code, a failed removal is not thrown out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    std::filesystem::path Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed before its path is
        // returned.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return file;
    }

  private:
    std::filesystem::path root_;
};

}  // namespace engine::testing
