#pragma once
// Appends to a std::string through a raw cursor: room is reserved in large steps, and the
// string is cut to the written length when the buffer goes away.

#include <algorithm>
#include <cstring>
#include <string>

namespace kitbase::json::detail {

class OutBuffer {
  public:
    explicit OutBuffer(std::string& s) : s_(s) {
        size_t used = s_.size();
        s_.resize(std::max(s_.capacity(), used + 4096));
        p_ = s_.data() + used;
        end_ = s_.data() + s_.size();
    }
    ~OutBuffer() { s_.resize(static_cast<size_t>(p_ - s_.data())); }
    OutBuffer(const OutBuffer&) = delete;
    OutBuffer& operator=(const OutBuffer&) = delete;

    // A cursor with room for n bytes; hand the moved cursor back with Commit.
    char* Reserve(size_t n) {
        if (static_cast<size_t>(end_ - p_) < n) Grow(n);
        return p_;
    }
    void Commit(char* p) { p_ = p; }
    void Put(char c) { *Reserve(1) = c, ++p_; }
    void Put(const char* s, size_t n) {
        std::memcpy(Reserve(n), s, n);
        p_ += n;
    }
    void Repeat(char c, size_t n) {
        std::memset(Reserve(n), c, n);
        p_ += n;
    }

  private:
    void Grow(size_t n) {
        size_t used = static_cast<size_t>(p_ - s_.data());
        s_.resize(std::max(s_.size() * 2, used + n + 4096));
        p_ = s_.data() + used;
        end_ = s_.data() + s_.size();
    }

    std::string& s_;
    char* p_;
    char* end_;
};

}  // namespace kitbase::json::detail
