#pragma once
// The main window's controller over a copy of the demo catalogue, without a window: the
// scripted dialogs, fake messages, file dialogs, pictures (every file exists) and clock,
// and a view that only counts. The dialog answers are small steps that play the user in
// the dialog's logic class as its view would (VyberVypln, Barvy, Rozmer, ...).
#include "catalogues/Seznamy.h"
#include "core/Session.h"
#include "dialogs/infill/UFormat.h"
#include "dialogs/infill/UODrazka.h"
#include "dialogs/infill/UOMrizka.h"
#include "dialogs/infill/UOPaska.h"
#include "dialogs/infill/UOPrava.h"
#include "dialogs/infill/UORam.h"
#include "dialogs/infill/UTyp.h"
#include "dialogs/infill/UVypln.h"
#include "dialogs/infill/UVyztuz.h"
#include "dialogs/options/UBarva.h"
#include "dialogs/options/UDekory.h"
#include "dialogs/options/UDoplSup.h"
#include "dialogs/options/UDoplnky.h"
#include "dialogs/options/UPrekr2spec.h"
#include "dialogs/options/UPrekrSpec.h"
#include "dialogs/options/UPrekryv.h"
#include "dialogs/options/URozmer.h"
#include "mainwindow/RizeniVolby.h"
#include "support/FakeClock.h"
#include "support/FakeDialogy.h"
#include "support/FakeFileDialogs.h"
#include "support/FakeMessages.h"
#include "support/FakePictureStore.h"
#include "support/Shell.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qmrtest {

// The window as the controller sees it: fixed sizes, and counts of what it was told.
class PohledBezOkna : public qmr::PohledVolby {
public:
    qmr::VolbaVstup Vstup() const override
    {
        qmr::VolbaVstup v;
        v.Rozmery.Panel1 = {655, 454};
        v.Rozmery.Panel2 = {80, 454};
        v.Rozmery.Panel3 = {420, 120};
        v.Rozmery.ObjButton = {110, 28};
        v.Rozmery.NabButton = {110, 28};
        v.Rozmery.Vypinac = {60, 30};
        v.Rozmery.VypinacLeft = 10;
        v.Rozmery.HlavniRys = {240, 480};
        v.Rozmery.PomRys = {150, 300};
        v.OknoLeft = 10;
        v.OknoTop = 20;
        v.OknoWidth = 1004;
        return v;
    }
    void Pouzij(const qmr::VolbaStav &novy, const qmr::VolbaStav &) override
    {
        ++pouziti;
        posledni = novy;
    }
    void Vykresli() override { ++vykresleni; }
    void PoObnove() override { ++poObnove; }
    void PoUlozeni() override { ++poUlozeni; }

    int pouziti = 0;
    int vykresleni = 0;
    int poObnove = 0;
    int poUlozeni = 0;
    qmr::VolbaStav posledni;
};

// The selection of the infill dialog: the line named nazev, then the steps.
using KrokVyplne = std::function<void(qmr::TVVypln &)>;

class RizeniTest : public ::testing::Test {
protected:
    using B = qmr::TVTyp::Tlacitko;
    using Krok = std::function<int()>;

    void SetUp() override { Priprav(); }

    // A fresh program folder with the demo catalogue and a fresh session over it (a case
    // of a table starts here); what the fakes recorded is cleared.
    void Priprav()
    {
        namespace fs = std::filesystem;
        rizeni.reset();
        slozka = std::make_unique<TempDir>();
        const fs::path demo = fs::path(programDir()) / "DATA";
        ASSERT_TRUE(fs::exists(demo / "vyplne.qmr")) << "the demo catalogue (target qmr_demo_data) is not built";
        fs::copy(demo, dir().path() / "DATA", fs::copy_options::recursive);
        s = qmr::Session{};
        qmr::InitSession(s, dir().file("quilmar"));
        qmr::SeznamyVyplni(s);
        qmr::SeznamyBarev(s);
        obrazky.everythingExists = true;
        zpravy = FakeMessages{};
        soubory = FakeFileDialogs{};
        dialogy.Vycisti();
        pohled = PohledBezOkna{};
        prekr2Pruchody.clear();
        zadane.clear();
    }
    const TempDir &dir() const { return *slozka; }

