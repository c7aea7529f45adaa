// The order gateway client against a local HTTP server that records every request and
// answers as the test says. Nothing leaves the loopback interface.
#include "transmission/UMujJas.h"

#include "catalogues/Seznamy.h"
#include "core/Errors.h"
#include "core/Funkce.h"
#include "core/Session.h"
#include "core/TextCodec.h"
#include "jobfiles/UZapis.h"
#include "support/FakeClock.h"
#include "support/FakeMessages.h"
#include "support/TestPaths.h"
#include "LokalniBrana.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace qmr;
using nlohmann::ordered_json;
using Kind = qmrtest::FakeMessages::Kind;

namespace {

namespace fs = std::filesystem;

// A literal with its NUL bytes.
template <std::size_t N>
std::string Bajty(const char (&a)[N])
{
    // `N - 1` drops only the literal's terminating NUL and keeps every embedded one, which
    // `std::string(const char*)` would cut at.
    return std::string(a, N - 1);
}

std::string Dekoduj(const ordered_json &j)
{
    // Takes a base64 member of the message and returns its raw bytes, for comparing with what was
    // sent.
    return String64ToBytes(j.get<std::string>());
}

// ordered_json iterates in insertion order, so this list shows the order in which the client built
// the members.
std::vector<std::string> Klice(const ordered_json &o)
{
    std::vector<std::string> v;
    for (auto it = o.begin(); it != o.end(); ++it)
        v.push_back(it.key());
    return v;
}

class JasonTest : public ::testing::Test {
protected:
    JasonTest()
    {
        s.apVerze = "5.2";
        s.Firma.Data.Mail = "handlowiec@okna-nowak.pl";
        s.Firma.Data.MapiGroup = 1;
        s.Firma.Data.Kod = "04711";
    }

    // Short limits of 2 s to connect and 5 s for status and sending keep a hanging case from
    // stalling the run. The host is set explicitly to loopback.
    NastaveniBrany Nastaveni(int port) const
    {
        NastaveniBrany n;
        n.Host = "127.0.0.1";
        n.Port = port;
        n.CasSpojeniMs = 2000;
        n.CasStatusMs = 5000;
        n.CasOdeslaniMs = 5000;
        return n;
    }
    // Each case builds a fresh client on the local server's port, so no state is carried over from
    // an earlier send.
    TMujJas Klient() { return TMujJas(s, zpravy, Nastaveni(brana.port())); }

    // An order of an infill job with its job file, an own attachment and the drawing.
    bool PosliObjednavku(TMujJas &j, const std::string &vlastni = {})
    {
        return j.PosliNeco(TMujJas::kObjednavka, "objednavky@quilmar.pl", "Zamówienie 17/2024",
                           "Treść\r\nzamówienia", "Potwierdzenie: Zamówienie 17/2024",
                           "Potwierdzamy wysyłkę", uloha, vlastni, rys, 1);
    }
    // The drawing name comes from the caller, so blank names can be tried.
    bool PosliNabidku(TMujJas &j, int typZakazky, const std::string &nazevRysu)
    {
        return j.PosliNeco(TMujJas::kNabidka, "Wybór adresata!", "Oferta  5/24", "Treść oferty",
                           "Oferta  5/24", "Treść oferty", {}, {}, nazevRysu, typZakazky);
    }
    // Expects exactly one error shown to the user, with caption "Quilmar" and the given text.
    void OcekavejChybu(const std::string &text)
    {
        ASSERT_EQ(zpravy.count(), 1u) << ::testing::PrintToString(zpravy.texts());
        EXPECT_EQ(zpravy.last().kind, Kind::Chyba);
        EXPECT_EQ(zpravy.last().caption, "Quilmar");
        EXPECT_EQ(zpravy.last().text, text);
    }

