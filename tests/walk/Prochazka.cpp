/*
 * Generates random walks of window commands, runs them against the controller and shrinks a
 * failing walk to a short replay. Vytvor draws a seeded, weighted list of commands; Spust builds a
 * Beh over a fresh program folder and feeds it one Krok at a time. Each Krok runs its command in a
 * Program, where the controller's dialogs are answered by the Prodejce dealer and its message
 * boxes and file dialogs by the random platform. Afterwards it checks the saved job text: cancels
 * change nothing, changes are flagged, a repaint is steady, prices agree with the pricer, a
 * reopened file round-trips, priced parts are shown and Start matches a fresh program. Zkrat
 * removes blocks of commands while the same check still fails, and Popis prints the walk with its
 * replay line.
 */
#include "walk/Prochazka.h"

#include "walk/NahodnaPlatforma.h"

#include "admin/UKoef.h"
#include "joblist/JobPricer.h"
#include "core/Funkce.h"
#include "documents/Radky.h"
#include "documents/TiskNabidky.h"
#include "documents/TiskObjednavky.h"
#include "documents/UNabidka.h"
#include "documents/UObjed.h"
#include "dialogs/options/UBarvaR.h"
#include "dialogs/options/UMrizky.h"
#include "dialogs/options/UPoznamky.h"
#include "dialogs/options/UVitraz.h"
#include "support/FakeMailClient.h"
#include "support/JobCatalogue.h"
#include "support/RizeniFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <sstream>

namespace qmrtest::prochazka {

using namespace qmr;
namespace fs = std::filesystem;

// The command names printed in a walk's listing by Popis.
const char *Jmeno(Prikaz p)
{
    switch (p) {
    case Prikaz::Start: return "Start";
    case Prikaz::Barvy: return "Barvy";
    case Prikaz::BarvaRamu1: return "BarvaRamu(1)";
    case Prikaz::BarvaRamu2: return "BarvaRamu(2)";
    case Prikaz::Rozmer: return "Rozmer";
    case Prikaz::Vyztuz: return "Vyztuz";
    case Prikaz::Vitraz: return "Vitraz";
    case Prikaz::Dekory: return "Dekory";
    case Prikaz::Mrizky: return "Mrizky";
    case Prikaz::Doplnky: return "Doplnky";
    case Prikaz::Poznamky: return "Poznamky";
    case Prikaz::Otevrit: return "Otevrit";
    case Prikaz::Ulozit: return "Ulozit";
    case Prikaz::UlozitJako: return "UlozitJako";
    case Prikaz::Nabidka: return "Nabidka";
    case Prikaz::Objednavka: return "Objednavka";
    case Prikaz::Prepocet: return "Prepocet";
    case Prikaz::Novy: return "Novy";
    }
    // Reached only by a value outside the enumerators listed above.
    return "?";
}

namespace {

// The dealer: answers each dialog through its logic class with one of the choices it
// offers at that moment, or cancels, or clears where the dialog can.
class Prodejce : public Dialogy {
public:
    // Holds references to the program's session, message boxes, picture store and clock, so all
    // four must outlive the dealer; the mail client and the last printed page are its own members.
    Prodejce(Session &s, Messages &m, PictureStore &obrazky, const Clock &hodiny)
        : s_(s), m_(m), obr_(obrazky), hodiny_(hodiny)
    {
    }
    // The dealer's own die for the current command, replaced by Program::Kolo before every
    // command; k() dereferences it unchecked, so no dialog may be answered before Kolo.
    Kostky *kostky = nullptr;
    // The shared answer record of the current command, also set by Kolo; z() dereferences it
    // unchecked.
    Zaznam *zaznam = nullptr;
    // The result of the first dialog shown during the command (-1 none) and of the type
    // dialog of Start (-1 not shown).
    int prvni = -1;
    // Set only by Typ; Beh::Krok counts a Start as confirmed only when this equals 1.
    int typ = -1;

    // Called by Program::Kolo, so the cancel checks of a command see only the dialogs of that
    // command.
    void Novy()
    {
        prvni = -1;
        typ = -1;
    }

    // Only visible, enabled buttons can be pressed; with an 8 percent chance the dialog is
    // cancelled without pressing any of them.
    int Typ(TVTyp &t) override
    {
        std::vector<const TVTyp::StavTlacitka *> b;
        for (const auto &x : t.Tlacitka())
            if (x.Viditelny && x.Povoleny)
                b.push_back(&x);
        // Starting from IDCANCEL lets a cancel reach typ and prvni with the same value the dialog
        // would report.
        int r = IDCANCEL;
        if (k().Mince(8)) {
            z("Typ: Anuluj");
        } else {
            const auto *x = k().Z(b);
            z("Typ: \"" + x->Text + "\"");
            r = t.Stisk(x->Id);
        }
        // Stored whatever the outcome, so the Start checks in Beh::Krok can tell a confirmed Start
        // from a cancelled one.
        typ = r;
        return vysledek(r);
    }

    // Picks a row, clicks a picture, makes up to three more random changes and then confirms or
    // cancels; the changes go into the logic class before the choice, so a cancel must still leave
    // the job as it was.
    int Vypln(TVVypln &v) override
    {
        const int sez = int(v.Seznam().size());
        // An empty list or a 6 percent roll cancels before anything is touched.
        if (sez == 0 || k().Mince(6))
            return zrus("Vypln");
        const int r = k().Dej(sez);
        std::string t = "Vypln: \"" + v.Seznam()[std::size_t(r)] + "\"";
        // The row is chosen before the pictures are read, as the visible and enabled pictures are
        // looked up after the choice.
        v.VyberRadek(r);
        // Collects pictures 1 to 3 that are visible and enabled, clicks one of them and appends
        // its number to the answer; it does nothing when none qualifies.
        auto obrazek = [&] {
            std::vector<int> o;
            for (int i = 1; i <= 3; ++i)
                if (v.Image(i).Viditelny && v.Image(i).Povoleny)
                    o.push_back(i);
            if (o.empty())
                return;
            const int i = k().Z(o);
            t += ", picture " + std::to_string(i);
            v.KlikObrazek(i);
        };
        // One picture click always follows the row choice; case 0 of the loop below may click
        // another.
        obrazek();
        // Dej(4) gives 0 to 3 extra changes and Dej(5) picks one of the five kinds per change, so
        // the same seed replays the same sequence.
        for (int n = k().Dej(4); n > 0; --n) {
            switch (k().Dej(5)) {
            case 0:
                obrazek();
                break;
            case 1:
                // The execution picker is used only when it is visible, enabled and not empty.
                if (v.Volitko().Viditelny && v.Volitko().Povoleny && !v.Volitko().Polozky.empty()) {
                    const int i = k().Dej(int(v.Volitko().Polozky.size()));
                    t += ", execution \"" + v.Volitko().Polozky[std::size_t(i)] + "\"";
                    v.KlikVolitko(i);
                }
                break;
            case 2:
                // The first checkbox is toggled when it can be; the second is tried only
                // otherwise, and only the first gets the leave-field call afterwards.
                if (v.CheckBox1().Viditelny && v.CheckBox1().Povoleny) {
                    t += std::string(", outer side ") + (v.CheckBox1().Zaskrtnuto ? "off" : "on");
                    v.NastavCheckBox1(!v.CheckBox1().Zaskrtnuto);
                    v.OpustCheckBox1();
                } else if (v.CheckBox2().Viditelny && v.CheckBox2().Povoleny) {
                    t += std::string(", inner side ") + (v.CheckBox2().Zaskrtnuto ? "off" : "on");
                    v.NastavCheckBox2(!v.CheckBox2().Zaskrtnuto);
                }
                break;
            case 3: {
                // Pairs each frame checkbox's state with its setter and name so that one of the
                // four, picked by Dej(4), is toggled through the member pointer; a hidden or
                // disabled pick does nothing.
                struct M {
                    const Zaskrtavatko &z;
                    void (TVVypln::*nastav)(bool);
                    const char *jmeno;
                } m[] = {{v.Ram1AK(), &TVVypln::NastavRam1AK, "Ram1AK"},
                         {v.Ram1KK(), &TVVypln::NastavRam1KK, "Ram1KK"},
                         {v.Ram2AK(), &TVVypln::NastavRam2AK, "Ram2AK"},
                         {v.Ram2KK(), &TVVypln::NastavRam2KK, "Ram2KK"}};
                const M &x = m[k().Dej(4)];
                if (x.z.Viditelny && x.z.Povoleny) {
                    t += std::string(", ") + x.jmeno + (x.z.Zaskrtnuto ? " off" : " on");
                    (v.*x.nastav)(!x.z.Zaskrtnuto);
                }
                break;
            }
            case 4:
                if (v.RadioPrekryv().Viditelny && v.RadioPrekryv().Povoleny && !v.RadioPrekryv().Polozky.empty()) {
                    const int i = k().Dej(int(v.RadioPrekryv().Polozky.size()));
                    t += ", overlay " + std::to_string(i);
                    v.NastavPrekryv(i);
                }
                break;
            }
        }
        // A disabled OK forces a cancel; otherwise 8 percent of the answers cancel too.
        if (!v.OKPovolen() || k().Mince(8)) {
            z(t + ", Anuluj");
            return vysledek(IDCANCEL);
        }
        z(t + ", OK");
        // Potvrd's result is what the controller receives and what prvni keeps.
        return vysledek(v.Potvrd());
    }

