// The local gateway program against hostile clients, each attack bounded in count and
// time on 127.0.0.1: idle connections up to the descriptor limit, bodies sent a byte at a
// time, bodies of countless JSON members, two Content-Length lines and other ambiguous
// heads, attachment names that are no file names; and its strict reading of a head.
#include "support/GatewayProcess.h"

#include "Http.h"
#include "core/Funkce.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using qmrtest::GatewayProcess;
using qmrtest::TempDir;
using Hodiny = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;

// A socket connecting to 127.0.0.1:port without waiting for the connection (-1 when the
// socket cannot be had).
int Pripoj(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0)
        (void)connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    return fd;
}

// Waits up to `cas` until fd can be written (connected) or read.
bool Cekej(int fd, short co, std::chrono::milliseconds cas)
{
    pollfd p{fd, co, 0};
    return poll(&p, 1, static_cast<int>(cas.count())) > 0 && (p.revents & co);
}

bool Posli(int fd, const std::string &s)
{
    std::size_t od = 0;
    const auto konec = Hodiny::now() + 5s;
    while (od < s.size() && Hodiny::now() < konec) {
        const ssize_t k = send(fd, s.data() + od, s.size() - od, MSG_NOSIGNAL);
        if (k > 0)
            od += static_cast<std::size_t>(k);
        else if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            Cekej(fd, POLLOUT, 100ms);
        else
            return false;
    }
    return od == s.size();
}

// Everything the server sends until it closes, or until `cas` has passed.
std::string Precti(int fd, std::chrono::milliseconds cas)
{
    std::string r;
    const auto konec = Hodiny::now() + cas;
    char b[4096];
    while (Hodiny::now() < konec) {
        if (!Cekej(fd, POLLIN, std::chrono::duration_cast<std::chrono::milliseconds>(konec - Hodiny::now())))
            break;
        const ssize_t n = recv(fd, b, sizeof b, 0);
        if (n <= 0)
            break;
        r.append(b, static_cast<std::size_t>(n));
    }
    return r;
}

// One request, its whole answer ("" when none came within `cas`).
std::string Dotaz(int port, const std::string &pozadavek, std::chrono::milliseconds cas = 5000ms)
{
    const int fd = Pripoj(port);
    if (fd < 0)
        return {};
    std::string r;
    if (Cekej(fd, POLLOUT, cas) && Posli(fd, pozadavek))
        r = Precti(fd, cas);
    close(fd);
    return r;
}

int Status(const std::string &odpoved)
{
    return odpoved.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(odpoved.c_str() + 9) : 0;
}

const std::string kStatus = "GET /apiqmr/1.0.0/STATUS HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
const std::string kObjednavka = "/apiqmr/1.0.0/ORDER?zaslatQMR=true&poslatPotvrzeni=true&emailOdesilatel=a@b.pl";

std::string Telo(const std::string &nazevPrilohy = "QMRobj")
{
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    p["typPrilohy"] = 1;
    p["priloha"] = qmr::StringTo64("x");
    p["nazevPrilohy"] = nazevPrilohy;
    nlohmann::ordered_json m = nlohmann::ordered_json::object();
    m["prilohy"] = nlohmann::ordered_json::array({p});
    for (const char *k : {"predmetEmail", "textEmail", "predmetPotvrzeni", "textPotvrzeni"})
        m[k] = qmr::StringTo64("x");
    return m.dump();
}

// An order as the client sends it; `navic` are further header lines (CRLF each).
std::string Objednavka(const std::string &telo, const std::string &navic = "", bool delka = true)
{
    return "POST " + kObjednavka + " HTTP/1.1\r\nHost: 127.0.0.1\r\nverze:5.2\r\nsubverze:PL\r\nzakaznik:04711\r\n"
           "jazyk:4\r\nContent-Type: application/json\r\n" +
           (delka ? "Content-Length: " + std::to_string(telo.size()) + "\r\n" : std::string()) + navic +
           "Connection: close\r\n\r\n" + telo;
}

class GatewayHostileTest : public ::testing::Test {
protected:
    TempDir dir;
};

