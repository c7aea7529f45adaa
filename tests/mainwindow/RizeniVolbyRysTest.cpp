// A job keeps its drawing: configured through the dialogs, saved, and opened by a fresh
// program from its command line, the panel shows the same picture, names the same file
// for the printouts and the order, and places the same outlines and marks. Muntin grids,
// decorative (outer) muntins, overlays and placed accessories are walked.
#include "support/RizeniFixture.h"

#include "catalogues/Katalog.h"
#include "core/Funkce.h"
#include "dialogs/options/UMrizky.h"
#include "dialogs/options/UVitraz.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace qmr;
using namespace qmrtest;

namespace {

using Target = PictureStore::Target;

struct RizeniRysTest : RizeniTest {
    // The muntin dialog: the row named nazev with width item sirka, confirmed.
    Krok Mrizka(std::string nazev, int sirka)
    {
        return [this, nazev, sirka] {
            TVMrizky logika(s, obrazky);
            const auto &sez = logika.Seznam();
            const auto it = std::find(sez.begin(), sez.end(), nazev);
            EXPECT_NE(it, sez.end()) << nazev << " is not listed";
            if (it == sez.end())
                return int(IDCANCEL);
            logika.Vyber(int(it - sez.begin()));
            logika.VyberSirku(sirka);
            return logika.Potvrd();
        };
    }

    // A fresh program with the ABS infill "Aura" in glazing S1, completed up to the glass.
    void AuraDoplnena()
    {
        Priprav();
        Rizeni();
        dialogy.format << [](TVFormat &f) { return f.Klik(1); };
        StartVypln(B::ABS, "Aura", {Obrazek(1)});
        DoplnitRozmery();
    }
    // The dimensions of an overlay panel: the overlay dialogs confirmed through.
    void DoplnitPrekryv()
    {
        dialogy.barvy << Barvy();
        rizeni->Barvy();
        if (s.SPrekryv < 2)
            dialogy.prekrSpec << PrekrSpec();
        else
            dialogy.prekr2Spec << Prekr2Spec() << Prekr2Spec();
        dialogy.prekryv << Prekryv();
        rizeni->Rozmer();
        ASSERT_TRUE(s.PrekryvVybran);
    }
    // A door handle and a vertical pull, mounted and placed.
    void Doplnky()
    {
        dialogy.doplnky << RizeniTest::Doplnky({"Klamka z szyldem", "Pochwyt pionowy 1200 mm"}, true);
        dialogy.doplSup << DoplSup();
        rizeni->Doplnky();
    }

    // What the window and the documents show of the panel.
    std::string Rys() const
    {
        const VolbaStav &st = rizeni->Stav();
        const auto mimo = [this](const std::string &cesta) {
            return cesta.rfind(s.apCesta, 0) == 0 ? cesta.substr(s.apCesta.size()) : cesta;
        };
        std::ostringstream o;
        const auto tvar = [&o](const char *jmeno, const Tvar &t) {
            if (t.Viditelny)
                o << jmeno << " " << t.Left << "," << t.Top << " " << t.Width << "x" << t.Height << "\n";
        };
        o << "NazevRysu " << mimo(s.NazevRysu) << "\n";
        if (st.HlavniRys.Viditelny)
            o << "obrazek " << mimo(obrazky.LastLoaded(Target::Picture)) << "\n";
        if (st.PomRys.Viditelny)
            o << "pomocny " << mimo(obrazky.LastLoaded(Target::PomRys)) << "\n";
        tvar("HlavniRys", st.HlavniRys);
        tvar("PomRys", st.PomRys);
        tvar("Rantl", st.Rantl);
        tvar("Prekryv", st.Prekryv);
        tvar("Zakryt", st.Zakryt);
        for (std::size_t i = 0; i < 6; ++i) {
            tvar(("PH" + std::to_string(i + 1)).c_str(), st.PH[i]);
            tvar(("PV" + std::to_string(i + 1)).c_str(), st.PV[i]);
        }
        for (std::size_t i = 0; i < 4; ++i) {
            tvar(("Shape" + std::to_string(i + 1)).c_str(), st.Shape[i]);
            tvar(("MShape" + std::to_string(i + 1)).c_str(), st.MShape[i]);
            tvar(("SShape" + std::to_string(i + 1)).c_str(), st.SShape[i]);
        }
        return o.str();
    }

