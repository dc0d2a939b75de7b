// A response whose body cannot be held fails that request with a clear error; the requests
// after it are served as usual. The program's own operator new fails large allocations while
// a test asks it to (its own test program, so no other test runs under it).

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/net/HttpRequest.h"
#include "tests/engine/net/LocalPeers.h"

namespace {

std::atomic<size_t> g_failAbove{0};  // 0: every allocation is served

void* Allocate(size_t size) {
    const size_t limit = g_failAbove.load(std::memory_order_relaxed);
    if (limit != 0 && size > limit) return nullptr;
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

void* operator new(size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) {
    return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace engine {
namespace {

using testing_support::LocalServer;

constexpr double kWait = 30.0;

TEST(HttpAllocation, AFailedAllocationFailsThatRequestOnly) {
    LocalServer server;
    server.Http().Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/octet-stream",
            [sent = size_t(0)](size_t, httplib::DataSink& sink) mutable {
                if (sent >= (64u << 20)) {
                    sink.done();
                    return true;
                }
                const std::string chunk(1 << 16, 'b');
                sent += chunk.size();
                return sink.write(chunk.data(), chunk.size());
            });
    });
    server.Http().Get("/small", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok", "text/plain");
    });
    server.Start();

    g_failAbove = 8u << 20;  // the body's growth past 8 MB fails; nothing else is that large
    auto big = HttpRequest::Get(server.Url("/big"), {.maxBodyBytes = 1ull << 30});
    const bool done = big->WaitUntilDone(kWait);
    g_failAbove = 0;
    ASSERT_TRUE(done);
    EXPECT_EQ(big->Error(), "out of memory for the response");
    EXPECT_TRUE(big->Bytes().empty());

    auto after = HttpRequest::Get(server.Url("/small"));
    ASSERT_TRUE(after->WaitUntilDone(kWait));
    EXPECT_EQ(after->Error(), "");
    EXPECT_EQ(after->Text(), "ok");
}

}  // namespace
}  // namespace engine