    Session s;
    qmrtest::FakeMessages zpravy;
    // Records every request and answers with what `Odpovidej` last set, or holds the answer after
    // `Zdrzuj`.
    LokalniBrana brana;
    qmrtest::TempDir dir;
    // A job file with LF line ends and Windows-1250 letters ("ó" 0xF3, "ż" 0xBF).
    const std::string uloha = dir.write("QMRobj.qmr", "[Objednavka]\nTyp=1\nCislo=17/2024 r\xF3\xBFnie\n");
    const std::string rys = dir.write("AB12.jpg", Bajty("\xFF\xD8\xFF\x00\x10JFIF\r\n\x1A"));
};

// ---- Status ----------------------------------------------------------------------------

TEST_F(JasonTest, StatusIsReachableOnlyForExactlyV1)
{
    struct Pripad {
        int status;
        const char *telo;
        bool dosazitelna;
    } pripady[] = {
        {200, "V1", true},    {200, "V1\r\n", false}, {200, "V1\n", false}, {200, "v1", false},
        {200, "", false},     {200, "V2", false},     {404, "V1", true},    {500, "", false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.status << " \"" << p.telo << "\"");
        brana.Odpovidej(p.status, p.telo);
        TMujJas j = Klient();
        zpravy.clear();
        EXPECT_EQ(j.DejStatus(false, true), p.dosazitelna);
        if (p.dosazitelna)
            EXPECT_TRUE(zpravy.empty());
        else
            OcekavejChybu(TMujJas::kNespojeno);
        // Without reporting, nothing is shown.
        zpravy.clear();
        // The second argument only decides whether a failure is shown; the result stays the same.
        EXPECT_EQ(j.DejStatus(false, false), p.dosazitelna);
        EXPECT_TRUE(zpravy.empty());
    }
}

TEST_F(JasonTest, StatusRequestIsABareGet)
{
    brana.Odpovidej(200, "V1");
    TMujJas j = Klient();
    ASSERT_TRUE(j.DejStatus(false, true));
    const auto z = brana.zaznamy();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].method, "GET");
    EXPECT_EQ(z[0].target, "/apiqmr/1.0.0/STATUS");
    EXPECT_EQ(z[0].body, "");
    // The status request carries no custom headers and none of the usual client headers.
    EXPECT_FALSE(z[0].header("User-Agent"));
    EXPECT_FALSE(z[0].header("Accept"));
    EXPECT_FALSE(z[0].header("verze"));
    EXPECT_FALSE(z[0].header("Content-Type"));
}

TEST_F(JasonTest, NoGatewayMeansUnreachableAndNotSent)
{
    const int port = brana.port();
    // The port stays known after the server stops, so the client meets a refused connection.
    brana.Zastav(); // nothing listens on the port any more
    TMujJas j(s, zpravy, Nastaveni(port));
    EXPECT_FALSE(j.DejStatus(false, true));
    OcekavejChybu(TMujJas::kNespojeno);
    zpravy.clear();
    EXPECT_FALSE(PosliObjednavku(j));
    // A refused connection means nothing went out, so the result is "not delivered" and not
    // "unknown".
    EXPECT_EQ(j.Vysledek(), VysledekOdeslani::Nedoruceno); // nothing went out
    OcekavejChybu(TMujJas::kNepredano);
}

// The order went out and no answer came: the gateway may still take it.
TEST_F(JasonTest, SilentGatewayTimesOut)
{
    // The server takes requests but never answers, so both calls run into the 300 ms limits.
    brana.Zdrzuj();
    NastaveniBrany n = Nastaveni(brana.port());
    n.CasStatusMs = n.CasOdeslaniMs = 300;
    TMujJas j(s, zpravy, n);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(j.DejStatus(false, true));
    OcekavejChybu(TMujJas::kNespojeno);
    zpravy.clear();
    EXPECT_FALSE(PosliObjednavku(j));
    // The order reached the server (two records) without an answer, so the result is unknown.
    EXPECT_EQ(j.Vysledek(), VysledekOdeslani::Nevime);
    OcekavejChybu(TMujJas::kNeznamoObjednavka);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    EXPECT_EQ(brana.zaznamy().size(), 2u);
}

// ---- Messages --------------------------------------------------------------------------

