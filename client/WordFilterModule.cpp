/*
 * Loads a word list and searches texts for its words, working on UTF-32 so that gaps and masks
 * count characters rather than bytes. Ready starts the load and SetWords stores the decoded lines;
 * until then Filter hands the text back unmasked. Filter decodes the text, lets Match find one
 * span at a time for each word, and encodes the text again once something was masked.
 */
#include "client/WordFilterModule.h"

#include <cstddef>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "framework/online/UResources.h"

namespace gameclient {

namespace {

// Malformed bytes read as U+FFFD, one per byte, so a bad text never stops the filter.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 0xE4 >> 4 is 14, so three bytes. A stray
        // continuation byte fits no pattern and gets 0, which counts as malformed.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        // The length is checked against the end first, so the loop below never reads past a
        // sequence that is cut short.
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            ok = (d & 0xC0) == 0x80;
            cp = (cp << 6) | (d & 0x3F);
        }
        // One byte is skipped, not the whole expected length, so a good character after a broken
        // lead survives: E4 41 gives U+FFFD and then 'A'.
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// The reverse of Decode: each code point takes the shortest form that holds it. U+00E9 is below
// 0x800 and becomes C3 (0xC0 | 3) and A9 (0x80 | 0x29).
std::string Encode(const std::u32string& s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Case folding of the Latin letters (ASCII and Latin-1); other scripts compare exactly.
char32_t Fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // Capitals lie 32 below their small letters here too, but 0xD7 is the multiplication sign, and
    // adding 32 would make it equal the division sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

// 0x3000 is the full-width space of East Asian text.
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0x3000; }

// The text to remove must not be empty: find would succeed at the same place forever. Filter turns
// an empty replacement away before it calls this.
void RemoveAll(std::u32string& s, const std::u32string& what) {
    for (size_t at = s.find(what); at != std::u32string::npos; at = s.find(what, at))
        s.erase(at, what.size());
}

size_t FindFolded(const std::u32string& s, char32_t c, size_t from) {
    const char32_t f = Fold(c);
    for (size_t i = from; i < s.size(); ++i)
        if (Fold(s[i]) == f) return i;
    return std::u32string::npos;
}

// The span [first, last] of a match of word starting at its first character found at or after
// `from`. Every occurrence of the first character is tried, so an early false start does not
// hide a later match.
bool Match(const std::u32string& content, const std::u32string& word, size_t from, int deep,
           size_t& first, size_t& last) {
    // The distance between two matched letters is one more than the characters between them: deep
    // 1 allows a distance of 2. A negative deep counts as 0, so the letters must be adjacent.
    const size_t maxGap = static_cast<size_t>(deep < 0 ? 0 : deep) + 1;
    for (size_t start = FindFolded(content, word[0], from); start != std::u32string::npos;
         start = FindFolded(content, word[0], start + 1)) {
        size_t prev = start;
        bool ok = true;
        for (size_t k = 1; k < word.size() && ok; ++k) {
            if (prev + 1 >= content.size()) {
                ok = false;
                break;
            }
            // The search starts just past the previous letter, so order is kept and a doubled
            // letter needs two characters. With deep 1, "bad" in "b-a-d" is found at 0, 2 and 4,
            // giving the span 0 to 4.
            const size_t at = FindFolded(content, word[k], prev + 1);
            ok = at != std::u32string::npos && at - prev <= maxGap;
            prev = at;
        }
        if (ok) {
            first = start;
            last = prev;
            return true;
        }
    }
    return false;
}

}  // namespace

void WordFilterModule::Ready() {
    // The list may arrive after the module is gone (a restart): the token tells.
    std::weak_ptr<const bool> alive = alive_;
    kitbase::UResources::LoadAsync<engine::TextAsset>(
        txtName, [this, alive](std::shared_ptr<engine::TextAsset> text) {
            if (alive.expired()) return;
            if (text)
                SetWords(text->Text());
            else
                engine::Log::Warning("[WordFilter] no word list: nothing is filtered");
        });
}

void WordFilterModule::SetWords(std::string_view text) {
    std::vector<std::u32string> words;
    size_t begin = 0;
    for (;;) {
        size_t nl = text.find('\n', begin);
        std::string_view line = text.substr(begin, nl == std::string_view::npos ? nl : nl - begin);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A blank line, or the end of a text that closes with a newline, gives an empty word here;
        // Filter skips those.
        words.push_back(Decode(line));
        if (nl == std::string_view::npos) break;
        begin = nl + 1;
    }
    filterWords_ = std::move(words);
}

bool WordFilterModule::Filter(const std::string& content, std::string& result, int filter_deep,
                              bool check_only, bool bTrim, const std::string& replace_str) const {
    std::u32string text = Decode(content);
    if (bTrim) {
        size_t b = 0, e = text.size();
        while (b < e && IsBlank(text[b])) ++b;
        while (e > b && IsBlank(text[e - 1])) --e;
        text = text.substr(b, e - b);
    }
    // The result is set before any early return. Without trimming it is the caller's own bytes, so
    // malformed ones stay as they were unless a word is masked.
    result = bTrim ? Encode(text) : content;
    if (!filterWords_) return false;
    if (replace_str.empty()) {
        engine::Log::Error("[WordFilter] an empty replacement text masks nothing");
        return false;
    }
    const std::u32string mask = Decode(replace_str);
    bool replaced = false;
    // Each word is copied because the mask is cut out of it while the stored list must stay
    // unchanged: with "*" as the mask, "a*b" is searched as "ab". A word made up of masks alone
    // becomes empty and is skipped, as Match reads its first letter unchecked.
    for (std::u32string word : *filterWords_) {
        RemoveAll(word, mask);
        if (word.empty()) continue;
        size_t first = 0, last = 0;
        // Matching goes on after each masked span, so a mask that itself spells the word
        // cannot match again.
        for (size_t from = 0; Match(text, word, from, filter_deep, first, last);) {
            if (check_only) return true;
            std::u32string masked;
            // The characters in the gaps are masked too, so "b-a-d" becomes five masks. If the
            // mask is "##", the span grows from 5 to 10 characters, which is why the next search
            // starts from the new length.
            for (size_t i = first; i <= last; ++i) masked += mask;
            text.replace(first, last - first + 1, masked);
            from = first + masked.size();
            replaced = true;
        }
    }
    if (replaced) result = Encode(text);
    return replaced;
}

}  // namespace gameclient
