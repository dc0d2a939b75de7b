/*
 * Builds node trees from JSON files and checks the fields, references and event bindings that come
 * out, as well as the errors for bad files. Each test writes files into a temporary asset root,
 * loads them through the resource and template calls, and inspects a probe component registered
 * for the purpose. Loaders, component names and the asset root are shared by the process, so the
 * fixture sets them up and undoes them around each test. The main rule checked is that a tree
 * wakes only once it is complete, and that a failed one leaves no nodes and wakes nothing.
 */
#include "engine/assets/detail/JsonTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

enum class Mood { Calm, Busy };

// Counts wakes, so a failed instance can be seen to have woken nothing.
int gAwakes = 0;

// Has a field for each kind of binding the fixture registers, so one template can exercise them
// together. It also records what Awake could see and how often Poke ran.
struct Probe : Behaviour {
    bool flag = false;
    int count = 0;
    float delay = 0.0f;
    std::string label;
    Vec2 offset;
    Color tint;
    Mood mood = Mood::Calm;
    std::vector<int> steps;
    Ref<Node> target;
    Ref<Button> button;
    UIEvent<> onPoke;
    int pokes = 0;
    bool targetSetOnAwake = false;

    void Awake() override {
        ++gAwakes;
        // Waking happens once per instance, so this keeps whether the reference was already
        // resolved at that moment.
        targetSetOnAwake = target.Get() != nullptr;
    }
    void Poke() { ++pokes; }
};

class JsonTemplateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Kept so TearDown can put back whatever root was set before.
        oldRoot_ = Assets::Root();
        std::filesystem::create_directories(dir_ / "UI");
        Assets::SetRoot(dir_.Path());
        // Starts from the default loaders, so those added by an earlier test cannot answer here;
        // the template loader is then added on top.
        Resources::ResetLoaders();
        RegisterEngineComponents();
        JsonTemplate::RegisterLoader();
        // Gives the enum its names in templates. The order here is also the order in which an
        // error message lists them: "one of Calm, Busy".
        ComponentRegistry::RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Busy", Mood::Busy}});
        // Ties each JSON key to a member. Method makes Poke callable from an event binding as
        // "Probe.Poke", made of the component's name and the method's.
        ComponentRegistry::Register<Probe>("Probe", [](FieldTable<Probe>& f) {
            f.Bool("flag", &Probe::flag);
            f.Int("count", &Probe::count);
            f.Float("delay", &Probe::delay);
            f.String("label", &Probe::label);
            f.Vec2("offset", &Probe::offset);
            f.Color("tint", &Probe::tint);
            f.Field("mood", &Probe::mood);
            f.List("steps", &Probe::steps);
            f.Ref("target", &Probe::target);
            f.Ref("button", &Probe::button);
            f.Event("onPoke", &Probe::onPoke);
            f.Method("Poke", &Probe::Poke);
        });
        // The counter is global and would otherwise carry over from the test before.
        gAwakes = 0;
    }
    void TearDown() override {
        ComponentRegistry::Unregister("Probe");
        Resources::ResetLoaders();
        Assets::SetRoot(oldRoot_);
    }
    // Drops both the folder listings and the loaded resources after writing. Tests write the same
    // name more than once, and without this a later load could still get the earlier content.
    void Write(const std::string& name, const std::string& json) {
        dir_.Write(name, json);
        Assets::ClearCache();
        Resources::ClearCache();
    }

    // Declared first, so it is destroyed last, after the other members.
    EngineInstance engine_;
    testing_support::TempFolder dir_;
    std::filesystem::path oldRoot_;
};

