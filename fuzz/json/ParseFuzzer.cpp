// libFuzzer target for the JSON reader and writer; built by hand, not by the default build:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. \
//       fuzz/json/ParseFuzzer.cpp json/*.cpp json/detail/*.cpp -o json_fuzz
//   ./json_fuzz -max_total_time=60 -max_len=4096
// Whatever parses must write ASCII JSON that reads back stably, and survive copy and merge.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json/Json.h"

namespace kj = kitbase::json;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<kj::JToken> token;
    try {
        token = kj::JToken::Parse(text);
    } catch (const kj::JsonException&) {
        return 0;
    }
    if (!token) return 0;
    std::string compact = token->ToString();
    std::string pretty = token->ToFormatString();
    for (char c : compact)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) std::abort();
    // The written text reads back, and from then on is stable. (Not always equal to the first
    // text: bytes that are not UTF-8 become U+FFFD, so two such keys may meet as one.)
    auto again = kj::JToken::Parse(compact);
    if (!again) std::abort();
    std::string normal = again->ToString();
    auto third = kj::JToken::Parse(normal);
    if (!third || third->ToString() != normal) std::abort();
    auto fromPretty = kj::JToken::Parse(pretty);
    if (!fromPretty || fromPretty->ToString() != normal) std::abort();
    kj::JToken copy = token->Copy();
    if (copy.ToString() != compact) std::abort();
    if (token->IsObject()) {
        kj::JObject merged;
        merged.Merge(token->AsObject());
        merged.Merge(copy.AsObject());
    }
    token->Get("a.0.b").OptString();
    return 0;
}
