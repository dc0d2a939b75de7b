/*
 * Runs web requests side by side and reports their outcome from the frame update. Get and Post
 * find or create the manager, start an engine transfer and queue it with its callbacks; Update
 * polls the list, removes what has finished or expired and calls back. Callbacks are foreign code
 * that may queue more requests, throw or destroy the manager, and the walk is built to survive all
 * three.
 */
#include "framework/online/http/HttpManager.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace kitbase::http {
namespace {

// Set by Awake and cleared by OnDestroy; not owned, since the component belongs to its node.
HttpManager* ins = nullptr;

// A throwing callback must not end the frame's walk for the requests after it.
template <class Fn>
void Guarded(std::string_view what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        engine::Log::Error("[HttpManager] " + std::string(what) + " callback failed: " + e.what());
    } catch (...) {
        // Catches thrown values not derived from std::exception, which carry no text to log.
        engine::Log::Error("[HttpManager] " + std::string(what) + " callback failed");
    }
}

}  // namespace

// An instance being destroyed counts as none, so a replacement is made at once. The final return
// relies on AddComponent having run Awake, which sets ins.
HttpManager* HttpManager::Ins() {
    if (ins && !ins->IsDestroying()) return ins;
    engine::Node* node = engine::Node::Create("HttpManager(Auto)");
    engine::SceneManager::DontDestroyOnLoad(node);
    node->AddComponent<HttpManager>();
    return ins;
}

void HttpManager::Get(std::string url, OnHttpResponse onResponse, OnProgress onProgress,
                      float timeOut, engine::HttpOptions options) {
    HttpManager* manager = Ins();
    options.timeoutSeconds = 0;  // the manager's own time-out applies
    options.allowFileUrls = false;
    manager->Queue(engine::HttpRequest::Get(std::move(url), std::move(options)),
                   std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::SimpleGet(std::string url, OnHttpResponse onResponse, OnProgress onProgress) {
    Get(std::move(url), std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::Post(std::string url, const engine::HttpFields& form, OnHttpResponse onResponse,
                       OnProgress onProgress, float timeOut, engine::HttpOptions options) {
    HttpManager* manager = Ins();
    options.timeoutSeconds = 0;  // the manager's own time-out applies
    manager->Queue(engine::HttpRequest::PostForm(std::move(url), form, std::move(options)),
                   std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::SimplePost(std::string url, const engine::HttpFields& form,
                             OnHttpResponse onResponse, OnProgress onProgress) {
    Post(std::move(url), form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

// The time-out counts from here, on the same clock that Update reads.
void HttpManager::Queue(engine::HttpRequest::Ptr www, OnHttpResponse onDone, OnProgress onProgress,
                        float timeOut) {
    auto request = std::make_shared<HttpRequest>();
    request->www = std::move(www);
    request->onDone = std::move(onDone);
    request->onProgress = std::move(onProgress);
    request->AddTime = engine::Time::RealtimeSinceStartup();
    request->TimeOut = timeOut;
    _reqests.push_back(std::move(request));
}

void HttpManager::Awake() {
    ins = this;
}

void HttpManager::OnDestroy() {
    // A replacement may have registered itself while this one was going away; its pointer must not
    // be cleared.
    if (ins == this) ins = nullptr;
}

// With AddTime 100 and TimeOut 20, a request stays at 119.9 and expires at 120. One queued by a
// callback during the walk has an AddTime no earlier than now, so it cannot expire in the same
// pass.
void HttpManager::Update() {
    const double now = engine::Time::RealtimeSinceStartup();
    // Turns false when a callback destroys the manager; after that _reqests must not be touched,
    // hence the check after each callback.
    engine::Ref<HttpManager> self(this);
    // By index: callbacks may append to the list while it is walked.
    for (size_t i = 0; i < _reqests.size();) {
        // A copy of the pointer keeps the request alive once erased and unaffected when an append
        // reallocates the list.
        std::shared_ptr<HttpRequest> request = _reqests[i];
        const engine::HttpRequest& www = *request->www;
        if (www.IsDone()) {
            // Off the list before the callback, so a throwing callback cannot make it repeat.
            _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(i));
            // The transfer marks success with an empty text, while callbacks expect no value at
            // all.
            std::optional<std::string> error;
            if (!www.Error().empty()) error = www.Error();
            Guarded("response", [&] { request->CallOnDone(error); });
            if (!self) return;
            Guarded("progress", [&] { request->CallOnProgress(); });
        } else if (request->TimeOut > 0 && now - request->AddTime >= request->TimeOut) {
            // After an erase the index stays put, because the next request has moved into this
            // slot.
            _reqests.erase(_reqests.begin() + static_cast<std::ptrdiff_t>(i));
            Guarded("response", [&] { request->CallOnDone(std::string(TIMEOUT_ERROR)); });
            if (!self) return;
            Guarded("progress", [&] { request->CallOnProgress(); });
            // Frees the connection; its late result would be dropped anyway.
            request->www->Abort();
        } else {
            ++i;
            Guarded("progress", [&] { request->CallOnProgress(); });
        }
        if (!self) return;
    }
}

}  // namespace kitbase::http
