// The Beast side of engine::WebSocket. Every Beast and Asio header stays in this file: they are
// slow to compile and nothing outside needs them.
//
// Threads: one network thread runs one io_context for every socket, so the operations of a
// session never race each other. The main thread only posts work to it (Open, Send, Close) and
// reads the atomic open flag. Handlers are called under the session's handler lock, which
// Close() takes to detach them: that is what makes "no handler after Close() returns" hold.

#include "engine/net/WebSocket.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/detail/WsUrl.h"

namespace engine {
namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using detail::WsUrl;

// Started on first use, stopped and joined at exit. Closing handshakes still in progress then
// get a short while to finish, so a program that closes its sockets and exits says goodbye.
class NetThread {
  public:
    // The first session to ask starts the thread, and later ones share the same context.
    static net::io_context& Io() {
        static NetThread thread;
        return thread.io_;
    }

  private:
    static constexpr std::chrono::milliseconds kDrain{1000};

    // The work guard keeps run() from returning while no socket has anything pending. The thread
    // starts in the body, after the members it uses have been constructed.
    NetThread() : work_(net::make_work_guard(io_)) {
        thread_ = std::thread([this] {
            // An exception from a completion handler leaves run(). Entering it again keeps the
            // other sockets served; a normal return ends the loop.
            for (;;) {
                try {
                    io_.run();
                    break;
                } catch (const std::exception& e) {
                    Log::Error(std::string("[WebSocket] network thread: ") + e.what());
                }
            }
            // Setting the flag under the lock means the destructor either sees it or is already
            // waiting when the notification comes.
            std::lock_guard lock(mutex_);
            ran_ = true;
            ranOut_.notify_all();
        });
    }
    ~NetThread() {
        work_.reset();  // run() returns once nothing is left to do
        {
            // The lock ends with this block. Holding it into join() would deadlock, since the
            // thread needs it to set ran_.
            std::unique_lock lock(mutex_);
            ranOut_.wait_for(lock, kDrain, [this] { return ran_; });
        }
        io_.stop();  // a connection still open, or a peer that never answers the close
        if (thread_.joinable()) thread_.join();
    }

    std::mutex mutex_;
    std::condition_variable ranOut_;
    bool ran_ = false;
    net::io_context io_{1};
    net::executor_work_guard<net::io_context::executor_type> work_;
    std::thread thread_;
};

// What both threads touch, and the handler hand-out.
class SessionCore : public std::enable_shared_from_this<SessionCore> {
  public:
    explicit SessionCore(WebSocketOptions options) : options_(std::move(options)) {}
    virtual ~SessionCore() = default;

    void Open(WebSocket::Handlers handlers) {
        {
            std::lock_guard lock(mutex_);
            // Only the first Open() counts, and one after Close() is ignored, so a session cannot
            // be reused.
            if (opened_ || detached_) return;
            opened_ = true;
            handlers_ = std::move(handlers);
        }
        // The captured pointer keeps the session alive until Begin() has run, even if the owning
        // socket is gone by then.
        net::post(NetThread::Io(), [self = shared_from_this()] { self->Begin(); });
    }
    bool IsOpen() const { return open_.load(); }
    void Send(std::string text) {
        // Text sent before the connection is open is dropped, not queued for later.
        if (!open_.load()) return;
        net::post(NetThread::Io(),
                  [self = shared_from_this(), text = std::move(text)]() mutable {
                      self->DoSend(std::move(text));
                  });
    }
    void Close() {
        {
            // Waits here while a handler is running on the network thread. Detaching comes before
            // DoClose() is posted, so the owner gets no onClose for a close it asked for itself.
            std::lock_guard lock(mutex_);
            if (detached_) return;
            detached_ = true;
            handlers_ = {};
        }
        open_.store(false);
        net::post(NetThread::Io(), [self = shared_from_this()] { self->DoClose(); });
    }

  protected:
    // Network thread only, from here on.
    virtual void Begin() = 0;
    virtual void DoSend(std::string text) = 0;
    virtual void DoClose() = 0;

