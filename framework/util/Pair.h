#pragma once
// Pair<L, R>: two mutable values held together. It has no value equality on purpose: a pair is
// one record (a picture and its remaining count), compared by address when at all.

#include <utility>

namespace kitbase {

template <class L, class R>
class Pair {
  public:
    Pair(L left_, R right_) : left(std::move(left_)), right(std::move(right_)) {}

    L left;
    R right;
};

}  // namespace kitbase
