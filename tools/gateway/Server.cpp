/*
 * Runs a loopback HTTP server in which one thread, Bez, polls the listening socket, a wake-up pipe
 * and every connection still being read. Each complete request goes to a detached thread running
 * Odpovez. The two sides share vOdpovedi_, counted under mutex_, so the connection cap covers both
 * reading and answering, and Dobehni can wait for the answers. Odpovez and Zastav write a byte to
 * the pipe so that the loop wakes and recounts at once. Refusals are sent without blocking, then
 * the connection is drained briefly before it is closed.
 */
#include "Server.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qmrbrana {

namespace {

using Hodiny = std::chrono::steady_clock;

const char *Popis(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 417: return "Expectation Failed";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Error";
    }
}

// Sets -1 after closing, so a second call or a call on an unopened descriptor does nothing.
void Zavri(int &fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// As much as the socket takes now; a small refusal fits its buffer in any case.
void PosliHned(int fd, const std::string &s) { (void)send(fd, s.data(), s.size(), MSG_NOSIGNAL | MSG_DONTWAIT); }

// Blocking sends in a loop; an interrupted send is retried, and an error or nothing sent gives
// false. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
bool PosliVse(int fd, const std::string &s)
{
    std::size_t od = 0;
    while (od < s.size()) {
        const ssize_t k = send(fd, s.data() + od, s.size() - od, MSG_NOSIGNAL);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        od += static_cast<std::size_t>(k);
    }
    return true;
}

std::string Sekundy(double s)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.1f s", s);
    return b;
}

} // namespace

// For {200, "V1"} this gives the status line, Content-Type: text/plain, Content-Length: 2,
// Connection: close, a blank line and V1; an empty body gets no Content-Type.
std::string TextOdpovedi(const HttpOdpoved &o)
{
    std::string s = "HTTP/1.1 " + std::to_string(o.Status) + " " + Popis(o.Status) + "\r\n";
    if (!o.Telo.empty())
        s += "Content-Type: " + o.Typ + "\r\n";
    s += "Content-Length: " + std::to_string(o.Telo.size()) + "\r\nConnection: close\r\n\r\n";
    return s + o.Telo;
}

struct Server::Spojeni {
    int Fd = -1;
    Hodiny::time_point Termin;
    std::string Prijato;
    std::size_t KonecHlavy = 0; // 0 while the head has not come
    HttpHlava Hlava;
    bool Dobiha = false; // answered; what still comes is read and dropped until the client closes
};

Server::Server(NastaveniServeru n, Obsluha obsluha, Zapis log)
    : n_(n), obsluha_(std::move(obsluha)), log_(std::move(log))
{
    // Each connection may hold its socket and, while its message is stored, a file; the
    // rest of the limit is left for the process itself.
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur != RLIM_INFINITY) {
        // Two descriptors per connection within the limit less 32. With a limit of 1024 that
        // allows 496, so 64 stays; with 100 the cap is 34; 32 or less leaves 1.
        const std::size_t volne = r.rlim_cur > 32 ? static_cast<std::size_t>(r.rlim_cur - 32) / 2 : 1;
        n_.MaxSpojeni = std::max<std::size_t>(1, std::min(n_.MaxSpojeni, volne));
    }
    // Applied again for an infinite or unreadable limit, so a cap of 0 from the settings becomes
    // 1.
    n_.MaxSpojeni = std::max<std::size_t>(1, n_.MaxSpojeni);
    // The spare may fail to open and stay -1; the EMFILE path that gives it up is then skipped.
    rezerva_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
    // Both ends are non-blocking, so Vzbud never stalls on a full pipe and the drain in Bez stops
    // once it is empty. Without the pipe, Naslouchej refuses to start.
    if (pipe2(budik_, O_NONBLOCK | O_CLOEXEC) != 0)
        budik_[0] = budik_[1] = -1;
}

Server::~Server()
{
    Zavri(naslouchajici_);
    Zavri(rezerva_);
    Zavri(budik_[0]);
    Zavri(budik_[1]);
}

int Server::Naslouchej()
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0 || budik_[0] < 0)
        return -1;
    const int jedna = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &jedna, sizeof jedna);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(n_.Port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t delka = sizeof a;
    // getsockname reads back the bound port, so Port 0 returns the one the system chose.
    if (bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || listen(fd, 128) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr *>(&a), &delka) != 0) {
        close(fd);
        return -1;
    }
    naslouchajici_ = fd;
    return ntohs(a.sin_port);
}

void Server::Vzbud()
{
    // When the pipe is full the write fails, but bytes already wait there, so the poll wakes
    // anyway.
    const char c = 0;
    (void)!write(budik_[1], &c, 1);
}

void Server::Zastav()
{
    konec_ = true;
    Vzbud();
}

bool Server::Dobehni(std::chrono::milliseconds kolik)
{
    std::unique_lock<std::mutex> l(mutex_);
    // The count is tested under the same mutex that Odpovez decrements under, so a finish cannot
    // slip between the test and the wait.
    return hotovo_.wait_for(l, kolik, [&] { return vOdpovedi_ == 0; });
}