    // Only pictures 0 to 6 that are enabled are offered; the picked index is passed to Klik
    // unchanged.
    int Format(TVFormat &f) override
    {
        std::vector<int> o;
        for (int i = 0; i < 7; ++i)
            if (f.Obrazky()[std::size_t(i)].Povoleny)
                o.push_back(i);
        if (o.empty() || k().Mince(8))
            return zrus("Format");
        const int i = k().Z(o);
        z("Format: S" + std::to_string(i));
        return vysledek(f.Klik(i));
    }

    // The picture at index 0 is clicked as 1 and logged as left, the one at index 1 as 2 and
    // logged as right.
    int Varianta(TVOPrava &p) override
    {
        std::vector<int> o;
        for (int i = 1; i <= 2; ++i)
            if (p.Obrazky()[std::size_t(i - 1)].Povoleny)
                o.push_back(i);
        if (o.empty() || k().Mince(8))
            return zrus("Varianta");
        const int i = k().Z(o);
        z(std::string("Varianta: ") + (i == 1 ? "left" : "right"));
        return vysledek(p.Klik(i));
    }

    // The four option dialogs share volba, which numbers their pictures from 1.
    int ORam(TVORam &d) override { return volba(d, "ORam"); }
    int OMrizka(TVOMrizka &d) override { return volba(d, "OMrizka"); }
    int OPaska(TVOPaska &d) override { return volba(d, "OPaska"); }
    int ODrazka(TVODrazka &d) override { return volba(d, "ODrazka"); }

    // Visits the three colour sides in a fixed order, skipping a side that is hidden, disabled or
    // empty, or on a 5 percent roll, then lets potvrd decide between OK and cancel.
    int Barvy() override
    {
        TVBarva l(s_, obr_);
        std::string t = "Barvy:";
        for (StranaBarvy st : {StranaBarvy::Vnejsi, StranaBarvy::Pozice2, StranaBarvy::Vnitrni}) {
            const PanelBarvy &p = l.Panel(st);
            if (!p.Viditelny || !p.Povoleny || p.Seznam.empty() || k().Mince(5))
                continue;
            const int r = radek(p.Seznam, t);
            l.Vyber(st, r);
            // The panel is read again after Vyber, since the row choice decides whether its RAL
            // field is visible and enabled.
            const PoleRAL &ral = l.Panel(st).RAL;
            if (ral.Viditelny && ral.Povoleny) {
                // The RAL text is one of four fixed entries, entered only when the RAL field is
                // open for that side.
                static const std::vector<std::string> cisla{"9016", "3000", "", "12"};
                const std::string &c = k().Z(cisla);
                t += " RAL \"" + c + "\"";
                l.NastavRAL(st, c);
            }
        }
        return potvrd(t, l.OKPovolen(), [&] { return l.Potvrd(); });
    }

    // In 10 percent of the answers, or with an empty list, no row is picked and the current colour
    // goes to potvrd.
    int BarvaRamu() override
    {
        TVBarvaR l(s_, obr_);
        std::string t = "BarvaRamu:";
        if (!l.Seznam().empty() && k().Mince(90)) {
            const int r = radek(l.Seznam(), t);
            l.Vyber(r);
        }
        return potvrd(t, l.OKPovolen(), [&] { return l.Potvrd(); });
    }

    // Aktivace runs before any field is touched, as the dialog's first event.
    int Rozmer() override
    {
        TVRozmer l(s_, m_);
        l.Aktivace();
        std::string t = "Rozmer:";
        // Enters one of six values: Min, Max, the midpoint, a random value in range, or 10 below
        // Min or above Max; with Min 300 and Max 1000 these are 300, 1000, 650, 300 to 1000, 290
        // and 1010.
        auto pole = [&](const SpinPole &p, void (TVRozmer::*nastav)(const std::string &), bool (TVRozmer::*opust)(),
                        const char *jmeno) {
            const int hodnoty[] = {p.Min, p.Max, (p.Min + p.Max) / 2, p.Min + k().Dej(p.Max - p.Min + 1),
                                   p.Min - 10, p.Max + 10};
            const int h = hodnoty[k().Dej(6)];
            t += std::string(" ") + jmeno + " " + std::to_string(h);
            (l.*nastav)(std::to_string(h));
            // A true result of the leave call is treated as a rejected value; Min is then entered
            // and the field left again so the dialog can go on.
            if ((l.*opust)()) {
                // The field keeps the focus: the dealer corrects it.
                (l.*nastav)(std::to_string(p.Min));
                (l.*opust)();
            }
        };
        // Width and height are each edited in 80 percent of the answers and only when enabled.
        if (l.Sirka().Povoleny && k().Mince(80))
            pole(l.Sirka(), &TVRozmer::NastavSirku, &TVRozmer::SirkaExit, "width");
        if (l.Vyska().Povoleny && k().Mince(80))
            pole(l.Vyska(), &TVRozmer::NastavVysku, &TVRozmer::VyskaExit, "height");
        // The thickening list is read after the checkbox click, since the click is what may enable
        // or fill it.
        if (l.CheckBoxZ().Viditelny && l.CheckBoxZ().Povoleny && k().Mince(25)) {
            t += " thickening";
            l.CheckBoxZClick();
            if (l.ListZesil().Povoleny && !l.ListZesil().Polozky.empty()) {
                const int i = k().Dej(int(l.ListZesil().Polozky.size()));
                t += " " + l.ListZesil().Polozky[std::size_t(i)];
                l.VyberZesil(i);
            }
        }
        // The notes are varied by a number from 0 to 999, so repeated answers enter different
        // texts.
        if (k().Mince(15)) {
            t += " notes";
            l.NastavPoznamky("Uwaga dla dostawcy\n" + std::to_string(k().Dej(1000)));
            l.PoznamkyExit();
        }
        return potvrd(t, l.OKPovoleno(), [&] { return l.Potvrd(); });
    }

    // Width and height are each moved from their current value by -40, -20, 0 or 20 and then left;
    // if OK is still disabled, thickening row 0 is chosen before potvrd reads OK again.
    int PrekrSpec() override
    {
        TPrekrSpec l(s_, m_);
        std::string t = "PrekrSpec:";
        for (PoleSpec p : {PoleSpec::Sirka, PoleSpec::Vyska}) {
            const int zmena = k().Z(std::vector<int>{-40, -20, 0, 20});
            t += " " + std::to_string(zmena);
            l.Napis(p, std::to_string(l.Hodnota(p) + zmena));
            l.Opust(p);
        }
        if (!l.OKPovoleno())
            l.VyberZesil(0);
        return potvrd(t, l.OKPovoleno(), [&] { return l.Potvrd(); });
    }

    // Only the width is moved, by one of the same four steps.
    int Prekr2Spec() override
    {
        TPrekr2spec l(s_, m_);
        const int zmena = k().Z(std::vector<int>{-40, -20, 0, 20});
        l.Napis(PoleSpec::Sirka, std::to_string(l.Hodnota(PoleSpec::Sirka) + zmena));
        l.Opust(PoleSpec::Sirka);
        return potvrd("Prekr2Spec: " + std::to_string(zmena), l.OKPovoleno(), [&] { return l.Potvrd(); });
    }

    // Always picks the standard points; OK is treated as enabled, so only potvrd's 15 percent roll
    // cancels.
    int Prekryv() override
    {
        TVPrekryv l(s_, m_);
        l.NicButtonClick();
        return potvrd("Prekryv: standard points", true, [&] { return l.Potvrd(); });
    }

    // The reinforcement OK is treated as always enabled; a row is picked in 80 percent of the
    // answers.
    int Vyztuz() override
    {
        TVVyztuz l(s_);
        std::string t = "Vyztuz:";
        if (!l.Vyztuz().Polozky.empty() && k().Mince(80)) {
            const int i = radek(l.Vyztuz().Polozky, t);
            l.Vyber(i);
        }
        return potvrd(t, true, [&] { return l.Potvrd(); });
    }

    // A row may be picked first and then, on a 20 percent roll, the selection cleared; Nic's
    // result is returned as the dialog's answer without going through potvrd.
    int Vitraz() override
    {
        TVVitraz l(s_, obr_);
        std::string t = "Vitraz:";
        if (!l.Seznam().empty() && k().Mince(80)) {
            const int r = radek(l.Seznam(), t);
            l.Vyber(r);
        }
        if (k().Mince(20)) {
            z(t + " Skasowań selekcję");
            return vysledek(l.Nic());
        }
        return potvrd(t, l.OKPovolen(), [&] { return l.Potvrd(); });
    }