TEST_F(JasonTest, OrderRequestCarriesHeadersQueryAndAllAttachments)
{
    brana.Odpovidej(200, "");
    const std::string vlastni = dir.write("uwagi.txt", "první\nřádek\r\ndruhý");
    TMujJas j = Klient();
    ASSERT_TRUE(PosliObjednavku(j, vlastni));
    EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());

    const auto z = brana.zaznamy();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].method, "POST");
    EXPECT_EQ(z[0].target, "/apiqmr/1.0.0/ORDER?zaslatQMR=true&poslatPotvrzeni=true"
                           "&emailOdesilatel=handlowiec@okna-nowak.pl");
    EXPECT_EQ(z[0].header("verze"), "5.2");
    EXPECT_EQ(z[0].header("subverze"), "PL");
    EXPECT_EQ(z[0].header("zakaznik"), "04711");
    EXPECT_EQ(z[0].header("jazyk"), "4");
    // The only standard header sent is `Content-Type`. There is no `Expect`, so the body goes
    // without waiting for "100 Continue".
    EXPECT_EQ(z[0].header("Content-Type"), "application/json");
    EXPECT_FALSE(z[0].header("User-Agent"));
    EXPECT_FALSE(z[0].header("Accept"));
    EXPECT_FALSE(z[0].header("Expect"));

    const ordered_json m = ordered_json::parse(z[0].body);
    // Re-serialising the parsed body must give back the same bytes, so the client sends compact
    // JSON with its members in the order built.
    EXPECT_EQ(m.dump(), z[0].body); // compact, members in the order built
    EXPECT_EQ(Klice(m), (std::vector<std::string>{"prilohy", "predmetEmail", "textEmail",
                                                  "predmetPotvrzeni", "textPotvrzeni"}));
    EXPECT_EQ(Dekoduj(m["predmetEmail"]), "Zamówienie 17/2024");
    EXPECT_EQ(Dekoduj(m["textEmail"]), "Treść\r\nzamówienia");
    EXPECT_EQ(Dekoduj(m["predmetPotvrzeni"]), "Potwierdzenie: Zamówienie 17/2024");
    EXPECT_EQ(Dekoduj(m["textPotvrzeni"]), "Potwierdzamy wysyłkę");

    const ordered_json &p = m["prilohy"];
    ASSERT_TRUE(p.is_array());
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(Klice(p[0]), (std::vector<std::string>{"typPrilohy", "priloha", "nazevPrilohy"}));
    EXPECT_EQ(p[0]["typPrilohy"], 1);
    EXPECT_TRUE(p[0]["typPrilohy"].is_number_integer());
    // The job file as text: UTF-8, CRLF after every line; named without folder and extension.
    EXPECT_EQ(Dekoduj(p[0]["priloha"]), "[Objednavka]\r\nTyp=1\r\nCislo=17/2024 różnie\r\n");
    EXPECT_EQ(p[0]["nazevPrilohy"], "QMRobj");

    EXPECT_EQ(Klice(p[1]), (std::vector<std::string>{"typPrilohy", "priloha", "nazevPrilohy"}));
    EXPECT_EQ(p[1]["typPrilohy"], 9);
    // Mixed LF and CRLF ends both come out as CRLF, and the last line gains one.
    EXPECT_EQ(Dekoduj(p[1]["priloha"]), "první\r\nřádek\r\ndruhý\r\n");
    EXPECT_EQ(p[1]["nazevPrilohy"], "uwagi.txt"); // keeps its extension

    // The drawing's members are built in a different order from the other attachments, and the
    // test pins that order too.
    EXPECT_EQ(Klice(p[2]), (std::vector<std::string>{"nazevPrilohy", "typPrilohy", "priloha"}));
    EXPECT_EQ(p[2]["typPrilohy"], 3);
    EXPECT_EQ(Dekoduj(p[2]["priloha"]), qmrtest::TempDir::read(rys)); // byte for byte
    EXPECT_EQ(p[2]["nazevPrilohy"], "AB12");

    // After a send, the client exposes the recipient and the attachment names it used.
    EXPECT_EQ(j.pAdresat, "handlowiec@okna-nowak.pl");
    EXPECT_EQ(j.pJmenoPril, "QMRobj");
    EXPECT_EQ(j.pJmenoPril2, "uwagi.txt");
    EXPECT_EQ(j.pJmenoObr, "AB12");
}

