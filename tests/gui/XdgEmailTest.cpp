// The mail hand-over through the real xdg-email script with a stand-in mail client (the
// MAILER command, which receives the mailto URL): the fake script of the other tests
// refuses what the real one refuses, and a quote and an order arrive with the recipient,
// subject, attachment and body the forms built, each line ended by one CR LF.
#include "../documents/FormularFixture.h"

#include "documents/UNabidka.h"
#include "documents/UObjed.h"
#include "gui/core/XdgMailClient.h"
#include "support/FakeXdgEmail.h"
#include "support/TestPaths.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace qmr;

namespace {

constexpr const char *kXdgEmail = "/usr/bin/xdg-email";

// Puts MAILER (a script that writes the mailto URL it gets to a file) in place for the
// test's lifetime.
struct StandIn {
    qmrtest::TempDir dir;
    QByteArray stary = qgetenv("MAILER");
    bool mel = qEnvironmentVariableIsSet("MAILER");

    StandIn()
    {
        const std::string s = dir.write("mailer", "#!/bin/sh\nprintf '%s' \"$1\" > '" + dir.file("url") + "'\n");
        std::filesystem::permissions(s, std::filesystem::perms::owner_all);
        qputenv("MAILER", QByteArray::fromStdString(s));
    }
    ~StandIn()
    {
        if (mel)
            qputenv("MAILER", stary);
        else
            qunsetenv("MAILER");
    }
    // The URL the mail client got; nothing when it got none.
    std::optional<std::string> Url() const
    {
        if (!std::filesystem::exists(dir.file("url")))
            return std::nullopt;
        std::string u = qmrtest::TempDir::read(dir.file("url"));
        std::filesystem::remove(dir.file("url"));
        return u;
    }
};

int Spust(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

TEST(XdgEmail, FakeRefusesWhatTheRealScriptRefuses)
{
    if (!std::filesystem::exists(kXdgEmail))
        GTEST_SKIP() << "xdg-utils is not installed";
    StandIn m;
    qmrtest::TempDir dir;
    const QString priloha = QString::fromStdString(dir.write("r.jpg", "jpeg"));
    const QString fake = QString::fromStdString(qmrtest::FakeXdgEmail(dir, dir.file("args"), 0));
    const std::vector<QStringList> pripady = {
        {"--utf8", "--subject", "S", "--body", "B", "a@b.example"},
        {"--utf8", "--subject", "S", "--body", "B", "--attach", priloha},
        {"--utf8", "mailto:a@b.example"},
        {"--utf8", "--subject", "S", QString::fromUtf8("Wybór adresata!")},
        {"--utf8", "--subject", "", "a@b.example"},
        {"--utf8", "--body", "", "a@b.example"},
        {"--utf8", "--subject", "S", "--attach", priloha + "x"},
        {"--utf8", "--jiny", "a@b.example"},
        {"--utf8", "-a@b.example"},
        {"--utf8", ""},
    };
    for (const QStringList &a : pripady) {
        const int skutecny = Spust(QString::fromLatin1(kXdgEmail), a);
        EXPECT_EQ(Spust(fake, a), skutecny) << a.join('|').toStdString();
        EXPECT_EQ(m.Url().has_value(), skutecny == 0) << a.join('|').toStdString();
    }
}

// What arrived in the mail client, decoded.
struct Prijato {
    std::string adresat, predmet, obsah, priloha;
};

Prijato Rozloz(const std::string &url)
{
    const QUrl u(QString::fromStdString(url));
    EXPECT_EQ(u.scheme(), QStringLiteral("mailto"));
    const QUrlQuery q(u.query(QUrl::FullyEncoded));
    return {u.path(QUrl::FullyDecoded).toStdString(),
            q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded).toStdString(),
            q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).toStdString(),
            q.queryItemValue(QStringLiteral("attach"), QUrl::FullyDecoded).toStdString()};
}

// Hands every message to xdg-email and keeps what the form built.
struct Zaznam : MailClient {
    XdgMailClient xdg{QString::fromLatin1(kXdgEmail)};
    std::vector<ZpravaMailu> zpravy;
    bool Posli(const ZpravaMailu &z) override
    {
        zpravy.push_back(z);
        return xdg.Posli(z);
    }
};

// The body as it arrives: xdg-email drops the line ends at its end.
std::string BezKonce(std::string t)
{
    while (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0)
        t.resize(t.size() - 2);
    return t;
}

