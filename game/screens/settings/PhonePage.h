#pragma once
// PhonePage: opens a web page the player reads: in the native web view, or, in TV mode (no
// browser on a TV box), as a QR code the player scans with a phone. Only http(s) addresses.

#include <string>

namespace ui {

class PhonePage {
  public:
    // False (logged) when the address is not an http(s) address or nothing could show it.
    static bool Open(const std::string& url);
};

}  // namespace ui