    // Aktivuj runs first; each pane is skipped when hidden, disabled, its list disabled or empty,
    // or on a 5 percent roll.
    int Dekory() override
    {
        TVDekory l(s_, m_, obr_);
        l.Aktivuj();
        std::string t = "Dekory:";
        for (Tabule tab : kTabule) {
            const PanelDekoru &p = l.Panel(tab);
            if (!p.Viditelny || !p.Povoleny || !p.SeznamPovolen || p.Seznam.empty() || k().Mince(5))
                continue;
            const int r = radek(p.Seznam, t);
            l.Vyber(tab, r);
        }
        return potvrd(t, l.OKPovolen(), [&] { return l.Potvrd(); });
    }

    // A width is picked only after a row, since the width list belongs to the chosen muntin;
    // clearing works as in Vitraz.
    int Mrizky() override
    {
        TVMrizky l(s_, obr_);
        std::string t = "Mrizky:";
        if (!l.Seznam().empty() && k().Mince(80)) {
            const int r = radek(l.Seznam(), t);
            l.Vyber(r);
            if (!l.Sirka().Polozky.empty()) {
                const int i = k().Dej(int(l.Sirka().Polozky.size()));
                t += " width " + l.Sirka().Polozky[std::size_t(i)];
                l.VyberSirku(i);
            }
        }
        if (k().Mince(20)) {
            z(t + " Skasowań selekcję");
            return vysledek(l.Nic());
        }
        return potvrd(t, l.OKPovolen(), [&] { return l.Potvrd(); });
    }

    // Makes 0 to 4 changes: co 0 or 1 ticks or unticks a list row, co 2 toggles a slot's mounting,
    // co 3 sets a slot's count and thickness; co 0 or 1 with an empty list falls through to the
    // count change.
    int Doplnky() override
    {
        TVDoplnky l(s_, m_, obr_);
        std::string t = "Doplnky:";
        for (int n = k().Dej(5); n > 0; --n) {
            const int sez = int(l.Seznam().size());
            const int co = k().Dej(4);
            if (co <= 1 && sez > 0) {
                const int r = k().Dej(sez);
                // A row past the end of Zaskrtnute counts as unticked and is ticked.
                const bool ma = std::size_t(r) < l.Zaskrtnute().size() && l.Zaskrtnute()[std::size_t(r)];
                t += std::string(ma ? " untick \"" : " tick \"") + l.Seznam()[std::size_t(r)] + "\"";
                l.Zaskrtni(r, !ma);
            } else if (co == 2) {
                const int i = k().Dej(TVDoplnky::kSlotu);
                const Zaskrtavatko &m = l.Slot(i).Montaz;
                if (m.Viditelny && m.Povoleny) {
                    t += " slot " + std::to_string(i + 1) + (m.Zaskrtnuto ? " unmounted" : " mounted");
                    l.MontazExit(i, !m.Zaskrtnuto);
                }
            } else {
                const int i = k().Dej(TVDoplnky::kSlotu);
                const RadekDoplnku &rd = l.Slot(i);
                if (rd.Pocet.Viditelny && rd.Pocet.Povoleny) {
                    // The count is Min to Min+2 and the thickness any value from Min to Max; with
                    // Min 4 and Max 6 both fall in 4 to 6, and std::max keeps the range at least
                    // 1.
                    const int pocet = rd.Pocet.Min + k().Dej(3);
                    const int tl = rd.Tloustka.Min + k().Dej(std::max(1, rd.Tloustka.Max - rd.Tloustka.Min + 1));
                    t += " slot " + std::to_string(i + 1) + " " + std::to_string(pocet) + " pcs " +
                         std::to_string(tl) + " mm";
                    l.PoleExit(i, pocet, tl);
                }
            }
        }
        // On a 12 percent roll the dialog clears everything through Smaz instead of confirming.
        if (k().Mince(12)) {
            z(t + " Skasowań selekcję");
            return vysledek(l.Smaz());
        }
        return potvrd(t, l.OKPovolen(), [&] { return l.Potvrd(); });
    }

    // Each of the four slots is skipped when not offered or on a 10 percent roll; otherwise it
    // gets a random position within its Zleva and Zdola ranges.
    int DoplSup() override
    {
        TVDoplSup l(s_, 240, 480);
        std::string t = "DoplSup:";
        for (int i = 0; i < 4; ++i) {
            const SlotUmisteni &sl = l.Slot(i);
            if (!sl.Nabizen || k().Mince(10))
                continue;
            const int x = sl.Zleva.Min + k().Dej(sl.Zleva.Max - sl.Zleva.Min + 1);
            const int y = sl.Zdola.Min + k().Dej(sl.Zdola.Max - sl.Zdola.Min + 1);
            t += " slot " + std::to_string(i + 1) + " at " + std::to_string(x) + "/" + std::to_string(y);
            l.NastavPozici(i, x, y);
        }
        return potvrd(t, l.OKPovolen(), [&] { return l.Potvrd(); });
    }

    // One of four fixed texts is entered and the field left before potvrd.
    int Poznamky() override
    {
        TVPoznamky l(s_, m_);
        static const std::vector<std::string> texty{"", "Montaż u klienta", "Pilne!\nDojazd 12 km",
                                                    "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12"};
        const std::string &text = k().Z(texty);
        l.NastavText(text);
        l.PoznamkyExit();
        // The logged count is the newlines plus one for a non-empty text: an empty text gives 0, a
        // text with one newline 2, the last text 12.
        return potvrd("Poznamky: " + std::to_string(std::count(text.begin(), text.end(), '\n') + !text.empty()) +
                          " lines",
                      true, [&] { return l.Potvrd(); });
    }

    // The order form is driven with a print action that keeps the rendered page; it always ends
    // through KonecClick and reports IDOK, so this command never counts as cancelled.
    int Objednavka() override
    {
        ObjedAkce akce;
        // Each print overwrites strana_, so Strana returns only the page printed last.
        akce.Tisk = [this](const DataObjednavky &d) { strana_ = StranaObjednavky(s_, d, hodiny_); };
        // The dealer passes itself as the form's dialogs, so any dialog the form opens is answered
        // by these same dice and recorded in prvni.
        TObjed o(s_, m_, hodiny_, posta_, *this, std::move(akce));
        std::string t = "Objednavka:";
        if (k().Mince(50)) {
            t += " delivery 20.03.2024";
            o.NastavTermin("20.03.2024", true);
        }
        if (k().Mince(60)) {
            t += " print";
            o.TiskClick();
        }
        z(t + " close");
        o.KonecClick();
        return vysledek(IDOK);
    }

    // Sets a number from N-0 to N-99 (60 percent), a validity of 14 (30 percent) and prints (60
    // percent); the print action returns true after keeping the page.
    int Nabidka() override
    {
        NabidkaAkce akce;
        akce.Tisk = [this](const DataNabidky &d) {
            strana_ = StranaNabidky(s_, d, hodiny_);
            return true;
        };
        TNabidka n(s_, m_, hodiny_, posta_, *this, std::move(akce));
        std::string t = "Nabidka:";
        if (k().Mince(60)) {
            const std::string c = "N-" + std::to_string(k().Dej(100));
            t += " number " + c;
            n.NastavCislo(c);
        }
        if (k().Mince(30)) {
            t += " validity 14";
            n.NastavPlatnost(14);
        }
        if (k().Mince(60)) {
            t += " print";
            n.TiskClick();
        }
        z(t + " close");
        n.KonecClick();
        return vysledek(IDOK);
    }

    // When restore is enabled it is used in 40 percent of the answers; otherwise a coefficient, a
    // rounding choice from 0 to 2 and a code are entered and applied.
    int Prepocet() override
    {
        TFKoef l(s_, m_);
        if (l.ObnovButtonPovoleny() && k().Mince(40)) {
            z("Prepocet: restore");
            l.ObnovButtonClick();
            return vysledek(IDOK);
        }
        static const std::vector<std::string> koef{"1,05000", "0,95000", "1,12500", "1,00000"};
        const std::string &c = k().Z(koef);
        const int zaokr = k().Dej(3);
        const bool heslo = k().Mince(90);
        z("Prepocet: " + std::string(heslo ? "" : "wrong code, ") + c + " rounding " + std::to_string(zaokr));
        // In 10 percent of the answers a string other than kHeslo is entered, logged as a wrong
        // code.
        l.setHeslo(heslo ? TFKoef::kHeslo : "aaaaaa");
        l.setKoef(c);
        l.VyberZaokrouhleni(zaokr);
        l.PreButtonClick();
        return vysledek(IDOK);
    }

    // Not used by the walk's commands; the forms' menu may open them.
    int Heslo() override { return zrus("Heslo"); }
    // The dialogs below are cancelled, each recorded through zrus.
    int CenyDef() override { return zrus("CenyDef"); }
    int Predvolby() override { return zrus("Predvolby"); }
    int Odberatel() override { return zrus("Odberatel"); }
    int SeznamFirem() override { return zrus("SeznamFirem"); }
    // The first save of a new job is answered "Bez klienta".
    int Zakaznik(bool prvni) override
    {
        // Only the first customer question of a save is answered; any later one is cancelled.
        if (!prvni)
            return zrus("Zakaznik");
        z("Zakaznik: Bez klienta");
        // IDNO is the answer the controller receives for this choice.
        return vysledek(IDNO);
    }
    int Dodavatel() override { return zrus("Dodavatel"); }
    int NastavTisk() override { return zrus("NastavTisk"); }
    // Nothing to answer: no result is recorded in prvni.
    void Oprogramu() override {}