    // The controller as the window creates it, after its first refresh.
    qmr::RizeniVolby &Rizeni(const std::vector<std::string> &argumenty = {})
    {
        rizeni.reset();
        rizeni = std::make_unique<qmr::RizeniVolby>(s, qmr::SluzbyVolby{zpravy, soubory, obrazky, hodiny}, dialogy,
                                                    pohled, argumenty);
        rizeni->Obnov();
        return *rizeni;
    }

    // ---- The start flow's answers ----------------------------------------------------------

    static std::function<int(qmr::TVTyp &)> Tlacitko(B b)
    {
        return [b](qmr::TVTyp &t) { return t.Stisk(b); };
    }

    // Picks the line nazev, runs the steps and confirms.
    static std::function<int(qmr::TVVypln &)> VyberVypln(std::string nazev, std::vector<KrokVyplne> kroky = {})
    {
        return [nazev, kroky](qmr::TVVypln &v) {
            const auto &sez = v.Seznam();
            const auto it = std::find(sez.begin(), sez.end(), nazev);
            EXPECT_NE(it, sez.end()) << nazev << " is not listed";
            if (it == sez.end())
                return int(qmr::IDCANCEL);
            v.VyberRadek(int(it - sez.begin()));
            for (const KrokVyplne &k : kroky)
                k(v);
            EXPECT_TRUE(v.OKPovolen()) << nazev;
            return v.Potvrd();
        };
    }
    static KrokVyplne Obrazek(int i)
    {
        return [i](qmr::TVVypln &v) { v.KlikObrazek(i); };
    }
    static KrokVyplne Volitko(int i)
    {
        return [i](qmr::TVVypln &v) { v.KlikVolitko(i); };
    }
    static KrokVyplne Prekryv(int i)
    {
        return [i](qmr::TVVypln &v) { v.NastavPrekryv(i); };
    }
    // The outer side taken, with the AX material where the configuration asks for one.
    static KrokVyplne VnejsiAX()
    {
        return [](qmr::TVVypln &v) {
            v.NastavCheckBox1(true);
            if (v.Ram1AK().Viditelny)
                v.NastavRam1AK(true);
        };
    }

    // The first glazing format offered.
    static std::function<int(qmr::TVFormat &)> PrvniFormat()
    {
        return [](qmr::TVFormat &f) {
            for (int i = 0; i < 7; ++i)
                if (f.Obrazky()[i].Povoleny)
                    return f.Klik(i);
            ADD_FAILURE() << "no format offered";
            return int(qmr::IDCANCEL);
        };
    }
    static std::function<int(qmr::TVOPrava &)> Varianta(int i)
    {
        return [i](qmr::TVOPrava &p) { return p.Klik(i); };
    }
    // An option dialog of the selection: picture k.
    template <class D> static std::function<int(D &)> Volba(int k)
    {
        return [k](D &d) { return d.Klik(k); };
    }

    // ---- The option dialogs' answers ------------------------------------------------------

