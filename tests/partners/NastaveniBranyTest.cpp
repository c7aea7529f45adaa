// The gateway's address and request settings in [Brana] of the configuration file, and
// the address field of the customer dialog: shown with the gateway, checked on OK, written
// only when changed.
#include "core/IniFile.h"
#include "core/Session.h"
#include "partners/NastaveniBrany.h"
#include "partners/UJejichDefDlg.h"
#include "support/FakeMessages.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace qmr;

namespace {

// Each test points the session at a temporary folder. Konfigurace writes a [Firma] section with
// gateway mode 1, followed by whatever [Brana] text the test passes, with CRLF line ends.
class NastaveniBranyTest : public ::testing::Test {
protected:
    NastaveniBranyTest()
    {
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        s.apConf = s.apData + "Quilmar.cfg";
    }
    void Konfigurace(const std::string &brana)
    {
        dir.write("DATA/Quilmar.cfg", "[Firma]\r\nNazev1=Drzwi Nowak\r\nMail=biuro@drzwi.pl\r\nMapiGroup=1\r\nKod=04711\r\n" +
                                          brana);
    }
    // Reads the raw file, so a refused OK can be checked byte for byte against the content before
    // it.
    std::string Soubor() const { return qmrtest::TempDir::read(s.apConf); }

    qmrtest::TempDir dir;
    Session s;
    qmrtest::FakeMessages zpravy;
};

TEST(AdresaBrany, OnlyHttpOrHttpsWithHostAndOptionalPort)
{
    struct Pripad {
        const char *adresa;
        std::optional<AdresaBrany> vysledek;
    };
    // Valid: http or https in any case, with surrounding spaces and a lone trailing slash allowed.
    // The host keeps its case, a bracketed IPv6 host is allowed, and the port is 1 to 65535,
    // defaulting to 5001. Rejected: no scheme, other schemes, empty host, ports 0, 65536,
    // non-digit or empty, any path or query, user info, spaces, an empty label and an unclosed
    // bracket.
    const Pripad pripady[] = {
        {"http://127.0.0.1", AdresaBrany{false, "127.0.0.1", 5001}},
        {"https://brana.quilmar.pl", AdresaBrany{true, "brana.quilmar.pl", 5001}},
        {"  HTTPS://Brana.Example.pl:8443/ ", AdresaBrany{true, "Brana.Example.pl", 8443}},
        {"http://[::1]:5002", AdresaBrany{false, "[::1]", 5002}},
        {"http://localhost:1", AdresaBrany{false, "localhost", 1}},
        {"", std::nullopt},
        {"brana.quilmar.pl", std::nullopt},
        {"ftp://brana.quilmar.pl", std::nullopt},
        {"http://", std::nullopt},
        {"http://:5001", std::nullopt},
        {"http://brana:0", std::nullopt},
        {"http://brana:65536", std::nullopt},
        {"http://brana:50a1", std::nullopt},
        {"http://brana:", std::nullopt},
        {"http://brana/apiqmr/1.0.0", std::nullopt},
        {"http://brana?x=1", std::nullopt},
        {"http://jan@brana", std::nullopt},
        {"http://bra na", std::nullopt},
        {"http://brana..pl", std::nullopt},
        {"http://[::1", std::nullopt},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.adresa);
        const auto a = RozeberAdresuBrany(p.adresa);
        // ASSERT ends the row before an empty optional could be dereferenced.
        ASSERT_EQ(a.has_value(), p.vysledek.has_value());
        if (!a)
            continue;
        EXPECT_EQ(a->Tls, p.vysledek->Tls);
        EXPECT_EQ(a->Host, p.vysledek->Host);
        EXPECT_EQ(a->Port, p.vysledek->Port);
    }
}

TEST_F(NastaveniBranyTest, WithoutAnAddressTheGatewayIsTheLoopbackAddress)
{
    // A missing [Brana] and a blank Adresa both give the loopback default and the default limits:
    // status 10 s, send 60 s, response 1 MiB.
    for (const char *brana : {"", "[Brana]\r\nAdresa=  \r\n"}) {
        Konfigurace(brana);
        EXPECT_EQ(NactiAdresuBrany(s), "http://127.0.0.1:5001");
        const NastaveniBrany n = NactiNastaveniBrany(s);
        EXPECT_FALSE(n.Tls);
        EXPECT_EQ(n.Host, "127.0.0.1");
        EXPECT_EQ(n.Port, 5001);
        EXPECT_EQ(n.CaSoubor, "");
        EXPECT_EQ(n.CasStatusMs, 10000);
        EXPECT_EQ(n.CasOdeslaniMs, 60000);
        EXPECT_EQ(n.MaxOdpoved, 1024u * 1024u);
    }
}

