#pragma once
// The gateway's HTTP/1.1 server: one listening socket on 127.0.0.1, one thread that reads
// every request head and body with poll(2), and one thread per complete request for its
// answer. It stands up to hostile clients: at most MaxSpojeni connections at a time (more
// are answered 503), every request must come whole by a deadline that grows with its body
// at MinRychlost, a head is read strictly and within a size (Http.h), and running out of
// file descriptors refuses the connection at hand rather than stopping the server.
// One request per connection ("Connection: close").
#include "Http.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace qmrbrana {

struct NastaveniServeru {
    int Port = 5001;                    // 0: a free one
    std::size_t MaxSpojeni = 64;        // lowered to what the descriptor limit allows
    double CasPozadavku = 10;           // seconds for the head and the body beyond its share
    double MinRychlost = 64 * 1024;     // bytes per second a body must come at least
    std::size_t MaxTelo = kMaxTelo;
};

struct HttpPozadavek {
    HttpHlava Hlava;
    std::string Telo;
};

struct HttpOdpoved {
    int Status = 200;
    std::string Telo;
    std::string Typ = "text/plain";
    bool Zadna = false; // no answer: the connection is held until the client gives up
};

class Server {
public:
    using Obsluha = std::function<HttpOdpoved(const HttpPozadavek &)>;
    using Zapis = std::function<void(const std::string &)>;

    Server(NastaveniServeru n, Obsluha obsluha, Zapis log);
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    // Binds and listens; the port taken, or -1.
    int Naslouchej();
    // The connection cap in force (after the descriptor limit).
    std::size_t MaxSpojeni() const { return n_.MaxSpojeni; }
    // Serves until Zastav(); then closes the listening socket and every unfinished request.
    void Bez();
    // Safe from any thread.
    void Zastav();
    // Waits at most `kolik` for the answers in progress; true when none is left.
    bool Dobehni(std::chrono::milliseconds kolik);

private:
    struct Spojeni;
    void Odpovez(int fd, HttpPozadavek p);
    void Vzbud();

    NastaveniServeru n_;
    Obsluha obsluha_;
    Zapis log_;
    int naslouchajici_ = -1;
    int rezerva_ = -1;        // a spare descriptor, given up to refuse a connection at EMFILE
    int budik_[2] = {-1, -1}; // wakes the poll loop
    std::atomic<bool> konec_{false};
    std::mutex mutex_;
    std::condition_variable hotovo_;
    std::size_t vOdpovedi_ = 0; // connections whose answer a thread is giving
    std::size_t odmitnuto_ = 0; // refused in the current run at the cap
};

// The whole answer as sent: status line, Content-Type when there is a body,
// Content-Length, Connection: close.
std::string TextOdpovedi(const HttpOdpoved &o);

} // namespace qmrbrana