    // Colours: the first colour of every side offered (a RAL number where asked for).
    Krok Barvy()
    {
        return [this] {
            qmr::TVBarva logika(s, obrazky);
            for (qmr::StranaBarvy strana :
                 {qmr::StranaBarvy::Vnejsi, qmr::StranaBarvy::Pozice2, qmr::StranaBarvy::Vnitrni}) {
                const qmr::PanelBarvy &p = logika.Panel(strana);
                if (!p.Viditelny || !p.Povoleny || p.Seznam.empty())
                    continue;
                logika.Vyber(strana, 0);
                if (logika.Panel(strana).RAL.Viditelny && logika.Panel(strana).RAL.Povoleny)
                    logika.NastavRAL(strana, "9016");
            }
            EXPECT_TRUE(logika.OKPovolen()) << "colours";
            return logika.Potvrd();
        };
    }
    // Dimensions of a panel without overlay.
    Krok Rozmer(int sirka, int vyska)
    {
        return [this, sirka, vyska] {
            qmr::TVRozmer logika(s, zpravy);
            logika.Aktivace();
            logika.NastavSirku(std::to_string(sirka));
            logika.SirkaExit();
            logika.NastavVysku(std::to_string(vyska));
            logika.VyskaExit();
            return logika.Potvrd();
        };
    }
    // The one-sided overlay dimensions: the inner side's width and height changed by
    // `zmena` mm from what the dialog offers, the thickness row preselected (else the
    // first). The values the fields end with go to `zadane`.
    Krok PrekrSpec(int zmena = -20)
    {
        return [this, zmena] {
            qmr::TPrekrSpec logika(s, zpravy);
            for (qmr::PoleSpec p : {qmr::PoleSpec::Sirka, qmr::PoleSpec::Vyska}) {
                logika.Napis(p, std::to_string(logika.Hodnota(p) + zmena));
                logika.Opust(p);
                zadane.push_back(logika.Hodnota(p));
            }
            if (!logika.OKPovoleno())
                logika.VyberZesil(0);
            return logika.Potvrd();
        };
    }
    // One pass of the two-sided overlay dimensions (the session's side names it): the
    // inner side's width or height changed by `zmena` mm. The pass goes to
    // `prekr2Pruchody`, the value the field ends with to `zadane`.
    Krok Prekr2Spec(int zmena = -20)
    {
        return [this, zmena] {
            qmr::TPrekr2spec logika(s, zpravy);
            // Each pass takes its dimension in the field Sirka (row B, or F of the height pass).
            const qmr::PoleSpec p = qmr::PoleSpec::Sirka;
            logika.Napis(p, std::to_string(logika.Hodnota(p) + zmena));
            logika.Opust(p);
            prekr2Pruchody.push_back(logika.VyskovyPruchod() ? "vyska" : "sirka");
            zadane.push_back(logika.Hodnota(p));
            return logika.Potvrd();
        };
    }
    // The overlay fastening: the standard points.
    Krok Prekryv()
    {
        return [this] {
            qmr::TVPrekryv logika(s, zpravy);
            logika.NicButtonClick();
            return logika.Potvrd();
        };
    }
    // Reinforcement: the item preselected, or item i.
    Krok Vyztuz(int i = -1)
    {
        return [this, i] {
            qmr::TVVyztuz logika(s);
            if (i >= 0)
                logika.Vyber(i);
            return logika.Potvrd();
        };
    }
    // Glass: the first glass of every pane asked for.
    Krok Dekory()
    {
        return [this] {
            qmr::TVDekory logika(s, zpravy, obrazky);
            logika.Aktivuj();
            for (qmr::Tabule t : qmr::kTabule)
                if (logika.MaByt(t) && logika.Panel(t).Radek < 0)
                    logika.Vyber(t, 0);
            EXPECT_TRUE(logika.OKPovolen()) << "glass";
            return logika.Potvrd();
        };
    }
    // Accessories: the rows named, each ticked (mounted where montaz).
    Krok Doplnky(std::vector<std::string> nazvy, bool montaz = false)
    {
        return [this, nazvy, montaz] {
            qmr::TVDoplnky logika(s, zpravy, obrazky);
            for (const std::string &n : nazvy) {
                const auto &sez = logika.Seznam();
                const auto it = std::find(sez.begin(), sez.end(), n);
                EXPECT_NE(it, sez.end()) << n << " is not listed";
                if (it == sez.end())
                    return int(qmr::IDCANCEL);
                logika.Zaskrtni(int(it - sez.begin()), true);
            }
            if (montaz)
                for (int i = 0; i < qmr::TVDoplnky::kSlotu; ++i)
                    if (logika.SelDoplnek(i).DDoplnek.Polozka >= 0)
                        logika.MontazExit(i, true);
            return logika.Potvrd();
        };
    }
    // Placement: every offered accessory at the middle of the panel, 1000 mm up.
    Krok DoplSup()
    {
        return [this] {
            qmr::TVDoplSup logika(s, 240, 480);
            for (int i = 0; i < 4; ++i)
                logika.NastavPozici(i, s.SSirka / 2, 1000);
            return logika.Potvrd();
        };
    }