TEST_F(JasonTest, QuoteCarriesOnlyTheDrawingOfAnInfillJob)
{
    brana.Odpovidej(200, "");
    TMujJas j = Klient();
    ASSERT_TRUE(PosliNabidku(j, 1, rys));
    // Accessories only: no drawing, and no "prilohy" member at all.
    ASSERT_TRUE(PosliNabidku(j, 2, rys));
    // An infill job whose drawing name is blank has no drawing.
    ASSERT_TRUE(PosliNabidku(j, 1, " "));
    EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());

    const auto z = brana.zaznamy();
    ASSERT_EQ(z.size(), 3u);
    for (const Zaznam &r : z) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, "/apiqmr/1.0.0/OFFER?email=handlowiec@okna-nowak.pl");
        EXPECT_EQ(r.header("verze"), "5.2");
    }
    const ordered_json infill = ordered_json::parse(z[0].body);
    ASSERT_EQ(infill["prilohy"].size(), 1u);
    EXPECT_EQ(infill["prilohy"][0]["typPrilohy"], 3);
    EXPECT_EQ(infill["prilohy"][0]["nazevPrilohy"], "AB12");
    EXPECT_EQ(Dekoduj(infill["textPotvrzeni"]), "Treść oferty");

    const std::vector<std::string> bezPriloh{"predmetEmail", "textEmail", "predmetPotvrzeni",
                                             "textPotvrzeni"};
    for (std::size_t i : {1u, 2u}) {
        const ordered_json m = ordered_json::parse(z[i].body);
        EXPECT_EQ(Klice(m), bezPriloh);
        EXPECT_EQ(Dekoduj(m["predmetEmail"]), "Oferta  5/24");
    }
}

TEST_F(JasonTest, AnswersToAPost)
{
    struct Pripad {
        int status;
        const char *telo;
        bool prijato;
    } pripady[] = {
        {200, "", true},         {200, "200", true},  {200, "OK", false},
        {200, "200\r\n", false}, {201, "", false},    {404, "", false},
        {500, "", false},        {500, "Internal error", false},
        {200, "{\"status\":", false}, // malformed answer
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.status << " \"" << p.telo << "\"");
        brana.Odpovidej(p.status, p.telo);
        TMujJas j = Klient();
        zpravy.clear();
        EXPECT_EQ(PosliObjednavku(j), p.prijato);
        // An answer, whatever it says, is known: anything but acceptance is a refusal.
        EXPECT_EQ(j.Vysledek(), p.prijato ? VysledekOdeslani::Doruceno : VysledekOdeslani::Nedoruceno);
        if (p.prijato)
            EXPECT_TRUE(zpravy.empty());
        else
            OcekavejChybu(TMujJas::kNepredano);
    }
}

TEST_F(JasonTest, DealerAddressDecidesRecipientAndIsChecked)
{
    brana.Odpovidej(200, "");
    // Rejected in gateway mode: reported, nothing posted.
    s.Firma.Data.Mail = "handlowiec w firmie";
    TMujJas j = Klient();
    EXPECT_FALSE(PosliObjednavku(j));
    OcekavejChybu("Niezrozumiały adres handlowiec w firmie");
    EXPECT_TRUE(brana.zaznamy().empty());

    // Characters that mean something in a query are encoded, so the gateway reads the
    // address the dealer gave.
    struct Pripad {
        int mapiGroup;
        const char *adresa;
        const char *dotaz;
    } pripady[] = {
        {1, "jan+oferty@okna.pl", "email=jan%2Boferty@okna.pl"},
        {1, "  biuro@okna.pl ", "email=biuro@okna.pl"},
        {1, "a&poslatPotvrzeni=false@okna.pl", "email=a%26poslatPotvrzeni%3Dfalse@okna.pl"},
        // Not checked outside gateway mode.
        {0, "jan nowak", "email=jan%20nowak"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.adresa);
        s.Firma.Data.MapiGroup = p.mapiGroup;
        s.Firma.Data.Mail = p.adresa;
        zpravy.clear();
        EXPECT_TRUE(PosliNabidku(j, 2, {}));
        EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
        const auto z = brana.zaznamy();
        ASSERT_FALSE(z.empty());
        EXPECT_EQ(z.back().target, std::string("/apiqmr/1.0.0/OFFER?") + p.dotaz);
    }
}

