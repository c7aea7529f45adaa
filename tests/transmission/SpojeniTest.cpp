// How the gateway client reaches the gateway: TLS with verification (and a CA file of
// its own), proxies for every host but loopback, the dealer's Cancel during a request,
// and the limit on the length of an answer; which ends of a post leave its outcome unknown.
// Nothing leaves the loopback interface.
#include "transmission/Cekani.h"
#include "transmission/UMujJas.h"

#include "core/Session.h"
#include "support/FakeMessages.h"
#include "support/TestPaths.h"
#include "LokalniBrana.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

using namespace qmr;
using Kind = qmrtest::FakeMessages::Kind;

namespace {

using Hodiny = std::chrono::steady_clock;

// Runs the request on a thread of its own and ends it after a while, as the dealer's
// click on "Przerwij" does.
class PrerusPo : public Cekani {
public:
    explicit PrerusPo(std::chrono::milliseconds po) : po_(po) {}
    void Cekej(const std::function<void(const std::atomic<bool> &)> &prace) override
    {
        std::atomic<bool> zrusit{false}, hotovo{false};
        std::thread t([&] {
            prace(zrusit);
            hotovo = true;
        });
        const auto konec = Hodiny::now() + po_;
        while (!hotovo && Hodiny::now() < konec)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        zrusit = true;
        t.join();
    }

private:
    std::chrono::milliseconds po_;
};

// Sets an environment variable for the life of the object.
class Promenna {
public:
    Promenna(const char *jmeno, const std::string &hodnota) : jmeno_(jmeno)
    {
        if (const char *p = std::getenv(jmeno))
            puvodni_ = p;
        setenv(jmeno, hodnota.c_str(), 1);
    }
    ~Promenna()
    {
        if (puvodni_)
            setenv(jmeno_, puvodni_->c_str(), 1);
        else
            unsetenv(jmeno_);
    }

private:
    const char *jmeno_;
    std::optional<std::string> puvodni_;
};

class SpojeniTest : public ::testing::Test {
protected:
    SpojeniTest()
    {
        s.apVerze = "5.2";
        s.Firma.Data.Mail = "handlowiec@okna-nowak.pl";
        s.Firma.Data.MapiGroup = 1;
        s.Firma.Data.Kod = "04711";
    }

    static NastaveniBrany Nastaveni(int port, bool tls = false)
    {
        NastaveniBrany n;
        n.Tls = tls;
        n.Host = "127.0.0.1";
        n.Port = port;
        n.CasSpojeniMs = 2000;
        n.CasStatusMs = n.CasOdeslaniMs = 5000;
        return n;
    }
    bool PosliNabidku(TMujJas &j)
    {
        return j.PosliNeco(TMujJas::kNabidka, "-", "Oferta  5/24", "Treść oferty", "Oferta  5/24", "Treść oferty",
                           {}, {}, {}, 2);
    }
    void OcekavejChybu(const std::string &text)
    {
        ASSERT_EQ(zpravy.count(), 1u) << ::testing::PrintToString(zpravy.texts());
        EXPECT_EQ(zpravy.last().kind, Kind::Chyba);
        EXPECT_EQ(zpravy.last().text, text);
        zpravy.clear();
    }

