// quilmar-gateway: a local stand-in for the supplier's order gateway, to try gateway mode
// and to test the client against a real process. It answers the status request with
// "V1", checks every order and quote as a strict server would, stores a valid one as a
// folder of its own and answers 200 with an empty body; an invalid one is answered 400
// with a one-line reason, logged and stored nowhere.
//
//   quilmar-gateway [--port N] [--dir FOLDER] [--delay SECONDS] [--silent]
//                   [--max-connections N] [--request-timeout SECONDS] [--min-rate BYTES]
//
// It listens on 127.0.0.1 only and holds out against hostile clients (Server.h). --port 0
// takes a free port; the first line on standard output names the port in any case
// ("listening on 127.0.0.1:PORT ..."). Then one line per request; a second order of a
// customer's job number is marked as a repeat.
#include "Kontrola.h"
#include "Opakovani.h"
#include "Server.h"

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
#include <pthread.h>
#include <strings.h>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using namespace qmrbrana;

namespace {

struct Volby {
    NastaveniServeru server;
    fs::path dir = "quilmar-gateway-messages";
    double delay = 0;
    bool silent = false;
};

const char *kPouziti =
    "usage: quilmar-gateway [--port N] [--dir FOLDER] [--delay SECONDS] [--silent]\n"
    "                       [--max-connections N] [--request-timeout SECONDS] [--min-rate BYTES]\n"
    "  --port N                   port on 127.0.0.1 (default 5001; 0 takes a free port)\n"
    "  --dir FOLDER               where accepted messages are stored (default ./quilmar-gateway-messages)\n"
    "  --delay SECONDS            wait this long before every answer\n"
    "  --silent                   accept requests and never answer them\n"
    "  --max-connections N        connections open at a time, more are answered 503 (default 64)\n"
    "  --request-timeout SECONDS  time for a request's head and body beyond the body's share (default 10)\n"
    "  --min-rate BYTES           bytes per second a body must come at least (default 65536)\n";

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
            std::size_t k = 0;
            if (a == "--port" && hodnota(h)) {
                v.server.Port = std::stoi(h, &k);
                if (k != h.size() || v.server.Port < 0 || v.server.Port > 65535)
                    return false;
            } else if (a == "--max-connections" && hodnota(h)) {
                const int n = std::stoi(h, &k);
                if (k != h.size() || n < 1)
                    return false;
                v.server.MaxSpojeni = static_cast<std::size_t>(n);
            } else if (a == "--request-timeout" && hodnota(h)) {
                v.server.CasPozadavku = std::stod(h, &k);
                if (k != h.size() || !(v.server.CasPozadavku > 0 && v.server.CasPozadavku <= 86400))
                    return false;
            } else if (a == "--min-rate" && hodnota(h)) {
                v.server.MinRychlost = std::stod(h, &k);
                if (k != h.size() || !(v.server.MinRychlost >= 1))
                    return false;
            } else if (a == "--dir" && hodnota(h)) {
                v.dir = h;
            } else if (a == "--delay" && hodnota(h)) {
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

// The value of the first header of that name (names compared without case).
std::string Hlavicka(const Radky &hlavicky, const std::string &jmeno)
{
    for (const auto &[n, h] : hlavicky)
        if (strcasecmp(n.c_str(), jmeno.c_str()) == 0)
            return h;
    return {};
}

// The answer to one complete request; the server has read it whole and strictly.
HttpOdpoved Obsluz(const Volby &v, Sklad &sklad, Opakovani &opakovani, const HttpPozadavek &q)
{
    const std::string co = q.Hlava.Metoda + " " + q.Hlava.Cil;
    if (v.silent) {
        Loguj(co + " -> (silent, no answer)");
        HttpOdpoved zadna;
        zadna.Zadna = true;
        return zadna;
    }
    if (v.delay > 0)
        Cekej(v.delay);
    Zprava z;
    std::string chyba = Zkontroluj(q.Hlava.Metoda, q.Hlava.Cil, q.Hlava.Hlavicky, q.Telo, z);
    if (chyba.empty() && z.Druh != "STATUS")
        chyba = KontrolaSurovychRadku(q.Hlava.Surova);
    chyba = JedenRadek(chyba);
    if (!chyba.empty()) {
        Loguj(co + " -> 400 " + chyba);
        return {400, chyba + "\n"};
    }
    if (z.Druh == "STATUS") {
        Loguj(co + " -> 200 V1");
        return {200, "V1"};
    }
    try {
        const std::string slozka = sklad.Uloz(z, Pozadavek(q.Hlava.Metoda, q.Hlava.Cil, q.Hlava.Hlavicky));
        const std::string opakovane =
            z.Druh == "ORDER" ? opakovani.Zaznamenej(Hlavicka(q.Hlava.Hlavicky, "zakaznik"), CisloZakazky(z), slozka) : "";
        Loguj(co + " -> 200 stored in " + slozka + (opakovane.empty() ? "" : "; " + opakovane));
        return {200, ""};
    } catch (const std::exception &e) {
        Loguj(co + " -> 500 not stored: " + e.what());
        return {500, std::string("not stored: ") + e.what() + "\n"};
    }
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

    Sklad sklad(v.dir);
    Opakovani opakovani;
    Server server(v.server, [&](const HttpPozadavek &q) { return Obsluz(v, sklad, opakovani, q); }, Loguj);
    const int port = server.Naslouchej();
    if (port < 0) {
        std::cerr << "quilmar-gateway: cannot listen on 127.0.0.1:" << v.server.Port << "\n";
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
        server.Zastav();
    });
    signal.detach();
    Loguj("listening on 127.0.0.1:" + std::to_string(port) + ", messages in " + fs::absolute(v.dir).string() +
          (v.silent ? " (silent)" : "") + (v.delay > 0 ? " (delay " + std::to_string(v.delay) + " s)" : ""));
    server.Bez();
    // Answers still being given get a moment; a message half-stored stays a hidden folder.
    server.Dobehni(std::chrono::milliseconds(700));
    std::cout.flush();
    std::_Exit(0);
}