    // Saves the job, opens it in a fresh program over the same folder (the file as its
    // command-line argument) and returns the drawing there; nothing may be reported.
    std::string PoOtevreni()
    {
        const std::string cesta = UlozJako("rys.qms");
        rizeni.reset();
        s = Session{};
        InitSession(s, dir().file("quilmar"));
        SeznamyVyplni(s);
        SeznamyBarev(s);
        obrazky = FakePictureStore{};
        obrazky.everythingExists = true;
        zpravy = FakeMessages{};
        dialogy.Vycisti();
        pohled = PohledBezOkna{};
        Rizeni({cesta});
        EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
        return Rys();
    }
};

// The muntins of the catalogue: code by name.
std::map<std::string, std::string> MrizkyKatalogu(Session &s)
{
    std::map<std::string, std::string> m;
    const TSifraSoubor &f = Katalog(s, kMrizky);
    for (const std::string &sekce : f.ReadSections())
        m[sekce] = f.ReadString(sekce, "Kod", "");
    return m;
}

} // namespace

// Every muntin the muntin dialog offers on the demo catalogue, in every glazing format and
// variant and with every bar width: the reopened job shows the muntin's drawing. The
// muntins it cannot offer belong to infills that have no muntin command.
TEST_F(RizeniRysTest, EveryMuntinOfTheDemoCatalogueKeepsItsDrawing)
{
    const std::map<std::string, std::string> katalog = MrizkyKatalogu(s);
    ASSERT_FALSE(katalog.empty());
    struct Vypln {
        const char *nazev;
        B tlacitko;
    } vyplne[] = {{"Aura", B::ABS}, {"Bora", B::ABS}, {"Alba", B::Hlinik}};

    std::set<std::string> nabidnute; // codes of the muntins round-tripped
    std::set<std::string> sPrikazem;  // infill codes seen with the muntin command
    int cest = 0;
    for (const Vypln &v : vyplne) {
        for (int obrazek : {1, 2}) {
            for (int z = 0; z <= 6; ++z) {
                // The dialog's list and widths for this panel, then one round trip each.
                std::vector<std::pair<std::string, int>> volby; // muntin, width items
                for (std::size_t k = 0;; ++k) {
                    const std::string stopa = std::string(v.nazev) + " picture " + std::to_string(obrazek) +
                                              " glazing " + std::to_string(z);
                    SCOPED_TRACE(stopa);
                    Priprav();
                    Rizeni();
                    dialogy.format << [z](TVFormat &f) {
                        return f.Obrazky()[std::size_t(z)].Povoleny ? f.Klik(z) : int(IDCANCEL);
                    };
                    dialogy.typ << Tlacitko(v.tlacitko);
                    dialogy.vypln << [&v, obrazek](TVVypln &d) {
                        const auto &sez = d.Seznam();
                        d.VyberRadek(int(std::find(sez.begin(), sez.end(), v.nazev) - sez.begin()));
                        d.KlikObrazek(obrazek);
                        if (!d.OKPovolen())
                            VnejsiAX()(d); // the outer side, where the picture asks for it
                        return d.OKPovolen() ? d.Potvrd() : int(IDCANCEL);
                    };
                    rizeni->Start();
                    if (!s.VyplnVybrana || s.SZaskleni != z || s.SFormat != obrazek)
                        break; // glazing or format not offered, or decided otherwise
                    DoplnitRozmery();
                    if (HasFatalFailure())
                        return;
                    if (!rizeni->Stav().MrizkyButton)
                        break;
                    sPrikazem.insert(s.SVypln.DVypln.Kod);
                    if (k == 0) {
                        TVMrizky logika(s, obrazky);
                        for (std::size_t r = 0; r < logika.Seznam().size(); ++r) {
                            logika.Vyber(int(r));
                            for (std::size_t w = 0; w < logika.Sirky().size(); ++w)
                                volby.emplace_back(logika.Seznam()[r], int(w));
                        }
                        if (volby.empty())
                            break;
                    }
                    if (k >= volby.size())
                        break;
                    const auto &[nazev, sirka] = volby[k];
                    SCOPED_TRACE(nazev + " width " + std::to_string(sirka));
                    dialogy.mrizky << Mrizka(nazev, sirka);
                    rizeni->Mrizky();
                    ASSERT_TRUE(s.MrizkaVybrana);
                    const std::string kod = katalog.at(nazev);
                    const std::string ocekavany = "RYSY/" + s.KodRysu + "F" + std::to_string(s.SFormat) + "S" +
                                                  std::to_string(z) + "M" + SubStr(kod, 6, 2) + ".jpg";
                    const std::string pred = Rys();
                    EXPECT_NE(pred.find("NazevRysu " + ocekavany + "\n"), std::string::npos) << pred;
                    EXPECT_NE(pred.find("obrazek " + ocekavany + "\n"), std::string::npos) << pred;
                    EXPECT_EQ(PoOtevreni(), pred);
                    EXPECT_EQ(s.SMrizka.DMrizka.Kod, kod);
                    nabidnute.insert(kod);
                    ++cest;
                }
            }
        }
    }
    EXPECT_GT(cest, 0);
    for (const auto &[nazev, kod] : katalog) {
        if (nabidnute.count(kod) == 0) {
            EXPECT_EQ(sPrikazem.count(kod.substr(0, 2)), 0u) << nazev << " (" << kod << ") was never offered";
        }
    }
}

