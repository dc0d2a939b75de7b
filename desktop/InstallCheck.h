#pragma once
// InstallCheck: the packaged files the game cannot run without (the cipher key files and the
// tables) are read once before the first scene, so a broken install stops start-up with its
// reason, naming the file, in the log and, in a window, in a message box.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

class InstallCheck {
  public:
    static const std::vector<std::string>& KeyFiles();  // "AESKey", "DESKey"
    static const std::vector<std::string>& Tables();    // "Data", "Levels", ...

    // The first required file that is missing or unreadable, as a sentence naming its path
    // under the assets folder; none when every one reads.
    static std::optional<std::string> FindProblem();

    // Logs reason as an error; with a window, shows it in a message box too (until dismissed).
    static void Report(const std::string& reason, bool windowed);

    // How the message box is shown (title, text); SDL's simple message box unless set.
    static void SetMessageBox(std::function<void(const std::string&, const std::string&)> show);
};

}  // namespace desktop
