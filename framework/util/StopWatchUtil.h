#pragma once
// Named stopwatches for timing logs, on engine::Clock::Current().

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace kitbase::ZMKUtility {

class StopWatchUtil {
  public:
    // Starts one under the name; a name already running is logged as an error and keeps its
    // start.
    static void Start(std::string_view name);
    // Logs name + " : " + the whole milliseconds since its start and forgets it; a name not
    // running is logged as an error. Returns the milliseconds (-1 for a name not running).
    static int64_t Stop(std::string_view name);

  private:
    inline static std::map<std::string, int64_t, std::less<>> watchs;  // name -> start, Unix ms
};

}  // namespace kitbase::ZMKUtility