TEST_F(JsonTemplateTest, BuildsTheTreeFieldsAndReferencesThenWakes) {
    // The count of 7 comes only from this file, so finding it later proves that the nested
    // template was really read.
    Write("UI/Cell.json",
          R"({ "name": "Cell", "components": [ { "type": "Probe", "count": 7 } ] })");
    Write("UI/Dialog.json", R"({
      "name": "Dialog",
      "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [900, 1100],
                "pos": [10, -20], "scale": [2, 2] },
      "components": [ { "type": "Probe", "flag": true, "count": 3, "delay": 0.25,
                        "label": "hi", "offset": [1, 2], "tint": "#ff000080", "mood": "Busy",
                        "steps": [1, 2, 3], "target": "Bottom/Next", "button": "Bottom/Next",
                        "onPoke": ["Probe.Poke", { "node": "Bottom/Cell", "call": "Probe.Poke" }] } ],
      "children": [
        { "name": "Bottom", "active": false, "children": [
            { "name": "Next", "components": [ { "type": "Button", "interactable": false,
                                                "onClick": [ { "node": "..", "call": "Probe.Poke" } ] } ] },
            { "template": "UI/Cell", "name": "Cell", "rect": { "pos": [5, 5] } } ] } ] })");
    // The reference "..": a path from the root, so it names no node.
    EXPECT_THROW(Template::InstantiatePath("UI/Dialog"), TemplateError);
    // The bad reference sits deep in the tree, yet the root's probe has not woken either:
    // references are resolved before any Awake runs.
    EXPECT_EQ(gAwakes, 0);

    // The binding now uses "", which names the root itself. The nested template also gets its own
    // name, active state and position, laid over what UI/Cell.json says.
    Write("UI/Dialog.json", R"({
      "name": "Dialog",
      "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "size": [900, 1100],
                "pos": [10, -20], "scale": [2, 2] },
      "components": [ { "type": "Probe", "flag": true, "count": 3, "delay": 0.25,
                        "label": "hi", "offset": [1, 2], "tint": "#ff000080", "mood": "Busy",
                        "steps": [1, 2, 3], "target": "Bottom/Next", "button": "Bottom/Next",
                        "onPoke": ["Probe.Poke", { "node": "Bottom/Slot", "call": "Probe.Poke" }] } ],
      "children": [
        { "name": "Bottom", "children": [
            { "name": "Next", "components": [ { "type": "Button", "interactable": false,
                                                "onClick": [ { "node": "", "call": "Probe.Poke" } ] } ] },
            { "template": "UI/Cell", "name": "Slot", "active": false, "rect": { "pos": [5, 5] } } ] } ] })");
    Node* parent = Node::Create("Canvas");
    Node* root = Template::InstantiatePath("ui/dialog", parent);  // paths ignore case
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Dialog");
    EXPECT_EQ(root->Parent(), parent);
    EXPECT_EQ(root->sizeDelta, (Vec2{900, 1100}));
    EXPECT_EQ(root->anchoredPosition, (Vec2{10, -20}));
    // The template gives two scale numbers; the third stays 1.
    EXPECT_EQ(root->localScale, (Vec3{2, 2, 1}));

    auto* p = root->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->delay, 0.25f);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->offset, (Vec2{1, 2}));
    // The last two digits of "#ff000080" are the alpha: hex 80 is 128, so 128/255, about 0.502.
    EXPECT_NEAR(p->tint.a, 128.0f / 255.0f, 1e-4);
    EXPECT_EQ(p->mood, Mood::Busy);
    EXPECT_EQ(p->steps, (std::vector<int>{1, 2, 3}));
    Node* next = root->FindChild("Bottom/Next");
    EXPECT_EQ(p->target.Get(), next);
    // Both fields hold the path "Bottom/Next". The field's type decides whether it yields the node
    // or the Button on it.
    EXPECT_EQ(p->button.Get(), next->GetComponent<Button>());
    EXPECT_FALSE(p->button->interactable);
    EXPECT_TRUE(p->targetSetOnAwake);  // fields land before anything wakes

    Node* slot = root->FindChild("Bottom/Slot");
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->ActiveSelf());
    EXPECT_EQ(slot->anchoredPosition, (Vec2{5, 5}));
    auto* cellProbe = slot->GetComponent<Probe>();
    // Values set where the template is included leave the nested file's components as they were.
    EXPECT_EQ(cellProbe->count, 7);

    // The event has two bindings, one on the root's probe and one on the slot's. The second runs
    // although its node is inactive.
    p->onPoke.Invoke();
    EXPECT_EQ(p->pokes, 1);
    EXPECT_EQ(cellProbe->pokes, 1);
    p->onPoke.RemoveAllListeners();  // template bindings stay
    p->onPoke.Invoke();
    // Invoking again raises the count from 1 to 2, so the template's binding outlived the removal
    // of the listeners.
    EXPECT_EQ(p->pokes, 2);

    // The template switched the button off, so it has to be switched on before a click can count.
    next->GetComponent<Button>()->interactable = true;
    EXPECT_TRUE(EventSystem::ClickPath("Canvas/Dialog/Bottom/Next"));
    // The click runs the button's own binding to the root's Poke, taking the count from 2 to 3.
    EXPECT_EQ(p->pokes, 3);

    // A second instance is a fresh tree.
    Node* again = Template::InstantiatePath("UI/Dialog", parent);
    EXPECT_NE(again, root);
    // References are resolved inside each instance's own tree, so the second one does not point
    // into the first.
    EXPECT_EQ(again->GetComponent<Probe>()->target.Get(), again->FindChild("Bottom/Next"));
}

