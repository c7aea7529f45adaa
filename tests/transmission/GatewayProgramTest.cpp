// The gateway client against the local gateway program (quilmar-gateway) as a real
// process: the status, an order with its three attachments and a quote stored as the
// job says, refused messages stored nowhere, and the slow and the silent gateway.
#include "transmission/UMujJas.h"

#include "core/Funkce.h"
#include "core/Session.h"
#include "support/FakeMessages.h"
#include "support/GatewayProcess.h"
#include "support/Shell.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace qmr;
using nlohmann::ordered_json;
using qmrtest::GatewayProcess;
using qmrtest::TempDir;

namespace {

namespace fs = std::filesystem;

// Returns the bare file names in one folder, sorted so that comparisons with an expected list do
// not depend on the order the directory is walked in. It does not recurse, and
// `fs::directory_iterator` throws if the folder does not exist.
std::vector<std::string> Soubory(const fs::path &slozka)
{
    std::vector<std::string> v;
    for (const auto &e : fs::directory_iterator(slozka))
        v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

// Sends raw bytes to 127.0.0.1:port and returns everything the server answers.
std::string Surove(int port, const std::string &pozadavek)
{
    // Opens a plain TCP socket instead of going through httplib, so that header lines reach the
    // gateway exactly as written, including a blank after the colon or a changed order. If the
    // socket, the connect or a full-length send fails, it returns an empty string.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string odpoved;
    // A partial send counts as a failure. `MSG_NOSIGNAL` stops a peer that has already closed from
    // raising SIGPIPE and ending the test process.
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        send(fd, pozadavek.data(), pozadavek.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(pozadavek.size())) {
        char b[4096];
        ssize_t n;
        // Reads until `recv` returns 0 or -1. The loop only ends once the server closes the
        // connection, which is why every request built for this helper carries "Connection:
        // close".
        while ((n = recv(fd, b, sizeof b, 0)) > 0)
            odpoved.append(b, static_cast<std::size_t>(n));
    }
    if (fd >= 0)
        close(fd);
    return odpoved;
}

// Each test starts its own gateway process under a fresh temporary folder, so stored messages and
// log lines never mix between tests.
class GatewayProgramTest : public ::testing::Test {
protected:
    GatewayProgramTest()
    {
        // These session values come back in every order request: "verze:5.2", "zakaznik:04711" and
        // the sender address in the query. With `MapiGroup` at 1 the dealer address is also
        // checked.
        s.apVerze = "5.2";
        s.Firma.Data.Mail = "handlowiec@okna-nowak.pl";
        s.Firma.Data.MapiGroup = 1;
        s.Firma.Data.Kod = "04711";
    }
    // Leaves the host as `NastaveniBrany` sets it and gives 10 s for status and for sending. That
    // is well above the 0.3 s delay of the slow gateway, so only the silent one times out.
    NastaveniBrany Nastaveni(const GatewayProcess &g) const
    {
        NastaveniBrany n;
        n.Port = g.port();
        n.CasStatusMs = n.CasOdeslaniMs = 10000;
        return n;
    }
    // Sends an order of an infill job (type 1) with the job file, the given own attachment and the
    // drawing. The gateway stores these as QMRobj, the own file's name, and AB12.
    bool PosliObjednavku(TMujJas &j, const std::string &vlastni)
    {
        return j.PosliNeco(TMujJas::kObjednavka, "objednavky@quilmar.pl", "Zamówienie 17/2024", "Treść\r\nzamówienia",
                           "Potwierdzenie: Zamówienie 17/2024", "Potwierdzamy wysyłkę", uloha, vlastni, rys, 1);
    }
    // A quote never carries the job file or an own attachment. `typZakazky` decides the drawing: 1
    // sends it along, 2 (accessories only) sends no attachment at all.
    bool PosliNabidku(TMujJas &j, int typZakazky)
    {
        return j.PosliNeco(TMujJas::kNabidka, "Wybór adresata!", "Oferta  5/24", "Treść oferty", "Oferta  5/24",
                           "Treść oferty", {}, {}, rys, typZakazky);
    }

    // Members are initialised in declaration order, so `dir` must stay above `uloha` and `rys`,
    // which write into it.
    Session s;
    qmrtest::FakeMessages zpravy;
    TempDir dir;
    // A job file with LF line ends and two single-byte letters. The first test expects it stored
    // as UTF-8 with CRLF after every line.
    const std::string uloha = dir.write("QMRobj.qmr", "[Objednavka]\nTyp=1\nCislo=17/2024 r\xF3\xBFnie\n");
    // The explicit length keeps the embedded NUL, which the `const char*` constructor would stop
    // at. The CR LF pair shows that the drawing is not treated as text.
    const std::string rys = dir.write("AB12.jpg", std::string("\xFF\xD8\xFF\x00\x10JFIF\r\n\x1A", 11));
};

TEST_F(GatewayProgramTest, StatusOrderAndQuoteAreStoredAsTheJobSays)
{
    // Each accepted message gets its own folder under `dir/brana`, which `g.messages()` lists.
    GatewayProcess g(dir.path() / "brana");
    ASSERT_GT(g.port(), 0);
    TMujJas j(s, zpravy, Nastaveni(g));
    // The client builds every URL on this base: the gateway's address plus the API prefix.
    EXPECT_EQ(j.Zaklad(), g.address() + "/apiqmr/1.0.0");
    EXPECT_TRUE(j.DejStatus(false, true));

    // An order with the job file, an own attachment and the drawing.
    const std::string vlastni = dir.write("uwagi.txt", "první\nřádek");
    // Expects the gateway to store the files with the job file and the drawing stripped of folder
    // and extension, the own attachment keeping its name, and the request, JSON and four texts
    // beside them.
    ASSERT_TRUE(PosliObjednavku(j, vlastni));
    EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
    ASSERT_EQ(g.messages().size(), 1u);
    const fs::path o = g.messages()[0];
    EXPECT_NE(o.filename().string().find("ORDER"), std::string::npos);
    EXPECT_EQ(Soubory(o), (std::vector<std::string>{"AB12", "QMRobj", "message.json", "predmetEmail.txt",
                                                    "predmetPotvrzeni.txt", "request.txt", "textEmail.txt",
                                                    "textPotvrzeni.txt", "uwagi.txt"}));
    // Expects the job file converted from LF to CRLF and into UTF-8 on its way through the client.
    EXPECT_EQ(TempDir::read((o / "QMRobj").string()), "[Objednavka]\r\nTyp=1\r\nCislo=17/2024 różnie\r\n");
    // The own text attachment gets CRLF as well, and a final CRLF that the source file lacked.
    EXPECT_EQ(TempDir::read((o / "uwagi.txt").string()), "první\r\nřádek\r\n");
    EXPECT_EQ(TempDir::read((o / "AB12").string()), TempDir::read(rys));
    EXPECT_EQ(TempDir::read((o / "predmetEmail.txt").string()), "Zamówienie 17/2024");
    EXPECT_EQ(TempDir::read((o / "textEmail.txt").string()), "Treść\r\nzamówienia");
    EXPECT_EQ(TempDir::read((o / "predmetPotvrzeni.txt").string()), "Potwierdzenie: Zamówienie 17/2024");
    EXPECT_EQ(TempDir::read((o / "textPotvrzeni.txt").string()), "Potwierdzamy wysyłkę");
    // `DejJSN(2)` rebuilds the order body (2 is the order command, as `DejPrikaz(2)` gives
    // "/ORDER"), so the stored JSON must equal it byte for byte.
    EXPECT_EQ(TempDir::read((o / "message.json").string()), j.DejJSN(2));
    // The gateway writes the request line, then the four custom headers in the order received, one
    // "name:value" per line.
    EXPECT_EQ(TempDir::read((o / "request.txt").string()),
              "POST /apiqmr/1.0.0/ORDER?zaslatQMR=true&poslatPotvrzeni=true&emailOdesilatel=handlowiec@okna-nowak.pl\n"
              "verze:5.2\nsubverze:PL\nzakaznik:04711\njazyk:4\n");

    // A quote of an accessories-only job: no job file, no drawing; of an infill job: the drawing.
    ASSERT_TRUE(PosliNabidku(j, 2));
    // Messages are stored in arrival order: index 1 is the accessories quote and index 2 the
    // infill quote.
    ASSERT_TRUE(PosliNabidku(j, 1));
    EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
    const auto zpravyBrany = g.messages();
    ASSERT_EQ(zpravyBrany.size(), 3u);
    // The accessories quote leaves no attachment file at all, only the texts, the request and the
    // JSON.
    EXPECT_EQ(Soubory(zpravyBrany[1]),
              (std::vector<std::string>{"message.json", "predmetEmail.txt", "predmetPotvrzeni.txt", "request.txt",
                                        "textEmail.txt", "textPotvrzeni.txt"}));
    // A quote's confirmation text repeats the e-mail text; the strict test shows the gateway
    // refuses one that differs.
    EXPECT_EQ(TempDir::read((zpravyBrany[1] / "textPotvrzeni.txt").string()), "Treść oferty");
    EXPECT_EQ(TempDir::read((zpravyBrany[2] / "AB12").string()), TempDir::read(rys));

    // One line per request after the start line.
    ASSERT_TRUE(g.waitForLines(5));
    EXPECT_NE(g.lines()[1].find("GET /apiqmr/1.0.0/STATUS -> 200 V1"), std::string::npos) << g.lines()[1];
}

TEST_F(GatewayProgramTest, TheClientsRefusedMessageIsReportedAndNotStored)
{
    GatewayProcess g(dir.path() / "brana");
    ASSERT_GT(g.port(), 0);
    // A three-character code passes the client but the gateway refuses it with 400. The client
    // reports that as "not delivered" (`kNepredano`).
    s.Firma.Data.Kod = "123"; // no customer number of five characters
    TMujJas j(s, zpravy, Nastaveni(g));
    EXPECT_FALSE(PosliNabidku(j, 2));
    ASSERT_EQ(zpravy.count(), 1u);
    EXPECT_EQ(zpravy.last().text, TMujJas::kNepredano);
    // A refused message leaves no folder, and the log holds the start line and the one refused
    // request.
    EXPECT_TRUE(g.messages().empty());
    ASSERT_TRUE(g.waitForLines(2));
    EXPECT_NE(g.lines()[1].find("-> 400 header line zakaznik:123"), std::string::npos) << g.lines()[1];
}

// Requests a strict server refuses: each is answered 400 with a reason of one line.
TEST_F(GatewayProgramTest, StrictChecksRefuseWhatTheGatewayDoesNotTake)
{
    GatewayProcess g(dir.path() / "brana");
    ASSERT_GT(g.port(), 0);
    const std::string b64 = StringTo64("x");
    // Builds a message the gateway accepts. With `prilohy` it adds a job-file attachment (type 1,
    // named QMRobj) first, then the four base64 texts. ordered_json keeps this insertion order,
    // and the gateway checks it.
    auto zprava = [&](bool prilohy) {
        ordered_json m = ordered_json::object();
        if (prilohy) {
            ordered_json p = ordered_json::object();
            p["typPrilohy"] = 1;
            p["priloha"] = b64;
            p["nazevPrilohy"] = "QMRobj";
            m["prilohy"] = ordered_json::array({p});
        }
        for (const char *k : {"predmetEmail", "textEmail", "predmetPotvrzeni", "textPotvrzeni"})
            m[k] = b64;
        return m;
    };
    const std::string objednavka = "/apiqmr/1.0.0/ORDER?zaslatQMR=true&poslatPotvrzeni=true&emailOdesilatel=a@b.pl";
    const httplib::Headers hlavicky = {{"verze", "5.2"}, {"subverze", "PL"}, {"zakaznik", "04711"}, {"jazyk", "4"}};
    struct Pripad {
        const char *popis;
        std::string metoda, cil;
        httplib::Headers hlavicky;
        std::string telo;
        const char *duvod; // part of the answer
    };
    // Erasing and re-adding `predmetEmail` moves it to the end, which breaks only the member
    // order.
    ordered_json poradi = zprava(true);
    poradi.erase("predmetEmail");
    poradi["predmetEmail"] = b64;
    ordered_json spatnyBase64 = zprava(true);
    // Not a valid base64 value: the wrong length plus a line break.
    spatnyBase64["prilohy"][0]["priloha"] = "eA=\n";
    ordered_json zlom = zprava(true);
    // A member name with a line break. The expected reason shows it as "a b", so the answer still
    // fits on one line.
    zlom["a\nb"] = b64;
    ordered_json nabidka = zprava(false);
    nabidka["textPotvrzeni"] = StringTo64("jiný");
    // `httplib::Headers` compares names without regard to case, so the erase removes "verze" and
    // "Verze" goes in as the only spelling.
    httplib::Headers velka = hlavicky;
    velka.erase("verze");
    velka.emplace("Verze", "5.2");
    httplib::Headers jazyk = hlavicky;
    jazyk.erase("jazyk");
    jazyk.emplace("jazyk", "5");
    const Pripad pripady[] = {
        {"GET of an order", "GET", objednavka, hlavicky, "", "expected POST"},
        {"POST of the status", "POST", "/apiqmr/1.0.0/STATUS", hlavicky, "{}", "expected GET"},
        {"another path", "POST", "/apiqmr/1.0.1/ORDER", hlavicky, zprava(true).dump(), "not below"},
        {"another resource", "POST", "/apiqmr/1.0.0/ORDERS", hlavicky, zprava(true).dump(), "no resource"},
        {"a query key missing", "POST", "/apiqmr/1.0.0/ORDER?zaslatQMR=true&emailOdesilatel=a@b.pl", hlavicky,
         zprava(true).dump(), "query is not"},
        {"no address", "POST", "/apiqmr/1.0.0/OFFER?email=", hlavicky, zprava(false).dump(), "no e-mail address"},
        {"a header misspelt", "POST", objednavka, velka, zprava(true).dump(), "is not spelled verze"},
        {"another language", "POST", objednavka, jazyk, zprava(true).dump(), "jazyk:5"},
        {"no JSON", "POST", objednavka, hlavicky, "{", "no JSON"},
        {"members out of order", "POST", objednavka, hlavicky, poradi.dump(), "expected prilohy,predmetEmail"},
        {"a member name with a line break", "POST", objednavka, hlavicky, zlom.dump(), "textPotvrzeni,a b,"},
        {"broken base64", "POST", objednavka, hlavicky, spatnyBase64.dump(), "no base64"},
        {"an order without its job file", "POST", objednavka, hlavicky, zprava(false).dump(), "without its job file"},
        {"a quote whose confirmation differs", "POST", "/apiqmr/1.0.0/OFFER?email=a@b.pl", hlavicky, nabidka.dump(),
         "does not repeat"},
    };
    // Each case must get a 400 with a reason containing `duvod`. A message without its job file is
    // among the refusals, so orders always need one.
    httplib::Client klient("127.0.0.1", g.port());
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        const httplib::Result r = p.metoda == "GET" ? klient.Get(p.cil, p.hlavicky)
                                                    : klient.Post(p.cil, p.hlavicky, p.telo, "application/json");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400);
        EXPECT_NE(r->body.find(p.duvod), std::string::npos) << r->body;
        // The empty check must come first: on an empty body `size() - 1` wraps around and the line
        // check below would compare against a huge value.
        ASSERT_FALSE(r->body.empty());
        EXPECT_EQ(r->body.find('\n'), r->body.size() - 1) << "one line";
    }
    EXPECT_TRUE(g.messages().empty());
    // The gateway's folder must be empty, so a refused request is rejected before anything is
    // written.
    EXPECT_TRUE(Soubory(dir.path() / "brana").empty()) << "nothing half-stored either";