    Session s;
    qmrtest::FakeMessages zpravy;
    qmrtest::TempDir dir;
};

// ---- TLS -------------------------------------------------------------------------------

// A self-signed certificate for 127.0.0.1 (its own authority), made for the test.
struct Certifikat {
    std::string cert, klic;
    explicit Certifikat(const qmrtest::TempDir &dir)
        : cert(dir.file("brana.pem")), klic(dir.file("brana.key"))
    {
        const std::string prikaz = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
                                   " -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
                                   " -keyout '" + klic + "' -out '" + cert + "' >/dev/null 2>&1";
        if (std::system(prikaz.c_str()) != 0)
            ADD_FAILURE() << "openssl could not make the test certificate";
    }
};

TEST_F(SpojeniTest, HttpsIsVerifiedAgainstTheStoreOrTheCaFile)
{
    const Certifikat c(dir);
    LokalniBrana tls(c.cert, c.klic);
    tls.Odpovidej(200, "V1");

    // Not signed by any authority of the system's store: nothing is sent.
    TMujJas j(s, zpravy, Nastaveni(tls.port(), true));
    EXPECT_FALSE(j.DejStatus(false, true));
    OcekavejChybu(TMujJas::kCertyfikat);
    EXPECT_FALSE(PosliNabidku(j));
    OcekavejChybu(TMujJas::kNepredano);
    EXPECT_TRUE(tls.zaznamy().empty()) << "a request crossed a connection that did not verify";

    // A CA file that is not there verifies nothing either.
    NastaveniBrany n = Nastaveni(tls.port(), true);
    n.CaSoubor = dir.file("chybi.pem");
    j.Nastav(n);
    EXPECT_FALSE(j.DejStatus(false, true));
    OcekavejChybu(TMujJas::kCertyfikat);

    // The certificate names 127.0.0.1, not "localhost": the host check refuses it.
    n.CaSoubor = c.cert;
    n.Host = "localhost";
    j.Nastav(n);
    EXPECT_FALSE(j.DejStatus(false, true));
    OcekavejChybu(TMujJas::kCertyfikat);
    EXPECT_TRUE(tls.zaznamy().empty());

    // With the supplier's CA file the gateway is reached.
    n.Host = "127.0.0.1";
    j.Nastav(n);
    EXPECT_EQ(j.Zaklad(), "https://127.0.0.1:" + std::to_string(tls.port()) + "/apiqmr/1.0.0");
    EXPECT_TRUE(j.DejStatus(false, true));
    tls.Odpovidej(200, "");
    EXPECT_TRUE(PosliNabidku(j));
    EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
    ASSERT_EQ(tls.zaznamy().size(), 2u);
}

TEST_F(SpojeniTest, HttpsCarriesTheSameRequestAsHttp)
{
    const Certifikat c(dir);
    LokalniBrana tls(c.cert, c.klic);
    LokalniBrana http;
    tls.Odpovidej(200, "");
    http.Odpovidej(200, "");
    NastaveniBrany n = Nastaveni(tls.port(), true);
    n.CaSoubor = c.cert;
    TMujJas jTls(s, zpravy, n);
    TMujJas jHttp(s, zpravy, Nastaveni(http.port()));
    ASSERT_TRUE(PosliNabidku(jTls));
    ASSERT_TRUE(PosliNabidku(jHttp));
    const Zaznam a = tls.zaznamy().at(0), b = http.zaznamy().at(0);
    EXPECT_EQ(a.method, b.method);
    EXPECT_EQ(a.target, b.target);
    EXPECT_EQ(a.body, b.body);
    auto bezHosta = [](httplib::Headers h) {
        for (const char *x : {"Host", "REMOTE_PORT", "LOCAL_PORT"})
            h.erase(x);
        return h;
    };
    EXPECT_EQ(bezHosta(a.headers), bezHosta(b.headers));
}

// ---- Proxies ---------------------------------------------------------------------------

TEST_F(SpojeniTest, ProxyVariablesServeEveryHostButLoopback)
{
    LokalniBrana proxy; // answers in the gateway's place
    proxy.Odpovidej(200, "V1");
    LokalniBrana brana;
    brana.Odpovidej(200, "V1");
    const std::string adresa = "http://127.0.0.1:" + std::to_string(proxy.port());
    const Promenna a("http_proxy", adresa), b("HTTPS_PROXY", adresa), c("no_proxy", "");

    // A named host goes through the proxy (which is asked for the whole address).
    NastaveniBrany n = Nastaveni(5001);
    n.Host = "brana.quilmar.invalid";
    TMujJas j(s, zpravy, n);
    EXPECT_TRUE(j.DejStatus(false, true));
    ASSERT_EQ(proxy.zaznamy().size(), 1u);
    EXPECT_EQ(proxy.zaznamy()[0].target, "http://brana.quilmar.invalid:5001/apiqmr/1.0.0/STATUS");

    // Loopback never does.
    j.Nastav(Nastaveni(brana.port()));
    EXPECT_TRUE(j.DejStatus(false, true));
    EXPECT_EQ(brana.zaznamy().size(), 1u);
    EXPECT_EQ(proxy.zaznamy().size(), 1u);
    EXPECT_TRUE(zpravy.empty());
}

// ---- Cancel, time-outs, long answers ---------------------------------------------------

// A cancelled status request is a failed one; a cancelled post had gone out, so whether
// the gateway takes it is not known.
TEST_F(SpojeniTest, CancelEndsARequestAtOnce)
{
    LokalniBrana brana;
    brana.Zdrzuj(); // holds every request for 3 s
    NastaveniBrany n = Nastaveni(brana.port());
    n.CasStatusMs = n.CasOdeslaniMs = 60000;
    PrerusPo cekani(std::chrono::milliseconds(200));
    TMujJas j(s, zpravy, n, &cekani);

    auto start = Hodiny::now();
    EXPECT_FALSE(j.DejStatus(false, true));
    EXPECT_LT(Hodiny::now() - start, std::chrono::milliseconds(2500));
    EXPECT_TRUE(j.Preruseno());
    OcekavejChybu(TMujJas::kNespojeno);

    start = Hodiny::now();
    EXPECT_FALSE(PosliNabidku(j));
    EXPECT_LT(Hodiny::now() - start, std::chrono::milliseconds(2500));
    EXPECT_TRUE(j.Preruseno());
    EXPECT_EQ(j.Vysledek(), VysledekOdeslani::Nevime);
    OcekavejChybu(TMujJas::kNeznamoNabidka);
    ASSERT_EQ(brana.zaznamy().size(), 2u);
    EXPECT_EQ(brana.zaznamy()[1].method, "POST"); // it had reached the gateway

    // A request that ends by itself was not cancelled.
    LokalniBrana rychla;
    rychla.Odpovidej(200, "V1");
    j.Nastav(Nastaveni(rychla.port()));
    EXPECT_TRUE(j.DejStatus(false, true));
    EXPECT_FALSE(j.Preruseno());
}

TEST_F(SpojeniTest, StatusAndPostHaveTheirOwnTimeOuts)
{
    LokalniBrana brana;
    brana.Zdrzuj();
    NastaveniBrany n = Nastaveni(brana.port());
    n.CasStatusMs = 200;
    n.CasOdeslaniMs = 10000;
    TMujJas j(s, zpravy, n);
    EXPECT_FALSE(j.DejStatus(false, true));
    EXPECT_FALSE(j.Preruseno());
    OcekavejChybu(TMujJas::kNespojeno);
    // The post may take longer: the gateway's answer after 3 s is still taken.
    brana.Odpovidej(200, "");
    EXPECT_TRUE(PosliNabidku(j));
}

TEST_F(SpojeniTest, AnAnswerLongerThanTheLimitIsAFailedRequest)
{
    LokalniBrana brana;
    TMujJas j(s, zpravy, Nastaveni(brana.port()));
    // Far beyond the default limit of 1 MB.
    brana.Odpovidej(200, "V1" + std::string(3 * 1024 * 1024, ' '));
    EXPECT_FALSE(j.DejStatus(false, true));
    OcekavejChybu(TMujJas::kZaDlugaOdpowiedz);
    // The message went out; an answer that cannot be read does not say it was refused.
    EXPECT_FALSE(PosliNabidku(j));
    OcekavejChybu(TMujJas::kNeznamoNabidka);

    // Up to the limit the answer counts; one byte more does not.
    NastaveniBrany n = Nastaveni(brana.port());
    n.MaxOdpoved = 3;
    j.Nastav(n);
    brana.Odpovidej(200, "200");
    EXPECT_TRUE(PosliNabidku(j));
    n.MaxOdpoved = 2;
    j.Nastav(n);
    EXPECT_FALSE(PosliNabidku(j));
    OcekavejChybu(TMujJas::kNeznamoNabidka);
}

// A gateway that reads the whole request and closes the connection without a word.
class Zavesi {
public:
    Zavesi()
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t d = sizeof a;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || listen(fd_, 4) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &d) != 0) {
            ADD_FAILURE() << "no local port";
            return;
        }
        port_ = ntohs(a.sin_port);
        vlakno_ = std::thread([this] {
            const int k = accept(fd_, nullptr, nullptr);
            if (k < 0)
                return;
            std::string q;
            char b[4096];
            ssize_t n;
            while ((n = recv(k, b, sizeof b, 0)) > 0) {
                q.append(b, static_cast<std::size_t>(n));
                const auto hlava = q.find("\r\n\r\n");
                const auto delka = q.find("Content-Length: ");
                if (hlava != std::string::npos && delka != std::string::npos &&
                    q.size() >= hlava + 4 + std::stoul(q.substr(delka + 16)))
                    break;
            }
            prijato_ = q;
            close(k);
        });
    }
    ~Zavesi()
    {
        if (vlakno_.joinable()) {
            shutdown(fd_, SHUT_RDWR);
            vlakno_.join();
        }
        if (fd_ >= 0)
            close(fd_);
    }
    int port() const { return port_; }
    // Everything the client sent (after the connection was closed).
    const std::string &prijato() const { return prijato_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::thread vlakno_;
    std::string prijato_;
};

TEST_F(SpojeniTest, AConnectionBrokenAfterTheMessageWentOutLeavesItUnknown)
{
    Zavesi brana;
    TMujJas j(s, zpravy, Nastaveni(brana.port()));
    EXPECT_FALSE(PosliNabidku(j));
    EXPECT_EQ(j.Vysledek(), VysledekOdeslani::Nevime);
    EXPECT_FALSE(j.Preruseno());
    OcekavejChybu(TMujJas::kNeznamoNabidka);
}

} // namespace