    void EmitOpen() {
        // Set before the handler runs, so that onOpen can already call Send().
        open_.store(true);
        Emit([](WebSocket::Handlers& h) { return h.onOpen; });
    }
    void EmitMessage(std::string text) {
        Emit([](WebSocket::Handlers& h) { return h.onMessage; }, std::move(text));
    }
    // The end of the session, once: later calls do nothing.
    void Finish(std::string reason) {
        // One failure often leads to more: after "connect timed out", Abort() makes the pending
        // operation fail too, and that calls this again. The first reason is the one reported.
        if (finished_) return;
        finished_ = true;
        open_.store(false);
        Emit([](WebSocket::Handlers& h) { return h.onClose; }, std::move(reason));
    }
    bool Finished() const { return finished_; }

    WebSocketOptions options_;

  private:
    // The handler is copied out first: a handler that calls Close() clears handlers_ under it.
    template <class Pick, class... Args>
    void Emit(Pick pick, Args&&... args) {
        // Held for the whole handler call, so a slow handler also holds up a Close() from another
        // thread. Exceptions stop here; otherwise they would leave io_context::run() and the
        // operation that follows the handler would not be started.
        std::lock_guard lock(mutex_);
        if (detached_) return;
        auto fn = pick(handlers_);
        if (!fn) return;
        try {
            fn(std::forward<Args>(args)...);
        } catch (const std::exception& e) {
            Log::Error(std::string("[WebSocket] handler threw: ") + e.what());
        } catch (...) {
            Log::Error("[WebSocket] handler threw");
        }
    }

    std::recursive_mutex mutex_;  // a handler may call Close() on its own thread
    WebSocket::Handlers handlers_;
    bool opened_ = false;
    bool detached_ = false;
    std::atomic<bool> open_{false};
    bool finished_ = false;
};

// A socket that cannot be made (an address that does not parse, an unreadable CA file): it ends
// as soon as it is opened.
class InvalidSession final : public SessionCore {
  public:
    InvalidSession(WebSocketOptions options, std::string reason)
        : SessionCore(std::move(options)), reason_(std::move(reason)) {}

  private:
    // The reason arrives through onClose on the network thread, as for a failed connection, so
    // callers need no separate path for a bad address.
    void Begin() override { Finish(reason_); }
    void DoSend(std::string) override {}
    void DoClose() override { Finish(""); }

    std::string reason_;
};

// Returns null, with error filled in, only when the given CA file cannot be loaded.
std::shared_ptr<ssl::context> MakeTlsContext(const WebSocketOptions& options,
                                             std::string& error) {
    auto ctx = std::make_shared<ssl::context>(ssl::context::tls_client);
    boost::system::error_code ec;
    // With these versions off, TLS 1.2 is the oldest one left.
    ctx->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                         ssl::context::no_sslv3 | ssl::context::no_tlsv1 |
                         ssl::context::no_tlsv1_1,
                     ec);
    ctx->set_default_verify_paths(ec);  // a machine without a store still works with caFile
    if (!options.caFile.empty()) {
        ec.clear();
        ctx->load_verify_file(options.caFile, ec);
        if (ec) {
            error = "cannot read the CA file: " + ec.message();
            return nullptr;
        }
    }
    // Checks the certificate chain only. The match with the host name is set up per connection in
    // OnConnect().
    ctx->set_verify_mode(ssl::verify_peer);
    return ctx;
}

template <bool Tls>
class Session final : public SessionCore {
    using Next = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

  public:
    Session(WsUrl url, WebSocketOptions options, std::shared_ptr<ssl::context> tls)
        : SessionCore(std::move(options)),
          url_(std::move(url)),
          tls_(std::move(tls)),
          resolver_(NetThread::Io()),
          deadline_(NetThread::Io()),
          ws_(MakeStream()) {}

  private:
    // Each asynchronous handler captures this, so the session lives until its last pending
    // operation has completed. It cannot be used in the constructor, where no shared_ptr owns the
    // object yet.
    std::shared_ptr<Session> Self() {
        return std::static_pointer_cast<Session>(shared_from_this());
    }

    // Runs from the constructor's initializer list, so it may only use members declared before
    // ws_.
    websocket::stream<Next> MakeStream() {
        if constexpr (Tls) {
            return websocket::stream<Next>(NetThread::Io(), *tls_);
        } else {
            return websocket::stream<Next>(NetThread::Io());
        }
    }