// Idle connections beyond the descriptor limit (256) are refused or timed out; the
// gateway answers the next client in every round, during a flood and after it.
TEST_F(GatewayHostileTest, IdleConnectionsDoNotStopItAccepting)
{
    GatewayProcess g(dir.path() / "brana", {"--request-timeout", "1"}, 256);
    ASSERT_GT(g.port(), 0);
    for (int kolo = 0; kolo < 2; ++kolo) {
        SCOPED_TRACE(kolo);
        // One after another, so that each is taken rather than dropped from a full queue.
        std::vector<int> necinne;
        const auto start = Hodiny::now();
        for (int i = 0; i < 300 && Hodiny::now() - start < 10s; ++i)
            if (const int fd = Pripoj(g.port()); fd >= 0) {
                Cekej(fd, POLLOUT, 200ms);
                necinne.push_back(fd);
            }
        // During the flood a client is answered at once: served, or refused for now.
        const int behem = Status(Dotaz(g.port(), kStatus, 3000ms));
        EXPECT_TRUE(behem == 200 || behem == 503) << behem;
        // The idle ones time out while their clients still hold them.
        std::this_thread::sleep_for(2500ms);
        EXPECT_EQ(Dotaz(g.port(), kStatus).substr(0, 12), "HTTP/1.1 200");
        for (int fd : necinne)
            close(fd);
        const std::string po = Dotaz(g.port(), kStatus);
        EXPECT_EQ(Status(po), 200);
        EXPECT_TRUE(po.size() > 2 && po.compare(po.size() - 2, 2, "V1") == 0) << po;
    }
}