TEST_F(JasonTest, HeaderBlock)
{
    TMujJas j = Klient();
    // The four header lines are joined by CRLF with none after the last.
    EXPECT_EQ(j.DejParsH(2), "verze:5.2\r\nsubverze:PL\r\nzakaznik:04711\r\njazyk:4");
    // A blank customer code is sent as "00000", both in `DejParsH` and in the real request.
    s.Firma.Data.Kod = "   ";
    EXPECT_EQ(j.DejParsH(3), "verze:5.2\r\nsubverze:PL\r\nzakaznik:00000\r\njazyk:4");

    brana.Odpovidej(200, "200");
    ASSERT_TRUE(PosliNabidku(j, 2, {}));
    EXPECT_EQ(brana.zaznamy().back().header("zakaznik"), "00000");

    // Command 2 is the order and 3 the quote. 0 and 1 both give the status.
    EXPECT_EQ(TMujJas::DejPrikaz(2), "/ORDER");
    EXPECT_EQ(TMujJas::DejPrikaz(3), "/OFFER");
    EXPECT_EQ(TMujJas::DejPrikaz(0), "/STATUS");
    EXPECT_EQ(TMujJas::DejPrikaz(1), "/STATUS");
}

TEST_F(JasonTest, UnreadableAttachmentsStopTheOrder)
{
    brana.Odpovidej(200, "");
    TMujJas j = Klient();
    // The job file is gone.
    fs::remove(uloha);
    EXPECT_FALSE(PosliObjednavku(j));
    OcekavejChybu(TMujJas::kNepredano);
    EXPECT_TRUE(brana.zaznamy().empty());

    // The own attachment is gone.
    dir.write("QMRobj.qmr", "[Objednavka]\r\nTyp=1\r\n");
    zpravy.clear();
    // The job file is back, so only the missing own attachment stops this order.
    EXPECT_FALSE(PosliObjednavku(j, dir.file("zniknal.pdf")));
    OcekavejChybu(TMujJas::kNepredano);
    EXPECT_TRUE(brana.zaznamy().empty());

    // The drawing is gone: the file error goes to the caller.
    fs::remove(rys);
    zpravy.clear();
    EXPECT_THROW(PosliObjednavku(j), EFileError);
    EXPECT_TRUE(zpravy.empty());
    EXPECT_TRUE(brana.zaznamy().empty());
}

TEST_F(JasonTest, BinaryOwnAttachmentAndLargeDrawingGoByteForByte)
{
    brana.Odpovidej(200, "");
    // A PDF with NUL and high bytes as the own attachment. Unlike the text attachment, it must
    // arrive unchanged.
    const std::string pdf = Bajty("%PDF-1.4\n\x00\xE2\xE3\xCF\xD3\r\n\x00\x01\xFF\n");
    const std::string vlastni = dir.write("rysunek.pdf", pdf);
    // Above 1 MiB: the client must not wait for a "100 Continue".
    std::string velky(1300 * 1024, '\0');
    for (std::size_t i = 0; i < velky.size(); ++i)
        velky[i] = static_cast<char>(i * 7);
    dir.write("AB12.jpg", velky);

    TMujJas j = Klient();
    ASSERT_TRUE(PosliObjednavku(j, vlastni));
    const auto z = brana.zaznamy();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_FALSE(z[0].header("Expect"));
    const ordered_json m = ordered_json::parse(z[0].body);
    ASSERT_EQ(m["prilohy"].size(), 3u);
    EXPECT_EQ(Dekoduj(m["prilohy"][1]["priloha"]), pdf);
    EXPECT_EQ(m["prilohy"][1]["nazevPrilohy"], "rysunek.pdf");
    EXPECT_EQ(Dekoduj(m["prilohy"][2]["priloha"]), velky);
}