// One bad template with the error it must give; the name only labels a failure in the test output.
struct ErrorCase {
    const char* name;
    const char* json;     // UI/Bad.json
    const char* message;  // the whole message, or a part of it when partial
    bool partial = false;
};

TEST_F(JsonTemplateTest, ABadTemplateNamesFileNodeAndFieldAndLeavesNothing) {
    // Valid JSON with an unknown component, so it breaks only where another template includes it.
    Write("UI/Cell.json", R"({ "name": "Cell", "components": [ { "type": "Nope" } ] })");
    Write("UI/Loop.json", R"({ "name": "Loop", "children": [ { "template": "UI/Loop" } ] })");
    // A message leads from the file through the node path and the component to the field. For a
    // nested template the outer place comes first and the inner message follows whole. List items
    // count from 0, so in [1, "two"] the bad one is item 1.
    const ErrorCase cases[] = {
        {"unknown component",
         R"({ "name": "Bad", "children": [ { "name": "Body", "components": [ { "type": "Nope" } ] } ] })",
         R"(UI/Bad.json: node "Bad/Body": unknown component "Nope")"},
        {"missing node reference",
         R"({ "name": "Bad", "components": [ { "type": "Probe", "target": "Body/Gone" } ],
              "children": [ { "name": "Body" } ] })",
         R"(UI/Bad.json: node "Bad": component Probe: field "target": no node "Body/Gone")"},
        {"missing component reference",
         R"({ "name": "Bad", "components": [ { "type": "Probe", "button": "Body" } ],
              "children": [ { "name": "Body" } ] })",
         R"(UI/Bad.json: node "Bad": component Probe: field "button": no Button on node "Body")"},
        {"event bound to a missing node",
         R"({ "name": "Bad", "components": [ { "type": "Probe",
              "onPoke": [ { "node": "Gone", "call": "Probe.Poke" } ] } ] })",
         R"(UI/Bad.json: node "Bad": component Probe: field "onPoke": no node "Gone")"},
        {"event bound to an unknown method",
         R"({ "name": "Bad", "components": [ { "type": "Probe", "onPoke": [ "Probe.Nope" ] } ] })",
         R"(UI/Bad.json: node "Bad": component Probe: field "onPoke": )", true},
        {"value of the wrong kind",
         R"({ "name": "Bad", "children": [ { "name": "B", "components": [ { "type": "Button",
              "interactable": 1 } ] } ] })",
         R"(UI/Bad.json: node "Bad/B": component Button: field "interactable": expected true or false, got 1)"},
        {"unknown field",
         R"({ "name": "Bad", "components": [ { "type": "Probe", "colour": "#fff" } ] })",
         R"(UI/Bad.json: node "Bad": component Probe: unknown field "colour")"},
        {"unknown enum name",
         R"({ "name": "Bad", "components": [ { "type": "Probe", "mood": "Sad" } ] })",
         R"(UI/Bad.json: node "Bad": component Probe: field "mood": unknown value "Sad" (one of Calm, Busy))"},
        {"bad list item",
         R"({ "name": "Bad", "components": [ { "type": "Probe", "steps": [1, "two"] } ] })",
         R"(UI/Bad.json: node "Bad": component Probe: field "steps": item 1: )", true},
        {"unknown node key", R"({ "name": "Bad", "children": [ { "name": "A", "colour": 1 } ] })",
         R"(UI/Bad.json: node "Bad/A": unknown key "colour")"},
        {"missing nested template",
         R"({ "name": "Bad", "children": [ { "template": "UI/Absent", "name": "Slot" } ] })",
         R"(UI/Bad.json: node "Bad/Slot": no template "UI/Absent")"},
        {"broken nested template",
         R"({ "name": "Bad", "children": [ { "template": "UI/Cell" } ] })",
         R"(UI/Bad.json: node "Bad/Cell": template "UI/Cell": UI/Cell.json: node "Cell": unknown component "Nope")"},
        {"nested template that includes itself",
         R"({ "name": "Bad", "children": [ { "template": "UI/Loop" } ] })",
         "the template includes itself", true},
        {"bad JSON", R"({ "name": "Bad", )", "UI/Bad.json: bad JSON", true},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        Write("UI/Bad.json", c.json);
        // Created before the roots are counted, so the count already includes it.
        Node* parent = Node::Create("Canvas");
        const size_t roots = SceneManager::GetRootNodes().size();
        try {
            Template::InstantiatePath("UI/Bad", parent);
            // Reached only when nothing was thrown; without it a template that wrongly loads could
            // pass this step unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& e) {
            if (c.partial) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            } else {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
        }
        // An unchanged count shows that no half-built tree was left at the top of the scene, and
        // the next check shows the same below the parent.
        EXPECT_EQ(SceneManager::GetRootNodes().size(), roots);
        EXPECT_EQ(parent->ChildCount(), 0);
        EXPECT_EQ(gAwakes, 0);
        // Removes this round's parent, so canvases do not pile up over the cases.
        DestroyImmediate(parent);
    }
}

