#pragma once
// A gateway for the client tests on 127.0.0.1 at a free port, over HTTP or, given a
// certificate and its key, over HTTPS. Each request is recorded, then answered with
// status and body (or held until the client has given up, for the time-out cases).
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct Zaznam {
    std::string method;
    std::string target; // path and query as sent
    httplib::Headers headers;
    std::string body;
    std::optional<std::string> header(const std::string &name) const
    {
        auto it = headers.find(name);
        if (it == headers.end())
            return std::nullopt;
        return it->second;
    }
};

class LokalniBrana {
public:
    LokalniBrana() : LokalniBrana(std::make_unique<httplib::Server>()) {}
    // HTTPS with the certificate and key files (PEM).
    LokalniBrana(const std::string &certifikat, const std::string &klic)
        : LokalniBrana(std::make_unique<httplib::SSLServer>(certifikat.c_str(), klic.c_str()))
    {
    }
    ~LokalniBrana() { Zastav(); }

    void Odpovidej(int status, std::string telo)
    {
        status_ = status;
        telo_ = std::move(telo);
    }
    void Zdrzuj() { zdrzet_ = true; }
    void Zastav()
    {
        if (!vlakno_.joinable())
            return;
        konci_ = true;
        svr_->stop();
        vlakno_.join();
    }
    int port() const { return port_; }
    std::vector<Zaznam> zaznamy()
    {
        std::lock_guard<std::mutex> l(mutex_);
        return zaznamy_;
    }

private:
    explicit LokalniBrana(std::unique_ptr<httplib::Server> svr) : svr_(std::move(svr))
    {
        if (!svr_->is_valid()) {
            ADD_FAILURE() << "the test gateway could not be set up (certificate?)";
            return;
        }
        auto obsluha = [this](const httplib::Request &q, httplib::Response &r) {
            {
                std::lock_guard<std::mutex> l(mutex_);
                zaznamy_.push_back({q.method, q.target, q.headers, q.body});
            }
            if (zdrzet_) {
                const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(3);
                while (!konci_ && std::chrono::steady_clock::now() < konec)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            r.status = status_;
            r.set_content(telo_, "text/plain");
        };
        svr_->Get(".*", obsluha);
        svr_->Post(".*", obsluha);
        port_ = svr_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            ADD_FAILURE() << "no local port for the test gateway";
            return;
        }
        vlakno_ = std::thread([this] { svr_->listen_after_bind(); });
        // stop() before the server runs would be lost and join() would hang.
        const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!svr_->is_running() && std::chrono::steady_clock::now() < konec)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!svr_->is_running())
            ADD_FAILURE() << "the test gateway did not start";
    }

    std::unique_ptr<httplib::Server> svr_;
    std::thread vlakno_;
    int port_ = 0;
    std::atomic<int> status_{200};
    std::string telo_; // set before a request only
    std::atomic<bool> zdrzet_{false};
    std::atomic<bool> konci_{false};
    std::mutex mutex_;
    std::vector<Zaznam> zaznamy_;
};