    // The gateway's header lines are checked as sent: "name:value", in their order.
    const std::string telo = zprava(true).dump();
    // Sends the same valid body with the custom header lines given verbatim. The Content-Length
    // comes from `telo`, and "Connection: close" lets `Surove` stop reading.
    auto posli = [&](const std::string &radky) {
        return Surove(g.port(), "POST " + objednavka + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + radky +
                                    "Content-Type: application/json\r\nContent-Length: " +
                                    std::to_string(telo.size()) + "\r\nConnection: close\r\n\r\n" + telo);
    };
    const std::string sMezerou = posli("verze:5.2\r\nsubverze:PL\r\nzakaznik:04711\r\njazyk: 4\r\n");
    EXPECT_EQ(sMezerou.rfind("HTTP/1.1 400", 0), 0u) << sMezerou;
    EXPECT_NE(sMezerou.find("\"jazyk: 4\" is not jazyk:value without blanks"), std::string::npos) << sMezerou;
    // Only "verze" and "subverze" are swapped, which the gateway reports as out of order.
    const std::string poradi2 = posli("subverze:PL\r\nverze:5.2\r\nzakaznik:04711\r\njazyk:4\r\n");
    EXPECT_NE(poradi2.find("out of order"), std::string::npos) << poradi2;
    EXPECT_TRUE(g.messages().empty());
    // The valid form of the same message is taken.
    const std::string r = posli("verze:5.2\r\nsubverze:PL\r\nzakaznik:04711\r\njazyk:4\r\n");
    // Acceptance is a 200 with an empty body, one of the two answers the client takes as
    // delivered.
    EXPECT_EQ(r.rfind("HTTP/1.1 200", 0), 0u) << r;
    EXPECT_NE(r.find("Content-Length: 0\r\n"), std::string::npos) << r;
    EXPECT_EQ(g.messages().size(), 1u);
}