TEST_F(JsonTemplateTest, MissingFilesAndPlainJsonAreNoTemplates) {
    // The top level is an array, not an object, so the file counts as plain data and not as a
    // broken template.
    Write("UI/Table.json", R"([1, 2, 3])");
    for (const char* path : {"UI/Absent", "UI/Table"}) {
        SCOPED_TRACE(path);
        try {
            Template::Load(path);
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& e) {
            // A missing file and a plain data file give the same message, with the path as asked
            // for and no extension.
            EXPECT_EQ(std::string(e.what()), std::string(path) + ": no template there");
        }
    }
    // The plain JSON still loads as text.
    EXPECT_NE(Resources::Load("UI/Table", AssetType::Text), nullptr);

    // A table that looks like a template fails as one, yet loads by any type as text.
    Write("UI/Config.json", R"({ "name": "cfg", "limit": 3 })");
    try {
        Template::Load("UI/Config");
        ADD_FAILURE() << "no error";
    } catch (const TemplateError& e) {
        // The "name" key is enough for a template load to treat the file as a template, so the
        // error names the node and the key that does not belong.
        EXPECT_EQ(std::string(e.what()), R"(UI/Config.json: node "cfg": unknown key "limit")");
    }
    // Asking for no type lets the load fall back to text where the template reading fails.
    auto any = Resources::Load("UI/Config");
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->Type(), AssetType::Text);
}

// Uses a component type that is unknown at first, registers it, and loads the same file again.
TEST_F(JsonTemplateTest, ComponentsRegisteredLaterAreKnownToFilesReadLater) {
    struct Late : Behaviour {
        int size = 0;
        static void DescribeFields(FieldTable<Late>& f) { f.Int("size", &Late::size); }
    };
    Write("UI/Late.json", R"({ "name": "Late", "components": [ { "type": "Late", "size": 4 } ] })");
    // Loading alone already fails: component names are checked when the file is read, not when an
    // instance is made.
    EXPECT_THROW(Template::Load("UI/Late"), TemplateError);
    ComponentRegistry::Register<Late>("Late", &Late::DescribeFields);
    // Makes the next call read the file again now that the component is known.
    Resources::ClearCache();
    Node* n = Template::InstantiatePath("UI/Late");
    EXPECT_EQ(n->GetComponent<Late>()->size, 4);
    // The fixture removes only Probe, so this name has to be removed here.
    ComponentRegistry::Unregister("Late");
}

}  // namespace
}  // namespace engine
