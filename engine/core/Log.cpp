/*
 * Sends log messages to stderr, an optional file and registered sinks. The level functions all go
 * through Write, which filters and prints under one mutex and then calls the sinks after releasing
 * it. The settings share that mutex, so they may be changed from any thread while others log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool verbose = false;
    // Silences stderr only; the file and the sinks still get the message.
    bool quiet = false;
    std::ofstream file;
    std::map<int, Log::Sink> sinks;
    int nextSink = 1;
};

LogState& State() {
    static LogState* state = new LogState();  // outlives static destructors that still log
    return *state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose: return "V";
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}

}  // namespace

void Log::Verbose(std::string_view message) { Write(LogLevel::Verbose, message); }
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // Returns before any output, so dropped verbose messages do not reach the sinks either.
        if (level == LogLevel::Verbose && !s.verbose) return;
        char stamp[32];
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        std::strftime(stamp, sizeof stamp, "%H:%M:%S", &tm);
        if (!s.quiet) {
            std::cerr << LevelName(level) << ' ' << message << '\n';
        }
        if (s.file.is_open()) {
            s.file << stamp << ' ' << LevelName(level) << ' ' << message << '\n';
            // Flushed after each line, so that the last messages are in the file even if the
            // process then crashes.
            s.file.flush();
        }
        // The copy fixes the set for this message: a sink added while it is being delivered starts
        // with a later Write.
        sinks = s.sinks;
    }
    // Sinks run outside the lock so that they may log themselves.
    for (auto& [id, sink] : sinks) sink(level, message);
}

void Log::SetVerbose(bool on) {
    std::lock_guard lock(State().mutex);
    State().verbose = on;
}

bool Log::IsVerbose() {
    std::lock_guard lock(State().mutex);
    return State().verbose;
}

void Log::SetQuiet(bool on) {
    std::lock_guard lock(State().mutex);
    State().quiet = on;
}

bool Log::OpenFile(const std::filesystem::path& file) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed first whatever happens next, so an empty path simply ends file
    // logging and a failed open leaves none.
    if (s.file.is_open()) s.file.close();
    if (file.empty()) return true;
    std::error_code ec;
    // The error code only keeps this from throwing; if the directory is missing, the open fails
    // and the result is false.
    std::filesystem::create_directories(file.parent_path(), ec);
    s.file.open(file, std::ios::app);
    return s.file.is_open();
}

void Log::CloseFile() { OpenFile({}); }

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids count up from 1 and are not reused, so a stale id cannot remove a newer sink.
    int id = State().nextSink++;
    State().sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

}  // namespace engine