    // The page the forms printed last (empty before).
    const StranaTisku &Strana() const { return strana_; }

private:
    // Valid only after Program::Kolo has set kostky.
    Kostky &k() { return *kostky; }
    void z(const std::string &t) { (*zaznam)(t); }
    // Keeps only the first result of a command, so dialogs opened later, such as from a form, do
    // not hide a cancel of the first one.
    int vysledek(int r)
    {
        if (prvni < 0)
            prvni = r;
        return r;
    }
    // A random row of a list; its text goes to the answer t.
    int radek(const std::vector<std::string> &seznam, std::string &t)
    {
        // Callers check the list is non-empty first: Dej also returns 0 for a size of 0.
        const int r = k().Dej(int(seznam.size()));
        t += " \"" + seznam[std::size_t(r)] + "\"";
        return r;
    }
    // A cancel is recorded like any answer, so it may become prvni.
    int zrus(const std::string &dialog)
    {
        z(dialog + ": Anuluj");
        return vysledek(IDCANCEL);
    }
    // A disabled OK or a 15 percent roll cancels without calling ok; the lambdas capture the
    // caller's local logic object, which is alive until the caller returns.
    int potvrd(const std::string &t, bool povolen, const std::function<int()> &ok)
    {
        if (!povolen || k().Mince(15)) {
            z(t + " Anuluj");
            return vysledek(IDCANCEL);
        }
        z(t + " OK");
        return vysledek(ok());
    }
    // Enabled pictures are collected by their 1-based number, the one Klik expects; none enabled
    // or an 8 percent roll cancels.
    int volba(TVOVolba &d, const char *jmeno)
    {
        std::vector<int> o;
        for (int i = 0; i < int(d.Obrazky().size()); ++i)
            if (d.Obrazky()[std::size_t(i)].Povoleny)
                o.push_back(i + 1);
        if (o.empty() || k().Mince(8))
            return zrus(jmeno);
        const int i = k().Z(o);
        z(std::string(jmeno) + ": " + std::to_string(i));
        return vysledek(d.Klik(i));
    }

