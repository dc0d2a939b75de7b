#pragma once
// One web request (libcurl easy handle) on the engine's shared multi handle. Nothing blocks:
// the loop calls HttpRequest::PollAll() once per frame and owners read the state when IsDone().
// TLS peer and host verification stay on; up to 5 redirects are followed (http and https only);
// bodies, form fields and header values are never logged. Main thread only.
//
// Error() is empty on success, otherwise exactly one of:
//   curl's message for a transport failure (refused, DNS, TLS, time-out "Operation timed out
//   after ..."), "HTTP <status>" for a status of 400 or more (the body is kept in Bytes()),
//   "aborted" after Abort(), "invalid header" when a header name is empty or holds ':' or a
//   space, or a name or value holds CR, LF or NUL, "cannot start request" when curl refuses,
//   "response larger than <N> bytes" when the announced length or the bytes received pass
//   HttpOptions::maxBodyBytes (the transfer stops there and the bytes are dropped),
//   "out of memory for the response" when the body cannot be held (only that request fails).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef void CURL;
struct curl_slist;

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;  // name, value
using HttpFields = std::vector<std::pair<std::string, std::string>>;   // form fields, in order

struct HttpOptions {
    static constexpr uint64_t kDefaultMaxBodyBytes = 64ull * 1024 * 1024;

    double timeoutSeconds = 0;  // whole transfer; 0 or less: none
    // A transfer that moves less than one byte a second for this long fails with curl's
    // "Operation too slow" text; 0 or less: none. Unlike timeoutSeconds it never cuts a slow
    // but moving download short.
    double stallSeconds = 0;
    // The largest response body accepted; a larger one fails as soon as its length is announced
    // or its bytes pass this. 0: the default.
    uint64_t maxBodyBytes = kDefaultMaxBodyBytes;
    HttpHeaders headers{};
    // Lets Get fetch file:// addresses; only for addresses the game builds itself.
    bool allowFileUrls = false;
    // PEM trust anchors used instead of the system's store (own CAs, tests); empty: the system's.
    std::string caFile{};
};

class HttpRequest {
  public:
    using Ptr = std::shared_ptr<HttpRequest>;

    static Ptr Get(std::string url, HttpOptions options = {});
    // application/x-www-form-urlencoded body of the fields, each name and value escaped.
    static Ptr PostForm(std::string url, const HttpFields& fields, HttpOptions options = {});
    // body sent as is; headers (e.g. Content-Type) go before options.headers.
    static Ptr PostRaw(std::string url, std::string body, HttpHeaders headers,
                       HttpOptions options = {});

    // Dropping the last reference cancels an unfinished transfer.
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool IsDone() const { return done_; }
    const std::string& Error() const { return error_; }
    long StatusCode() const { return status_; }  // 0 until a response (and for file://)
    const std::vector<uint8_t>& Bytes() const { return body_; }
    std::string Text() const { return std::string(body_.begin(), body_.end()); }
    float Progress() const;  // received / announced length in 0..1; 0 when unknown; 1 when done
    const std::string& Url() const { return url_; }

    void Abort();  // cancels; done with error "aborted" (no effect once done)

    // Drives every transfer without waiting; call once per frame.
    static void PollAll();
    // Polls (waiting on the sockets) until no transfer is left or the time is up; false then.
    static bool PollUntilIdle(double timeoutSeconds);
    // Polls every transfer until this one is done or the time is up; false then.
    bool WaitUntilDone(double timeoutSeconds);
    static int ActiveCount();

  private:
    struct Private {};

  public:
    explicit HttpRequest(Private) {}

  private:
    static Ptr Start(std::string url, std::string method, std::string body, HttpHeaders headers,
                     const HttpOptions& options);
    void Finish(int curlCode);
    void Fail(std::string error);
    void Release();
    static size_t OnData(char* data, size_t size, size_t count, void* self);

    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::string url_;
    std::string method_;
    std::string requestBody_;
    char errorBuffer_[256] = {};
    bool done_ = false;
    std::string error_;
    long status_ = 0;
    std::vector<uint8_t> body_;
    uint64_t maxBodyBytes_ = HttpOptions::kDefaultMaxBodyBytes;
    std::string writeFailure_;  // why OnData stopped the transfer, when it did
};

}  // namespace engine