TEST_F(GatewayProgramTest, SlowGatewayAnswersWithinTheTimeOutSilentOneRunsIntoIt)
{
    // Two gateways: one answers each request after 0.3 s, the other never answers. Each stores
    // into its own folder.
    GatewayProcess pomala(dir.path() / "pomala", {"--delay", "0.3"});
    GatewayProcess ticha(dir.path() / "ticha", {"--silent"});
    ASSERT_GT(pomala.port(), 0);
    ASSERT_GT(ticha.port(), 0);
    TMujJas j(s, zpravy, Nastaveni(pomala));
    EXPECT_TRUE(j.DejStatus(false, true));

    // Switches the same client to the silent gateway with 300 ms limits, without building a new
    // one.
    NastaveniBrany n = Nastaveni(ticha);
    n.CasStatusMs = n.CasOdeslaniMs = 300;
    j.Nastav(n);
    const auto start = std::chrono::steady_clock::now();
    // A status that times out is reported as "no connection". A quote that went out without an
    // answer is reported as unknown (`kNeznamoNabidka`), because it may still have been taken.
    EXPECT_FALSE(j.DejStatus(false, true));
    EXPECT_FALSE(PosliNabidku(j, 2));
    // Both time-outs together must finish well below 5 s, so the 300 ms limits are honoured and
    // not the earlier 10 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(zpravy.texts(), (std::vector<std::string>{TMujJas::kNespojeno, TMujJas::kNeznamoNabidka}));
    EXPECT_TRUE(ticha.messages().empty());
    // The silent gateway still logs what it received: the start line, the status and the quote.
    ASSERT_TRUE(ticha.waitForLines(3));
    EXPECT_NE(ticha.lines()[1].find("silent"), std::string::npos);
}