// ---- The demonstration job -------------------------------------------------------------

// The order attachment written from the demo job reaches the gateway such that the
// supplier reads the same job back from it.
TEST_F(JasonTest, DemoJobTravelsIntact)
{
    const fs::path data = fs::path(qmrtest::programDir()) / "DATA";
    // Skips when the demo catalogue has not been built into the program's DATA folder.
    if (!fs::exists(data / "vyplne.qmr"))
        GTEST_SKIP() << "the demo catalogue is not built: " << data;
    fs::copy(data, dir.path() / "DATA", fs::copy_options::recursive);
    const std::string job = dir.file("DATA/demo.qms");
    fs::copy_file(qmrtest::sourceDir() + "/tools/demo-jobs/demo.qms", job);
    // A fixed fake clock, so loading and writing the job do not depend on the current time.
    qmrtest::FakeClock hodiny{2024, 3, 5};
    Session d;
    InitSession(d, dir.file("quilmar"));
    SeznamyVyplni(d);
    SeznamyBarev(d);
    ASSERT_TRUE(NactiData(d, job, zpravy, hodiny)) << ::testing::PrintToString(zpravy.texts());
    std::string jmeno = "QMRobj.qmr";
    // Writes the order attachment from the loaded job; its path ends up in `apPriloha`.
    FileZapis(d, jmeno, false, hodiny);
    ASSERT_TRUE(fs::exists(d.apPriloha));
    // Copies the dealer data and the version from the fixture so the request passes the address
    // and header checks.
    d.Firma.Data = s.Firma.Data;
    d.apVerze = s.apVerze;

    const std::string priloha = qmrtest::TempDir::read(d.apPriloha);

    brana.Odpovidej(200, "");
    zpravy.clear();
    TMujJas j(d, zpravy, Nastaveni(brana.port()));
    ASSERT_TRUE(j.PosliNeco(TMujJas::kObjednavka, d.Quilmar.QMData.Mail, "Zamówienie 1", "x",
                            "Potwierdzenie: Zamówienie 1", "y", d.apPriloha, {}, rys, d.TypZakazky));
    EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
    // The client only reads the attachment: the file on disk is the same after sending.
    EXPECT_EQ(qmrtest::TempDir::read(d.apPriloha), priloha); // only read
    const auto z = brana.zaznamy();
    ASSERT_EQ(z.size(), 1u);
    const ordered_json m = ordered_json::parse(z[0].body);
    ASSERT_GE(m["prilohy"].size(), 1u);
    EXPECT_EQ(m["prilohy"][0]["nazevPrilohy"], "QMRobj");

    const std::string odeslano = Dekoduj(m["prilohy"][0]["priloha"]);
    // What was sent must be valid UTF-8 before it is stored as a job file again.
    EXPECT_TRUE(text::IsValidUtf8(odeslano));
    const std::string kopie = dir.write("DATA/prijato.qms", odeslano);
    // A second, separate session loads the received copy, as the supplier would. The fields
    // compared below must match the dealer's job.
    Session p;
    InitSession(p, dir.file("quilmar"));
    SeznamyVyplni(p);
    SeznamyBarev(p);
    ASSERT_TRUE(NactiData(p, kopie, zpravy, hodiny)) << ::testing::PrintToString(zpravy.texts());
    EXPECT_EQ(p.TypZakazky, d.TypZakazky);
    EXPECT_EQ(p.SJmenoV, d.SJmenoV);
    EXPECT_EQ(p.SSirka, d.SSirka);
    EXPECT_EQ(p.SVyska, d.SVyska);
    EXPECT_EQ(p.SBarva1.DBarva.Nazev, d.SBarva1.DBarva.Nazev);
    EXPECT_EQ(p.apCislo, d.apCislo);
}

} // namespace
