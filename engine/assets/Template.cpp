/*
 * Loads templates by path, with failures turned into TemplateError, and instances trees that a
 * function builds.
 */
#include "engine/assets/Template.h"

#include <exception>

#include "engine/core/Node.h"

namespace engine {

std::shared_ptr<const Template> Template::Load(std::string_view path) {
    std::shared_ptr<Template> t;
    try {
        t = Resources::Load<Template>(path, AssetType::Template);
    } catch (const TemplateError&) {
        // TemplateError is itself a std::exception, so this handler must come first or the path
        // would be prefixed again.
        throw;
    } catch (const std::exception& e) {
        throw TemplateError(std::string(path) + ": " + e.what());
    }
    if (!t) throw TemplateError(std::string(path) + ": no template there");
    return t;
}

Node* Template::InstantiatePath(std::string_view path, Node* parent) {
    // The temporary shared_ptr keeps the template alive until Instantiate returns.
    return Load(path)->Instantiate(parent);
}

Node* CodeTemplate::Instantiate(Node* parent) const {
    // Built inactive so that components wake only once the whole tree stands.
    Node* root = Node::Create(name_, nullptr);
    root->SetActive(false);
    try {
        if (build_) build_(root);
    } catch (...) {
        // Root is not under parent yet, so destroying it removes the whole half-built tree.
        DestroyImmediate(root);
        throw;
    }
    if (parent) root->SetParent(parent, false);
    root->SetActive(true);
    return root;
}

}  // namespace engine
