#pragma once
// A stand-in for the game-service platform on 127.0.0.1: it inflates each request body (raw
// DEFLATE), checks that it is {"P": ...} and answers from a per-path script.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <deque>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "json/JObject.h"
#include "framework/util/Deflate.h"
#include "tests/engine/net/LocalPeers.h"

namespace kitbase::vango::testing_peer {

enum class Kind { Answer, Error, Junk, Status500, Hang };

struct Reply {
    Kind kind = Kind::Answer;
    std::string text;  // the "P" JSON of an answer, the "E" text of an error
};

struct Received {
    std::string path;
    std::string contentType;
    std::string contentEncoding;
    std::string rawBody;
    bool wellFormed = false;  // inflated to a JSON object with a "P" member
    std::string params;       // compact JSON of "P"
};

// A minimal HTTP/1.1 server on raw sockets: cpp-httplib inflates a "Content-Encoding: deflate"
// body itself as a zlib stream and turns the platform's raw DEFLATE away (400) before any
// handler sees it. One thread per connection; every answer closes its connection.
class PlatformPeer {
  public:
    PlatformPeer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listen_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    ~PlatformPeer() {
        gate_.Open();  // lets hanging answers go
        stop_ = true;
        acceptor_.join();
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        for (std::thread& t : workers) t.join();
        ::close(listen_);
    }
    PlatformPeer(const PlatformPeer&) = delete;
    PlatformPeer& operator=(const PlatformPeer&) = delete;

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // Replies for one path ("/api/report/upload"), used in order; then {"P":{}}.
    void Script(const std::string& path, std::vector<Reply> replies) {
        std::lock_guard lock(mutex_);
        for (Reply& r : replies) scripts_[path].push_back(std::move(r));
    }
    std::vector<Received> Requests(const std::string& path = {}) {
        std::lock_guard lock(mutex_);
        std::vector<Received> out;
        for (const Received& r : received_) {
            if (path.empty() || r.path == path) out.push_back(r);
        }
        return out;
    }

  private:
    void AcceptLoop() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            std::lock_guard lock(mutex_);
            workers_.emplace_back([this, fd] {
                Handle(fd);
                ::close(fd);
            });
        }
    }

    static std::string Lower(std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    void Handle(int fd) {
        timeval wait{10, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string data;
        char buffer[4096];
        size_t headerEnd = std::string::npos;
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            data.append(buffer, static_cast<size_t>(n));
        }
        Received got;
        std::map<std::string, std::string> headers;
        std::istringstream head(data.substr(0, headerEnd));
        std::string line;
        std::getline(head, line);
        std::istringstream requestLine(line);
        std::string method;
        requestLine >> method >> got.path;
        while (std::getline(head, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            headers[Lower(line.substr(0, colon))] = value;
        }
        const size_t length =
            std::stoul(headers.count("content-length") ? headers["content-length"] : "0");
        std::string body = data.substr(headerEnd + 4);
        while (body.size() < length) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            body.append(buffer, static_cast<size_t>(n));
        }
        got.contentType = headers["content-type"];
        got.contentEncoding = headers["content-encoding"];
        got.rawBody = body;
        try {
            auto bytes = util::Inflate(
                std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
            auto parsed = json::JObject::Parse(std::string(bytes.begin(), bytes.end()));
            if (parsed && (*parsed)["P"].IsValid()) {
                got.wellFormed = true;
                got.params = (*parsed)["P"].ToString();
            }
        } catch (const std::exception&) {
            got.wellFormed = false;
        }
        Reply reply{Kind::Answer, "{}"};
        {
            std::lock_guard lock(mutex_);
            received_.push_back(got);
            auto& queue = scripts_[got.path];
            if (!queue.empty()) {
                reply = queue.front();
                queue.pop_front();
            }
        }
        int status = 200;
        std::string answer;
        switch (reply.kind) {
            case Kind::Answer:
                answer = "{\"P\":" + reply.text + "}";
                break;
            case Kind::Error:
                answer = "{\"E\":\"" + reply.text + "\"}";
                break;
            case Kind::Junk:
                answer = "<html>busy</html>";
                break;
            case Kind::Status500:
                status = 500;
                answer = "{\"E\":\"internal\"}";
                break;
            case Kind::Hang:
                gate_.Wait();
                return;
        }
        const std::string response = "HTTP/1.1 " + std::to_string(status) +
                                     (status == 200 ? " OK" : " Internal Server Error") +
                                     "\r\nContent-Type: application/json\r\nContent-Length: " +
                                     std::to_string(answer.size()) +
                                     "\r\nConnection: close\r\n\r\n" + answer;
        ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
    }

    testing_support::Gate gate_;
    std::mutex mutex_;
    std::map<std::string, std::deque<Reply>> scripts_;
    std::vector<Received> received_;
    std::vector<std::thread> workers_;
    std::atomic<bool> stop_{false};
    int listen_ = -1;
    int port_ = 0;
    std::thread acceptor_;
};

}  // namespace kitbase::vango::testing_peer
