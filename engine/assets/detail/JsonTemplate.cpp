/*
 * Reads JSON node trees into descriptions once and builds live node trees from them as often as
 * asked. Parsing checks keys, component types and field values up front and compiles each field
 * into a function, so instancing never touches JSON again. An instance is built detached and
 * inactive, gets its fields applied once its nodes exist, and only then joins its parent and
 * activates. A node may stand for another template, which is loaded through Resources and
 * instanced in place; a stack of the templates under construction, passed down through that
 * recursion, stops cycles.
 */
#include "engine/assets/detail/JsonTemplate.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "json/Json.h"

namespace engine {

namespace {

using kitbase::json::JArray;
using kitbase::json::JObject;
using kitbase::json::JToken;

// Keys outside these lists are errors, so a misspelt key fails the load instead of being ignored.
// A new key needs an entry here as well as the code that reads it.
constexpr std::string_view kNodeKeys[] = {"name",       "active",   "rect",
                                          "components", "children", "template"};
constexpr std::string_view kRectKeys[] = {"anchorMin", "anchorMax", "pivot",   "pos",
                                          "size",      "scale",     "rotation"};

// An unset member leaves the node's value alone: the one Node::Create gave it, or, for a nested
// template, the one its own file set.
struct RectDesc {
    std::optional<Vec2> anchorMin, anchorMax, pivot, pos, size;
    std::optional<Vec3> scale;
    std::optional<float> rotation;
};

struct FieldDesc {
    std::string where;  // node, component and field, for errors found while instancing
    // Compiled once when the file is read, then run for each instance against that instance's
    // component.
    detail::FieldApply apply;
};

struct ComponentDesc {
    std::string typeName;
    std::function<Behaviour*(Node*)> add;
    std::vector<FieldDesc> fields;
};

bool Known(std::span<const std::string_view> keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

// Filled by Reader and only read afterwards, so instances share it and builders can keep pointers
// into it.
struct JsonTemplate::NodeDesc {
    std::string name;
    bool named = false;
    std::string path;  // from the root, for errors
    // Unset is not the same as true: an ordinary node then defaults to active, while a nested
    // template's root keeps the state its own template gave it.
    std::optional<bool> active;
    RectDesc rect;
    std::vector<ComponentDesc> components;
    std::vector<NodeDesc> children;
    std::string nested;  // the template this node instances, if any
};

namespace {

// Reads and checks one file's node tree.
class Reader {
  public:
    // Holds a reference, so the file name must outlive the reader; ParseIfTemplate passes the
    // string stored in the template.
    explicit Reader(const std::string& file) : file_(file) {}

    // Reads a node and, by recursion, its children. parentPath only serves messages and grows on
    // the way down: child "Panel" of root "WinDialog" gets the path "WinDialog/Panel".
    JsonTemplate::NodeDesc ReadNode(const JToken& token, const std::string& parentPath,
                                    bool isRoot) const {
        if (!token.IsObject()) {
            throw TemplateError(
                file_ + ": " +
                (isRoot ? std::string("the root") : "a child of node \"" + parentPath + "\"") +
                " is not a JSON object");
        }
        const JObject obj = token.AsObject();
        JsonTemplate::NodeDesc d;
        const JToken name = obj["name"];
        if (!name.IsNone()) {
            // The node's own path is not known until its name is read, so these early errors put
            // "?" in its place.
            if (!name.IsString()) Fail(parentPath + "/?", "\"name\" must be a string");
            d.name = name.AsString();
            d.named = true;
        }
        const JToken nested = obj["template"];
        if (!nested.IsNone()) {
            if (!nested.IsString()) Fail(parentPath + "/?", "\"template\" must be a string");
            d.nested = nested.AsString();
            // "UI/Tile" gives "Tile". Without a slash, rfind returns npos, npos + 1 wraps to 0,
            // and the whole string is the name.
            if (!d.named) d.name = d.nested.substr(d.nested.rfind('/') + 1);
        }
        d.path = isRoot ? d.name : parentPath + "/" + d.name;
        // The builder records its root only for a node it creates itself, and a nested template
        // also needs a parent to be put under.
        if (isRoot && !d.nested.empty()) Fail(d.path, "the root cannot be another template");
        // An empty "template" string counts as none, so such a node still needs a name.
        if (!d.named && d.nested.empty()) Fail(isRoot ? "" : parentPath + "/?", "missing \"name\"");
        for (const std::string& key : obj.Keys()) {
            if (!Known(kNodeKeys, key)) Fail(d.path, "unknown key \"" + key + "\"");
        }
        // The content comes from the other template; the instancing node may only override its
        // name, active state and rect.
        if (!d.nested.empty() && (!obj["components"].IsNone() || !obj["children"].IsNone())) {
            Fail(d.path, "a template instance takes no components or children");
        }
        if (const JToken active = obj["active"]; !active.IsNone()) {
            if (!active.IsBool()) Fail(d.path, "\"active\" must be true or false");
            d.active = active.AsBool();
        }
        if (const JToken rect = obj["rect"]; !rect.IsNone()) ReadRect(rect, d.rect, d.path);
        if (const JToken comps = obj["components"]; !comps.IsNone()) {
            if (!comps.IsArray()) Fail(d.path, "\"components\" must be a list");
            const JArray list = comps.AsArray();
            for (int i = 0; i < list.Count(); ++i)
                d.components.push_back(ReadComponent(list[i], d.path, i));
        }
        if (const JToken children = obj["children"]; !children.IsNone()) {
            if (!children.IsArray()) Fail(d.path, "\"children\" must be a list");
            const JArray list = children.AsArray();
            for (int i = 0; i < list.Count(); ++i)
                d.children.push_back(ReadNode(list[i], d.path, false));
        }
        return d;
    }

  private:
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw TemplateError(file_ + ": node \"" + path + "\": " + what);
    }

    void ReadRect(const JToken& token, RectDesc& rect, const std::string& path) const {
        if (!token.IsObject()) Fail(path, "\"rect\" must be an object");
        const JObject obj = token.AsObject();
        for (const std::string& key : obj.Keys()) {
            if (!Known(kRectKeys, key)) Fail(path, "rect: unknown key \"" + key + "\"");
            const JToken v = obj[key];
            try {
                if (key == "anchorMin") rect.anchorMin = detail::ParseVec2(v);
                if (key == "anchorMax") rect.anchorMax = detail::ParseVec2(v);
                if (key == "pivot") rect.pivot = detail::ParseVec2(v);
                if (key == "pos") rect.pos = detail::ParseVec2(v);
                if (key == "size") rect.size = detail::ParseVec2(v);
                if (key == "scale") rect.scale = detail::ParseVec3(v, 1.0f);
                if (key == "rotation") rect.rotation = detail::ParseFloat(v);
            } catch (const std::exception& e) {
                Fail(path, "rect: " + key + ": " + e.what());
            }
        }
    }

    ComponentDesc ReadComponent(const JToken& token, const std::string& path, int index) const {
        const std::string nth = "component " + std::to_string(index);
        if (!token.IsObject()) Fail(path, nth + " is not a JSON object");
        const JObject obj = token.AsObject();
        const JToken type = obj["type"];
        if (!type.IsString()) Fail(path, nth + " has no \"type\"");
        const std::string typeName = type.AsString();
        // Component types must be registered before the file is read, not just before it is
        // instanced.
        const ComponentType* registered = ComponentRegistry::Find(typeName);
        if (!registered) Fail(path, "unknown component \"" + typeName + "\"");
        ComponentDesc c{typeName, registered->add, {}};
        for (const std::string& key : obj.Keys()) {
            // Already used to find the component type, and not one of its fields.
            if (key == "type") continue;
            const std::string where = "component " + typeName + ": field \"" + key + "\"";
            const detail::FieldSpec* spec = registered->FindField(key);
            if (!spec) Fail(path, "component " + typeName + ": unknown field \"" + key + "\"");
            try {
                // A badly formed value fails here, when the file loads. The location text is
                // stored with the function because applying it can still fail later, for example
                // on a node reference that does not resolve.
                c.fields.push_back({"node \"" + path + "\": " + where, spec->compile(obj[key])});
            } catch (const std::exception& e) {
                Fail(path, where + ": " + e.what());
            }
        }
        return c;
    }

    const std::string& file_;
};

void ApplyRect(const RectDesc& r, Node* n) {
    if (r.anchorMin) n->anchorMin = *r.anchorMin;
    if (r.anchorMax) n->anchorMax = *r.anchorMax;
    if (r.pivot) n->pivot = *r.pivot;
    if (r.pos) n->anchoredPosition = *r.pos;
    if (r.size) n->sizeDelta = *r.size;
    if (r.scale) n->localScale = *r.scale;
    if (r.rotation) n->localRotation = *r.rotation;
}

// Resolves the node paths in fields from the root of the instance being built. The empty path
// means the root itself.
class Resolver : public detail::InstanceResolver {
  public:
    explicit Resolver(Node* root) : root_(root) {}
    Node* FindNode(std::string_view path) override {
        Node* root = root_.Get();
        // The root is held through a Ref because component code that runs during the build may
        // destroy it; the check turns that into an error rather than a null dereference.
        if (!root) throw detail::FieldError("the instance was destroyed while being built");
        if (path.empty()) return root;
        Node* n = root->FindChild(path);
        if (!n) throw detail::FieldError("no node \"" + std::string(path) + "\"");
        return n;
    }

  private:
    Ref<Node> root_;
};

std::optional<JToken> ParseJson(const std::string& file, std::string_view text) {
    try {
        return JToken::Parse(text);
    } catch (const std::exception& e) {
        throw TemplateError(file + ": bad JSON: " + e.what());
    }
}

// Separates templates from other JSON, such as data tables, that shares the .json extension. One
// of the four keys is enough: {"id": 1} is no template, while {"rect": {}} counts as one and is
// then rejected by Reader for its missing name.
bool LooksLikeTemplate(const JToken& token) {
    if (!token.IsObject()) return false;
    const JObject obj = token.AsObject();
    for (std::string_view key : {"name", "rect", "components", "children"})
        if (!obj[key].IsNone()) return true;
    return false;
}

}  // namespace

// Builds one instance: the tree first (inactive), then every field, so references resolve
// against the finished tree.
class JsonTemplateBuilder {
  public:
    // The stack belongs to the outermost Instantiate call and is shared with the builders of
    // nested templates.
    JsonTemplateBuilder(const JsonTemplate& t, std::vector<const JsonTemplate*>& stack)
        : template_(t), stack_(stack) {}