    // The platform references the dealer builds its logic classes over; they belong to the
    // enclosing Program.
    Session &s_;
    Messages &m_;
    PictureStore &obr_;
    const Clock &hodiny_;
    // The dealer's own mail fake, shared by the quote and the order form.
    FakeMailClient posta_;
    // The page printed last by either form, empty until the first print.
    StranaTisku strana_;
};

// ---- Job files as text ------------------------------------------------------------------

// The sections of a job file, by name, in order.
std::vector<std::pair<std::string, std::string>> Sekce(const std::string &soubor)
{
    // Reads line by line and drops a trailing carriage return, so CRLF and LF files give the same
    // sections.
    std::vector<std::pair<std::string, std::string>> v;
    std::istringstream in(soubor);
    std::string radek;
    while (std::getline(in, radek)) {
        if (!radek.empty() && radek.back() == '\r')
            radek.pop_back();
        // A bracketed line opens a section; lines before the first header and empty lines are
        // dropped. For "[A]\r\nx=1\r\n\r\n[B]\n" the result is ("A", "x=1\n") and ("B", "").
        if (radek.size() > 1 && radek.front() == '[' && radek.back() == ']')
            v.emplace_back(radek.substr(1, radek.size() - 2), "");
        else if (!v.empty() && !radek.empty())
            v.back().second += radek + "\n";
    }
    return v;
}

// The job without the sections named.
std::string Bez(const std::string &soubor, const std::vector<std::string> &vynech)
{
    // Rebuilds the text in order from Sekce, so the result always has LF endings and no empty
    // lines, and drops every section whose name is listed, duplicates included.
    std::string t;
    for (const auto &[jmeno, obsah] : Sekce(soubor))
        if (std::find(vynech.begin(), vynech.end(), jmeno) == vynech.end())
            t += "[" + jmeno + "]\n" + obsah;
    return t;
}

// What a command changes in the job: everything but the figures saved with it and the
// quantity to order, which the colour and glass commands reset even when cancelled.
std::string Jadro(const std::string &soubor)
{
    // Goes through Sekce as well, so texts compared through it differ only in content, not in line
    // endings or blank lines.
    std::string t;
    for (const auto &[jmeno, obsah] : Sekce(soubor)) {
        // The saved figures and the quote's status are the dealer's record, no change of the job.
        if (jmeno == kSekceZapis || jmeno == "Stav")
            continue;
        t += "[" + jmeno + "]\n";
        // The rfind at position 0 is a starts-with test: only Pocet= lines of the Objednavka
        // section are dropped.
        std::istringstream in(obsah);
        std::string r;
        while (std::getline(in, r))
            if (!(jmeno == "Objednavka" && r.rfind("Pocet=", 0) == 0))
                t += r + "\n";
    }
    return t;
}

// The text without the lines that start with zacatek.
std::string BezRadku(const std::string &text, const std::string &zacatek)
{
    // Drops every line starting with zacatek; the kept lines end with "\n" but keep any carriage
    // return of their own.
    std::string t;
    std::istringstream in(text);
    std::string r;
    while (std::getline(in, r))
        if (r.rfind(zacatek, 0) != 0)
            t += r + "\n";
    return t;
}

// The first line where two texts differ, for a message.
std::string Rozdil(const std::string &a, const std::string &b)
{
    // Reads both texts line by line in step and reports the first pair that differs, or "<end>"
    // for the side that ran out.
    std::istringstream ia(a), ib(b);
    std::string ra, rb;
    while (true) {
        const bool ma = bool(std::getline(ia, ra)), mb = bool(std::getline(ib, rb));
        // Both ended together with all lines equal.
        if (!ma && !mb)
            return "(same)";
        if (!ma || !mb || ra != rb) {
            // Carriage returns are removed only for the message; the comparison above still sees
            // them.
            auto cisty = [](std::string r) {
                if (!r.empty() && r.back() == '\r')
                    r.pop_back();
                return r;
            };
            return "\"" + (ma ? cisty(ra) : "<end>") + "\" vs \"" + (mb ? cisty(rb) : "<end>") + "\"";
        }
    }
}

// An invisible shape or one without positive size reads "hidden"; otherwise left,top WxH, such as
// "10,20 30x40".
std::string Text(const Tvar &t)
{
    if (!t.Viditelny || t.Width <= 0 || t.Height <= 0)
        return "hidden";
    return std::to_string(t.Left) + "," + std::to_string(t.Top) + " " + std::to_string(t.Width) + "x" +
           std::to_string(t.Height);
}

// The summary lines that name what the job holds, and the price column, by name. (The
// progress prompts of the dimensions and the reinforcement follow from choices made in
// this sitting, which a job file does not keep.)
std::vector<std::pair<std::string, const qmr::Popis *>> Souhrn(const VolbaStav &st)
{
    // The list order is fixed, so two lists from two windows can be compared index by index; the
    // pointers lead into st and are valid only while that state lives.
    std::vector<std::pair<std::string, const qmr::Popis *>> v{
        {"JmenoVyplne", &st.JmenoVyplne},   {"TextRamecku1", &st.TextRamecku1},
        {"BarvaRam1", &st.BarvaRam1},       {"TextRamecku2", &st.TextRamecku2},
        {"BarvaRam2", &st.BarvaRam2},       {"TextBarvy1", &st.TextBarvy1},
        {"TextBarvy12", &st.TextBarvy12},   {"TextBarvy2", &st.TextBarvy2},
        {"TextVitraze", &st.TextVitraze},   {"TextDekoru1", &st.TextDekoru1},
        {"TextDP", &st.TextDP},             {"TextDP2", &st.TextDP2},
        {"TextDekoru2", &st.TextDekoru2},
        {"TextMrizky", &st.TextMrizky},     {"BrakWKatalogu", &st.BrakWKatalogu},
        {"CenaVyplne", &st.CenaVyplne},     {"CenaBarvy1", &st.CenaBarvy1},
        {"CenaBarvy12", &st.CenaBarvy12},   {"CenaBarvy2", &st.CenaBarvy2},
        {"CenaRozmeru", &st.CenaRozmeru},   {"CenaVyztuze", &st.CenaVyztuze},
        {"CenaVitraze", &st.CenaVitraze},   {"CenaSkla1", &st.CenaSkla1},
        {"CenaSklaP", &st.CenaSklaP},       {"CenaSklaP2", &st.CenaSklaP2},
        {"CenaSkla2", &st.CenaSkla2},       {"CenaMrizky", &st.CenaMrizky},
        {"CenaPoSleve", &st.CenaPoSleve},
    };
    // Each of the four accessory slots adds its text, price and note line, numbered 1 to 4.
    for (int i = 0; i < 4; ++i) {
        v.emplace_back("TextDoplnku" + std::to_string(i + 1), &st.TextDoplnku[std::size_t(i)]);
        v.emplace_back("CenaDoplnku" + std::to_string(i + 1), &st.CenaDoplnku[std::size_t(i)]);
        v.emplace_back("TxPozn" + std::to_string(i + 1), &st.TxPozn[std::size_t(i)]);
    }
    return v;
}

// A hidden line reads "hidden"; a visible one its quoted text, so an empty visible line reads as
// two quotes.
std::string Text(const qmr::Popis &p) { return p.Viditelny ? "\"" + p.Text + "\"" : "hidden"; }

// The drawing the window shows, by name.
std::vector<std::pair<std::string, std::string>> Kresba(const VolbaStav &st, const FakePictureStore &obrazky)
{
    // Pictures are named by what the fake store loaded last for their target, or empty when
    // hidden; the reopen check ignores empty and hidden entries.
    std::vector<std::pair<std::string, std::string>> v{
        {"picture", st.HlavniRys.Viditelny ? obrazky.LastLoaded(PictureStore::Target::Picture) : ""},
        {"auxiliary picture", st.PomRys.Viditelny ? obrazky.LastLoaded(PictureStore::Target::PomRys) : ""},
        // A hidden outline's pen is not seen; each refresh that shows the outline sets it.
        {"Rantl", Text(st.Rantl) +
                      (st.Rantl.Viditelny && st.RantlPero == PeroRantlu::CerneTeckovane ? " dotted" : "")},
        {"Prekryv", Text(st.Prekryv)},
    };
    // Six horizontal and six vertical line marks, then four of each of the three shape kinds.
    for (int i = 0; i < 6; ++i) {
        v.emplace_back("PH" + std::to_string(i + 1), Text(st.PH[std::size_t(i)]));
        v.emplace_back("PV" + std::to_string(i + 1), Text(st.PV[std::size_t(i)]));
    }
    for (int i = 0; i < 4; ++i) {
        v.emplace_back("Shape" + std::to_string(i + 1), Text(st.Shape[std::size_t(i)]));
        v.emplace_back("MShape" + std::to_string(i + 1), Text(st.MShape[std::size_t(i)]));
        v.emplace_back("SShape" + std::to_string(i + 1), Text(st.SShape[std::size_t(i)]));
    }
    return v;
}

// Only such jobs have a price and a summary for the price and display checks to compare.
bool Ocenena(const Session &s) { return s.VyplnVybrana || s.TypZakazky == 2; }

// A failure of a check named in WALK_SKIP_CHECKS (comma-separated) is dropped, so that a
// hunt can walk past a fault already known.
std::optional<Selhani> Vynech(std::optional<Selhani> f)
{
    // The variable is read once, on the first call, and wrapped in commas so a name matches only
    // whole: "price" is found in ",a,price," but not in ",recalculated-price,".
    static const std::string vynech = [] {
        const char *v = std::getenv("WALK_SKIP_CHECKS");
        return "," + std::string(v ? v : "") + ",";
    }();
    // An empty result passes through unchanged.
    if (f && vynech.find("," + f->kontrola + ",") != std::string::npos)
        return std::nullopt;
    return f;
}

// Whether the window offers the command: its button, label or menu item is enabled.
bool Povolen(const VolbaStav &st, Prikaz p)
{
    // Mirrors the window: the frame commands need their summary line visible and enabled, open,
    // recalculate and new are always offered.
    switch (p) {
    case Prikaz::Start: return st.StartButton;
    case Prikaz::Barvy: return st.BarvyButton;
    case Prikaz::BarvaRamu1: return st.TextRamecku1.Viditelny && st.TextRamecku1.Povoleny;
    case Prikaz::BarvaRamu2: return st.TextRamecku2.Viditelny && st.TextRamecku2.Povoleny;
    case Prikaz::Rozmer: return st.RozmerButton;
    case Prikaz::Vyztuz: return st.VyztuzButton;
    case Prikaz::Vitraz: return st.VitrazButton;
    case Prikaz::Dekory: return st.DekoryButton;
    case Prikaz::Mrizky: return st.MrizkyButton;
    case Prikaz::Doplnky: return st.DoplnkyButton;
    case Prikaz::Poznamky: return st.CommentButton;
    case Prikaz::Ulozit: return st.Ulozit;
    case Prikaz::UlozitJako: return st.Jako;
    case Prikaz::Nabidka: return st.NabButtonPovolen;
    case Prikaz::Objednavka: return st.ObjButtonPovolen;
    case Prikaz::Otevrit:
    case Prikaz::Prepocet:
    case Prikaz::Novy: return true;
    }
    // Reached only by a value outside the enumerators listed above.
    return false;
}

// ---- One program --------------------------------------------------------------------------

// A program over a program folder: session, platform fakes, the dealer, the controller.
struct Program {
    // The members are constructed in declaration order, so the session, fakes and clock exist
    // before prodejce binds to them; argumenty is passed to the controller as its command line, as
    // Znovu does with a saved job's path.
    Program(const Session &vzor, const fs::path &slozka, const std::vector<std::string> &argumenty = {})
        : s(vzor), soubory(slozka), prodejce(s, zpravy, obrazky, hodiny)
    {
        // Set before the controller is made and refreshed for the first time.
        obrazky.everythingExists = true;
        rizeni = std::make_unique<RizeniVolby>(s, SluzbyVolby{zpravy, soubory, obrazky, hodiny}, prodejce, pohled,
                                               argumenty);
        // The first refresh fills the controller's state before any command or check reads it.
        rizeni->Obnov();
    }
    // The dice and the record of the next command.
    void Kolo(std::uint64_t seme, Zaznam &z)
    {
        // Four streams from one step seed: the dealer, the message boxes, the file dialogs and the
        // unsaved-work question, so an extra question in one program does not shift the picks
        // elsewhere.
        kd = std::make_unique<Kostky>(Proud(seme, 1));
        kz = std::make_unique<Kostky>(Proud(seme, 2));
        ks = std::make_unique<Kostky>(Proud(seme, 3));
        ko = std::make_unique<Kostky>(Proud(seme, 4));
        prodejce.kostky = kd.get();
        zpravy.kostky = kz.get();
        zpravy.otazky = ko.get();
        soubory.kostky = ks.get();
        // All three fakes append to the same record, so the answers appear in the order they were
        // given; z must outlive the command.
        prodejce.zaznam = zpravy.zaznam = soubory.zaznam = &z;
        // The per-command counters are reset so the checks count only this command's questions,
        // Yes answers and saves.
        prodejce.Novy();
        zpravy.otazek = zpravy.ulozit = 0;
        soubory.ulozeno = 0;
    }
    // Maps each command to the controller call the window makes for it; the frame colour commands
    // differ only in their argument.
    void Proved(Prikaz p)
    {
        RizeniVolby &r = *rizeni;
        switch (p) {
        case Prikaz::Start: r.Start(); break;
        case Prikaz::Barvy: r.Barvy(); break;
        case Prikaz::BarvaRamu1: r.BarvaRamu(1); break;
        case Prikaz::BarvaRamu2: r.BarvaRamu(2); break;
        case Prikaz::Rozmer: r.Rozmer(); break;
        case Prikaz::Vyztuz: r.Vyztuz(); break;
        case Prikaz::Vitraz: r.Vitraz(); break;
        case Prikaz::Dekory: r.Dekory(); break;
        case Prikaz::Mrizky: r.Mrizky(); break;
        case Prikaz::Doplnky: r.Doplnky(); break;
        case Prikaz::Poznamky: r.Poznamky(); break;
        case Prikaz::Otevrit: r.Otevrit(); break;
        case Prikaz::Ulozit: r.Ulozit(); break;
        case Prikaz::UlozitJako: r.UlozitJako(); break;
        case Prikaz::Nabidka: r.Nabidka(); break;
        case Prikaz::Objednavka: r.Objednavka(); break;
        case Prikaz::Prepocet: r.Prepocet(); break;
        case Prikaz::Novy: r.Novy(); break;
        }
    }

    // The program's session, copied from the template, which the dealer and the controller both
    // work on.
    Session s;
    Zpravy zpravy;
    Soubory soubory;
    FakePictureStore obrazky;
    // A fixed clock keeps saved jobs and printed forms independent of the real time.
    FakeClock hodiny{2024, 3, 5};
    Prodejce prodejce;
    PohledBezOkna pohled;
    std::unique_ptr<RizeniVolby> rizeni;
    // The dice of the current command; the fakes hold raw pointers into them, replaced at each
    // Kolo.
    std::unique_ptr<Kostky> kd, kz, ks, ko;
};

// The job of a session as the job-file writer saves it (the session itself untouched).
std::string Ulozena(const Session &s, const std::string &cesta, const Clock &hodiny)
{
    // The writer gets a copy and its own copy of the name, so nothing it does reaches the caller's
    // session; the file is then read back whole.
    Session kopie = s;
    std::string jmeno = cesta;
    FileZapis(kopie, jmeno, false, hodiny);
    return TempDir::read(cesta);
}

// One walk's fixture: a temporary program folder with its catalogue, a folder for check files, the
// template session and pricer, and the program under test.
class Beh {
public:
    explicit Beh(Katalog katalog) : katalog_(katalog)
    {
        // The program's DATA is copied and then either a generated catalogue is written into it,
        // or the demo job is placed next to it.
        const fs::path demo = fs::path(programDir()) / "DATA";
        fs::copy(demo, dir_.path() / "DATA", fs::copy_options::recursive);
        if (katalog == Katalog::Generovany)
            ZapisKatalogZakazek((dir_.path() / "DATA").string() + "/");
        else
            fs::copy_file(sourceDir() + "/tools/demo-jobs/demo.qms", dir_.file("demo.qms"));
        // Check files in kontrola are overwritten by each step; Znovu opens ted.qms from there.
        fs::create_directory(dir_.path() / "kontrola");
        // The template must exist before the Program that copies it.
        NovyVzor();
        // The file dialogs list the .qms files in the folder root: the demo job and every job
        // saved there.
        okno_ = std::make_unique<Program>(vzor_, dir_.path());
    }

