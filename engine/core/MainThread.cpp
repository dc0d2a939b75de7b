/*
 * Posted functions wait in one mutex-guarded queue shared by all threads. Post appends and asks
 * the engine for a frame; Drain later takes the whole queue and runs it on the calling thread,
 * logging what a function throws so the rest still run.
 */
#include "engine/core/MainThread.h"

#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
    // Starts as whichever thread first touches the queue; Reset replaces it with its caller.
    std::thread::id mainId = std::this_thread::get_id();
};

Queue& TheQueue() {
    static Queue* queue = new Queue();  // posts from threads that outlive static destruction
    return *queue;
}

}  // namespace

void MainThread::Post(std::function<void()> fn) {
    if (!fn) return;
    auto& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        q.items.push_back(std::move(fn));
    }
    Engine::RequestFrame();
}

bool MainThread::HasPending() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return !q.items.empty();
}

bool MainThread::IsMainThread() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.mainId == std::this_thread::get_id();
}

void MainThread::Drain() {
    auto& q = TheQueue();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        // Swapping keeps the lock short: functions run unlocked, so one may Post again, and that
        // lands in the next batch.
        batch.swap(q.items);
    }
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("[MainThread] posted function threw: ") + e.what());
        } catch (...) {
            Log::Error("[MainThread] posted function threw a non-standard exception");
        }
    }
}

void MainThread::Reset() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.clear();
    q.mainId = std::this_thread::get_id();
}

}  // namespace engine
