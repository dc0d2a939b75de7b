#pragma once
// UIArgs: the arguments a screen is shown with, as a typed list. Readers ask for the types they
// expect; a missing argument or a different type raises UIArgsError instead of reading garbage.
// C strings are stored as std::string.

#include <any>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kitbase::ui {

class UIArgsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class UIArgs {
  public:
    UIArgs() = default;
    template <class... Ts>
    requires(sizeof...(Ts) > 0 &&
             !(sizeof...(Ts) == 1 && (std::is_same_v<std::remove_cvref_t<Ts>, UIArgs> &&
                                      ...))) explicit UIArgs(Ts&&... values) {
        values_.reserve(sizeof...(Ts));
        (Push(std::forward<Ts>(values)), ...);
    }

    std::size_t Count() const { return values_.size(); }
    bool Empty() const { return values_.empty(); }
    const std::any& At(std::size_t index) const;  // throws UIArgsError when out of range

    // The argument at index as a T; throws UIArgsError when it is missing or of another type.
    template <class T>
    const T& Get(std::size_t index) const {
        const std::any& value = At(index);
        if (const T* typed = std::any_cast<T>(&value)) return *typed;
        throw UIArgsError(TypeMismatch(index, typeid(T), value.type()));
    }

    // Exactly these arguments in this order, copied out: `auto [stars] = args.As<int>();`.
    template <class... Ts>
    std::tuple<Ts...> As() const {
        ExpectCount(sizeof...(Ts));
        return Unpack<Ts...>(std::index_sequence_for<Ts...>{});
    }

    void ExpectCount(std::size_t count) const;  // throws UIArgsError on another count

    static std::string TypeName(const std::type_info& type);  // demangled

  private:
    template <class T>
    void Push(T&& value) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            values_.emplace_back(std::string(value));
        } else {
            values_.emplace_back(std::forward<T>(value));
        }
    }
    template <class... Ts, std::size_t... I>
    std::tuple<Ts...> Unpack(std::index_sequence<I...>) const {
        return std::tuple<Ts...>(Get<Ts>(I)...);
    }
    static std::string TypeMismatch(std::size_t index, const std::type_info& wanted,
                                    const std::type_info& actual);

    std::vector<std::any> values_;
};

}  // namespace kitbase::ui
