#pragma once
// A real account service on 127.0.0.1 over TLS (cpp-httplib with OpenSSL) with a certificate
// made by the test: it records each request's path and raw form body in arrival order and
// answers each path with the reply scripted for it (status and body), optionally held until
// the test opens a gate.

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/net/LocalPeers.h"
#include "tests/engine/net/TestCert.h"

namespace testing_support {

class AccountPeer {
  public:
    struct Request {
        std::string path;
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        bool hold = false;  // wait for the gate first
    };

    explicit AccountPeer(const std::filesystem::path& folder)
        : cert_(MakeTestCert(folder, "account", "IP:127.0.0.1,DNS:localhost")),
          server_(cert_.certFile.c_str(), cert_.keyFile.c_str()) {
        server_.set_keep_alive_max_count(1);
        server_.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            Reply reply;
            {
                std::lock_guard lock(mutex_);
                requests_.push_back({req.path, req.body});
                auto it = replies_.find(req.path);
                if (it != replies_.end())
                    reply = it->second;
                else
                    reply = {404, "", false};
            }
            if (reply.hold) gate_.Wait();
            res.status = reply.status;
            res.set_content(reply.body, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~AccountPeer() {
        gate_.Open();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string Origin() const { return "https://127.0.0.1:" + std::to_string(port_); }
    const std::string& CaFile() const { return cert_.certFile; }

    void Answer(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }
    std::vector<Request> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    void Release() { gate_.Open(); }

  private:
    TestCert cert_;
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<Request> requests_;
    std::map<std::string, Reply> replies_;
    Gate gate_;
};

}  // namespace testing_support