// What the mail client got is the message z the form built, with the recipient adresat
// and one CR LF at the end of each line.
void OverPrijato(const StandIn &m, const ZpravaMailu &z, const std::string &adresat)
{
    const std::optional<std::string> url = m.Url();
    ASSERT_TRUE(url);
    const Prijato p = Rozloz(*url);
    EXPECT_EQ(p.adresat, adresat);
    EXPECT_EQ(p.predmet, z.Predmet);
    EXPECT_EQ(p.priloha, z.Priloha);
    EXPECT_EQ(p.obsah, BezKonce(z.Obsah));
    EXPECT_EQ(p.obsah.find("\r\r"), std::string::npos);
    EXPECT_NE(p.obsah.find("\r\n"), std::string::npos);
}

TEST(XdgEmail, QuoteAndOrderArriveWithOneLineEndPerLine)
{
    if (!std::filesystem::exists(kXdgEmail))
        GTEST_SKIP() << "xdg-utils is not installed";
    StandIn m;
    qmrtest::TempDir dir;
    Zaznam posta;
    {
        // A quote without end customer: no recipient, the drawing attached.
        formtest::Form<TNabidka, NabidkaAkce> f(formtest::Vypln());
        f.s.NazevRysu = dir.write("PA1S1.jpg", "jpeg");
        f.s.SPoznamky = {"Montaż u klienta"};
        TNabidka n(f.s, f.m, f.hodiny, posta, f.dialogy, f.akce);
        n.NastavCislo("N-30");
        n.NastavTermin("20.03.2024", true);
        n.MailClick();
        EXPECT_EQ(f.m.count(), 0u);
        ASSERT_EQ(posta.zpravy.size(), 1u);
        EXPECT_EQ(posta.zpravy[0].Predmet, "Oferta  N-30");
        EXPECT_EQ(posta.zpravy[0].Priloha, f.s.NazevRysu);
        EXPECT_NE(posta.zpravy[0].Obsah.find("Oferta Nr.: N-30\r\nData sporządzenia: 05.03.2024\r\n"),
                  std::string::npos);
        OverPrijato(m, posta.zpravy[0], "");
    }
    {
        // An order to the supplier with the job file.
        formtest::Form<TObjed, ObjedAkce> f(formtest::Vypln());
        f.s.Quilmar.QMData.Mail = "zamowienia@quilmar.example";
        f.s.Firma.Data.Kod = "40711";
        f.s.apPriloha = dir.file("QMRobj.qmr");
        f.s.apConf = dir.file("Quilmar.cfg");
        TObjed o(f.s, f.m, f.hodiny, posta, f.dialogy, f.akce);
        o.NastavCislo("Z-30");
        o.NastavTermin("20.03.2024", true);
        o.MailClick();
        EXPECT_EQ(f.m.count(), 0u);
        ASSERT_EQ(posta.zpravy.size(), 2u);
        EXPECT_EQ(posta.zpravy[1].Predmet, "Zamówienie Z-30");
        EXPECT_EQ(posta.zpravy[1].Priloha, f.s.apPriloha);
        OverPrijato(m, posta.zpravy[1], "zamowienia@quilmar.example");
    }
}

TEST(XdgEmail, QuoteGoesToTheEndCustomersAddress)
{
    if (!std::filesystem::exists(kXdgEmail))
        GTEST_SKIP() << "xdg-utils is not installed";
    StandIn m;
    struct Pripad {
        const char *popis;
        std::string jmeno, mail;
        std::string prijato; // the recipient the mail client shows
    };
    const Pripad pripady[] = {
        {"an end customer", "Zofia", " zofia.zak@example.pl ", "zofia.zak@example.pl"},
        {"an end customer without an address", "Zofia", "", ""},
        {"no end customer", "", "", ""},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Zaznam posta;
        qmrtest::TempDir dir;
        formtest::Form<TNabidka, NabidkaAkce> f(formtest::Vypln());
        f.s.NazevRysu = dir.write("PA1S1.jpg", "jpeg");
        f.s.Zakaznik.Data.Jmeno = p.jmeno;
        f.s.Zakaznik.Data.Email = p.mail;
        TNabidka n(f.s, f.m, f.hodiny, posta, f.dialogy, f.akce);
        n.NastavCislo("N-31");
        n.NastavTermin("20.03.2024", true);
        n.MailClick();
        EXPECT_EQ(f.m.count(), 0u);
        ASSERT_EQ(posta.zpravy.size(), 1u);
        EXPECT_EQ(posta.zpravy[0].Adresat, p.prijato.empty() ? std::string(TNabidka::kBezAdresata) : p.prijato);
        OverPrijato(m, posta.zpravy[0], p.prijato);
    }
}

} // namespace
