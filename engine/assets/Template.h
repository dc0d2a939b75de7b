#pragma once
// A template: a packaged description of a node tree with its components, instanced many times
// (screens, dialogs, tiles). Loaded by path through Resources (AssetType::Template); the JSON
// template files of assets/UI/ are one kind, templates built by code are another.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"

namespace engine {

class Node;

// A template that cannot be instanced; the message names the file, node and field.
class TemplateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Template : public Asset {
  public:
    AssetType Type() const override { return AssetType::Template; }

    // The name of the root node; every instance's root carries it.
    virtual const std::string& Name() const = 0;

    // Builds a new instance under parent (nullptr: a scene root), placed as authored, and
    // returns its root. Components wake as the instance activates, after every reference is
    // resolved. Throws TemplateError; a failed instance leaves nothing in the scene.
    virtual Node* Instantiate(Node* parent = nullptr) const = 0;

    // The template at an asset path ("UI/WinDialog"), through Resources (cached). Throws
    // TemplateError when there is none there or the file is bad; the message names the file.
    static std::shared_ptr<const Template> Load(std::string_view path);
    // Load(path), then Instantiate(parent).
    static Node* InstantiatePath(std::string_view path, Node* parent = nullptr);
};

// A template whose tree a function builds (built-in pieces and tests).
class CodeTemplate : public Template {
  public:
    using Builder = std::function<void(Node* root)>;
    CodeTemplate(std::string name, Builder build)
        : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& Name() const override { return name_; }
    Node* Instantiate(Node* parent = nullptr) const override;

  private:
    std::string name_;
    Builder build_;
};

}  // namespace engine
