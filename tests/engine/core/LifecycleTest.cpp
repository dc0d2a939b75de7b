// Lifecycle order of behaviours, as a table of scripted scenarios.

#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

using engine::Node;
using enginetest::Log;
using enginetest::Recorder;

namespace {

constexpr float kDt = 0.1f;

// One scripted run and the complete log it must leave. Entries read "name.Hook", mixed with marks
// and with strings the script adds itself.
struct Scenario {
    const char* name;
    // Builds the scene and acts; Mark() separates the phases in the log.
    std::function<void(Log& log)> script;
    std::vector<std::string> expected;
};

// The leading dashes keep a mark from being mistaken for a hook entry.
void Mark(Log& log, const char* what) {
    log.push_back(std::string("--") + what);
}

const Scenario kScenarios[] = {
    {"CreateActive",
     [](Log& log) {
         // Awake and OnEnable run inside AddComponent when the node is active, so they come before
         // the mark; Start waits for the step.
         Node::Create("A")->AddComponent<Recorder>("a", log);
         Mark(log, "step");
         engine::Engine::Step(kDt);
     },
     {"a.Awake", "a.OnEnable", "--step", "a.Start", "a.Update", "a.LateUpdate"}},
    {"CreateInactiveThenActivate",
     [](Log& log) {
         Node* n = Node::Create("A");
         // The node is switched off before the component is added, which puts off Awake. The first
         // step therefore logs nothing, and SetActive(true) runs Awake and OnEnable on the spot.
         n->SetActive(false);
         n->AddComponent<Recorder>("a", log);
         Mark(log, "step");
         engine::Engine::Step(kDt);
         Mark(log, "activate");
         n->SetActive(true);
         Mark(log, "step");
         engine::Engine::Step(kDt);
     },
     {"--step", "--activate", "a.Awake", "a.OnEnable", "--step", "a.Start", "a.Update",
      "a.LateUpdate"}},
    {"ActivateParentWakesParentFirst",
     [](Log& log) {
         Node* root = Node::Create("Root");
         root->SetActive(false);
         Node* p = Node::Create("P", root);
         Node* c = Node::Create("C", p);
         // The child's component is added before the parent's, so the expected order proves that
         // waking follows the tree and not the order of creation.
         c->AddComponent<Recorder>("c", log);
         p->AddComponent<Recorder>("p", log);
         Mark(log, "activate");
         root->SetActive(true);
     },
     {"--activate", "p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}},
    {"DisabledInAwakeWakesButNoEnable",
     [](Log& log) {
         Node* n = Node::Create("A");
         n->SetActive(false);
         auto* r = n->AddComponent<Recorder>("a", log);
         // Switching itself off in Awake suppresses OnEnable, and no OnDisable follows because it
         // was never enabled. Enabling it later runs OnEnable at once without a second Awake, and
         // Start comes with the next step.
         r->onAwake = [](Recorder& self) { self.SetEnabled(false); };
         n->SetActive(true);
         Mark(log, "step");
         engine::Engine::Step(kDt);
         Mark(log, "enable");
         r->SetEnabled(true);
         Mark(log, "step");
         engine::Engine::Step(kDt);
     },
     {"a.Awake", "--step", "--enable", "a.OnEnable", "--step", "a.Start", "a.Update",
      "a.LateUpdate"}},
    {"DeactivateAndReactivate",
     [](Log& log) {
         Node* n = Node::Create("A");
         n->AddComponent<Recorder>("a", log);
         engine::Engine::Step(kDt);
         Mark(log, "off");
         n->SetActive(false);
         // Logs nothing, since the node is inactive. After reactivation OnEnable runs again, but
         // Awake and Start do not: they happen once per component.
         engine::Engine::Step(kDt);
         Mark(log, "on");
         n->SetActive(true);
         engine::Engine::Step(kDt);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "--off", "a.OnDisable",
      "--on", "a.OnEnable", "a.Update", "a.LateUpdate"}},
    {"DestroyMidUpdateIsDeferred",
     [](Log& log) {
         Node* a = Node::Create("A");
         Node* b = Node::Create("B");
         auto* ra = a->AddComponent<Recorder>("a", log);
         b->AddComponent<Recorder>("b", log);
         // A Ref can be asked after the node is gone, when a plain pointer would dangle.
         engine::Ref<Node> bRef(b);
         ra->onUpdate = [bRef, &log](Recorder&) {
             engine::Destroy(bRef.Get());
             // The node still reads as alive right after Destroy, and "b" finishes its Update and
             // LateUpdate in this frame. Only the check after the step sees null.
             log.push_back(bRef ? "b-alive" : "b-null");
         };
         Mark(log, "step");
         engine::Engine::Step(kDt);
         log.push_back(bRef ? "b-alive" : "b-null");
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "--step", "a.Start", "b.Start", "a.Update",
      "b-alive", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy",
      "b-null"}},
    {"DestroyImmediateMidUpdate",
     [](Log& log) {
         Node* a = Node::Create("A");
         Node* b = Node::Create("B");
         auto* ra = a->AddComponent<Recorder>("a", log);
         b->AddComponent<Recorder>("b", log);
         engine::Ref<Node> bRef(b);
         engine::Engine::Step(kDt);
         Mark(log, "step");
         // Set after the first step so that both components have already started. Here "b" is torn
         // down inside a's Update, before its own turn, so it gets neither Update nor LateUpdate
         // in that frame and the running loop must cope with losing an entry.
         ra->onUpdate = [bRef](Recorder&) { engine::DestroyImmediate(bRef.Get()); };
         engine::Engine::Step(kDt);
     },
     {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update",
      "b.Update", "a.LateUpdate", "b.LateUpdate", "--step", "a.Update", "b.OnDisable",
      "b.OnDestroy", "a.LateUpdate"}},
    {"DestroyInOnEnable",
     [](Log& log) {
         Node* n = Node::Create("A");
         n->SetActive(false);
         auto* r = n->AddComponent<Recorder>("a", log);
         // Although destroyed while being enabled, the component still lives through one full
         // frame including Start. The second step logs nothing.
         r->onEnable = [](Recorder& self) { engine::Destroy(self.node()); };
         n->SetActive(true);
         Mark(log, "step");
         engine::Engine::Step(kDt);
         Mark(log, "step");
         engine::Engine::Step(kDt);
     },
     {"a.Awake", "a.OnEnable", "--step", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
      "a.OnDestroy", "--step"}},
    {"AddComponentDuringUpdate",
     [](Log& log) {
         Node* n = Node::Create("A");
         auto* r = n->AddComponent<Recorder>("a", log);
         // The new component wakes inside a's Update, but its Start, Update and even LateUpdate
         // wait for the next step. The hook clears itself so that the second step does not add
         // another one.
         r->onUpdate = [&log](Recorder& self) {
             self.onUpdate = nullptr;
             self.node()->AddComponent<Recorder>("c", log);
         };
         Mark(log, "step");
         engine::Engine::Step(kDt);
         Mark(log, "step");
         engine::Engine::Step(kDt);
     },
     {"a.Awake", "a.OnEnable", "--step", "a.Start", "a.Update", "c.Awake", "c.OnEnable",
      "a.LateUpdate", "--step", "c.Start", "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}},
    {"DestroyNeverWokenRunsNoHooks",
     [](Log& log) {
         Node* n = Node::Create("A");
         n->SetActive(false);
         n->AddComponent<Recorder>("a", log);
         // A component that never ran Awake gets neither OnDisable nor OnDestroy, hence the empty
         // log.
         engine::Destroy(n);
         engine::Engine::Step(kDt);
     },
     {}},
    {"DestroyComponentKeepsNode",
     [](Log& log) {
         Node* n = Node::Create("A");
         auto* r = n->AddComponent<Recorder>("a", log);
         engine::Ref<Node> node(n);
         // Destroys only the component, again at the end of the frame, so it still starts and
         // updates once.
         engine::Destroy(r);
         Mark(log, "step");
         engine::Engine::Step(kDt);
         // The Ref is tested first, so the count is read only from a living node.
         log.push_back(node && node->ComponentCount() == 0 ? "node-kept" : "node-wrong");
     },
     {"a.Awake", "a.OnEnable", "--step", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable",
      "a.OnDestroy", "node-kept"}},
    {"DisableBeforeStartDefersStart",
     [](Log& log) {
         auto* r = Node::Create("A")->AddComponent<Recorder>("a", log);
         // It was enabled when added, so OnDisable is logged. The step then leaves it alone, and
         // Start waits until the component is enabled again.
         r->SetEnabled(false);
         engine::Engine::Step(kDt);
         Mark(log, "enable");
         r->SetEnabled(true);
         engine::Engine::Step(kDt);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "--enable", "a.OnEnable", "a.Start", "a.Update",
      "a.LateUpdate"}},
};

class LifecycleTest : public ::testing::TestWithParam<Scenario> {
  protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    Log log_;  // outlives the engine, whose shutdown still logs OnDestroy
    engine::EngineInstance engine_;
};

TEST_P(LifecycleTest, HooksRunInOrder) {
    const Scenario& s = GetParam();
    s.script(log_);
    // Compared while the engine is still alive; its shutdown would add more entries for the
    // components that are left.
    EXPECT_EQ(log_, s.expected);
}

// The names become part of the test names, so each has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, LifecycleTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
