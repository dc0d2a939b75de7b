#pragma once
// Triplet<T1, T2, T3>: a value of three fields, equal when all three are; hashable, so an
// integer triplet (column, row, layer) can key the board-cell map.

#include <cstddef>
#include <functional>

namespace kitbase {

template <class T1, class T2, class T3>
struct Triplet {
    Triplet() = default;
    Triplet(T1 one_, T2 two_, T3 three_) : one(one_), two(two_), three(three_) {}

    T1 one{};
    T2 two{};
    T3 three{};

    friend bool operator==(const Triplet& a, const Triplet& b) {
        return a.one == b.one && a.two == b.two && a.three == b.three;
    }
    friend bool operator!=(const Triplet& a, const Triplet& b) { return !(a == b); }
};

}  // namespace kitbase

template <class T1, class T2, class T3>
struct std::hash<kitbase::Triplet<T1, T2, T3>> {
    size_t operator()(const kitbase::Triplet<T1, T2, T3>& t) const noexcept {
        size_t h = std::hash<T1>{}(t.one);
        h = h * 1000003u ^ std::hash<T2>{}(t.two);
        h = h * 1000003u ^ std::hash<T3>{}(t.three);
        return h;
    }
};
