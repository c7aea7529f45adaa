// quilmar-gateway: a local stand-in for the supplier's order gateway, to try gateway mode
// and to test the client against a real process. It answers the status request with
// "V1", checks every order and quote as a strict server would, stores a valid one as a
// folder of its own and answers 200 with an empty body; an invalid one is answered 400
// with a one-line reason, logged and stored nowhere.
//
//   quilmar-gateway [--port N] [--dir FOLDER] [--delay SECONDS] [--silent]
//
// It listens on 127.0.0.1 only. --port 0 takes a free port; the first line on standard
// output names the port in any case ("listening on 127.0.0.1:PORT ..."). Then one line
// per request; a second order of a customer's job number is marked as a repeat.
#include "Kontrola.h"
#include "Opakovani.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using namespace qmrbrana;

namespace {

struct Volby {
    int port = 5001;
    fs::path dir = "quilmar-gateway-messages";
    double delay = 0;
    bool silent = false;
};

const char *kPouziti = "usage: quilmar-gateway [--port N] [--dir FOLDER] [--delay SECONDS] [--silent]\n"
                       "  --port N         port on 127.0.0.1 (default 5001; 0 takes a free port)\n"
                       "  --dir FOLDER     where accepted messages are stored (default ./quilmar-gateway-messages)\n"
                       "  --delay SECONDS  wait this long before every answer\n"
                       "  --silent         accept requests and never answer them\n";

bool CtiVolby(int argc, char **argv, Volby &v)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto hodnota = [&](std::string &h) {
            if (i + 1 >= argc)
                return false;
            h = argv[++i];
            return true;
        };
        std::string h;
        try {
            if (a == "--port" && hodnota(h)) {
                std::size_t k = 0;
                v.port = std::stoi(h, &k);
                if (k != h.size() || v.port < 0 || v.port > 65535)
                    return false;
            } else if (a == "--dir" && hodnota(h)) {
                v.dir = h;
            } else if (a == "--delay" && hodnota(h)) {
                std::size_t k = 0;
                v.delay = std::stod(h, &k);
                if (k != h.size() || v.delay < 0)
                    return false;
            } else if (a == "--silent") {
                v.silent = true;
            } else {
                return false;
            }
        } catch (const std::exception &) {
            return false;
        }
    }
    return true;
}

std::string Cas(const char *format)
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[64];
    std::strftime(b, sizeof b, format, &tm);
    return b;
}

std::mutex logMutex;

void Loguj(const std::string &radek)
{
    std::lock_guard<std::mutex> l(logMutex);
    std::cout << Cas("%Y-%m-%d %H:%M:%S") << " " << radek << std::endl;
}

void ZapisSoubor(const fs::path &p, const std::string &bajty)
{
    std::ofstream f(p, std::ios::binary);
    f.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
    f.close();
    if (!f)
        throw std::runtime_error("cannot write " + p.string());
}

// A folder of its own per message: first written under a hidden name, then renamed, so
// that a reader never sees half a message.
class Sklad {
public:
    explicit Sklad(fs::path dir) : dir_(std::move(dir)) {}

    // The folder's name.
    std::string Uloz(const Zprava &z, const std::string &pozadavek)
    {
        std::string jmeno;
        {
            std::lock_guard<std::mutex> l(mutex_);
            jmeno = Cas("%Y%m%d-%H%M%S") + "-" + std::to_string(++citac_) + "-" + z.Druh;
        }
        const fs::path docasna = dir_ / ("." + jmeno + ".tmp");
        fs::create_directories(docasna);
        ZapisSoubor(docasna / "message.json", z.Json);
        ZapisSoubor(docasna / "request.txt", pozadavek);
        for (const auto &[nazev, text] : z.Texty)
            ZapisSoubor(docasna / (nazev + ".txt"), text);
        for (const Priloha &p : z.Prilohy)
            ZapisSoubor(docasna / p.Nazev, p.Obsah);
        fs::rename(docasna, dir_ / jmeno);
        return jmeno;
    }

private:
    fs::path dir_;
    std::mutex mutex_;
    unsigned citac_ = 0;
};

