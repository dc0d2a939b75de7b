#pragma once
// DesktopNotifier: shows a notification through the session's desktop notification service
// (libnotify over D-Bus). Without one it answers false and the caller logs instead.

#include <string>

namespace desktop {

class DesktopNotifier {
  public:
    DesktopNotifier() = default;
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    bool Show(const std::string& title, const std::string& message);

  private:
    bool started_ = false;
    bool unavailable_ = false;  // no service answered: not asked again this run
};

}  // namespace desktop
