/*
 * Builds a fresh stack and five view templates for each test, and offers ways to read back what
 * the stack did. A view's handler appends its key to a shared list and then runs the hook stored
 * under that key, if there is one. The list and the hook table are static and outlive a test, so
 * SetUp empties both. Tests open views by name through Overlay and Cover, then compare Events,
 * Layout, Order and errors.
 */
#pragma once
// A menu stack on a canvas of order 100 and views that log every notification as
// "<view>:<event>", with optional hooks to re-enter the stack from a handler.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIStack.h"

namespace stack_test {

using kitbase::ui::Prefab;
using kitbase::ui::UIArgs;
using kitbase::ui::UIGroupPtr;
using kitbase::ui::UIStack;

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Hooks by "<view>:<event>", run after the event is logged.
inline std::map<std::string, std::function<void()>>& Hooks() {
    static std::map<std::string, std::function<void()>> hooks;
    return hooks;
}

// Turns each notification into one key. The flag of a pause or resume becomes a digit: 1 when a
// cover is involved, 0 otherwise, so a view "A" hidden by a cover logs "A:pause1".
class Recorder : public kitbase::ui::UIBehaviour {
  public:
    void OnUISpawned() override { Note("spawned"); }
    void OnUIDespawn() override { Note("despawn"); }
    void OnUIShow(const UIArgs&) override { Note("show"); }
    void OnUIClose() override { Note("close"); }
    void OnUIPause(bool cover) override { Note(cover ? "pause1" : "pause0"); }
    void OnUIResume(bool fromCover) override { Note(fromCover ? "resume1" : "resume0"); }

  private:
    void Note(const std::string& what) {
        std::string key = node()->Name() + ":" + what;
        // Logged before the hook runs, so events caused by the hook follow the one that triggered
        // it.
        Events().push_back(key);
        auto it = Hooks().find(key);
        if (it != Hooks().end()) {
            auto hook = it->second;  // the hook may replace the table
            hook();
        }
    }
};

inline Prefab View(const std::string& name) {
    return std::make_shared<engine::CodeTemplate>(
        name, [](engine::Node* root) { root->AddComponent<Recorder>(); });
}

// The members are public so that functions outside the class, such as the steps of a test table,
// can drive the stack through a reference.
class StackFixture : public ::testing::Test {
  public:
    void SetUp() override {
        Events().clear();
        Hooks().clear();
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            // Only the level Error is counted; a warning does not show up in errors.
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        engine::Log::SetQuiet(true);
        root = engine::Node::Create("Menu");
        auto* canvas = root->AddComponent<engine::Canvas>();
        // The stack's views are sorted from this order upwards and take over the layer, so
        // expected orders in the tests start at 100.
        canvas->sortingOrder = 100;
        canvas->sortingLayer = 2;
        stack = root->AddComponent<UIStack>();
        for (const char* n : {"A", "B", "C", "D", "E"}) views[n] = View(n);
    }
    void TearDown() override {
        // Hooks often capture locals of the test body, which are gone by now, so they must not be
        // left for a later notification to find.
        Hooks().clear();
        engine::Log::RemoveSink(sink_);
        engine::Log::SetQuiet(false);
    }

    UIGroupPtr Overlay(std::initializer_list<const char*> names, const UIArgs& args = {}) {
        return stack->Overlay(Prefabs(names), args);
    }
    UIGroupPtr Cover(std::initializer_list<const char*> names) {
        return stack->Cover(Prefabs(names), false);
    }
    std::vector<Prefab> Prefabs(std::initializer_list<const char*> names) {
        std::vector<Prefab> out;
        // Uses at so that a mistyped name throws; operator[] would quietly add an empty template
        // to the map.
        for (const char* n : names) out.push_back(views.at(n));
        return out;
    }
    // The live instance of a view on the stack, by name.
    engine::Node* Find(const std::string& name) const {
        // Walks the pages bottom first and returns the first match, so two open views of one name
        // cannot be told apart. A reference may be empty once its node is destroyed, hence the
        // check before the name is read.
        for (const auto& page : stack->Pages()) {
            for (const auto& g : page->groups) {
                for (const auto& item : g->items) {
                    if (item.instance && item.instance->Name() == name) return item.instance.Get();
                }
            }
        }
        return nullptr;
    }
    int Order(const std::string& name) const {
        auto* n = Find(name);
        auto* c = n ? n->GetComponent<engine::Canvas>() : nullptr;
        // Gives -1 for a view that is not on the stack or has no canvas, so a comparison with a
        // real order fails instead of crashing.
        return c ? c->sortingOrder : -1;
    }
    // The pages as "A,B|C": groups' views joined by ',' and pages by '|', bottom first.
    std::string Layout() const {
        // Groups within a page are separated by a space: a page with the groups A,B and C under a
        // page with D reads "A,B C|D". An item whose instance is gone shows as "?".
        std::string out;
        for (const auto& page : stack->Pages()) {
            if (!out.empty()) out += "|";
            std::string groups;
            for (const auto& g : page->groups) {
                if (!groups.empty()) groups += " ";
                std::string items;
                for (const auto& item : g->items) {
                    if (!items.empty()) items += ",";
                    items += item.instance ? item.instance->Name() : "?";
                }
                groups += items;
            }
            out += groups;
        }
        return out;
    }

    engine::EngineInstance engine;
    engine::Node* root = nullptr;
    UIStack* stack = nullptr;
    std::map<std::string, Prefab> views;
    std::vector<std::string> errors;

  private:
    int sink_ = 0;
};

}  // namespace stack_test
