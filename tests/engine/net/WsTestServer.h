/*
 * Accepts WebSocket clients on the loopback address and turns their traffic into callbacks.
 * Accept() builds a Conn for each socket, plain or TLS, and re-arms itself; the Conn then
 * handshakes, reads in a loop and writes from its own queue. Send, Close and Drop post their work
 * to the server's thread, so a connection's queue and flags need no lock, while mutex_ guards the
 * connection list that test threads also read. Pending operations hold a shared pointer to their
 * connection. Failed handshakes, reads and writes all go to End(), which reports onClose once.
 */
#pragma once
// A WebSocket server on 127.0.0.1 (an ephemeral port) for tests and benchmarks, written on
// Beast: plain, or TLS with a given certificate. One thread runs every connection; the
// handlers are called on it. Connections can answer, close with a close frame, or be dropped
// (TCP closed without one).

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class WsTestServer {
  public:
    // Hides the transport type, so ws and wss connections fit in the same list. Send, Close and
    // Drop only queue work and return before it has happened.
    class Connection {
      public:
        virtual ~Connection() = default;
        virtual void Send(std::string text) = 0;  // any thread
        virtual void Close() = 0;                 // a close frame, any thread
        virtual void Drop() = 0;  // the TCP connection closed once what was sent went out
        int Id() const { return id_; }

      protected:
        int id_ = 0;
    };
    using ConnPtr = std::shared_ptr<Connection>;

    // An empty function is skipped. A handler that blocks holds up every connection, since they
    // share its thread. onClose also follows a handshake that failed, so it can come without an
    // onOpen.
    struct Handlers {
        std::function<void(const ConnPtr&)> onOpen;
        std::function<void(const ConnPtr&, const std::string& text)> onText;
        std::function<void(const ConnPtr&)> onClose;
    };

    // TLS when certFile is given (PEM certificate chain and PEM private key).
    explicit WsTestServer(Handlers handlers, const std::string& certFile = {},
                          const std::string& keyFile = {})
        : handlers_(std::move(handlers)), acceptor_(io_) {
        namespace net = boost::asio;
        using tcp = net::ip::tcp;
        if (!certFile.empty()) {
            tls_.emplace(net::ssl::context::tls_server);
            tls_->use_certificate_chain_file(certFile);
            tls_->use_private_key_file(keyFile, net::ssl::context::pem);
        }
        tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), 0);
        acceptor_.open(endpoint.protocol());
        acceptor_.set_option(net::socket_base::reuse_address(true));
        acceptor_.bind(endpoint);
        acceptor_.listen();
        // Port 0 above lets the system choose, so the real number is known only after bind.
        port_ = acceptor_.local_endpoint().port();
        Accept();
        // Started last: Accept() has already given io_ work, without which run() would return at
        // once.
        thread_ = std::thread([this] { io_.run(); });
    }
    // stop() abandons pending operations, so connections still waiting on one get no onClose. The
    // join has to finish before the members the thread uses are destroyed. The server must not be
    // destroyed from one of its own handlers, where the thread would join itself.
    ~WsTestServer() {
        io_.stop();
        if (thread_.joinable()) thread_.join();
    }
    WsTestServer(const WsTestServer&) = delete;
    WsTestServer& operator=(const WsTestServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/") const {
        return std::string(tls_ ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Opened() const { return opened_.load(); }  // handshakes completed so far

    void SendAll(const std::string& text) {
        for (const ConnPtr& c : Live()) c->Send(text);
    }
    void DropAll() {
        for (const ConnPtr& c : Live()) c->Drop();
    }
    void CloseAll() {
        for (const ConnPtr& c : Live()) c->Close();
    }

  private:
    template <class Next>
    class Conn;

    // Copies strong pointers under the lock, so callers use them with mutex_ free and no
    // connection can vanish midway. Expired entries are passed over but stay in the list.
    std::vector<ConnPtr> Live() {
        std::lock_guard lock(mutex_);
        std::vector<ConnPtr> out;
        for (auto& weak : connections_) {
            if (auto c = weak.lock()) out.push_back(c);
        }
        return out;
    }

    void Accept();

    Handlers handlers_;
    std::optional<boost::asio::ssl::context> tls_;  // outlives the connections in io_
    boost::asio::io_context io_{1};
    boost::asio::ip::tcp::acceptor acceptor_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> opened_{0};
    std::mutex mutex_;
    std::vector<std::weak_ptr<Connection>> connections_;
    int nextId_ = 1;
};

template <class Next>
class WsTestServer::Conn final : public WsTestServer::Connection,
                                 public std::enable_shared_from_this<Conn<Next>> {
    using Ws = boost::beast::websocket::stream<Next>;

  public:
    template <class... Args>
    Conn(WsTestServer* server, int id, Args&&... args)
        : server_(server), ws_(std::forward<Args>(args)...) {
        id_ = id;
    }

    // Called after make_shared, not from the constructor, because shared_from_this() needs an
    // owner to exist. With TLS, its handshake has to finish before the WebSocket upgrade can be
    // read.
    void Start() {
        namespace beast = boost::beast;
        if constexpr (std::is_same_v<Next, beast::tcp_stream>) {
            AcceptWs();
        } else {
            ws_.next_layer().async_handshake(boost::asio::ssl::stream_base::server,
                                             [self = this->shared_from_this()](auto ec) {
                                                 if (ec) return self->End();
                                                 self->AcceptWs();
                                             });
        }
    }

    // Starts a write only when none is running: with "a" in flight, "b" waits in out_ until the
    // completion of "a" picks it up. Text that arrives after the end is discarded.
    void Send(std::string text) override {
        boost::asio::post(ws_.get_executor(),
                          [self = this->shared_from_this(), text = std::move(text)]() mutable {
                              if (self->ended_) return;
                              self->out_.push_back(std::move(text));
                              if (!self->writing_) self->WriteNext();
                          });
    }
    // The close handshake and the pending read can both finish the connection, and both go to
    // End(). closing_ keeps a second call from starting another async_close.
    void Close() override {
        boost::asio::post(ws_.get_executor(), [self = this->shared_from_this()] {
            if (self->ended_ || self->closing_) return;
            self->closing_ = true;
            self->ws_.async_close(boost::beast::websocket::close_code::normal,
                                  [self](auto) { self->End(); });
        });
    }
    // If a write is running, the socket stays open until out_ has drained. Closing it makes the
    // pending read fail, and that failure leads to End() and onClose.
    void Drop() override {
        boost::asio::post(ws_.get_executor(), [self = this->shared_from_this()] {
            self->dropWanted_ = true;
            if (!self->writing_) self->CloseSocket();
        });
    }

  private:
    void AcceptWs() {
        namespace websocket = boost::beast::websocket;
        ws_.set_option(websocket::stream_base::timeout::suggested(boost::beast::role_type::server));
        ws_.async_accept([self = this->shared_from_this()](auto ec) {
            if (ec) return self->End();
            // Counted before onOpen runs, so a thread that sees the new count may still be ahead
            // of the handler.
            self->server_->opened_.fetch_add(1);
            if (self->server_->handlers_.onOpen) self->server_->handlers_.onOpen(self);
            self->Read();
        });
    }
    void Read() {
        ws_.async_read(buffer_, [self = this->shared_from_this()](auto ec, size_t) {
            if (ec) return self->End();
            std::string text = boost::beast::buffers_to_string(self->buffer_.data());
            // async_read appends to buffer_; without this, "ab" followed by "cd" would arrive as
            // "ab" and then "abcd".
            self->buffer_.consume(self->buffer_.size());
            if (self->server_->handlers_.onText) self->server_->handlers_.onText(self, text);
            self->Read();
        });
    }
    // Beast allows one async_write at a time, which writing_ enforces. The front string stays in
    // out_ until its write completes because the buffer only points at it; push_back on a deque
    // leaves it in place.
    void WriteNext() {
        writing_ = true;
        ws_.text(true);
        ws_.async_write(boost::asio::buffer(out_.front()),
                        [self = this->shared_from_this()](auto ec, size_t) {
                            self->writing_ = false;
                            if (ec) return self->End();
                            self->out_.pop_front();
                            if (!self->out_.empty()) {
                                self->WriteNext();
                            } else if (self->dropWanted_) {
                                self->CloseSocket();
                            }
                        });
    }
    void CloseSocket() {
        boost::system::error_code ignored;
        boost::beast::get_lowest_layer(ws_).socket().close(ignored);
    }
    // More than one operation can fail for the same connection, for example a read and a write, so
    // ended_ lets only the first through.
    void End() {
        if (ended_) return;
        ended_ = true;
        CloseSocket();
        if (server_->handlers_.onClose) server_->handlers_.onClose(this->shared_from_this());
    }

    WsTestServer* server_;
    Ws ws_;
    boost::beast::flat_buffer buffer_;
    std::deque<std::string> out_;
    bool writing_ = false;
    bool closing_ = false;
    bool dropWanted_ = false;
    bool ended_ = false;
};

inline void WsTestServer::Accept() {
    namespace beast = boost::beast;
    acceptor_.async_accept([this](boost::system::error_code ec,
                                  boost::asio::ip::tcp::socket socket) {
        if (ec) return;
        int id = 0;
        {
            std::lock_guard lock(mutex_);
            id = nextId_++;
        }
        std::shared_ptr<Connection> conn;
        if (tls_) {
            auto c = std::make_shared<Conn<beast::ssl_stream<beast::tcp_stream>>>(
                this, id, beast::tcp_stream(std::move(socket)), *tls_);
            conn = c;
            c->Start();
        } else {
            auto c = std::make_shared<Conn<beast::tcp_stream>>(this, id,
                                                               beast::tcp_stream(std::move(socket)));
            conn = c;
            c->Start();
        }
        {
            // Adding it after Start() is in time: completions need this same thread, so onOpen
            // cannot run before this handler returns.
            std::lock_guard lock(mutex_);
            connections_.push_back(conn);
        }
        Accept();
    });
}

// Text frames handed over from the server's thread.
class Inbox {
  public:
    void Put(std::string text) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(text));
    }
    size_t Size() {
        std::lock_guard lock(mutex_);
        return items_.size();
    }
    // A copy in order of arrival. Nothing is ever removed, so once Size() has reported n texts,
    // All() returns at least n.
    std::vector<std::string> All() {
        std::lock_guard lock(mutex_);
        return {items_.begin(), items_.end()};
    }

  private:
    std::mutex mutex_;
    std::deque<std::string> items_;
};

}  // namespace testing_support
