#pragma once
// FastIntToString::ToStringFast: number texts for counters, -100..100 from a table built once.

#include <string>

namespace kitbase::ui {

class FastIntToString {
  public:
    static std::string ToStringFast(int value);
};

}  // namespace kitbase::ui