    void Begin() override {
        if (Finished() || closing_) return;
        const auto timeout = std::chrono::milliseconds(
            static_cast<int64_t>(options_.connectTimeoutSeconds * 1000.0));
        // One deadline covers name lookup, connect, TLS and the WebSocket handshake together; 2.5
        // seconds become 2500 ms.
        deadline_.expires_after(timeout);
        deadline_.async_wait([self = Self()](boost::system::error_code ec) {
            // ec is set when the timer was cancelled. The flags cover a timer that had already
            // expired, with its handler queued, when the cancel came.
            if (ec || self->handshook_ || self->Finished()) return;
            self->Finish("connect timed out");
            self->Abort();
        });
        resolver_.async_resolve(
            url_.host, url_.port,
            [self = Self()](boost::system::error_code ec, tcp::resolver::results_type results) {
                self->OnResolve(ec, std::move(results));
            });
    }

    void OnResolve(boost::system::error_code ec, tcp::resolver::results_type results) {
        if (ec) return Fail(ec);
        // Tries the resolved addresses in turn and fails only when none of them connects.
        beast::get_lowest_layer(ws_).async_connect(
            results, [self = Self()](boost::system::error_code ec, const tcp::endpoint&) {
                self->OnConnect(ec);
            });
    }

    void OnConnect(boost::system::error_code ec) {
        if (ec) return Fail(ec);
        if constexpr (Tls) {
            SSL* ssl = ws_.next_layer().native_handle();
            if (url_.hostIsIp) {
                // An IP address is compared with the address entries of the certificate. Server
                // name indication is meant for host names, so it is not sent here.
                X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), url_.host.c_str());
            } else {
                // The first call tells the server which certificate to present, the second which
                // name that certificate must carry. Without the second, a valid certificate for
                // another host would pass.
                SSL_set_tlsext_host_name(ssl, url_.host.c_str());
                SSL_set1_host(ssl, url_.host.c_str());
            }
            ws_.next_layer().async_handshake(
                ssl::stream_base::client,
                [self = Self()](boost::system::error_code ec) { self->OnTls(ec); });
        } else {
            Handshake();
        }
    }

    void OnTls(boost::system::error_code ec) {
        if (ec) return Fail(ec);
        Handshake();
    }

    void Handshake() {
        websocket::stream_base::timeout timeouts =
            websocket::stream_base::timeout::suggested(beast::role_type::client);
        // Beast's suggested client values limit the opening and closing handshakes but set no idle
        // limit, so a quiet connection stays up.
        ws_.set_option(timeouts);
        ws_.async_handshake(url_.hostHeader, url_.target,
                            [self = Self()](boost::system::error_code ec) {
                                self->OnHandshake(ec);
                            });
    }

    void OnHandshake(boost::system::error_code ec) {
        if (ec) return Fail(ec);
        // The handshake may complete successfully after a close or time-out was already handled;
        // it must not report an open socket then.
        if (closing_ || Finished()) return;
        handshook_ = true;
        deadline_.cancel();
        EmitOpen();
        Read();
    }

    void Read() {
        ws_.async_read(buffer_, [self = Self()](boost::system::error_code ec, size_t) {
            self->OnRead(ec);
        });
    }

    void OnRead(boost::system::error_code ec) {
        if (ec) return Fail(ec);
        // Text and binary messages are both delivered as a string of the received bytes.
        std::string text = beast::buffers_to_string(buffer_.data());
        // async_read appends to the buffer, so without this the next message would begin with the
        // previous one.
        buffer_.consume(buffer_.size());
        EmitMessage(std::move(text));
        // The next read starts only after the handler has returned, which keeps messages in order
        // and never leaves two reads pending, as Beast requires. Reading goes on during a close;
        // Emit() then discards the messages.
        if (!Finished()) Read();
    }

    void DoSend(std::string text) override {
        if (!handshook_ || closing_ || Finished()) return;
        // Beast allows one write at a time, so texts queue here and writing_ tells whether
        // OnWrite() will pick up the next one.
        writes_.push_back(std::move(text));
        if (!writing_) WriteNext();
    }

    void WriteNext() {
        writing_ = true;
        ws_.text(true);
        // The buffer only refers to the string, so the entry stays at the front until OnWrite().
        // Adding to the back of a deque does not move it.
        ws_.async_write(net::buffer(writes_.front()),
                        [self = Self()](boost::system::error_code ec, size_t) {
                            self->OnWrite(ec);
                        });
    }

    void OnWrite(boost::system::error_code ec) {
        writing_ = false;
        if (ec) return Fail(ec);
        writes_.pop_front();
        // With A being written and B queued when DoClose() runs, A completes, B is written, and
        // only then does the close start. DoSend() accepts nothing more once closing_ is set.
        if (!writes_.empty()) {
            WriteNext();
        } else if (closing_) {
            StartClose();
        }
    }

    // Frames already handed to Send still go out before the close frame.
    void DoClose() override {
        if (closing_ || Finished()) return;
        closing_ = true;
        // Before the handshake there is no WebSocket peer to send a close frame to, so the
        // connection attempt is simply dropped.
        if (!handshook_) {
            Finish("");
            Abort();
        } else if (!writing_) {
            StartClose();
        }
    }

    void StartClose() {
        // Allows a single async_close per stream, whether DoClose() or the last OnWrite() gets
        // here.
        if (closeStarted_) return;
        closeStarted_ = true;
        // The result is ignored because the session ends either way, whether or not the peer
        // answered properly.
        ws_.async_close(websocket::close_code::normal,
                        [self = Self()](boost::system::error_code) {
                            self->Finish("");
                            self->Abort();
                        });
    }

    void Fail(boost::system::error_code ec) {
        // A regular close by the peer, or an error after our own close began, gives an empty
        // reason; anything else gives the system's message. Finish() comes before Abort() so that
        // this reason is recorded first.
        const bool clean = ec == websocket::error::closed || closing_;
        Finish(clean ? std::string() : ec.message());
        Abort();
    }

    // Pending operations complete with an error after this, which releases the session pointers
    // their handlers hold. The socket is closed directly, without a TLS shutdown.
    void Abort() {
        boost::system::error_code ignored;
        deadline_.cancel();
        resolver_.cancel();
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    WsUrl url_;
    std::shared_ptr<ssl::context> tls_;  // before ws_, which refers to it
    tcp::resolver resolver_;
    net::steady_timer deadline_;
    websocket::stream<Next> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> writes_;
    bool handshook_ = false;
    bool writing_ = false;
    bool closing_ = false;
    bool closeStarted_ = false;
};