TEST_F(NastaveniBranyTest, StoredSettingsAreRead)
{
    // CasStatus is in seconds (3 gives 3000 ms), and a CasOdeslani of 0 falls back to the 60000 ms
    // default.
    Konfigurace("[Brana]\r\nAdresa=https://brana.quilmar.pl:8443\r\nCA=dostawca.pem\r\nCasStatus=3\r\n"
                "CasOdeslani=0\r\n");
    NastaveniBrany n = NactiNastaveniBrany(s);
    EXPECT_TRUE(n.Tls);
    EXPECT_EQ(n.Host, "brana.quilmar.pl");
    EXPECT_EQ(n.Port, 8443);
    EXPECT_EQ(n.CaSoubor, s.apData + "dostawca.pem") << "a relative CA file lies in the data folder";
    EXPECT_EQ(n.CasStatusMs, 3000);
    EXPECT_EQ(n.CasOdeslaniMs, 60000) << "no time-out of 0 s";

    // An absolute CA path is kept as written rather than joined to the data folder.
    Konfigurace("[Brana]\r\nAdresa=https://brana.quilmar.pl\r\nCA=/etc/ssl/dostawca.pem\r\n");
    EXPECT_EQ(NactiNastaveniBrany(s).CaSoubor, "/etc/ssl/dostawca.pem");

    // An address that is none reaches no gateway at all (not the default one).
    Konfigurace("[Brana]\r\nAdresa=brana.quilmar.pl\r\n");
    EXPECT_EQ(NactiNastaveniBrany(s).Host, "");
}

TEST_F(NastaveniBranyTest, CustomerDialogShowsTheAddressWithTheGatewayItem)
{
    // The address field is shown only while the gateway item is the chosen mode.
    Konfigurace("");
    TJejichDef d(s, zpravy);
    EXPECT_TRUE(d.AdresaBranyViditelna());
    EXPECT_EQ(d.AdresaBrany(), "http://127.0.0.1:5001");
    d.NastavMapiGroup(0);
    EXPECT_FALSE(d.AdresaBranyViditelna());
    d.NastavMapiGroup(TJejichDef::kBrana);
    EXPECT_TRUE(d.AdresaBranyViditelna());
}

TEST_F(NastaveniBranyTest, CustomerDialogRefusesAnAddressThatIsNoneAndSavesNothing)
{
    // Every bad address, the empty one included, is refused with exactly one message and leaves
    // the file unchanged, although the company name was edited too.
    Konfigurace("[Brana]\r\nAdresa=http://brana.quilmar.pl\r\n");
    const std::string pred = Soubor();
    TJejichDef d(s, zpravy);
    d.Nastav(PoleFirmy::Nazev1, "Jiná firma");
    for (const char *spatna : {"brana.quilmar.pl", "ftp://brana", "https://brana:99999", ""}) {
        SCOPED_TRACE(spatna);
        zpravy.clear();
        d.NastavAdresuBrany(spatna);
        EXPECT_FALSE(d.Potvrd());
        ASSERT_EQ(zpravy.count(), 1u);
        EXPECT_EQ(zpravy.last().caption, "Quilmar");
        EXPECT_EQ(zpravy.last().text, std::string("Nieprawidłowy adres bramki: ") + spatna +
                                          "\nPodaj adres w postaci http://serwer[:port] lub https://serwer[:port].");
        EXPECT_EQ(Soubor(), pred);
    }
    // Hidden with another mode, the field is neither checked nor saved.
    d.NastavMapiGroup(2);
    zpravy.clear();
    EXPECT_TRUE(d.Potvrd());
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(IniFile(s.apConf).ReadString("Brana", "Adresa", ""), "http://brana.quilmar.pl");
}

TEST_F(NastaveniBranyTest, CustomerDialogWritesAChangedAddressAndKeepsTheGatewayMode)
{
    // Three dialogs in turn over the same file: unchanged, changed address, then mode 0.
    Konfigurace("");
    {
        // Unchanged: the default is not written into the file.
        TJejichDef d(s, zpravy);
        ASSERT_TRUE(d.Potvrd());
        EXPECT_FALSE(IniFile(s.apConf).ValueExists("Brana", "Adresa"));
        EXPECT_EQ(IniFile(s.apConf).ReadInteger("Firma", "MapiGroup", 0), 1)
            << "a gateway mode the supplier set stays while its item stays chosen";
        EXPECT_EQ(s.Firma.Data.MapiGroup, 1);
    }
    {
        TJejichDef d(s, zpravy);
        // Spaces around the address are trimmed before it is written.
        d.NastavAdresuBrany(" https://brana.quilmar.pl:8443 ");
        ASSERT_TRUE(d.Potvrd());
        EXPECT_TRUE(zpravy.empty());
        EXPECT_EQ(IniFile(s.apConf).ReadString("Brana", "Adresa", ""), "https://brana.quilmar.pl:8443");
        const NastaveniBrany n = NactiNastaveniBrany(s);
        EXPECT_TRUE(n.Tls);
        EXPECT_EQ(n.Port, 8443);
    }
    {
        // Leaving the gateway item stores mode 0, as ever; the address stays.
        TJejichDef d(s, zpravy);
        d.NastavMapiGroup(0);
        ASSERT_TRUE(d.Potvrd());
        EXPECT_EQ(IniFile(s.apConf).ReadInteger("Firma", "MapiGroup", -1), 0);
        EXPECT_EQ(IniFile(s.apConf).ReadString("Brana", "Adresa", ""), "https://brana.quilmar.pl:8443");
    }
}

} // namespace
