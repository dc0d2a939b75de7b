#pragma once
// WebSocket: one client connection to a ws:// or wss:// address. The real one (Create) runs on
// the engine's network thread (Boost.Beast over Asio, shared by every socket); its three
// handlers are called on that thread, so a user hands them over to the main thread itself
// (kitbase::rpc::WsClient keeps a locked queue for that). The class is also the seam for fakes.
//
// Rules every implementation keeps:
//   - at most one onOpen, then any number of onMessage, then exactly one onClose per Open;
//   - once Close() (or the destructor) has returned, no handler is running or will run again;
//   - Send before the connection is open, or after it closed, drops the text;
//   - wss:// verifies the server's certificate chain and its name (or IP address) against the
//     host of the address; the system's trust store is used, plus options.caFile when set.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct WebSocketOptions {
    std::string caFile;                 // PEM trust anchors added for wss:// (tests, own CAs)
    double connectTimeoutSeconds = 30;  // resolve + TCP + TLS + WebSocket handshake; then closed
};

class WebSocket {
  public:
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(std::string text)> onMessage;  // one whole frame (text or binary)
        // why it ended: "" after a clean close by either side, else the transport's error text
        std::function<void(std::string reason)> onClose;
    };

    // The Beast socket for url (not yet connecting). An address IsValidUrl refuses is accepted
    // here and ends in onClose("invalid address") after Open.
    static std::unique_ptr<WebSocket> Create(std::string url, WebSocketOptions options = {});
    // An absolute ws:// or wss:// address (scheme in any case) with a host, an optional port
    // 1..65535, a path and query of printable ASCII, and no user name or fragment.
    static bool IsValidUrl(std::string_view url);

    virtual ~WebSocket() = default;

    virtual void Open(Handlers handlers) = 0;  // once; starts connecting
    virtual bool IsOpen() const = 0;           // handshake done and not closed; any thread
    virtual void Send(std::string text) = 0;   // one text frame, queued in order
    // Detaches the handlers, then closes the connection in the background (a close frame when
    // open, else the attempt is abandoned). Safe to call more than once, from any thread.
    virtual void Close() = 0;
};

}  // namespace engine