    // Colours, dimensions (100 mm under the maxima) and, where asked for, reinforcement:
    // a started panel then offers its glass and accessories.
    void DoplnitRozmery()
    {
        dialogy.barvy << Barvy();
        rizeni->Barvy();
        dialogy.rozmer << Rozmer(s.MaxSirka - 100, s.MaxVyska - 100);
        rizeni->Rozmer();
        if (rizeni->Stav().VyztuzButton && !s.ProselVyztuze) {
            dialogy.vyztuz << Vyztuz();
            rizeni->Vyztuz();
        }
    }

    // The demonstration job copied into the data folder and opened through the file menu,
    // by the controller there is or a new one; its path.
    std::string OtevriDemo()
    {
        if (!rizeni)
            Rizeni();
        const std::string demo = dir().file("DATA/demo.qms");
        std::filesystem::copy_file(sourceDir() + "/tools/demo-jobs/demo.qms", demo);
        soubory.Choose(demo);
        rizeni->Otevrit();
        return demo;
    }

    // The start of an infill: type button and selection (the option dialogs' picks, the
    // format and the variant queued by the caller where they are asked for).
    void StartVypln(B tlacitko, const std::string &vypln, std::vector<KrokVyplne> kroky = {})
    {
        dialogy.typ << Tlacitko(tlacitko);
        dialogy.vypln << VyberVypln(vypln, std::move(kroky));
        rizeni->Start();
    }

    // ---- Files and the command line ----------------------------------------------------

    // Saves the job through the save dialog as jmeno in the temporary folder.
    std::string UlozJako(const std::string &jmeno)
    {
        const std::string cesta = dir().file(jmeno);
        soubory.Choose(cesta);
        rizeni->UlozitJako();
        return cesta;
    }

    // `quilmar-cli price` on a job file, as a separate process over the same program folder.
    nlohmann::json CenaCli(const std::string &cesta) const
    {
        const std::string cli = programDir() + "/quilmar-cli";
        const auto [vystup, kod] = Shell("'" + cli + "' --root '" + dir().path().string() + "' price '" + cesta + "'");
        EXPECT_EQ(kod, 0) << vystup;
        try {
            return nlohmann::json::parse(vystup.substr(0, vystup.find('\n')));
        } catch (const std::exception &e) {
            ADD_FAILURE() << "no JSON line: " << vystup;
            return {};
        }
    }

    // The session's price equals the command line's on the saved file.
    void CenaJakoCli(const std::string &cesta)
    {
        const nlohmann::json j = CenaCli(cesta);
        EXPECT_EQ(j.value("nKonecna", ""), s.Cena.nKonecna.ToFixed4()) << cesta;
        EXPECT_EQ(j.value("nPoSleve2", ""), s.Cena.nPoSleve2.ToFixed4()) << cesta;
        EXPECT_EQ(j.value("SJmenoV", ""), s.SJmenoV) << cesta;
        EXPECT_NE(s.Cena.nKonecna.ToFixed4(), "0.0000");
    }

    std::unique_ptr<TempDir> slozka;
    qmr::Session s;
    FakeMessages zpravy;
    FakeFileDialogs soubory;
    FakePictureStore obrazky;
    FakeClock hodiny{2024, 3, 5};
    FakeDialogy dialogy;
    PohledBezOkna pohled;
    std::unique_ptr<qmr::RizeniVolby> rizeni;
    std::vector<std::string> prekr2Pruchody; // the passes of the two-sided dialog, in order
    std::vector<int> zadane;                 // the dimensions the overlay dialogs ended with
};

} // namespace qmrtest
