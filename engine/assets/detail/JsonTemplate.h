#pragma once
// JsonTemplate: a template read from a JSON file of the packaged assets ("UI/WinDialog" is
// UI/WinDialog.json). One node per object:
//   { "name": "WinDialog", "active": true,
//     "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
//               "pos": [0, 0], "size": [900, 1100], "scale": [1, 1], "rotation": 0 },
//     "components": [ { "type": "WinDialog", "nextButton": "Bottom/Next", "starDelay": 0.2 } ],
//     "children": [ ... ] }
// "pos" is the anchored position and "size" the size delta (the size itself when both anchors
// are equal). A child { "template": "UI/Cell", "name": ..., "active": ..., "rect": ... } is an
// instance of another template, renamed, shown or placed as given. Field values follow
// FieldTable.h; node paths run from this file's root.
//
// The whole file is checked when it is read: bad JSON, an unknown key, component or field and a
// value of the wrong kind throw TemplateError ("UI/WinDialog.json: node "WinDialog/Bottom":
// component Button: field "interactable": expected true or false, got 1"). What only an instance
// can tell (a path naming no node, a missing component) throws from Instantiate, which then
// leaves nothing behind.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"

namespace engine {

class JsonTemplate : public Template {
  public:
    ~JsonTemplate() override;

    // The template in a file's text; `file` names it in errors. Throws TemplateError.
    static std::shared_ptr<JsonTemplate> Parse(std::string file, std::string_view text);
    // The same, but nullptr for JSON that is no template at all (not an object with any of
    // "name", "rect", "components", "children"), which the loader leaves to the text loader.
    static std::shared_ptr<JsonTemplate> ParseIfTemplate(std::string file, std::string_view text);
    // The loader of AssetType::Template for ".json" files (Platform::Start registers it).
    static void RegisterLoader();

    const std::string& Name() const override;
    const std::string& File() const { return file_; }
    Node* Instantiate(Node* parent = nullptr) const override;

    struct NodeDesc;

  private:
    friend class JsonTemplateBuilder;
    JsonTemplate();
    Node* InstantiateWithin(Node* parent, std::vector<const JsonTemplate*>& stack) const;

    std::string file_;
    std::unique_ptr<NodeDesc> root_;
};

}  // namespace engine
