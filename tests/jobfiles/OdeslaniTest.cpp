// The record of the order's sends through the gateway: kept in the job file proper and
// read back with the job, never in an attachment; a new send reaches the saved file at
// once without touching the rest of it.
#include "jobfiles/JobFixture.h"

#include "core/DateCore.h"
#include "jobfiles/Odeslani.h"
#include "jobfiles/UlozeneCeny.h"

namespace {

using namespace jobtest;
using qmr::OdeslaniZakazky;
using qmr::Session;
using qmr::VysledekOdeslani;

std::string Obsah(const std::string &cesta) { return qmrtest::TempDir::read(cesta); }

// The file without its [Odeslani] section (the section is the last one).
std::string BezOdeslani(const std::string &text) { return text.substr(0, text.find("[Odeslani]")); }

double Kdy(int h, int mi, int se) { return qmr::EncodeDate(2024, 3, 5) + (h * 3600 + mi * 60 + se) / 86400.0; }

class OdeslaniTest : public JobTest {
protected:
    OdeslaniTest()
    {
        Vypln(s, "Vzor A1");
        s.apCislo = "Z-17";
        Obnov(s);
    }
    const std::vector<OdeslaniZakazky> dve{{Kdy(14, 5, 30), VysledekOdeslani::Nevime},
                                           {Kdy(14, 20, 0), VysledekOdeslani::Doruceno}};
};

bool Stejne(const std::vector<OdeslaniZakazky> &a, const std::vector<OdeslaniZakazky> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (qmr::DatumCasSekundy(a[i].Kdy) != qmr::DatumCasSekundy(b[i].Kdy) || a[i].Vysledek != b[i].Vysledek)
            return false;
    return true;
}

TEST_F(OdeslaniTest, JobFileKeepsTheSendsAndAttachmentsNeverCarryThem)
{
    s.apOdeslani = dve;
    const std::string cesta = Uloz(s, "zakazka.qms");
    const qmr::IniFile f(cesta);
    EXPECT_EQ(f.ReadString("Odeslani", "Pocet", ""), "2");
    EXPECT_EQ(f.ReadString("Odeslani", "Kdy1", ""), "05.03.2024 14:05:30");
    EXPECT_EQ(f.ReadString("Odeslani", "Vysledek1", ""), "2");
    EXPECT_EQ(f.ReadString("Odeslani", "Kdy2", ""), "05.03.2024 14:20:00");
    EXPECT_EQ(f.ReadString("Odeslani", "Vysledek2", ""), "1");

    Session b;
    Pripravit(b);
    b.apOdeslani = {{Kdy(9, 0, 0), VysledekOdeslani::Doruceno}}; // of the job open before
    ASSERT_TRUE(qmr::NactiData(b, cesta, zpravy, hodiny));
    EXPECT_TRUE(Stejne(b.apOdeslani, dve));
    // A new job starts without sends.
    qmr::ZrusVse(b);
    EXPECT_TRUE(b.apOdeslani.empty());

    // The order attachment, an attachment saved for mailing, and a job never sent.
    std::string priloha = Job("objednavka.qmr");
    qmr::FileZapis(s, priloha, false, hodiny);
    std::string mail = Job("mail.QMR");
    qmr::FileZapis(s, mail, true, hodiny);
    s.apOdeslani.clear();
    const std::string nova = Uloz(s, "nova.qms");
    for (const std::string &c : {s.apPriloha, mail, nova}) {
        const std::string text = Obsah(c);
        ASSERT_FALSE(text.empty()) << c;
        EXPECT_EQ(text.find("[Odeslani]"), std::string::npos) << c;
        EXPECT_EQ(text.find("14:05:30"), std::string::npos) << c;
    }
}

TEST_F(OdeslaniTest, WhatTheReaderMakesOfABrokenSection)
{
    const std::string cesta = Uloz(s, "zakazka.qms");
    qmr::IniFile f(cesta);
    f.WriteString("Odeslani", "Pocet", "4");
    f.WriteString("Odeslani", "Kdy1", "wczoraj"); // no time: left out
    f.WriteString("Odeslani", "Vysledek1", "1");
    f.WriteString("Odeslani", "Kdy2", "05.03.2024 14:05:30");
    f.WriteString("Odeslani", "Vysledek2", "7"); // no outcome the program knows: unknown
    f.WriteString("Odeslani", "Kdy3", "05.03.2024 15:00:00");
    // no Vysledek3: unknown; no Kdy4 at all
    ASSERT_TRUE(qmr::NactiData(s, cesta, zpravy, hodiny));
    EXPECT_TRUE(Stejne(s.apOdeslani, {{Kdy(14, 5, 30), VysledekOdeslani::Nevime},
                                      {Kdy(15, 0, 0), VysledekOdeslani::Nevime}}));
}

TEST_F(OdeslaniTest, ANewSendReachesTheSavedJobFileAtOnce)
{
    const OdeslaniZakazky nove{Kdy(16, 45, 0), VysledekOdeslani::Nevime};
    struct Pripad {
        const char *popis;
        bool ulozena;      // the job has a saved job file
        bool zmenenaJinde; // another desk saved it meanwhile
    } const pripady[] = {
        {"saved job", true, false},
        {"saved job another desk changed", true, true},
        {"job never saved", false, false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Session x;
        Pripravit(x);
        Vypln(x, "Vzor A1");
        x.apCislo = "Z-18";
        Obnov(x);
        x.apOdeslani = {dve[1]};
        std::string cesta;
        if (p.ulozena) {
            cesta = Uloz(x, std::string("z") + (p.zmenenaJinde ? "1" : "2") + ".qms");
            x.apPath = cesta;
            x.apRazitko = qmr::RazitkoSouboru(cesta);
            if (p.zmenenaJinde)
                qmr::IniFile(cesta).WriteString("Objednavka", "Podpis", "inne biurko");
        }
        const std::string pred = p.ulozena ? Obsah(cesta) : "";
        const std::string razitkoPred = x.apRazitko;

        qmr::ZaznamenejOdeslani(x, nove);
        ASSERT_EQ(x.apOdeslani.size(), 2u);
        EXPECT_EQ(x.apOdeslani.back().Vysledek, VysledekOdeslani::Nevime);
        const qmr::OdeslaniZakazky *posledni = qmr::PosledniOdeslani(x);
        ASSERT_NE(posledni, nullptr);
        EXPECT_EQ(qmr::DatumCas(posledni->Kdy), "05.03.2024 16:45");
        if (!p.ulozena) {
            EXPECT_TRUE(x.apEdited); // kept by the next save
            continue;
        }
        EXPECT_FALSE(x.apEdited);
        const std::string po = Obsah(cesta);
        EXPECT_EQ(BezOdeslani(po), BezOdeslani(pred)) << "the rest of the file stays as it was";
        Session b;
        Pripravit(b);
        ASSERT_TRUE(qmr::NactiData(b, cesta, zpravy, hodiny));
        EXPECT_TRUE(Stejne(b.apOdeslani, x.apOdeslani));
        // The question before overwriting another desk's file stays due; our own write does not raise it.
        if (p.zmenenaJinde)
            EXPECT_EQ(x.apRazitko, razitkoPred);
        else
            EXPECT_EQ(x.apRazitko, qmr::RazitkoSouboru(cesta));
    }
}

TEST(OdeslaniZaznam, TheLatestSendThatMayHaveArrivedCounts)
{
    Session s;
    EXPECT_EQ(qmr::PosledniOdeslani(s), nullptr);
    s.apOdeslani = {{1, VysledekOdeslani::Nedoruceno}};
    EXPECT_EQ(qmr::PosledniOdeslani(s), nullptr) << "a refused send reached nobody";
    s.apOdeslani = {{1, VysledekOdeslani::Doruceno}, {2, VysledekOdeslani::Nevime}, {3, VysledekOdeslani::Nedoruceno}};
    ASSERT_NE(qmr::PosledniOdeslani(s), nullptr);
    EXPECT_EQ(qmr::PosledniOdeslani(s)->Kdy, 2);
    // A long history keeps its latest sends.
    s.apOdeslani.clear();
    for (int i = 0; i < qmr::kMaxOdeslani + 5; ++i)
        qmr::ZaznamenejOdeslani(s, {double(i), VysledekOdeslani::Doruceno});
    ASSERT_EQ(s.apOdeslani.size(), std::size_t(qmr::kMaxOdeslani));
    EXPECT_EQ(s.apOdeslani.back().Kdy, qmr::kMaxOdeslani + 4);
}

} // namespace