// A reason quotes what the client sent (JSON member names may hold line breaks): one
// line of printable text, not too long.
std::string JedenRadek(std::string s)
{
    for (char &c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    if (s.size() > 300)
        s = s.substr(0, 300) + "...";
    return s;
}

std::atomic<bool> konec{false};
std::mutex konecMutex;
std::condition_variable konecCv;

void Cekej(double sekundy)
{
    std::unique_lock<std::mutex> l(konecMutex);
    konecCv.wait_for(l, std::chrono::duration<double>(sekundy), [] { return konec.load(); });
}

// ---- The front ------------------------------------------------------------------------
// The HTTP library hands on header values without the bytes around them, so the gateway's
// header lines cannot be checked byte for byte behind it. The front takes each connection
// on the public port, reads the request head as it came, checks the gateway's lines (a
// refusal goes on as the header line kSurovaKontrola, which the handler answers), and
// relays the connection to the HTTP server on a loopback port of its own.

bool PosliVse(int fd, const char *data, std::size_t n)
{
    while (n > 0) {
        const ssize_t k = send(fd, data, n, MSG_NOSIGNAL);
        if (k <= 0)
            return false;
        data += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

int Pripoj(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

void Preposli(int klient, int vnitrniPort)
{
    // The head, up to the empty line (at most 64 KB).
    std::string prijato;
    std::size_t konecHlavy = std::string::npos;
    char b[16384];
    while (konecHlavy == std::string::npos && prijato.size() < 65536) {
        const ssize_t n = recv(klient, b, sizeof b, 0);
        if (n <= 0) {
            close(klient);
            return;
        }
        prijato.append(b, static_cast<std::size_t>(n));
        konecHlavy = prijato.find("\r\n\r\n");
    }
    if (konecHlavy != std::string::npos) {
        const std::string verdikt = JedenRadek(KontrolaSurovychRadku(prijato.substr(0, konecHlavy)));
        // A line of that name from the client does not pass.
        std::string hlava = prijato.substr(0, konecHlavy + 2);
        const std::string zbytek = prijato.substr(konecHlavy + 2);
        std::string nova;
        std::size_t od = 0;
        while (od < hlava.size()) {
            const std::size_t e = hlava.find("\r\n", od);
            const std::string radek = hlava.substr(od, e - od);
            od = e + 2;
            if (radek.size() > std::strlen(kSurovaKontrola) && strncasecmp(radek.c_str(), kSurovaKontrola, std::strlen(kSurovaKontrola)) == 0)
                continue;
            nova += radek + "\r\n";
            if (nova.size() == radek.size() + 2 && !verdikt.empty()) // after the request line
                nova += std::string(kSurovaKontrola) + ": " + verdikt + "\r\n";
        }
        prijato = nova + zbytek;
    }
    const int vnitrni = Pripoj(vnitrniPort);
    if (vnitrni < 0 || !PosliVse(vnitrni, prijato.data(), prijato.size())) {
        if (vnitrni >= 0)
            close(vnitrni);
        close(klient);
        return;
    }
    // Both ways until the server has answered and closed.
    pollfd f[2] = {{klient, POLLIN, 0}, {vnitrni, POLLIN, 0}};
    for (;;) {
        if (poll(f, 2, -1) < 0 && errno != EINTR)
            break;
        if (f[0].fd >= 0 && (f[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = recv(klient, b, sizeof b, 0);
            if (n <= 0 || !PosliVse(vnitrni, b, static_cast<std::size_t>(n))) {
                shutdown(vnitrni, SHUT_WR);
                f[0].fd = -1;
            }
        }
        if (f[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = recv(vnitrni, b, sizeof b, 0);
            if (n <= 0 || !PosliVse(klient, b, static_cast<std::size_t>(n)))
                break;
        }
    }
    close(vnitrni);
    close(klient);
}

// The public socket on 127.0.0.1 (port 0: a free one); -1 when it cannot listen.
int Naslouchej(int port, int &skutecny)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    const int jedna = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &jedna, sizeof jedna);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t delka = sizeof a;
    if (bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || listen(fd, 64) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr *>(&a), &delka) != 0) {
        close(fd);
        return -1;
    }
    skutecny = ntohs(a.sin_port);
    return fd;
}

} // namespace

int main(int argc, char **argv)
{
    Volby v;
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kPouziti;
        return 0;
    }
    if (!CtiVolby(argc, argv, v)) {
        std::cerr << kPouziti;
        return 2;
    }
    std::error_code ec;
    fs::create_directories(v.dir, ec);
    if (!fs::is_directory(v.dir)) {
        std::cerr << "quilmar-gateway: cannot create " << v.dir.string() << "\n";
        return 1;
    }

    // SIGINT and SIGTERM end the server through one waiting thread.
    sigset_t signaly;
    sigemptyset(&signaly);
    sigaddset(&signaly, SIGINT);
    sigaddset(&signaly, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signaly, nullptr);

    httplib::Server svr;
    Sklad sklad(v.dir);
    Opakovani opakovani;
    svr.set_payload_max_length(64 * 1024 * 1024);
    svr.set_keep_alive_max_count(1);

    auto obsluha = [&](const httplib::Request &q, httplib::Response &r) {
        const std::string co = q.method + " " + q.target;
        if (v.silent) {
            Loguj(co + " -> (silent, no answer)");
            Cekej(1e9);
            return;
        }
        if (v.delay > 0)
            Cekej(v.delay);
        Zprava z;
        std::string chyba = Zkontroluj(q.method, q.target, Hlavicky(q.headers), q.body, z);
        if (chyba.empty() && z.Druh != "STATUS")
            chyba = q.get_header_value(kSurovaKontrola);
        chyba = JedenRadek(chyba);
        if (!chyba.empty()) {
            r.status = 400;
            r.set_content(chyba + "\n", "text/plain");
            Loguj(co + " -> 400 " + chyba);
            return;
        }
        if (z.Druh == "STATUS") {
            r.status = 200;
            r.set_content("V1", "text/plain");
            Loguj(co + " -> 200 V1");
            return;
        }
        try {
            const std::string slozka = sklad.Uloz(z, Pozadavek(q.method, q.target, Hlavicky(q.headers)));
            r.status = 200;
            const std::string opakovane =
                z.Druh == "ORDER" ? opakovani.Zaznamenej(q.get_header_value("zakaznik"), CisloZakazky(z), slozka) : "";
            Loguj(co + " -> 200 stored in " + slozka + (opakovane.empty() ? "" : "; " + opakovane));
        } catch (const std::exception &e) {
            r.status = 500;
            r.set_content(std::string("not stored: ") + e.what() + "\n", "text/plain");
            Loguj(co + " -> 500 not stored: " + e.what());
        }
    };
    // Every method reaches the checks, so that a wrong one is answered like any fault.
    svr.Get(".*", obsluha);
    svr.Post(".*", obsluha);
    svr.Put(".*", obsluha);
    svr.Delete(".*", obsluha);
    svr.Patch(".*", obsluha);

    int port = 0;
    const int verejny = Naslouchej(v.port, port);
    const int vnitrniPort = svr.bind_to_any_port("127.0.0.1");
    if (verejny < 0 || vnitrniPort <= 0) {
        std::cerr << "quilmar-gateway: cannot listen on 127.0.0.1:" << v.port << "\n";
        return 1;
    }
    std::thread signal([&] {
        int s = 0;
        sigwait(&signaly, &s);
        {
            std::lock_guard<std::mutex> l(konecMutex);
            konec = true;
        }
        konecCv.notify_all();
        svr.stop();
        shutdown(verejny, SHUT_RDWR); // ends the accept loop
    });
    signal.detach();
    std::thread server([&] { svr.listen_after_bind(); });
    Loguj("listening on 127.0.0.1:" + std::to_string(port) + ", messages in " + fs::absolute(v.dir).string() +
          (v.silent ? " (silent)" : "") + (v.delay > 0 ? " (delay " + std::to_string(v.delay) + " s)" : ""));
    while (!konec) {
        const int klient = accept(verejny, nullptr, nullptr);
        if (klient < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            break;
        }
        std::thread(Preposli, klient, vnitrniPort).detach();
    }
    close(verejny);
    server.join();
    return 0;
}