    // A command the window does not offer is skipped with "(disabled)" and no checks; as each step
    // has its own seed, skipping rolls no dice for later steps.
    std::optional<Selhani> Krok(const prochazka::Krok &k, std::string &odpovedi)
    {
        Program &o = *okno_;
        if (!Povolen(o.rizeni->Stav(), k.prikaz)) {
            odpovedi = "(disabled)";
            return std::nullopt;
        }
        Zaznam z;
        o.Kolo(k.seme, z);
        // The job is snapshotted through the writer before the command, and the edited flag with
        // it.
        const std::string pred = Jadro(Ulozena(o.s, kontrola("pred.qms"), o.hodiny));
        const bool upravenaPred = o.s.apEdited;

        o.Proved(k.prikaz);
        odpovedi = z.text;
        // The template and pricer are rebuilt so later fresh programs and price checks read the
        // recalculated catalogue; the running program keeps its own session.
        if (k.prikaz == Prikaz::Prepocet)
            NovyVzor(); // the catalogue may have changed on disk

        // The step index is -1 here and is filled in by Spust.
        auto selhani = [](std::string kontrola, std::string zprava) {
            return Vynech(Selhani{-1, std::move(kontrola), std::move(zprava)});
        };
        // The full saved text is kept, not only its Jadro, for the pricer, the reopen check and
        // WALK_JOBS.
        const std::string ted = Ulozena(o.s, kontrola("ted.qms"), o.hodiny);
        Uschovej(ted);

        // The unsaved-work question only over unsaved work.
        if (o.zpravy.otazek > 0 && !upravenaPred)
            return selhani("unsaved-flag", "asked \"" + std::string(kOtazkaZmeny) +
                                               "\" although the job had no unsaved changes");

        // A cancelled dialog changes nothing; a change marks the job edited.
        const bool ulozeno = o.soubory.ulozeno > 0 || o.zpravy.ulozit > 0;
        // A Start is cancelled unless its type dialog returned 1; any other command is cancelled
        // when its first dialog gave IDCANCEL, and one with no dialog is not cancelled.
        const bool zrusen = k.prikaz == Prikaz::Start ? o.prodejce.typ != 1 : o.prodejce.prvni == IDCANCEL;
        // File commands and the recalculation replace or reload the job, so they are exempt from
        // the cancel check and the unsaved-flag check.
        const bool souborovy = k.prikaz == Prikaz::Otevrit || k.prikaz == Prikaz::Ulozit ||
                               k.prikaz == Prikaz::UlozitJako || k.prikaz == Prikaz::Novy ||
                               k.prikaz == Prikaz::Prepocet;
        // Example: a colour dialog answered "Anuluj" with no question must give an identical Jadro
        // before and after and leave apEdited as it was.
        if (zrusen && !souborovy) {
            // A save on the way (the unsaved-work question) may have made the changed sent
            // quote its next version: a new number, the rest as it was.
            const auto jadro = [&](const std::string &j) { return ulozeno ? Bez(j, {"Objednavka"}) : j; };
            // pred is already a Jadro; with a save on the way, the Objednavka section is left out
            // of both sides.
            if (jadro(Jadro(ted)) != jadro(pred))
                return selhani("cancel", "the command's dialog was cancelled but the job changed: " +
                                             Rozdil(pred, Jadro(ted)));
            // The flag is compared only without a save, since a save made during the command may
            // change it.
            if (!ulozeno && o.s.apEdited != upravenaPred)
                return selhani("cancel", std::string("the command's dialog was cancelled but the unsaved-work flag ") +
                                             (o.s.apEdited ? "was set" : "was cleared"));
        }
        // The forms store their own fields (number, dates) with the job; the panel is what
        // they must not change unmarked.
        const bool formular = k.prikaz == Prikaz::Nabidka || k.prikaz == Prikaz::Objednavka;
        // (A save on the way may have given a changed sent quote its next number.)
        const std::string predPanel = formular || ulozeno ? Bez(pred, {"Objednavka"}) : pred;
        // The forms and a save may rewrite Objednavka, so it is left out of both sides.
        const std::string tedPanel = formular || ulozeno ? Bez(Jadro(ted), {"Objednavka"}) : Jadro(ted);
        // Any other change of the panel must leave the job marked edited, except after a file
        // command.
        if (!souborovy && tedPanel != predPanel && !o.s.apEdited)
            return selhani("unsaved-flag",
                           "the job changed but is not marked as edited: " + Rozdil(predPanel, tedPanel));

        // The checks run in a fixed order and the first unskipped failure is returned; Klidne
        // refreshes the window, so the checks after it read the refreshed state.
        if (auto f = Vynech(Klidne(o, ted)))
            return f;
        // Cena prices ted.qms, written above; Klidne writes only klidne.qms, so the file still
        // holds this step's job.
        if (auto f = Vynech(Cena(o, k.prikaz)))
            return f;
        // Only a job the dealer can save (or has just saved) is a job file.
        const bool ulozitelna =
            o.rizeni->Stav().Jako || k.prikaz == Prikaz::Ulozit || k.prikaz == Prikaz::UlozitJako;
        // Only a job the window lets the dealer save, or has just saved, goes through the reopen
        // check.
        if (ulozitelna)
            if (auto f = Vynech(Znovu(o, ted)))
                return f;
        if (auto f = Vynech(Zobrazeni(o)))
            return f;
        // Only a confirmed Start is compared with a fresh program.
        if (k.prikaz == Prikaz::Start && o.prodejce.typ == 1)
            if (auto f = Vynech(StejnyStart(k, ted)))
                return f;
        return std::nullopt;
    }

private:
    // All check files live in the kontrola folder under the walk's temporary directory.
    std::string kontrola(const std::string &jmeno) const { return (dir_.path() / "kontrola" / jmeno).string(); }

    // A new session is set up from the program folder's quilmar file with its infill and colour
    // lists, and a pricer is made from the same file and clock.
    void NovyVzor()
    {
        vzor_ = Session{};
        InitSession(vzor_, dir_.file("quilmar"));
        SeznamyVyplni(vzor_);
        SeznamyBarev(vzor_);
        cenik_ = std::make_unique<JobPricer>(dir_.file("quilmar"), hodiny_);
    }

    // The window's final price equals the command line's on the job saved now.
    std::optional<Selhani> Cena(Program &o, Prikaz p)
    {
        // A job with nothing to price, or one the window reports a pricing error for, is not
        // compared.
        if (!Ocenena(o.s) || !o.rizeni->Stav().ChybaOceneni.empty())
            return std::nullopt;
        const std::string cesta = kontrola("ted.qms");
        // The pricer reads the file the last Ulozena call in Krok wrote.
        const FileResult r = cenik_->Price(cesta);
        // The recalculation's failures get their own check name, so WALK_SKIP_CHECKS can skip one
        // without the other.
        const std::string nazev = p == Prikaz::Prepocet ? "recalculated-price" : "price";
        if (r.status != FileStatus::Accepted || !r.session)
            return Selhani{-1, nazev, "the saved job is not accepted by the pricer: " + r.error};
        // Both finals are formatted the same way; the window's own summary text must equal the
        // session's, and the session's the pricer's.
        const std::string okno = MyCurrStr(o.s.Cena.nKonecna, 10);
        const std::string znovu = MyCurrStr(r.session->Cena.nKonecna, 10);
        const std::string ukazana = o.rizeni->Stav().CenaPoSleve.Text;
        // A mismatch of either pair fails, with all three values in the message.
        if (okno != znovu || ukazana != okno)
            return Selhani{-1, nazev,
                           std::string(p == Prikaz::Prepocet ? "after the recalculation or restore " : "") +
                               "the window shows the final price \"" + ukazana + "\" (session " + okno +
                               "), the job saved and priced again costs " + znovu};
        return std::nullopt;
    }

