#pragma once
// Adds AES-enciphered fields (packaged "AESKey", Base64 values) to a web form, an ordered list of
// name/value pairs. Base64 holds "+", "/" and "=": the form's sender must percent-encode values.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kitbase::security {

using WebFormFields = std::vector<std::pair<std::string, std::string>>;

class WWWFormAESExtention {
  public:
    // field under its plain name, value enciphered.
    static void AddFieldAES(WebFormFields& form, std::string_view field, std::string_view value);
    // field name and value both enciphered.
    static void AddFieldAESAll(WebFormFields& form, std::string_view field, std::string_view value);
};

}  // namespace kitbase::security
