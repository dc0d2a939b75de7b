/*
 * Pairs a ReaderCore with the text it reads, borrowed from the caller or owned when it came from a
 * stream. Read stores the core's token in token_, and that kind decides which core field Value
 * copies out. The end of input leads to Close, after which Read returns false and Value is empty.
 */
#include "json/JsonReader.h"

#include <iterator>

namespace kitbase::json {

JsonReader::JsonReader(std::string_view text) {
    core_.Reset(text.data(), text.data() + text.size());
}

JsonReader::JsonReader(std::istream& source)
    : owned_(std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()) {
    // The pointers are taken once owned_ is filled, and that string has to stay unchanged while
    // tokens are read.
    core_.Reset(owned_.data(), owned_.data() + owned_.size());
}

bool JsonReader::Read() {
    if (closed_ || core_.endOfInput) return false;
    token_ = core_.Next();
    if (token_ == JsonToken::None) {
        Close();
        return false;
    }
    return true;
}

JsonReader::TokenValue JsonReader::Value() const {
    switch (token_) {
        case JsonToken::PropertyName:
        case JsonToken::String:
            return std::string(core_.text);
        case JsonToken::Int:
            return core_.intValue;
        case JsonToken::Long:
            return core_.longValue;
        case JsonToken::Float:
            return core_.floatValue;
        case JsonToken::Double:
            return core_.doubleValue;
        case JsonToken::Boolean:
            return core_.boolValue;
        default:
            return std::monostate{};
    }
}

void JsonReader::Close() {
    closed_ = true;
    token_ = JsonToken::None;
    core_.endOfInput = true;
    owned_.clear();
    owned_.shrink_to_fit();
}

}  // namespace kitbase::json