void Server::Odpovez(int fd, HttpPozadavek p)
{
    HttpOdpoved o;
    try {
        o = obsluha_(p);
    } catch (const std::exception &e) {
        o = {500, std::string("not answered: ") + e.what() + "\n"};
    }
    if (o.Zadna) {
        // Held until the client closes or the server ends.
        pollfd f{fd, POLLIN, 0};
        char b[4096];
        // Polls every 200 ms so Zastav is seen within that time; a recv of 0 or an error means the
        // client has closed.
        while (!konec_) {
            if (poll(&f, 1, 200) > 0 && recv(fd, b, sizeof b, 0) <= 0)
                break;
        }
    } else {
        // A 10 s send timeout, so a client that stops reading frees the thread; the socket is
        // blocking here because Bez cleared O_NONBLOCK.
        const timeval cas{10, 0};
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &cas, sizeof cas);
        if (PosliVse(fd, TextOdpovedi(o)))
            shutdown(fd, SHUT_WR);
    }
    close(fd);
    {
        std::lock_guard<std::mutex> l(mutex_);
        // The count is lowered under the lock, then Dobehni is notified and Bez is woken, so the
        // freed slot counts at once.
        --vOdpovedi_;
    }
    hotovo_.notify_all();
    Vzbud();
}

void Server::Bez()
{
    std::list<Spojeni> spojeni;
    Hodiny::time_point pauzaPrijmu{}; // accept again from then on after a failure of its own
    std::vector<pollfd> f;
    std::vector<Spojeni *> kf;
    char b[65536];

    // Marks the connection as draining with one second left, after which the deadline check closes
    // it. Method and target are logged only once a head was read.
    auto odmitni = [&](Spojeni &s, int status, const std::string &duvod) {
        const std::string co = s.KonecHlavy ? s.Hlava.Metoda + " " + s.Hlava.Cil : std::string("-");
        log_(co + " -> " + std::to_string(status) + " " + duvod);
        PosliHned(s.Fd, TextOdpovedi({status, duvod + "\n"}));
        shutdown(s.Fd, SHUT_WR);
        s.Dobiha = true;
        s.Termin = Hodiny::now() + std::chrono::seconds(1);
    };
    auto lhuta = [&](const Spojeni &s) {
        // With CasPozadavku 10 and MinRychlost 65536, a body of 655360 bytes gives 10 + 10 = 20 s;
        // the value is used only to word the 408 reason.
        const double sekund = n_.CasPozadavku + static_cast<double>(s.Hlava.DelkaTela) / n_.MinRychlost;
        return sekund;
    };

    while (!konec_) {
        std::size_t vOdpovedi;
        {
            std::lock_guard<std::mutex> l(mutex_);
            vOdpovedi = vOdpovedi_;
        }
        const std::size_t otevrenych = spojeni.size() + vOdpovedi;
        // One log line per run at the cap, written once room is back, instead of one line per
        // refused connection.
        if (odmitnuto_ > 0 && otevrenych < n_.MaxSpojeni) {
            log_("503 to " + std::to_string(odmitnuto_) + " connections while " + std::to_string(n_.MaxSpojeni) +
                 " were open");
            odmitnuto_ = 0;
        }

        const auto ted = Hodiny::now();
        auto probud = ted + std::chrono::seconds(1);
        f.clear();
        kf.clear();
        f.push_back({budik_[0], POLLIN, 0});
        const bool prijimat = ted >= pauzaPrijmu;
        // A negative fd makes poll skip the entry while it keeps index 1, so the revents check
        // below stays valid during a pause.
        f.push_back({prijimat ? naslouchajici_ : -1, POLLIN, 0});
        if (!prijimat)
            probud = std::min(probud, pauzaPrijmu);
        for (Spojeni &s : spojeni) {
            f.push_back({s.Fd, POLLIN, 0});
            // kf[i] pairs with f[i + 2]; pointers into the list stay valid while new connections
            // are appended.
            kf.push_back(&s);
            probud = std::min(probud, s.Termin);
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(probud - ted).count();
        // The +1 ms keeps a deadline less than a millisecond away from being truncated to a zero
        // timeout and spinning.
        if (poll(f.data(), f.size(), static_cast<int>(std::max<long long>(0, ms)) + 1) < 0 && errno != EINTR)
            break;
        if (f[0].revents & POLLIN)
            while (read(budik_[0], b, sizeof b) > 0) {
            }

        // New connections.
        if (f[1].revents & POLLIN) {
            // At most 64 accepts per round, so a flood cannot starve the connections already open.
            for (int i = 0; i < 64; ++i) {
                int fd = accept4(naslouchajici_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0) {
                    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED)
                        break;
                    if ((errno == EMFILE || errno == ENFILE) && rezerva_ >= 0) {
                        // Out of descriptors: the spare one takes the connection to refuse it, so
                        // that it does not wait in the queue and wake every poll.
                        Zavri(rezerva_);
                        fd = accept4(naslouchajici_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                        if (fd >= 0) {
                            PosliHned(fd, TextOdpovedi({503, "out of file descriptors\n"}));
                            close(fd);
                        }
                        rezerva_ = open("/dev/null", O_RDONLY | O_CLOEXEC);
                        // If reopening failed, rezerva_ stays -1 and the next EMFILE falls to the
                        // pause below.
                        ++odmitnuto_;
                        continue;
                    }
                    // ENOBUFS, ENOMEM, EMFILE without a spare: try again in a moment.
                    pauzaPrijmu = Hodiny::now() + std::chrono::milliseconds(100);
                    break;
                }
                if (spojeni.size() + vOdpovedi >= n_.MaxSpojeni) {
                    PosliHned(fd, TextOdpovedi({503, "too many connections\n"}));
                    close(fd);
                    ++odmitnuto_;
                    continue;
                }
                Spojeni s;
                s.Fd = fd;
                s.Termin = Hodiny::now() + std::chrono::duration_cast<Hodiny::duration>(
                                               std::chrono::duration<double>(n_.CasPozadavku));
                spojeni.push_back(std::move(s));
            }
        }

        // Data on the connections.
        for (std::size_t i = 0; i < kf.size(); ++i) {
            Spojeni &s = *kf[i];
            // POLLHUP and POLLERR are read too, so recv reports the close or error and the
            // connection is dropped.
            if (!(f[i + 2].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = recv(s.Fd, b, sizeof b, 0);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0 || s.Dobiha) {
                if (n <= 0)
                    Zavri(s.Fd);
                continue;
            }
            s.Prijato.append(b, static_cast<std::size_t>(n));
            if (s.KonecHlavy == 0) {
                const std::size_t k = KonecHlavy(s.Prijato);
                if (k == 0) {
                    if (s.Prijato.size() > kMaxHlava)
                        odmitni(s, 431, "request head longer than " + std::to_string(kMaxHlava) + " bytes");
                    continue;
                }
                // KonecHlavy is set even when the head is refused, so odmitni logs the method and
                // target.
                const Verdikt v = CtiHlavu(std::string_view(s.Prijato).substr(0, k), n_.MaxTelo, s.Hlava);
                s.KonecHlavy = k;
                if (!v) {
                    odmitni(s, v.Status, v.Duvod);
                    continue;
                }
                // The deadline grows by the body's share: 131072 bytes at 65536 bytes per second
                // add 2 s.
                s.Termin += std::chrono::duration_cast<Hodiny::duration>(std::chrono::duration<double>(
                    static_cast<double>(s.Hlava.DelkaTela) / n_.MinRychlost));
                const bool pokracuj = std::any_of(s.Hlava.Hlavicky.begin(), s.Hlava.Hlavicky.end(),
                                                  [](const auto &h) { return strcasecmp(h.first.c_str(), "Expect") == 0; });
                // Sends 100 Continue only while body bytes are missing; an Expect header counts
                // whatever its value.
                if (pokracuj && s.Prijato.size() - k < s.Hlava.DelkaTela)
                    PosliHned(s.Fd, "HTTP/1.1 100 Continue\r\n\r\n");
            }
            // Waits for the whole Content-Length; bytes beyond it are left out by the substr.
            if (s.Prijato.size() - s.KonecHlavy < s.Hlava.DelkaTela)
                continue;
            // Complete: its answer on a thread of its own, the connection out of the loop.
            HttpPozadavek p{std::move(s.Hlava), s.Prijato.substr(s.KonecHlavy, s.Hlava.DelkaTela)};
            const int fd = s.Fd;
            // Fd -1 hands the descriptor to the answer thread and drops the connection from the
            // list without closing it.
            s.Fd = -1;
            const int blokujici = fcntl(fd, F_GETFL) & ~O_NONBLOCK;
            fcntl(fd, F_SETFL, blokujici);
            {
                std::lock_guard<std::mutex> l(mutex_);
                // Counted before the thread starts, so the decrement in Odpovez never comes first.
                ++vOdpovedi_;
            }
            try {
                std::thread(&Server::Odpovez, this, fd, std::move(p)).detach();
            } catch (const std::system_error &) {
                {
                    std::lock_guard<std::mutex> l(mutex_);
                    --vOdpovedi_;
                }
                // When std::thread cannot start, the count is taken back and the client gets a
                // 503.
                PosliHned(fd, TextOdpovedi({503, "no thread for the answer\n"}));
                close(fd);
            }
        }

        // Deadlines.
        const auto po = Hodiny::now();
        for (Spojeni &s : spojeni)
            if (s.Fd >= 0 && po >= s.Termin) {
                if (s.Dobiha)
                    Zavri(s.Fd);
                else
                    odmitni(s, 408, "request not complete within " + Sekundy(lhuta(s)));
            }
        // Removes every connection closed or handed to a thread this round.
        spojeni.remove_if([](const Spojeni &s) { return s.Fd < 0; });
    }
    // Only connections still being read are closed; answers in threads go on, and Dobehni waits
    // for them.
    for (Spojeni &s : spojeni)
        Zavri(s.Fd);
    Zavri(naslouchajici_);
}

} // namespace qmrbrana
