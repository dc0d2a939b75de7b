#include "desktop/host/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace desktop {

DesktopNotifier::~DesktopNotifier() {
    if (started_) notify_uninit();
}

bool DesktopNotifier::Show(const std::string& title, const std::string& message) {
    if (unavailable_) return false;
    // Without a session bus libnotify would try to start one; there is nothing to show it then.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        unavailable_ = true;
        return false;
    }
    if (!started_) {
        started_ = notify_init("Tilestack");
        if (!started_) {
            unavailable_ = true;
            return false;
        }
    }
    NotifyNotification* n = notify_notification_new(title.c_str(), message.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(n, &error);
    if (error) {
        engine::Log::Warning(std::string("[Notifications] the desktop did not show it: ") +
                             error->message);
        g_error_free(error);
        unavailable_ = true;
    }
    g_object_unref(G_OBJECT(n));
    return shown;
}

}  // namespace desktop