    Node* Root() const { return root_.Get(); }

    // Creates the node, then its components, then its children, depth first. Only the template's
    // root arrives with a null parent; its "active" value is left for InstantiateWithin to apply.
    Node* BuildNode(const JsonTemplate::NodeDesc& d, Node* parent) {
        if (!d.nested.empty()) return BuildNested(d, parent);
        Node* n = Node::Create(d.name, parent);
        if (!parent) {
            root_ = n;
            n->SetActive(false);  // nothing wakes before the whole tree stands
        } else {
            // Can be set at once: under the inactive root even an active child does not wake.
            n->SetActive(d.active.value_or(true));
        }
        ApplyRect(d.rect, n);
        Built entry{&d, {}};
        for (const ComponentDesc& c : d.components) {
            Behaviour* b = c.add(n);
            // Throwing rather than skipping keeps entry.components index for index with
            // d.components, which ApplyFields relies on.
            if (!b) Fail(d, "component " + c.typeName + " could not be added");
            entry.components.emplace_back(b);
        }
        // Stored before the children are built, so fields are applied to a parent before its
        // descendants.
        built_.push_back(std::move(entry));
        for (const JsonTemplate::NodeDesc& child : d.children) BuildNode(child, n);
        return n;
    }

    // Must run after BuildNode has returned for the root, or a field could name a node that does
    // not exist yet. Nested templates are not in built_: their own builder has already applied
    // their fields, against their own root.
    void ApplyFields() {
        Resolver resolver(Root());
        for (const Built& entry : built_) {
            for (size_t i = 0; i < entry.components.size(); ++i) {
                Behaviour* b = entry.components[i].Get();
                // Applying an earlier field, or adding a later component, may have destroyed this
                // one; its remaining fields are then dropped.
                if (!b) continue;
                for (const FieldDesc& f : entry.desc->components[i].fields) {
                    try {
                        f.apply(b, resolver);
                    } catch (const std::exception& e) {
                        throw TemplateError(template_.File() + ": " + f.where + ": " + e.what());
                    }
                }
            }
        }
    }