// Twenty clients sending a body a byte at a time: a normal client is answered meanwhile,
// and each slow one is answered 408 by its deadline and stored nowhere.
TEST_F(GatewayHostileTest, SlowBodiesDoNotStarveOthers)
{
    GatewayProcess g(dir.path() / "brana", {"--request-timeout", "2"});
    ASSERT_GT(g.port(), 0);
    const std::string pozadavek = Objednavka(Telo());
    const std::string hlava = pozadavek.substr(0, pozadavek.find("\r\n\r\n") + 4);
    std::vector<int> pomale;
    for (int i = 0; i < 20; ++i) {
        const int fd = Pripoj(g.port());
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(Cekej(fd, POLLOUT, 2000ms));
        ASSERT_TRUE(Posli(fd, hlava + "{"));
        pomale.push_back(fd);
    }
    const auto start = Hodiny::now();
    std::vector<std::string> odpovedi(pomale.size());
    bool normalni = false;
    for (int krok = 0; krok < 16 && Hodiny::now() - start < 4s; ++krok) {
        std::this_thread::sleep_for(250ms);
        for (std::size_t i = 0; i < pomale.size(); ++i)
            if (odpovedi[i].empty())
                (void)send(pomale[i], "\"", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (krok == 1) {
            const auto t = Hodiny::now();
            normalni = Status(Dotaz(g.port(), kStatus, 1500ms)) == 200;
            std::cout << "status answered in "
                      << std::chrono::duration_cast<std::chrono::milliseconds>(Hodiny::now() - t).count()
                      << " ms during the slow bodies\n";
        }
        for (std::size_t i = 0; i < pomale.size(); ++i)
            if (odpovedi[i].empty())
                odpovedi[i] = Precti(pomale[i], 0ms);
    }
    EXPECT_TRUE(normalni);
    for (std::size_t i = 0; i < pomale.size(); ++i) {
        if (odpovedi[i].empty())
            odpovedi[i] = Precti(pomale[i], 1000ms);
        EXPECT_EQ(Status(odpovedi[i]), 408) << odpovedi[i];
        close(pomale[i]);
    }
    EXPECT_TRUE(g.messages().empty());
}

std::string MnohoClenu(std::size_t n)
{
    std::string s = "{";
    for (std::size_t i = 0; i < n; ++i)
        s += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return s + "}";
}

// A body of 80,000 members is refused at once, before any object is built; the gateway
// ends promptly on SIGTERM while a body of a million members or a delayed answer is in hand.
TEST_F(GatewayHostileTest, CountlessMembersAreRefusedAndSigtermEndsItPromptly)
{
    {
        GatewayProcess g(dir.path() / "brana");
        ASSERT_GT(g.port(), 0);
        const std::string r = Dotaz(g.port(), Objednavka(MnohoClenu(80000)), 5000ms);
        EXPECT_EQ(Status(r), 400) << r.substr(0, 300);
        EXPECT_NE(r.find("more than 64 JSON values"), std::string::npos) << r.substr(0, 300);
    }
    struct Pripad {
        const char *popis;
        std::vector<std::string> volby;
        std::string pozadavek;
    };
    const Pripad pripady[] = {
        {"a million members", {}, Objednavka(MnohoClenu(1000000))},
        {"an answer delayed by a minute", {"--delay", "60"}, kStatus},
        {"a silent gateway", {"--silent"}, kStatus},
        {"half a head", {}, "POST /apiqmr/1.0.0/ORDER HTTP/1.1\r\nContent-Le"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        GatewayProcess g(dir.path() / "brana2", p.volby);
        ASSERT_GT(g.port(), 0);
        const int fd = Pripoj(g.port());
        ASSERT_TRUE(Cekej(fd, POLLOUT, 2000ms));
        ASSERT_TRUE(Posli(fd, p.pozadavek));
        std::this_thread::sleep_for(200ms);
        std::chrono::milliseconds trvalo{};
        EXPECT_TRUE(g.terminate(1500ms, &trvalo));
        std::cout << p.popis << ": ended " << trvalo.count() << " ms after SIGTERM\n";
        close(fd);
    }
}

// The listening sockets of a process: LISTEN rows of /proc/net/tcp whose inode is one of
// its descriptors.
std::size_t NaslouchajiciSokety(int pid)
{
    std::set<std::string> inody;
    std::error_code ec;
    for (const auto &e : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        const std::string cil = fs::read_symlink(e.path(), ec).string();
        if (cil.rfind("socket:[", 0) == 0)
            inody.insert(cil.substr(8, cil.size() - 9));
    }
    std::ifstream tcp("/proc/net/tcp");
    std::string radek;
    std::getline(tcp, radek);
    std::size_t n = 0;
    while (std::getline(tcp, radek)) {
        std::istringstream r(radek);
        std::string sl, mistni, vzdalena, stav, fronty, casovac, opakovani, uid, cas, inode;
        r >> sl >> mistni >> vzdalena >> stav >> fronty >> casovac >> opakovani >> uid >> cas >> inode;
        if (stav == "0A" && inody.count(inode))
            ++n;
    }
    return n;
}

// No way around the checks: one listening socket, no head two readers could read as two
// requests, no attachment name that is no plain file name.
TEST_F(GatewayHostileTest, NoWayAroundTheChecks)
{
    GatewayProcess g(dir.path() / "brana");
    ASSERT_GT(g.port(), 0);
    EXPECT_EQ(NaslouchajiciSokety(g.pid()), 1u);

    const std::string telo = Telo();
    const std::string delka = "Content-Length: " + std::to_string(telo.size()) + "\r\n";
    struct Hlava {
        const char *popis;
        std::string pozadavek;
    };
    const Hlava hlavy[] = {
        {"two equal Content-Length lines", Objednavka(telo, delka)},
        {"two different Content-Length lines", Objednavka(telo, "Content-Length: 2\r\n")},
        {"Content-Length beside chunked", Objednavka(telo, "Transfer-Encoding: chunked\r\n")},
        {"a blank before the colon", Objednavka(telo, "Content-Length : " + std::to_string(telo.size()) + "\r\n", false)},
        {"a signed Content-Length", Objednavka(telo, "Content-Length: +" + std::to_string(telo.size()) + "\r\n", false)},
        {"a folded line", Objednavka(telo, "X-A: b\r\n c\r\n")},
        {"a bare line feed", Objednavka(telo, "X-A: b\n")},
        {"no Content-Length", Objednavka(telo, "", false)},
        {"two Content-Type lines", Objednavka(telo, "Content-Type: application/json\r\n")},
    };
    for (const Hlava &h : hlavy) {
        SCOPED_TRACE(h.popis);
        const std::string r = Dotaz(g.port(), h.pozadavek);
        EXPECT_GE(Status(r), 400) << r;
        EXPECT_LT(Status(r), 500) << r;
    }
    EXPECT_TRUE(g.messages().empty());

    const char *spatne[] = {"a\nb", "a\rb", "a\x01" "b", "a\x7f", "   ", "\t", " QMRobj", "QMRobj ", "QMRobj.",
                            "a\xC2\x85" "b", "a\xE2\x80\xA8" "b", "a/b", "a\\b", ".skryty", "a:b", "a*b", "a|b", "a<b"};
    for (const char *nazev : spatne) {
        SCOPED_TRACE(::testing::PrintToString(std::string(nazev)));
        const std::string r = Dotaz(g.port(), Objednavka(Telo(nazev)));
        EXPECT_EQ(Status(r), 400) << r;
        EXPECT_NE(r.find("has no usable name"), std::string::npos) << r;
    }
    EXPECT_TRUE(g.messages().empty());

    const char *dobre[] = {"QMRobj", "Zamówienie nr 5 (kopia).pdf", "uwagi_v1-2.txt", "Łódź, ul. Świętej 3+4 [A].jpg"};
    for (const char *nazev : dobre) {
        SCOPED_TRACE(nazev);
        const std::string r = Dotaz(g.port(), Objednavka(Telo(nazev)));
        EXPECT_EQ(Status(r), 200) << r;
    }
    const auto ulozene = g.messages();
    ASSERT_EQ(ulozene.size(), std::size(dobre));
    for (std::size_t i = 0; i < ulozene.size(); ++i)
        EXPECT_TRUE(fs::exists(ulozene[i] / dobre[i])) << dobre[i];
}

// The reading of a head, case by case: what it takes and how it answers what it refuses.
TEST(GatewayHead, IsReadStrictly)
{
    using qmrbrana::CtiHlavu;
    using qmrbrana::HttpHlava;
    struct Pripad {
        const char *popis;
        std::string hlava;
        int status;
    };
    const std::string r = "POST /a?b=c HTTP/1.1\r\n";
    const Pripad pripady[] = {
        {"a plain post", r + "Content-Length: 5\r\nverze:5.2\r\n\r\n", 0},
        {"HTTP/1.0", "GET / HTTP/1.0\r\n\r\n", 0},
        {"blanks around a value", r + "Content-Length: \t 5 \r\n\r\n", 0},
        {"expect 100-continue", r + "Content-Length: 5\r\nExpect: 100-continue\r\n\r\n", 0},
        {"an empty head", "\r\n\r\n", 400},
        {"no version", "GET /\r\n\r\n", 400},
        {"two blanks in the request line", "GET  / HTTP/1.1\r\n\r\n", 400},
        {"a target that is no path", "GET http://x/ HTTP/1.1\r\n\r\n", 400},
        {"a control byte in the target", "GET /a\x01 HTTP/1.1\r\n\r\n", 400},
        {"HTTP/2", "GET / HTTP/2.0\r\n\r\n", 505},
        {"a control byte in a value", r + "Content-Length: 5\r\nX: a\x01" "b\r\n\r\n", 400},
        {"a line without a colon", r + "Content-Length: 5\r\nX\r\n\r\n", 400},
        {"an empty line inside", r + "Content-Length: 5\r\n\r\nX: y\r\n\r\n", 400},
        {"a bare carriage return", r + "Content-Length: 5\rX: y\r\n\r\n", 400},
        {"Content-Length in two lines, case apart", r + "Content-Length: 5\r\ncontent-length: 5\r\n\r\n", 400},
        {"Content-Length of letters", r + "Content-Length: 5a\r\n\r\n", 400},
        {"Content-Length with a comma", r + "Content-Length: 5, 5\r\n\r\n", 400},
        {"Content-Length of 20 digits", r + "Content-Length: 99999999999999999999\r\n\r\n", 400},
        {"a body over the limit", r + "Content-Length: 1001\r\n\r\n", 413},
        {"another expectation", r + "Content-Length: 5\r\nExpect: later\r\n\r\n", 417},
        {"a post without a length", r + "Host: x\r\n\r\n", 411},
        {"two Host lines", "GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        HttpHlava h;
        const qmrbrana::Verdikt v = CtiHlavu(p.hlava, 1000, h);
        EXPECT_EQ(v.Status, p.status) << v.Duvod;
        EXPECT_EQ(v.Duvod.empty(), p.status == 0) << v.Duvod;
    }
    std::string mnoho = "GET / HTTP/1.1\r\n";
    for (int i = 0; i <= 100; ++i)
        mnoho += "X-" + std::to_string(i) + ": y\r\n";
    HttpHlava h;
    EXPECT_EQ(CtiHlavu(mnoho + "\r\n", 1000, h).Status, 431);

    ASSERT_TRUE(CtiHlavu(r + "Content-Length:  5 \r\nverze:5.2\r\n\r\n", 1000, h));
    EXPECT_EQ(h.Metoda, "POST");
    EXPECT_EQ(h.Cil, "/a?b=c");
    EXPECT_EQ(h.DelkaTela, 5u);
    EXPECT_EQ(h.Hlavicky, (qmrbrana::Radky{{"Content-Length", "5"}, {"verze", "5.2"}}));
    EXPECT_EQ(h.Surova, r + "Content-Length:  5 \r\nverze:5.2");

    EXPECT_EQ(qmrbrana::KonecHlavy("GET / HTTP/1.1\r\nX: y\r\n"), 0u);
    EXPECT_EQ(qmrbrana::KonecHlavy("GET / HTTP/1.1\r\n\r\nbody"), 18u);
    EXPECT_EQ(qmrbrana::KonecHlavy("GET / HTTP/1.1\n\nbody"), 16u);
}

} // namespace
