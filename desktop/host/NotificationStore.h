#pragma once
// NotificationStore: the local notifications the game has scheduled, kept in
// "<data folder>/notifications.json" so they outlive the run that scheduled them. Times are Unix
// milliseconds; a daily one moves on by whole days once shown, a single one is dropped.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

struct ScheduledNotification {
    std::string title;
    std::string message;
    int64_t time = 0;  // Unix milliseconds
    bool isRepeatDay = false;
};

class NotificationStore {
  public:
    static constexpr const char* kFileName = "notifications.json";

    // An empty store that keeps nothing on disk.
    NotificationStore() = default;
    // The store of that file; an unreadable file is moved aside (logged) and the store starts empty.
    explicit NotificationStore(std::filesystem::path file);

    void Add(ScheduledNotification n);
    void Clear();
    // The notifications due at nowMs, each once; a daily one stays for the same time tomorrow.
    std::vector<ScheduledNotification> TakeDue(int64_t nowMs);

    const std::vector<ScheduledNotification>& All() const { return items_; }

  private:
    void Save() const;

    std::filesystem::path file_;
    std::vector<ScheduledNotification> items_;
};

}  // namespace desktop