class BeastWebSocket final : public WebSocket {
  public:
    BeastWebSocket(const std::string& url, WebSocketOptions options) {
        std::optional<WsUrl> parsed = WsUrl::Parse(url);
        if (!parsed) {
            session_ = std::make_shared<InvalidSession>(std::move(options), "invalid address");
        } else if (parsed->secure) {
            std::string error;
            // Has to read options before they are moved into the session below.
            auto tls = MakeTlsContext(options, error);
            if (tls) {
                session_ = std::make_shared<Session<true>>(std::move(*parsed), std::move(options),
                                                           std::move(tls));
            } else {
                session_ = std::make_shared<InvalidSession>(std::move(options), error);
            }
        } else {
            session_ =
                std::make_shared<Session<false>>(std::move(*parsed), std::move(options), nullptr);
        }
    }
    // Only detaches the handlers and asks for the close. The session itself outlives this object
    // until its pending operations are done.
    ~BeastWebSocket() override { session_->Close(); }

    void Open(Handlers handlers) override { session_->Open(std::move(handlers)); }
    bool IsOpen() const override { return session_->IsOpen(); }
    void Send(std::string text) override { session_->Send(std::move(text)); }
    void Close() override { session_->Close(); }

  private:
    std::shared_ptr<SessionCore> session_;
};

}  // namespace

std::unique_ptr<WebSocket> WebSocket::Create(std::string url, WebSocketOptions options) {
    return std::make_unique<BeastWebSocket>(url, std::move(options));
}

bool WebSocket::IsValidUrl(std::string_view url) {
    return WsUrl::Parse(url).has_value();
}

}  // namespace engine
