/*
 * Logs what the bridge calls, returns scripted results and sends callback answers through the
 * proxy last given to SetCallback. Call picks the matching answers under the lock, releases it and
 * passes them to Respond, which like Push goes through Deliver to choose the moment and thread.
 * Answers sent before a proxy is set are dropped, so the script can be prepared early but
 * SetCallback must come before any call that expects an answer.
 */
#pragma once
// A native host for tests: records every call and answers callbacks as scripted, at once (inside
// the call), in the next frame, never, or from another thread. It knows the game's function
// table, so the game's bridge code runs unchanged against it.

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/NativeModule.h"
#include "engine/core/MainThread.h"
#include "engine/native/NativeHost.h"

namespace testing_support {

class ScriptedNativeHost : public engine::NativeHost {
  public:
    enum class Mode { AtOnce, NextFrame, Never, OtherThread };
    struct Reply {
        Mode mode = Mode::AtOnce;
        std::string content = "{}";
    };
    struct Record {
        std::string function;
        std::vector<std::string> args;
    };

    // init is answered in the next frame with an empty object unless scripted otherwise.
    ScriptedNativeHost() { AutoAnswer("init", 0, {Mode::NextFrame, "{}"}); }
    // A std::thread destroyed while still joinable ends the program, so the answering threads are
    // joined first.
    ~ScriptedNativeHost() override { JoinThreads(); }

    // Makes one and installs it as the bridge's host.
    static std::shared_ptr<ScriptedNativeHost> Install() {
        auto host = std::make_shared<ScriptedNativeHost>();
        engine::NativeBridge::Install(host);
        return host;
    }

    // Searches the table backwards, from id to name. A hidden id and an unknown one give the same
    // empty string.
    std::string GetFunc(int funcId) override {
        std::lock_guard lock(mutex_);
        if (hidden_.count(funcId)) return {};
        for (const auto& [name, id] : gameclient::NativeModule::funcIdMap) {
            if (id == funcId) return name;
        }
        return {};
    }

    void SetCallback(const std::string& function,
                     std::shared_ptr<engine::NativeProxy> proxy) override {
        std::lock_guard lock(mutex_);
        // The registration is logged like a call, with no arguments, so it appears in Calls and
        // Functions.
        calls_.push_back({function, {}});
        proxy_ = std::move(proxy);
    }

    std::string Call(const std::string& function, const std::vector<std::string>& args) override {
        std::vector<std::pair<int, Reply>> answers;
        std::string result;
        {
            // The lock covers only this block. Deliver takes the same mutex, and a callback
            // answered at once may call this host again, so answering under the lock would
            // deadlock.
            std::lock_guard lock(mutex_);
            calls_.push_back({function, args});
            for (const auto& [index, reply] : autoAnswers_[function]) {
                // The argument at the scripted index is read as the callback id: index 1 with
                // arguments "x" and "7" answers id 7. A call with too few arguments gets no
                // answer, and text that is not a number makes stoi throw.
                if (index < args.size()) answers.emplace_back(std::stoi(args[index]), reply);
            }
            result = results_[function];
        }
        for (auto& [id, reply] : answers) Respond(id, reply.content, reply.mode);
        return result;
    }

    // --- script ---
    void SetResult(const std::string& function, std::string text) {
        std::lock_guard lock(mutex_);
        results_[function] = std::move(text);
    }
    // Answers the callback id found at argument argIndex of every call of function.
    void AutoAnswer(const std::string& function, size_t argIndex, Reply reply) {
        std::lock_guard lock(mutex_);
        auto& list = autoAnswers_[function];
        // Keeps one reply per argument index, so a later script replaces the earlier one,
        // including the constructor's answer for init.
        std::erase_if(list, [&](const auto& e) { return e.first == argIndex; });
        list.emplace_back(argIndex, std::move(reply));
    }
    void HideFunction(int funcId) {
        std::lock_guard lock(mutex_);
        hidden_.insert(funcId);
    }

    // --- answers ---
    void Respond(int id, std::string content, Mode mode) {
        // A negative id gets no answer.
        if (id < 0) return;
        Deliver(mode, [id, content = std::move(content)](engine::NativeProxy& p) {
            p.onCallback(id, content);
        });
    }
    void Push(std::string name, std::string content, Mode mode) {
        Deliver(mode, [name = std::move(name), content = std::move(content)](
                          engine::NativeProxy& p) { p.onEvent(name, content); });
    }
    // Waits for every answer sent from another thread.
    void JoinThreads() {
        // The threads are moved out under the lock and joined outside it, because a callback
        // running on one of them may need the mutex to finish. Threads started during the join
        // wait for the next call.
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            threads.swap(threads_);
        }
        for (auto& t : threads) t.join();
    }

    // --- record ---
    std::vector<Record> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<std::string> Functions() const {
        std::vector<std::string> out;
        // Walks a copy of the log, so the lock is not held here.
        for (const auto& r : Calls()) out.push_back(r.function);
        return out;
    }
    std::vector<Record> CallsOf(const std::string& function) const {
        std::vector<Record> out;
        for (const auto& r : Calls()) {
            if (r.function == function) out.push_back(r);
        }
        return out;
    }
    void ClearCalls() {
        // Only the log is emptied; the script and the proxy stay in force.
        std::lock_guard lock(mutex_);
        calls_.clear();
    }
    std::shared_ptr<engine::NativeProxy> Proxy() const {
        std::lock_guard lock(mutex_);
        return proxy_;
    }

  private:
    template <class Fn>
    void Deliver(Mode mode, Fn fn) {
        // The local shared pointer is captured by the posted and threaded answers, which keeps the
        // proxy alive until they run, even if SetCallback replaces it meanwhile.
        auto proxy = Proxy();
        if (!proxy || mode == Mode::Never) return;
        switch (mode) {
            case Mode::AtOnce:
                fn(*proxy);
                break;
            case Mode::NextFrame:
                engine::MainThread::Post([proxy, fn] { fn(*proxy); });
                break;
            case Mode::OtherThread: {
                // Guards the list against a JoinThreads call swapping it at the same time.
                std::lock_guard lock(mutex_);
                threads_.emplace_back([proxy, fn] { fn(*proxy); });
                break;
            }
            case Mode::Never:
                break;
        }
    }

    // Not recursive: no method may call another locking method while holding it.
    mutable std::mutex mutex_;
    std::vector<Record> calls_;
    std::map<std::string, std::string> results_;
    // Maps a function name to pairs of argument index and reply.
    std::map<std::string, std::vector<std::pair<size_t, Reply>>> autoAnswers_;
    std::set<int> hidden_;
    std::shared_ptr<engine::NativeProxy> proxy_;
    std::vector<std::thread> threads_;
};

}  // namespace testing_support