    // Saved, opened in a fresh program and saved again: the same bytes, summary and drawing.
    std::optional<Selhani> Znovu(Program &o, const std::string &ted)
    {
        // A job without an infill or accessories is no job file the reader accepts.
        if (!NactiDataPrijme(kontrola("ted.qms")))
            return std::nullopt;
        // The fresh program opens the saved job through its command line, then saves it again to
        // znovu-b.qms.
        Program f(vzor_, dir_.path(), {kontrola("ted.qms")});
        const std::string znovu = Ulozena(f.s, kontrola("znovu-b.qms"), f.hodiny);
        // A job without a number takes its file's name as its number when it is opened.
        std::string cekana = ted;
        // An empty number, "\nCislo=" followed directly by a line end, gets "ted" inserted after
        // its 7 characters, the name of ted.qms: "\nCislo=\n" becomes "\nCislo=ted\n". CRLF is
        // tried first.
        for (const char *konec : {"\r\n", "\n"})
            if (const auto i = cekana.find(std::string("\nCislo=") + konec); i != std::string::npos) {
                cekana.insert(i + 7, "ted");
                break;
            }
        // "Vyztuz" is read as -1 (none) outside 1..7: a panel saved with "nie ma" (0) comes back
        // as none chosen, which prices and shows alike.
        if (const auto i = cekana.find("\nVyztuz=0\r\n"); i != std::string::npos)
            cekana.replace(i, 9, "\nVyztuz=-1");
        else if (const auto j = cekana.find("\nVyztuz=0\n"); j != std::string::npos)
            cekana.replace(j, 9, "\nVyztuz=-1");
        // The comparison is byte for byte, line endings included.
        if (znovu != cekana)
            return Selhani{-1, "reopen",
                           "saved, opened and saved again, the job file differs: " + Rozdil(cekana, znovu)};
        // Summary and drawing are compared only for a priced job.
        if (!Ocenena(o.s))
            return std::nullopt;
        // What the window shows must come back; a reopened job may show more (a choice the
        // file cannot tell from a default, such as dimensions never confirmed).
        const auto s1 = Souhrn(o.rizeni->Stav()), s2 = Souhrn(f.rizeni->Stav());
        // Both lists come from Souhrn, so index i names the same line; only lines the first window
        // shows with a text are checked.
        for (std::size_t i = 0; i < s1.size(); ++i)
            if (s1[i].second->Viditelny && !s1[i].second->Text.empty() && Text(*s1[i].second) != Text(*s2[i].second))
                return Selhani{-1, "reopen",
                               "reopened, the summary line " + s1[i].first + " reads " + Text(*s2[i].second) +
                                   " instead of " + Text(*s1[i].second)};
        const auto k1 = Kresba(o.rizeni->Stav(), o.obrazky), k2 = Kresba(f.rizeni->Stav(), f.obrazky);
        // Line marks of a panel whose dimensions were never confirmed stand on the standard
        // panel; reopened, the file's dimensions count as chosen and scale them.
        const bool jinaMerka = !o.s.RozmerVybran && f.s.RozmerVybran;
        // Empty and hidden entries of the original are skipped; anything shown must match exactly.
        for (std::size_t i = 0; i < k1.size(); ++i)
            if (jinaMerka && (k1[i].first.rfind("PH", 0) == 0 || k1[i].first.rfind("PV", 0) == 0))
                continue;
            else if (!k1[i].second.empty() && k1[i].second != "hidden" && k1[i].second != k2[i].second)
                return Selhani{-1, "reopen",
                               "reopened, the drawing's " + k1[i].first + " is \"" + k2[i].second +
                                   "\" instead of \"" + k1[i].second + "\""};
        return std::nullopt;
    }

    // Nothing is priced that is not shown: each part with a price has its summary line
    // and its line on the quote.
    // The window refreshes on every repaint: a refresh with no command between changes
    // neither the job nor what the window shows.
    std::optional<Selhani> Klidne(Program &o, const std::string &ted)
    {
        // The summary texts are taken before the refresh, since the Souhrn pointers lead into
        // state the refresh rewrites.
        std::vector<std::pair<std::string, std::string>> pred;
        for (const auto &[jmeno, p] : Souhrn(o.rizeni->Stav()))
            pred.emplace_back(jmeno, Text(*p));
        // A second refresh with no command between; the job is saved again and compared by Jadro,
        // then each summary line by text.
        o.rizeni->Obnov();
        const std::string znovu = Ulozena(o.s, kontrola("klidne.qms"), o.hodiny);
        if (Jadro(znovu) != Jadro(ted))
            return Selhani{-1, "steady", "a refresh with no command changed the job: " + Rozdil(Jadro(ted), Jadro(znovu))};
        const auto po = Souhrn(o.rizeni->Stav());
        for (std::size_t i = 0; i < po.size(); ++i)
            if (Text(*po[i].second) != pred[i].second)
                return Selhani{-1, "steady", "a refresh with no command changed " + po[i].first + " from " +
                                                 pred[i].second + " to " + Text(*po[i].second)};
        return std::nullopt;
    }

    // For every part with a non-zero price, one of its summary lines must be visible with text,
    // and a named part must appear on the quote.
    std::optional<Selhani> Zobrazeni(Program &o)
    {
        const Session &s = o.s;
        if (!Ocenena(s))
            return std::nullopt;
        const VolbaStav &st = o.rizeni->Stav();
        // The quote's lines are built from the session, not from a printed page.
        const RadkyZakazky radky = DejRadky(s, Formular::Nabidka);
        // A part counts as on the quote when its name is a substring of any line in either column;
        // an empty name is never found and is not checked.
        auto naNabidce = [&](const std::string &nazev) {
            if (nazev.empty())
                return false;
            for (const auto *sloupec : {&radky.Radky1, &radky.Radky2})
                for (const std::string &r : *sloupec)
                    if (r.find(nazev) != std::string::npos)
                        return true;
            return false;
        };
        struct Cast {
            const char *jmeno;
            Currency cena;
            std::vector<const qmr::Popis *> souhrn; // one of them shown with a text
            std::string nazev;                 // what the quote names (empty: not checked)
        };
        // Each of the four slots' accessory is dereferenced for its name, so the accessory part
        // takes the name of its slot.
        const auto dopl = SlotyDoplnku(s);
        std::vector<Cast> casti{
            {"infill", s.Cena.nVypln, {&st.JmenoVyplne}, s.SJmenoV},
            {"outer colour", s.Cena.nBarva1, {&st.TextBarvy1}, s.SBarva1.DBarva.Nazev},
            {"second outer colour", s.Cena.nBarva12, {&st.TextBarvy12}, s.SBarva12.DBarva.Nazev},
            {"inner colour", s.Cena.nBarva2, {&st.TextBarvy2}, s.SBarva2.DBarva.Nazev},
            {"reinforcement", s.Cena.nVyztuz, {&st.TextVyztuze}, ""},
            {"stained glass", s.Cena.nVitraz, {&st.TextVitraze}, s.SVitraz.DVitraz.Nazev},
            {"outer pane", s.Cena.nDekor1, {&st.TextDekoru1}, s.SDekor1.DDekor.Nazev},
            {"second pane", s.Cena.nDekorP, {&st.TextDP, &st.TextProstredni}, s.SDekorP.DDekor.Nazev},
            {"third pane", s.Cena.nDekor4, {&st.TextDP2, &st.TextProstredni2}, s.SDekor4.DDekor.Nazev},
            {"inner pane", s.Cena.nDekor2, {&st.TextDekoru2}, s.SDekor2.DDekor.Nazev},
            {"muntin", s.Cena.nMrizka, {&st.TextMrizky}, s.SMrizka.DMrizka.Nazev},
        };
        // The four accessory prices in slot order, matching sloty and TextDoplnku.
        const Currency ceny[] = {s.Cena.nDoplnek1, s.Cena.nDoplnek2, s.Cena.nDoplnek3, s.Cena.nDoplnek4};
        static const char *const sloty[] = {"accessory 1", "accessory 2", "accessory 3", "accessory 4"};
        for (int i = 0; i < 4; ++i)
            casti.push_back({sloty[i], ceny[i], {&st.TextDoplnku[std::size_t(i)]}, dopl[std::size_t(i)]->DDoplnek.Nazev});
        for (const Cast &c : casti) {
            // Parts without a price need no line.
            if (c.cena.IsZero())
                continue;
            const bool ukazano = std::any_of(c.souhrn.begin(), c.souhrn.end(),
                                             [](const qmr::Popis *p) { return p->Viditelny && !p->Text.empty(); });
            if (!ukazano)
                return Selhani{-1, "shown",
                               std::string("the ") + c.jmeno + " \"" + c.nazev + "\" is priced " + c.cena.ToFixed4() +
                                   " but has no summary line"};
            // The reinforcement's name is empty, so it is checked only for its summary line.
            if (!c.nazev.empty() && !naNabidce(c.nazev))
                return Selhani{-1, "shown",
                               std::string("the ") + c.jmeno + " \"" + c.nazev + "\" is priced " + c.cena.ToFixed4() +
                                   " but has no line on the quote"};
        }
        return std::nullopt;
    }

