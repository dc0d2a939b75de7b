#pragma once
// The engine's log: one plain-text line per event, to stderr and to a log file.
// Subsystems start their lines with a bracketed tag ("[WS] ...").

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Verbose, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Verbose(std::string_view message);  // written only when verbose is on
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetVerbose(bool on);
    static bool IsVerbose();
    static void SetQuiet(bool on);  // no stderr echo (tests); sinks and file still get lines

    // Appends every line to this file (created with its folders); empty path closes it.
    static bool OpenFile(const std::filesystem::path& file);
    static void CloseFile();

    // Extra receivers of every written line, for tests and in-game consoles.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace engine
