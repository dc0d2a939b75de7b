#pragma once
// WordFilterModule: finds or masks forbidden words in a text (player names, messages). The list
// is the text asset "WordFilter", one word per line, loaded when the client is ready. A word
// matches with up to `filter_deep` other characters between its letters, case ignored.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/BaseModule.h"

namespace gameclient {

class WordFilterModule : public BaseModule {
  public:
    static constexpr const char* txtName = "WordFilter";

    void Init(std::function<void()> onDone) override { onDone(); }
    void Ready() override;  // starts loading the list
    void Destroy() override {}

    // The list from its text: lines split at "\r\n" or "\n".
    void SetWords(std::string_view text);
    bool IsLoaded() const { return filterWords_.has_value(); }

    // result = content (trimmed when bTrim) with every match of a listed word replaced, span and
    // all, by one replace_str per character. True when something matched (check_only: returns
    // at the first match and changes nothing). False with result = content while the list is
    // not loaded, or when replace_str is empty (logged). Works on code points, not bytes.
    bool Filter(const std::string& content, std::string& result, int filter_deep = 1,
                bool check_only = false, bool bTrim = false,
                const std::string& replace_str = "*") const;

  private:
    std::optional<std::vector<std::u32string>> filterWords_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace gameclient