    // A confirmed Start gives the job the same answers give in a freshly started program.
    std::optional<Selhani> StejnyStart(const prochazka::Krok &k, const std::string &ted)
    {
        // A fresh program from the same template with the same step seed gets the same dice
        // streams, so it answers the type dialog as the walk did as long as its dialogs come in
        // the same order.
        Program f(vzor_, dir_.path());
        Zaznam z;
        f.Kolo(k.seme, z);
        // The fresh program's file dialogs get no dice and cancel at once.
        f.soubory.kostky = nullptr; // a fresh window has nothing to save: no file dialog
        f.Proved(Prikaz::Start);
        const std::string cerstva = Ulozena(f.s, kontrola("start.qms"), f.hodiny);
        // The job's order, company, notes, saved figures and customer are outside the panel Start
        // builds, so both sides drop them.
        const std::vector<std::string> zakazka{"Objednavka", "Firma", "Poznamky", kSekceZapis, "Zakaznik"};
        // The size of the opening stays for the next infill (clamped to its limits), as the
        // dimensions dialog starts from it: not a part of the previous panel.
        auto panel = [&](const std::string &soubor) {
            return BezRadku(BezRadku(Bez(soubor, zakazka), "Sirka="), "Vyska=");
        };
        const std::string a = panel(ted), b = panel(cerstva);
        // The difference lists the fresh job first, as the message's closing words say.
        if (a != b)
            return Selhani{-1, "fresh-start",
                           "the Start gives another job than the same answers in a fresh program (" + z.text +
                               "): " + Rozdil(b, a) + " (fresh vs here)"};
        return std::nullopt;
    }

    // WALK_JOBS=DIR keeps every distinct job saved after a command in DIR/demo or
    // DIR/generovany, with a copy of the program folder's DATA, so that two builds of the
    // command line can be compared on them (tools/price-diff.sh).
    void Uschovej(const std::string &zakazka) const
    {
        // Nothing is kept unless WALK_JOBS names a folder.
        const char *kam = std::getenv("WALK_JOBS");
        if (!kam || !*kam)
            return;
        // The set lives for the whole process, so a job already kept by an earlier walk is not
        // written again and file numbers continue across walks.
        static std::set<std::string> videne;
        if (!videne.insert(zakazka).second)
            return;
        const fs::path slozka = fs::path(kam) / (katalog_ == Katalog::Demo ? "demo" : "generovany");
        // The catalogue folder's DATA is copied only when it is not there yet, by the first walk
        // over that catalogue.
        if (!fs::exists(slozka / "DATA")) {
            fs::create_directories(slozka);
            fs::copy(dir_.path() / "DATA", slozka / "DATA", fs::copy_options::recursive);
        }
        // Written in binary so the bytes are the writer's, line endings included.
        std::ofstream out(slozka / ("zakazka-" + std::to_string(videne.size()) + ".qms"), std::ios::binary);
        out << zakazka;
    }

    Katalog katalog_;
    TempDir dir_;
    FakeClock hodiny_{2024, 3, 5};
    Session vzor_;
    std::unique_ptr<JobPricer> cenik_;
    std::unique_ptr<Program> okno_;
};

} // namespace

// Builds a walk from one seed; odd seeds use the generated catalogue, even ones the demo job.
Prochazka Vytvor(std::uint64_t seme)
{
    Kostky k(seme);
    Prochazka p;
    p.seme = seme;
    p.katalog = seme % 2 ? Katalog::Generovany : Katalog::Demo;
    static const std::pair<Prikaz, int> vahy[] = {
        {Prikaz::Start, 12},   {Prikaz::Barvy, 10},   {Prikaz::BarvaRamu1, 2}, {Prikaz::BarvaRamu2, 2},
        {Prikaz::Rozmer, 8},   {Prikaz::Vyztuz, 6},   {Prikaz::Vitraz, 5},     {Prikaz::Dekory, 8},
        {Prikaz::Mrizky, 6},   {Prikaz::Doplnky, 9},  {Prikaz::Poznamky, 3},   {Prikaz::Otevrit, 4},
        {Prikaz::Ulozit, 4},   {Prikaz::UlozitJako, 4}, {Prikaz::Nabidka, 3},  {Prikaz::Objednavka, 3},
        {Prikaz::Prepocet, 3}, {Prikaz::Novy, 2},
    };
    // The weights add up to 94.
    int soucet = 0;
    for (const auto &v : vahy)
        soucet += v.second;
    // Dej(41) gives 0 to 40, so a walk has 20 to 60 commands.
    const int n = 20 + k.Dej(41);
    for (int i = 0; i < n; ++i) {
        Prikaz pr = Prikaz::Start;
        // The first command is always Start; later ones are drawn by weight.
        if (i > 0) {
            // r walks down the cumulative weights: 0 to 11 picks Start, 12 to 21 Barvy, 22 and 23
            // BarvaRamu1, and so on to Novy for 92 and 93.
            int r = k.Dej(soucet);
            for (const auto &v : vahy) {
                if (r < v.second) {
                    pr = v.first;
                    break;
                }
                r -= v.second;
            }
        }
        // Each step gets its own seed and its index in the full walk; both stay with the step when
        // the walk is shortened, so a replay can name it.
        p.kroky.push_back({pr, k.g(), i});
    }
    return p;
}

// Every run builds a new Beh over a new temporary folder, so two runs of the same walk start
// alike.
Vysledek Spust(const Prochazka &p)
{
    Vysledek v;
    Beh beh(p.katalog);
    for (std::size_t i = 0; i < p.kroky.size(); ++i) {
        std::string odpovedi;
        std::optional<Selhani> f;
        try {
            // An exception from a command or a check ends the walk as the "exception" check.
            f = beh.Krok(p.kroky[i], odpovedi);
        } catch (const std::exception &e) {
            f = Selhani{-1, "exception", e.what()};
        }
        // The answers of the failing step are kept too, so the listing ends with them.
        v.odpovedi.push_back(odpovedi);
        if (f) {
            // The position within this walk, not the step's index in the full walk.
            f->krok = int(i);
            v.selhani = f;
            break;
        }
    }
    return v;
}

// The walk is cut after its failing step first; selze runs a candidate and accepts it only when
// the same check fails, then cuts it after its new failing step.
Prochazka Zkrat(const Prochazka &p, const Selhani &puvodni)
{
    Prochazka cur = p;
    cur.kroky.resize(std::size_t(puvodni.krok + 1));
    auto selze = [&](Prochazka &kandidat) {
        const Vysledek v = Spust(kandidat);
        if (!v.selhani || v.selhani->kontrola != puvodni.kontrola)
            return false;
        kandidat.kroky.resize(std::size_t(v.selhani->krok + 1));
        return true;
    };
    // Removes ever smaller blocks of commands while the walk still fails the same way.
    std::size_t dilu = 2;
    while (cur.kroky.size() > 1) {
        const std::size_t n = cur.kroky.size();
        // Blocks are rounded up: 10 steps in 2 parts give blocks of 5, trying steps 0 to 4 and
        // then 5 to 9.
        const std::size_t blok = (n + dilu - 1) / dilu;
        bool ubrano = false;
        for (std::size_t od = 0; od < n; od += blok) {
            Prochazka kandidat = cur;
            kandidat.kroky.erase(kandidat.kroky.begin() + std::ptrdiff_t(od),
                                 kandidat.kroky.begin() + std::ptrdiff_t(std::min(n, od + blok)));
            // Removing the whole walk leaves nothing to run, so that candidate is skipped.
            if (kandidat.kroky.empty())
                continue;
            if (selze(kandidat)) {
                cur = std::move(kandidat);
                // After a removal the walk is shorter and the parts fewer by one, but never below
                // 2.
                dilu = std::max<std::size_t>(dilu - 1, 2);
                ubrano = true;
                break;
            }
        }
        // When no block can go, the search ends if the blocks were single steps; otherwise the
        // parts double, capped at the step count.
        if (!ubrano) {
            if (blok == 1)
                break;
            dilu = std::min(n, dilu * 2);
        }
    }
    return cur;
}

// Lists the full-walk indices of the kept steps, comma-separated, such as "0,3,7"; the first walk
// is not read.
std::string Indexy(const Prochazka &, const Prochazka &zkracena)
{
    std::string t;
    for (const Krok &k : zkracena.kroky)
        t += (t.empty() ? "" : ",") + std::to_string(k.index);
    return t;
}

// Prints the seed, catalogue and one line per command that was run, with the failing check at the
// end and the replay line.
std::string Popis(const Prochazka &p, const Vysledek &v)
{
    std::ostringstream o;
    o << "walk seed " << p.seme << " over the " << (p.katalog == Katalog::Demo ? "demo" : "generated")
      << " catalogue, " << p.kroky.size() << " commands:\n";
    // Only commands that were run have answers, so a walk stopped early lists no lines after its
    // failing step.
    for (std::size_t i = 0; i < p.kroky.size() && i < v.odpovedi.size(); ++i)
        o << "  " << i + 1 << ". " << Jmeno(p.kroky[i].prikaz) << " [" << p.kroky[i].index << "]: "
          << (v.odpovedi[i].empty() ? "(no dialog)" : v.odpovedi[i]) << "\n";
    if (v.selhani)
        o << "after command " << v.selhani->krok + 1 << " the check \"" << v.selhani->kontrola
          << "\" failed: " << v.selhani->zprava << "\n";
    // The replay lists the indices of this walk's steps, whether it is the full walk or a
    // shortened one.
    o << "replay: WALK_SEED=" << p.seme << " WALK_STEPS=" << Indexy(p, p) << "\n";
    return o.str();
}

} // namespace qmrtest::prochazka