  private:
    struct Built {
        // Points into the template's description tree, which must stay alive and unchanged while
        // the builder works.
        const JsonTemplate::NodeDesc* desc;
        std::vector<Ref<Behaviour>> components;
    };

    [[noreturn]] void Fail(const JsonTemplate::NodeDesc& d, const std::string& what) const {
        throw TemplateError(template_.File() + ": node \"" + d.path + "\": " + what);
    }

    // Puts an instance of another template in the place of node d. Errors gain this node's
    // location in front of the inner message, so a failure several templates deep reads as a chain
    // from the outer file to the inner one.
    Node* BuildNested(const JsonTemplate::NodeDesc& d, Node* parent) {
        const std::string what = "template \"" + d.nested + "\": ";
        std::shared_ptr<Template> t;
        try {
            t = Resources::Load<Template>(d.nested, AssetType::Template);
        } catch (const std::exception& e) {
            Fail(d, what + e.what());
        }
        if (!t) Fail(d, "no template \"" + d.nested + "\"");
        Node* n = nullptr;
        try {
            // A JSON template has to receive the current stack; plain Instantiate would start an
            // empty one and lose sight of the templates already being built.
            if (auto* json = dynamic_cast<const JsonTemplate*>(t.get())) {
                n = json->InstantiateWithin(parent, stack_);
            } else {
                n = t->Instantiate(parent);
            }
        } catch (const std::exception& e) {
            Fail(d, what + e.what());
        }
        // Overrides come after the instance is complete and only where given. An unnamed node
        // keeps the root name of the nested template; the name derived from its path is used in
        // messages only.
        if (d.named) n->SetName(d.name);
        if (d.active) n->SetActive(*d.active);
        ApplyRect(d.rect, n);
        return n;
    }

