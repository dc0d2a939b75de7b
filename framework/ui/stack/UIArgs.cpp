/*
 * Holds the checked access behind the typed readers: Get goes through At, As goes through
 * ExpectCount first, and both report failures as UIArgsError with readable type names.
 */
#include "framework/ui/stack/UIArgs.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kitbase::ui {

const std::any& UIArgs::At(std::size_t index) const {
    // With two arguments, indices 0 and 1 pass and 2 throws "show argument 2 missing (2 given)".
    if (index >= values_.size()) {
        throw UIArgsError("show argument " + std::to_string(index) + " missing (" +
                          std::to_string(values_.size()) + " given)");
    }
    return values_[index];
}

void UIArgs::ExpectCount(std::size_t count) const {
    if (values_.size() != count) {
        throw UIArgsError("expected " + std::to_string(count) + " show arguments, got " +
                          std::to_string(values_.size()));
    }
}

std::string UIArgs::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc buffer, which the caller must release with free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string UIArgs::TypeMismatch(std::size_t index, const std::type_info& wanted,
                                 const std::type_info& actual) {
    return "show argument " + std::to_string(index) + " is " + TypeName(actual) + ", expected " +
           TypeName(wanted);
}

}  // namespace kitbase::ui
