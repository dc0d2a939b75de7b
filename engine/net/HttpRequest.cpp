/*
 * Runs HTTP transfers on one curl multi handle that is created on first use and shared by the
 * process. Start() turns a call into a configured easy handle, and the transfer then moves only
 * while PollAll() runs: curl passes body bytes to OnData(), and handles that are done are matched
 * back to their request, which Finish() settles. A request that cannot be set up is still
 * returned, already done and with an error text, so callers check Error() rather than a null
 * pointer. Success, failure and destruction all go through Release(), which detaches the request
 * from curl and from the active list.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <new>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

// The shared multi handle and the requests on it. Never freed: requests held by other
// static objects may still be released during exit.
struct MultiState {
    CURLM* multi = nullptr;
    // Plain pointers: being listed does not keep a request alive, so Release() must take the entry
    // out before the object goes.
    std::vector<HttpRequest*> active;
};

MultiState& Multi() {
    // The initializer runs once, on the first call, with curl's global set-up ahead of the first
    // handle. If curl gives no multi handle, the null is kept and Start() fails each request.
    static MultiState* state = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        auto* s = new MultiState();
        s->multi = curl_multi_init();
        return s;
    }();
    return *state;
}

// A CR or LF would split one header into two lines, and a NUL would cut the C string handed to
// curl_slist_append. A colon ends the name, so it is refused there but allowed in values; a value
// may also be empty, a name may not.
bool IsSafeHeaderPart(std::string_view text, bool isName) {
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\0') return false;
        if (isName && (c == ':' || c == ' ')) return false;
    }
    return !isName || !text.empty();
}

// Scheme, host and path only: user info, query and fragment may carry secrets.
std::string LoggableUrl(std::string_view url) {
    url = url.substr(0, std::min(url.find('?'), url.find('#')));
    size_t hostStart = url.find("://");
    if (hostStart == std::string_view::npos) return std::string(url);
    hostStart += 3;
    size_t hostEnd = std::min(url.find('/', hostStart), url.size());
    // The search is limited to the part before the first slash, so an '@' in the path is left
    // alone.
    size_t at = url.substr(hostStart, hostEnd - hostStart).rfind('@');
    if (at == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, hostStart)) + std::string(url.substr(hostStart + at + 1));
}

std::string TooLarge(uint64_t limit) {
    return "response larger than " + std::to_string(limit) + " bytes";
}

// Builds "name=value" pairs joined by '&'. Escaping each part first keeps a '&' or '=' in the data
// apart from the separators: the field {"a b", "1&2"} gives "a%20b=1%262".
std::string EncodeForm(CURL* escaper, const HttpFields& fields) {
    std::string body;
    auto append = [&](const std::string& text) {
        char* escaped = curl_easy_escape(escaper, text.data(), static_cast<int>(text.size()));
        if (escaped) body += escaped;
        curl_free(escaped);
    };
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        append(name);
        body += '=';
        append(value);
    }
    return body;
}

}  // namespace

HttpRequest::Ptr HttpRequest::Get(std::string url, HttpOptions options) {
    return Start(std::move(url), "GET", {}, {}, options);
}

HttpRequest::Ptr HttpRequest::PostForm(std::string url, const HttpFields& fields,
                                       HttpOptions options) {
    Multi();  // curl's global set-up comes first
    CURL* escaper = curl_easy_init();
    std::string body = escaper ? EncodeForm(escaper, fields) : std::string();
    if (escaper) curl_easy_cleanup(escaper);
    options.allowFileUrls = false;
    return Start(std::move(url), "POST", std::move(body), {}, options);
}

HttpRequest::Ptr HttpRequest::PostRaw(std::string url, std::string body, HttpHeaders headers,
                                      HttpOptions options) {
    options.allowFileUrls = false;
    return Start(std::move(url), "POST", std::move(body), std::move(headers), options);
}

HttpRequest::Ptr HttpRequest::Start(std::string url, std::string method, std::string body,
                                    HttpHeaders headers, const HttpOptions& options) {
    // The Private tag lets make_shared use the public constructor while outside code, which cannot
    // name the tag, has to go through the factory methods.
    auto request = std::make_shared<HttpRequest>(Private{});
    HttpRequest& r = *request;
    r.url_ = std::move(url);
    r.method_ = std::move(method);
    r.requestBody_ = std::move(body);
    headers.insert(headers.end(), options.headers.begin(), options.headers.end());
    // Both header sources are already merged here, so the caller's and the options' headers pass
    // the same check, before any curl handle exists.
    for (const auto& [name, value] : headers) {
        if (!IsSafeHeaderPart(name, true) || !IsSafeHeaderPart(value, false)) {
            r.Fail("invalid header");
            return request;
        }
    }

    MultiState& m = Multi();
    r.easy_ = curl_easy_init();
    if (!r.easy_ || !m.multi) {
        r.Fail("cannot start request");
        return request;
    }
    CURL* e = r.easy_;
    curl_easy_setopt(e, CURLOPT_URL, r.url_.c_str());
    // Lets PollAll() get from a finished easy handle back to its request. curl holds the bare
    // address, so the handle must be gone before the object is.
    curl_easy_setopt(e, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errorBuffer_);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpRequest::OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, request.get());
    // Keeps curl from using signals for its time-outs, which would affect the whole multi-threaded
    // process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    bool allowFile = options.allowFileUrls && r.method_ == "GET";
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, allowFile ? "http,https,file" : "http,https");
    // Redirects have their own list: even a request that may start at a file address cannot be
    // redirected to one.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str());
    if (options.timeoutSeconds > 0) {
        // curl reads 0 as "no time-out", so a tiny positive value must not truncate to it: 0.0004
        // s gives 0.4, then 0, and is raised to 1 ms.
        long ms = std::max(1L, static_cast<long>(options.timeoutSeconds * 1000.0));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    }
    if (options.stallSeconds > 0) {
        // curl takes whole seconds here, so the value is rounded and kept at 1 or more: 2.5
        // becomes 3, and 0.2 becomes 1 instead of 0, which would switch the check off.
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME,
                         std::max(1L, static_cast<long>(options.stallSeconds + 0.5)));
    }
    r.maxBodyBytes_ =
        options.maxBodyBytes > 0 ? options.maxBodyBytes : HttpOptions::kDefaultMaxBodyBytes;
    // curl refuses an announced length above this before any byte arrives; OnData covers the rest.
    const uint64_t announcedLimit = std::min<uint64_t>(
        r.maxBodyBytes_, static_cast<uint64_t>(std::numeric_limits<curl_off_t>::max()));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(announcedLimit));
    if (r.method_ == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets the body hold NUL bytes; without it curl would measure the body
        // as a C string.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(r.requestBody_.size()));
        // curl does not copy this buffer. requestBody_ must stay unchanged until Release() has
        // cleaned the handle up.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.requestBody_.data());
    }
    std::vector<std::string> lines;
    for (const auto& [name, value] : headers) {
        // "Name;" is curl's way to send a header with an empty value.
        lines.push_back(value.empty() ? name + ";" : name + ": " + value);
    }
    // No "Expect: 100-continue" round trip before larger bodies.
    if (r.method_ == "POST") lines.push_back("Expect:");
    for (const std::string& line : lines) {
        // On failure the append returns null and leaves the old list as it was, so headerList_ is
        // replaced only on success; otherwise Release() could no longer free the earlier entries.
        curl_slist* grown = curl_slist_append(r.headerList_, line.c_str());
        if (!grown) {
            r.Fail("cannot start request");
            return request;
        }
        r.headerList_ = grown;
    }
    if (r.headerList_) curl_easy_setopt(e, CURLOPT_HTTPHEADER, r.headerList_);

    // Adding the handle moves no data yet; that starts with the next PollAll(). Only an added
    // handle is listed as active.
    if (curl_multi_add_handle(m.multi, e) != CURLM_OK) {
        r.Fail("cannot start request");
        return request;
    }
    m.active.push_back(request.get());
    return request;
}

HttpRequest::~HttpRequest() {
    Release();
}

size_t HttpRequest::OnData(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<HttpRequest*>(self);
    // The check below compares n with the room left. With a limit of 100 and 90 bytes stored, 10
    // more fit and 11 are refused. The min() keeps the unsigned subtraction from wrapping.
    size_t n = size * count;
    // Returning less than n stops the transfer; nothing may throw back through curl.
    if (n > r->maxBodyBytes_ - std::min<uint64_t>(r->body_.size(), r->maxBodyBytes_)) {
        r->writeFailure_ = TooLarge(r->maxBodyBytes_);
        return 0;
    }
    try {
        r->body_.insert(r->body_.end(), data, data + n);
    } catch (const std::bad_alloc&) {
        r->writeFailure_ = "out of memory for the response";
        return 0;
    } catch (const std::length_error&) {
        r->writeFailure_ = "out of memory for the response";
        return 0;
    }
    return n;
}

// May run more than once: the pointers are nulled and erasing an absent entry does nothing. The
// easy handle leaves the multi handle before its cleanup, and the header list is freed after it
// because the handle refers to that list.
void HttpRequest::Release() {
    if (easy_) {
        curl_multi_remove_handle(Multi().multi, easy_);
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
    }
    if (headerList_) {
        curl_slist_free_all(headerList_);
        headerList_ = nullptr;
    }
    auto& active = Multi().active;
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
}

void HttpRequest::Fail(std::string error) {
    Release();
    done_ = true;
    error_ = std::move(error);
}

void HttpRequest::Finish(int curlCode) {
    long status = 0;
    // Has to be read before Release() destroys the handle.
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    status_ = status;
    // Checked first because curl reports a transfer stopped by OnData() only as a general write
    // error, which would hide the real cause.
    if (!writeFailure_.empty()) {
        error_ = writeFailure_;
    } else if (curlCode == CURLE_FILESIZE_EXCEEDED) {
        error_ = TooLarge(maxBodyBytes_);
    } else if (curlCode != CURLE_OK) {
        error_ = errorBuffer_[0] ? std::string(errorBuffer_)
                                 : std::string(curl_easy_strerror(static_cast<CURLcode>(curlCode)));
    } else if (status_ >= 400) {
        // For curl a 404 is a successful transfer, so the status is turned into an error here.
        error_ = "HTTP " + std::to_string(status_);
    }
    if (!writeFailure_.empty() || curlCode == CURLE_FILESIZE_EXCEEDED) {
        std::vector<uint8_t>().swap(body_);  // a refused body is not kept half-received
    }
    done_ = true;
    Release();
    if (Log::IsVerbose()) {
        Log::Verbose("[HTTP] " + method_ + " " + LoggableUrl(url_) + " -> " +
                     (error_.empty() ? std::to_string(status_) : error_));
    }
}

float HttpRequest::Progress() const {
    if (done_) return 1.0f;
    if (!easy_) return 0.0f;
    // curl reports -1 for an unknown length. With 25 of 100 announced bytes stored the result is
    // 0.25.
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK ||
        length <= 0) {
        return 0.0f;
    }
    return std::min(
        1.0f, static_cast<float>(static_cast<double>(body_.size()) / static_cast<double>(length)));
}

void HttpRequest::Abort() {
    if (done_) return;
    Fail("aborted");
}

void HttpRequest::PollAll() {
    MultiState& m = Multi();
    if (m.active.empty()) return;
    int running = 0;
    curl_multi_perform(m.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // msg dies with the handle's removal, so take what is needed first.
        CURL* easy = msg->easy_handle;
        CURLcode result = msg->data.result;
        HttpRequest* request = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &request);
        // Finish() removes the handle from the multi handle inside this loop, which is why msg is
        // not touched again after this point.
        if (request && request->easy_ == easy) request->Finish(result);
    }
}

namespace {

// Polls before looking at the clock, so a zero or negative time still makes one pass and can
// succeed.
template <typename Pred>
bool PollUntil(double timeoutSeconds, Pred done) {
    using Clock = std::chrono::steady_clock;
    auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(std::max(0.0, timeoutSeconds)));
    for (;;) {
        HttpRequest::PollAll();
        if (done()) return true;
        auto now = Clock::now();
        if (now >= deadline) return false;
        auto waitMs = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        // Returns early on socket activity. The wait is at least 1 ms, so a remainder of 0.4 ms
        // does not spin, and at most 50 ms, so done() is checked again regularly.
        curl_multi_poll(Multi().multi, nullptr, 0,
                        static_cast<int>(std::clamp<long long>(waitMs, 1, 50)), nullptr);
    }
}

}  // namespace

bool HttpRequest::PollUntilIdle(double timeoutSeconds) {
    return PollUntil(timeoutSeconds, [] { return Multi().active.empty(); });
}

bool HttpRequest::WaitUntilDone(double timeoutSeconds) {
    return PollUntil(timeoutSeconds, [this] { return done_; });
}

int HttpRequest::ActiveCount() {
    return static_cast<int>(Multi().active.size());
}

}  // namespace engine