// The gateway keeps apart the orders of each customer's job numbers: only the same number
// of the same customer again is a repeat; quotes are never one.
TEST_F(GatewayProgramTest, ASecondOrderOfTheSameJobIsLoggedAsARepeat)
{
    GatewayProcess g(dir.path() / "brana");
    ASSERT_GT(g.port(), 0);
    TMujJas j(s, zpravy, Nastaveni(g));
    // The six cases trace the rule. 17/2024 and 18/2024 of 04711 are new. 17/2024 again is a
    // repeat. 17/2024 of 05000 is new. A quote never repeats. 18/2024 of 04711 again is a repeat.
    struct Pripad {
        const char *zakaznik;
        const char *cislo; // empty: a quote
        bool opakovani;
    } const pripady[] = {
        {"04711", "17/2024", false}, {"04711", "18/2024", false}, {"04711", "17/2024", true},
        {"05000", "17/2024", false}, {"04711", "", false},        {"04711", "18/2024", true},
    };
    // Starts at 1 for the gateway's start line; each send adds exactly one log line.
    std::size_t radku = 1;
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.zakaznik << " " << p.cislo);
        s.Firma.Data.Kod = p.zakaznik;
        // An empty `cislo` means a quote.
        if (*p.cislo) {
            // Rewrites the file that `uloha` points to, so the next order carries the new number.
            // The lower-case key with blanks, and the later `[Vypln]` section with its own
            // `Cislo`, expect the gateway to take the number only from `[Objednavka]`.
            dir.write("QMRobj.qmr", std::string("[Objednavka]\nTyp=1\ncislo = ") + p.cislo + "\n[Vypln]\nCislo=x\n");
            ASSERT_TRUE(PosliObjednavku(j, {}));
        } else {
            ASSERT_TRUE(PosliNabidku(j, 2));
        }
        ASSERT_TRUE(g.waitForLines(++radku));
        const std::string r = g.lines().back();
        EXPECT_EQ(r.find("repeat") != std::string::npos, p.opakovani) << r;
        if (p.opakovani) {
            EXPECT_NE(r.find(std::string("repeat: order ") + p.cislo + " of customer " + p.zakaznik), std::string::npos)
                << r;
        }
    }
}

// Asked for help the program prints its usage and succeeds; a wrong option is an error.
TEST(GatewayProgramOptions, HelpIsNoError)
{
    struct Pripad {
        const char *volby;
        int kod;
        bool naVystupu; // the usage on standard output (else on standard error)
    } const pripady[] = {{"--help", 0, true}, {"-h", 0, true}, {"--nonsense", 2, false}, {"--port", 2, false}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.volby);
        const auto [vystup, kod] =
            qmrtest::Shell("'" + GatewayProcess::program() + "' " + p.volby + " 2>/dev/null");
        EXPECT_EQ(kod, p.kod);
        EXPECT_EQ(vystup.rfind("usage: quilmar-gateway", 0) == 0, p.naVystupu) << vystup;
    }
}

} // namespace

