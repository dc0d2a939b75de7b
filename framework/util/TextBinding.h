#pragma once
// A text control as the framework's helpers see it: read and write its text. Callers bind a
// Text component or any setter of their own.

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace kitbase {

struct TextBinding {
    std::function<std::string()> get;             // empty: the text reads as ""
    std::function<void(const std::string&)> set;  // empty: nothing is shown
    engine::Node* node = nullptr;  // the control's node, when there is one (tweens link to it)

    std::string Get() const { return get ? get() : std::string(); }
    void Set(const std::string& text) const {
        if (set) set(text);
    }
};

}  // namespace kitbase
