#pragma once
// JsonReader: a pull reader over JSON text. Each Read advances to the next token; after one
// top-level object or array EndOfJson is true and a further Read starts the next value.
// Comments ("//", "/* */") and single-quoted strings are accepted unless switched off.

#include <istream>
#include <string>
#include <string_view>
#include <variant>

#include "json/JsonToken.h"
#include "json/detail/ReaderCore.h"

namespace kitbase::json {

class JsonReader {
  public:
    using TokenValue =
        std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

    explicit JsonReader(std::string_view text);  // the text must outlive the reader
    explicit JsonReader(std::istream& source);   // reads the whole source at construction
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    bool Read();  // false at the end of input
    JsonToken Token() const { return token_; }
    // A string for names and strings, else the bool or number; monostate for the others.
    TokenValue Value() const;
    bool EndOfInput() const { return core_.endOfInput; }
    bool EndOfJson() const { return core_.endOfJson; }
    void Close();

    bool SkipNonMembers() const { return skipNonMembers_; }
    void SetSkipNonMembers(bool on) { skipNonMembers_ = on; }
    bool AllowComments() const { return core_.allowComments; }
    void SetAllowComments(bool on) { core_.allowComments = on; }
    bool AllowSingleQuotedStrings() const { return core_.allowSingleQuotes; }
    void SetAllowSingleQuotedStrings(bool on) { core_.allowSingleQuotes = on; }

    // The current token's text without a copy (names and strings).
    std::string_view Text() const { return core_.text; }
    detail::ReaderCore& core() { return core_; }

  private:
    std::string owned_;
    detail::ReaderCore core_;
    JsonToken token_ = JsonToken::None;
    bool skipNonMembers_ = true;
    bool closed_ = false;
    friend class JToken;
};

}  // namespace kitbase::json