// A muntin grid together with placed accessories keeps the handle marks and the drawing;
// a muntin cleared again, or taken out by a stained glass, leaves the drawing at once,
// saved or not.
TEST_F(RizeniRysTest, AMuntinWithAccessoriesAndAMuntinTakenOutKeepTheirDrawing)
{
    enum class Potom { Nic, Smazat, Vitraz }; // what follows the muntin
    struct Pripad {
        const char *popis;
        bool doplnky;
        Potom potom;
        const char *obrazek;
    } pripady[] = {
        {"muntin, handle and pull placed", true, Potom::Nic, "RYSY/PAF1S1M02.jpg"},
        {"muntin cleared again", false, Potom::Smazat, "RYSY/PAF1S1.jpg"},
        {"muntin cleared again, accessories placed", true, Potom::Smazat, "RYSY/PAF1S1.jpg"},
        {"a stained glass chosen after the muntin", false, Potom::Vitraz, "RYSY/PAF1S1.jpg"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        AuraDoplnena();
        if (HasFatalFailure())
            return;
        if (p.doplnky)
            Doplnky();
        dialogy.mrizky << Mrizka("Sz 02 szprosy poziome – Aura", 1);
        rizeni->Mrizky();
        ASSERT_TRUE(s.MrizkaVybrana);
        if (p.potom == Potom::Smazat) {
            dialogy.mrizky << [this] { return TVMrizky(s, obrazky).Nic(); };
            rizeni->Mrizky();
        } else if (p.potom == Potom::Vitraz) {
            dialogy.vitraz << [this] {
                TVVitraz logika(s, obrazky);
                logika.Vyber(0);
                return logika.Potvrd();
            };
            rizeni->Vitraz();
            ASSERT_TRUE(s.VitrazVybrana);
        }
        ASSERT_EQ(s.MrizkaVybrana, p.potom == Potom::Nic);
        const std::string pred = Rys();
        EXPECT_NE(pred.find(std::string("NazevRysu ") + p.obrazek + "\n"), std::string::npos) << pred;
        EXPECT_NE(pred.find(std::string("obrazek ") + p.obrazek + "\n"), std::string::npos) << pred;
        if (p.doplnky) {
            EXPECT_NE(pred.find("Shape1 "), std::string::npos) << pred;
            EXPECT_NE(pred.find("SShape2 "), std::string::npos) << "the vertical pull's bar\n" << pred;
        }
        EXPECT_EQ(PoOtevreni(), pred);
    }
}

// The decorative muntin of the infill selection (its variants, on a plain panel and on
// overlay panels of one and two sides, with and without placed accessories) keeps its
// drawing and its accessory line.
TEST_F(RizeniRysTest, ADecorativeMuntinKeepsItsDrawingOnPlainAndOverlayPanels)
{
    struct Pripad {
        const char *popis;
        int varianta; // of the decorative muntin
        int prekryv;  // overlay sides (0: none)
        bool doplnky;
        const char *nazev; // NazevRysu below the program folder
    } pripady[] = {
        {"M1", 1, 0, false, "RYSY/A1M1.jpg"},
        {"M2 with accessories", 2, 0, true, "RYSY/A1M2.jpg"},
        {"M1 on a one-sided overlay", 1, 1, false, "RYSY/A1PM1.jpg"},
        {"M2 on a one-sided overlay with accessories", 2, 1, true, "RYSY/A1PM2.jpg"},
        {"M2 on a two-sided overlay with accessories", 2, 2, true, "RYSY/A1PM2.jpg"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        Rizeni();
        dialogy.omrizka << Volba<TVOMrizka>(p.varianta);
        std::vector<KrokVyplne> kroky{Obrazek(3)};
        if (p.prekryv > 0)
            kroky.push_back(Prekryv(p.prekryv));
        StartVypln(B::Hlinik, "Alba", kroky);
        ASSERT_EQ(s.SOMrizka, p.varianta);
        ASSERT_EQ(s.SPrekryv, p.prekryv);
        if (p.prekryv > 0)
            DoplnitPrekryv();
        else
            DoplnitRozmery();
        if (HasFatalFailure())
            return;
        if (p.doplnky)
            Doplnky();
        const std::string radek = s.SDoplnek1.DDoplnek.Nazev;
        ASSERT_EQ(radek.rfind("M" + std::to_string(p.varianta) + " = ", 0), 0u) << radek;

        const std::string pred = Rys();
        EXPECT_NE(pred.find(std::string("NazevRysu ") + p.nazev + "\n"), std::string::npos) << pred;
        if (p.doplnky) {
            EXPECT_NE(pred.find("Shape2 "), std::string::npos) << pred;
        }
        EXPECT_EQ(PoOtevreni(), pred);
        EXPECT_EQ(s.SDoplnek1.DDoplnek.Nazev, radek);
    }
}

// A reduced opening (dimensions under the infill's play) with a muntin chosen and cleared
// again, in either order: the window shows the reduced opening's drawing, as the reopened
// job does.
TEST_F(RizeniRysTest, AReducedOpeningKeepsItsDrawingWhenTheMuntinIsClearedAgain)
{
    for (const bool rozmerPrvni : {true, false}) {
        SCOPED_TRACE(rozmerPrvni ? "dimensions, then muntin" : "muntin, then dimensions");
        AuraDoplnena();
        if (HasFatalFailure())
            return;
        const auto zmensit = [this] {
            dialogy.rozmer << Rozmer(700, 1800);
            rizeni->Rozmer();
            ASSERT_TRUE(s.ZmensenyVyrez);
            if (rizeni->Stav().VyztuzButton && !s.ProselVyztuze) {
                dialogy.vyztuz << Vyztuz();
                rizeni->Vyztuz();
            }
        };
        if (rozmerPrvni)
            zmensit();
        dialogy.mrizky << Mrizka("Sz 02 szprosy poziome – Aura", 1);
        rizeni->Mrizky();
        ASSERT_TRUE(s.MrizkaVybrana);
        if (!rozmerPrvni)
            zmensit();
        dialogy.mrizky << [this] { return TVMrizky(s, obrazky).Nic(); };
        rizeni->Mrizky();
        ASSERT_FALSE(s.MrizkaVybrana);
        const std::string pred = Rys();
        EXPECT_NE(pred.find("obrazek RYSY/PAF1S1Z.jpg\n"), std::string::npos) << pred;
        EXPECT_EQ(PoOtevreni(), pred);
    }
}
