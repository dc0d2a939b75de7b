#pragma once
// JCollection: an object or an array. Enumerating yields the member tokens (objects, in key
// order of insertion, each named with its key) or the elements (arrays, in order).

#include <cstddef>
#include <iterator>

#include "json/JToken.h"

namespace kitbase::json {

class JCollection : public JToken {
  public:
    class Iterator {
      public:
        using iterator_category = std::input_iterator_tag;
        using value_type = JToken;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = JToken;

        Iterator(const detail::Slot* owner, size_t at) : owner_(owner), at_(at) {}
        JToken operator*() const;
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++at_;
            return old;
        }
        bool operator==(const Iterator& o) const {
            return Done() == o.Done() && (Done() || at_ == o.at_);
        }

      private:
        bool Done() const;
        const detail::Slot* owner_;
        size_t at_;
    };

    int Count() const;
    Iterator begin() const { return Iterator(&slot_, 0); }
    Iterator end() const { return Iterator(&slot_, static_cast<size_t>(-1)); }

  protected:
    JCollection() = default;
    explicit JCollection(detail::Slot slot) { slot_ = std::move(slot); }
    friend class JToken;
};

}  // namespace kitbase::json
