#pragma once
// Composite formatting of dictionary texts: "{0}" is the first argument, "{1,5}" pads it to 5
// characters on the left ("{1,-5}" on the right), "{{" and "}}" are braces. Texts may come from
// downloaded files, so nothing here throws: a placeholder without its argument, a format part
// ("{0:N2}", kept as plain "{0}") or a stray brace stays in the text as written and is logged.

#include <span>
#include <string>
#include <string_view>

namespace kitbase::localization {

std::string FormatComposite(std::string_view format, std::span<const std::string> args);

}  // namespace kitbase::localization
