#pragma once
// A program folder with the small job catalogue and a folder of saved jobs for the job
// list: an infill job, an overlay job, an accessories-only job (all saved with their
// figures), an old job without them, a refused file (job type 3) and a file of another
// kind.
#include "jobfiles/JobFixture.h"

#include "core/Funkce.h"
#include "core/TSifraSoubor.h"

#include <fstream>
#include <map>
#include <string>

namespace jobtest {

class SlozkaZakazek : public JobTest {
protected:
    SlozkaZakazek()
    {
        vypln = Ulozena("a-vypln.qms", [&](qmr::Session &x) {
            Vypln(x, "Vzor A1");
            Barva(x, x.SBarva1, "Bílá", "9016");
            Barva(x, x.SBarva2, "Bílá", "9016");
            x.BarvyVybrany = true;
            x.apCislo = "OF-9";
            x.apPocet = 2;
            x.apTermin = qmr::EncodeDate(2024, 4, 2);
            x.Firma.Data.Nazev1 = "Łódzkie Drzwi";
        });
        prekryv = Ulozena("b-prekryv.qms", [&](qmr::Session &x) {
            Vypln(x, "Vzor A1");
            Barva(x, x.SBarva1, "Antracit", "7016");
            Barva(x, x.SBarva2, "Bílá", "9016");
            x.BarvyVybrany = true;
            x.SPrekryvna = true;
            x.SPrekryv = 1;
            x.PVL = 40, x.PVP = 45, x.PVH = 50, x.PVD = 20;
            x.PrekryvVybran = true;
            x.apCislo = "OF-10";
            x.apPocet = 1;
            x.apTermin = qmr::EncodeDate(2024, 4, 9);
            x.Firma.Data.Nazev1 = "Okna Nowak";
        });
        doplnky = Ulozena("c-doplnky.qms", [&](qmr::Session &x) {
            x.TypZakazky = 2;
            Doplnek(x, 1, "Číslo", 2);
            Doplnek(x, 2, "Klepadlo", 1);
            x.apCislo = "2026/041";
            x.apPocet = 1;
            x.apTermin = qmr::EncodeDate(2024, 3, 20);
            x.Firma.Data.Nazev1 = "Okna Nowak";
        });
        // The infill job as an older program saved it.
        stara = Job("d-stara.qms");
        std::string text = qmrtest::TempDir::read(vypln);
        text.erase(text.find("[Zapis]"));
        Zapis(stara, text);
        zly = Job("e-zly.qms");
        Zapis(zly, "[Objednavka]\r\nTyp=3\r\nCislo=X-1\r\n");
        jiny = Job("f-notatka.txt");
        Zapis(jiny, "telefon do klienta\n");
    }

    static void Zapis(const std::string &cesta, const std::string &text)
    {
        std::ofstream out(cesta, std::ios::binary | std::ios::trunc);
        out << text;
    }

    // A job configured by f, priced as the window shows it and saved; its session is kept.
    template <class F> std::string Ulozena(const std::string &jmeno, F f)
    {
        qmr::Session &x = relace[jmeno];
        Pripravit(x);
        f(x);
        Obnov(x);
        return Uloz(x, jmeno);
    }

    // The supplier's new price list: the infill A1 costs more in format 1, glazing 2.
    void ZdrazVyplnA1(int cena = 15000)
    {
        qmr::TSifraSoubor f(dir.path().string() + "/DATA/vyplne.qmr");
        f.WriteSifra("Vzor A1", "ZCF1S2", cena);
    }

    std::string Slozka() const { return dir.path().string() + "/jobs"; }
    // The executable path that names the program folder.
    std::string Program() const { return dir.path().string() + "/quilmar-cli"; }

    std::map<std::string, qmr::Session> relace;
    std::string vypln, prekryv, doplnky, stara, zly, jiny;
};

} // namespace jobtest