    const JsonTemplate& template_;
    std::vector<const JsonTemplate*>& stack_;
    Ref<Node> root_;
    std::vector<Built> built_;
};

// Defined here, where NodeDesc is complete, as a unique_ptr to it needs when it is destroyed.
JsonTemplate::JsonTemplate() = default;
JsonTemplate::~JsonTemplate() = default;

// Returns nullptr for valid JSON of another kind, but throws TemplateError for malformed JSON or a
// template with mistakes in it. The loader depends on that difference.
std::shared_ptr<JsonTemplate> JsonTemplate::ParseIfTemplate(std::string file,
                                                            std::string_view text) {
    std::optional<JToken> token = ParseJson(file, text);
    if (!token || !LooksLikeTemplate(*token)) return nullptr;
    std::shared_ptr<JsonTemplate> t(new JsonTemplate());
    t->file_ = std::move(file);
    // Reads through t->file_, since file has been moved from by now.
    t->root_ = std::make_unique<NodeDesc>(Reader(t->file_).ReadNode(*token, "", true));
    return t;
}

std::shared_ptr<JsonTemplate> JsonTemplate::Parse(std::string file, std::string_view text) {
    // Copied before the move below, because the error message still needs it.
    const std::string name = file;
    auto t = ParseIfTemplate(std::move(file), text);
    if (!t) {
        throw TemplateError(name + ": not a template (a JSON object with \"name\" at the least)");
    }
    return t;
}

void JsonTemplate::RegisterLoader() {
    Resources::RegisterLoader(
        AssetType::Template, {".json"},
        [](std::string_view path, std::string_view ext,
           std::span<const uint8_t> bytes) -> std::shared_ptr<Asset> {
            const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // The name used in errors is path plus extension: "UI/WinDialog" becomes
            // "UI/WinDialog.json".
            auto t = ParseIfTemplate(std::string(path) + std::string(ext), text);
            if (!t) Log::Verbose("[Template] " + std::string(path) + " is JSON but no template");
            return t;
        });
}

const std::string& JsonTemplate::Name() const {
    return root_->name;
}

Node* JsonTemplate::Instantiate(Node* parent) const {
    std::vector<const JsonTemplate*> stack;
    return InstantiateWithin(parent, stack);
}

// Builds one instance with this template on the stack. If A nests B and B nests A, the stack holds
// A and B when A comes up again, and the call throws instead of recursing without end. The test
// compares addresses, which works because the cache returns the same object for the same path.
Node* JsonTemplate::InstantiateWithin(Node* parent, std::vector<const JsonTemplate*>& stack) const {
    if (std::find(stack.begin(), stack.end(), this) != stack.end()) {
        throw TemplateError(file_ + ": the template includes itself");
    }
    stack.push_back(this);
    // Pops on a throw as well as on return, so two siblings may use the same template: the first
    // is off the stack before the second starts.
    struct Pop {
        std::vector<const JsonTemplate*>& s;
        ~Pop() { s.pop_back(); }
    } pop{stack};

    JsonTemplateBuilder builder(*this, stack);
    try {
        // Built without the real parent, so nothing shows up under it if a later step throws.
        builder.BuildNode(*root_, nullptr);
        builder.ApplyFields();
    } catch (const TemplateError&) {
        // Root is null when the failure came before the root node was created. Otherwise
        // destroying it also takes the nested instances already placed below it.
        if (Node* root = builder.Root()) DestroyImmediate(root);
        throw;
    } catch (const std::exception& e) {
        if (Node* root = builder.Root()) DestroyImmediate(root);
        throw TemplateError(file_ + ": " + e.what());
    }
    Node* root = builder.Root();
    if (parent) root->SetParent(parent, false);
    // Activation comes last, when the fields are set and the parent is known. For a nested
    // template the outer root is still inactive, so its components go on waiting for the outer
    // instance.
    root->SetActive(root_->active.value_or(true));
    return root;
}

}  // namespace engine
