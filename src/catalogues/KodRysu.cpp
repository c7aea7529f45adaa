/*
 * Turns an infill code into a drawing code, reads an overlay panel's line layout from the infill
 * catalogue, and picks and loads the panel drawing from the folder "RYSY" below apCesta.
 * SetKodRysu stores the drawing code in the session and NactiCary sets Carame and the lines.
 * NactiRys reads both of these along with the chosen variants, so they must be set before it runs.
 * NactiRys builds each file name piece by piece, and each name passes vRysech before the picture
 * store is asked for it.
 */
#include "catalogues/KodRysu.h"

#include "catalogues/Katalog.h"
#include "core/Funkce.h"

#include <algorithm>
#include <climits>

namespace qmr {

namespace {

// Positions are 1-based, as the header's rules count them: znak(Kod, 1) is the first character and
// zbytek(Kod, 3) is everything from the third character on.
std::string znak(const std::string &s, int p) { return SubStr(s, p, 1); }
std::string zbytek(const std::string &s, int p) { return SubStr(s, p, INT_MAX); }
std::string cislo(int n) { return std::to_string(n); }

// The relative position of a line in percent; outside 5..95 the line lies in the middle.
int relativni(int rel) { return (rel < 5 || rel >= 96) ? 100 : rel; }

void nactiSmer(const IniFile &f, const std::string &sekce, const char *pocetKlic,
               const char *predpona, int maxPoz, int &pocet, std::array<int, 7> &pos,
               std::array<int, 7> &rel, std::array<bool, 7> &neg)
{
    pocet = std::clamp(f.ReadInteger(sekce, pocetKlic, 0), 0, kMaxCar);
    for (int i = 1; i <= pocet; ++i) {
        // The keys are the prefix, the index and a suffix; for the second vertical line they are
        // "ZV2val", "ZV2rel" and "ZV2neg".
        const std::string k = predpona + cislo(i);
        // Positions are capped only from above: a horizontal ZH3val of 2500 becomes 2200.
        pos[i] = std::min(f.ReadInteger(sekce, k + "val", 0), maxPoz);
        rel[i] = relativni(f.ReadInteger(sekce, k + "rel", 0));
        neg[i] = f.ReadBool(sekce, k + "neg", false);
    }
}

// The file name below "RYSY/" is safe when its every character came from codes that
// stay in the folder.
bool vRysech(const std::string &rysy, const std::string &cesta)
{
    // The part after the prefix must be one safe name, so a code holding "/" or ".." cannot reach
    // another folder. The apCesta part is matched as a prefix and is not tested itself.
    return cesta.compare(0, rysy.size(), rysy) == 0 && BezpecnyNazev(cesta.substr(rysy.size()));
}

} // namespace

// Example: "AK12" with RadaK has z2 "K" and gives "A" + "B" + "12" = "AB12". A RadaK code with no
// K in its first two characters falls through to the RadaD rules.
std::string GetKodRysu(const std::string &Kod, bool RadaK, bool RadaD, bool Pasky, bool Kamen,
                       bool Dvoj)
{
    const std::string z1 = znak(Kod, 1);
    const std::string z2 = znak(Kod, 2);
    if (RadaK) {
        if (z1 == "K")
            return "B" + zbytek(Kod, 2);
        if (z2 == "K")
            return z1 + "B" + zbytek(Kod, 3);
    }
    if (RadaD) {
        if (Pasky) {
            if (z1 == "C" || z1 == "M")
                return "Z" + zbytek(Kod, 2);
            if (z1 == "L")
                return "N" + zbytek(Kod, 2);
        } else if (Kamen) {
            if (z1 == "A")
                return "T" + zbytek(Kod, 2);
        } else if (Dvoj) {
            // The two-letter cases come before the bare "J" rule, which would otherwise turn "JE3"
            // into "FE3" instead of "FA3".
            if (z1 == "J" && z2 == "E")
                return "FA" + zbytek(Kod, 3);
            if (z1 == "J" && z2 == "F")
                return "FC" + zbytek(Kod, 3);
            if (z1 == "J")
                return "F" + zbytek(Kod, 2);
        } else {
            if (z1 == "W")
                return "B" + zbytek(Kod, 2);
            if (z2 == "W")
                return z1 + "B" + zbytek(Kod, 3);
        }
    }
    return Kod;
}

void SetKodRysu(Session &s, const std::string &Kod)
{
    // HPL1 panels take the RadaK rule, and veneer (SDyha) switches on the RadaD family.
    s.KodRysu = GetKodRysu(Kod, s.SRadaK || s.SHPL1, s.SDyha, s.SZetkova || s.SEnkova, s.SKamen,
                           s.SDvojbarva);
}

void NactiCary(Session &s, const IniFile &Soubor, const std::string &Vypln, bool Zetkova)
{
    if (!s.SPrekryvna) {
        s.Carame = false;
        return;
    }
    // Clearing first leaves no positions from an earlier infill beyond the new counts.
    VynulujCary(s, Zetkova);
    TCary &c = s.SCary;
    nactiSmer(Soubor, Vypln, "HPasek", "ZH", kMaxHpos, c.HPocet, c.Hpos, c.Hrel, c.Hneg);
    nactiSmer(Soubor, Vypln, "VPasek", "ZV", kMaxVpos, c.VPocet, c.Vpos, c.Vrel, c.Vneg);
    s.Carame = c.HPocet > 0 || c.VPocet > 0;
}

void NactiRys(Session &s, PictureStore &obrazky)
{
    using Target = PictureStore::Target;
    const std::string rysy = s.apCesta + "RYSY/";

    // 1. A panel with a line layout shows a base picture with the lines drawn over it.
    s.SNeload = false;
    // Without a main window the base picture is not loaded. Carame stays set, so the function
    // still returns at the next step with both ratios 0.
    if (s.Carame && s.VolbaNeniNil) {
        const std::string zaklad = rysy + (s.SPrekryvna ? "PREKRYVB.JPG" : "HLF1S0.JPG");
        // If the base picture cannot be loaded, Carame is cleared and the panel falls back to its
        // ordinary drawing below.
        if (!obrazky.Load(Target::Picture, zaklad))
            s.Carame = false;
    }
    if (s.Carame) {
        // The opening sits at the picture's corner, where the line marks are measured
        // from, whatever panel was drawn before.
        s.SHPomer = s.SVPomer = 0;
        return;
    }

    // 2. Working format: frames use the second-format pictures; the third format of K0.
    const bool ramecek = s.SRamecek1 > 0 || s.SRamecek2 > 0;
    // Example: infill "K0" in format 2 without frames uses third-format names (F3…), while any
    // frame forces F2.
    int PomFormat = s.SFormat;
    if (ramecek)
        PomFormat = 2;
    else if (s.SVypln.DVypln.Kod == "K0" && PomFormat == 2)
        PomFormat = 3;

    // 3.-5. Where the panel sits on the door drawing.
    s.SVPomer = (s.SAsymH && s.SPomerH + 50 != 0) ? 100.0 / (s.SPomerH + 50) : 0.5;
    // SVPomer is already set at this point: with SAsymH and SPomerH 100 it is 100/150 ≈ 0.67,
    // otherwise 0.5. Without a format the function stops here, and SHPomer, the names and the
    // flags keep their values.
    if (s.SFormat <= 0)
        return;
    s.SHPomer = 0.5;
    // With SAsymp and SPomerP 150, a right panel gives 150/200 = 0.75 and a left one 100/200 =
    // 0.5.
    if (s.SDvojbarva && s.SVypln.DVypln.Pozic == 2)
        s.SHPomer = s.SPrava ? 0.6 : 0.4;
    else if (s.SAsymp && s.SPomerP + 50 != 0)
        s.SHPomer = s.SPrava ? double(s.SPomerP) / (s.SPomerP + 50) : 100.0 / (s.SPomerP + 50);

    // 6. The name.
    std::string nazev = rysy + s.KodRysu;
    const std::string zrcadlo = ((s.SExcentr || s.SAsymp) && s.SPrava) ? "P" : "";
    // PomFormat 2 with glazing variant 1 gives "F2S1".
    const std::string FS = "F" + cislo(PomFormat) + "S" + cislo(s.SZaskleni);
    const bool ramecekR2 = s.SRamecek1 > 1 || s.SRamecek2 > 1;

    // The overlay pictures load even without the main window.
    if (s.SPrekryvna) {
        // 7. Overlay panel: a fixed main picture and the glass drawing beside it.
        obrazky.Load(Target::Picture, rysy + ((s.SHlinik || s.SGlas) ? "PREKRYVB.JPG"
                                                                      : "PREKRYVK.JPG"));
        if (s.SOMrizka > 0) {
            nazev += "PM" + cislo(s.SOMrizka);
        } else if (s.KodRysu == "B0") {
            // The glass drawing is probed with format, "A" and mirror letter; if it is absent, the
            // generic "P1A" drawing is used.
            if (s.SGlas) {
                const std::string zkouska = nazev + FS + "A" + zrcadlo + ".jpg";
                nazev += (vRysech(rysy, zkouska) && obrazky.Exists(zkouska)) ? FS + "A" : "P1A";
                s.SNeload = true;
            } else if (s.SOPaska1 > 0 || s.SODrazka1 > 0 || s.SODr1 > 0) {
                // (A panel with a line layout has ended at step 1.)
                nazev += "P" + cislo(std::max(s.SOPaska1, s.SODrazka1));
                s.SNeload = true;
            } else {
                nazev += "P" + FS;
            }
        } else {
            // Any drawing code other than "B0" replaces the whole name with the generic overlay
            // drawing, the F2 one when the panel has frames.
            nazev = rysy + (ramecek ? "B0PF2S0" : "B0PF1S0");
        }
        if (ramecekR2)
            nazev += "R2";
        if (s.ZmensenyVyrez)
            nazev += "Z";
        nazev += zrcadlo + ".jpg";
        // The drawing goes into PomRys. If the name is unsafe, missing or fails to load, NazevRysu
        // becomes " " and VidimPomRys false.
        if (vRysech(rysy, nazev) && obrazky.Exists(nazev) && obrazky.Load(Target::PomRys, nazev)) {
            s.VidimPomRys = true;
            s.NazevRysu = nazev;
        } else {
            s.VidimPomRys = false;
            s.NazevRysu = " ";
        }
        return;
    }

    // 8. Ordinary panel.
    s.VidimPomRys = false;
    // The first non-zero pair decides, in this order: muntin, strips, SODr, grooves. The larger
    // value of the pair is used, so SOPaska1 2 and SOPaska2 3 give "P3".
    if (s.SOMrizka > 0) {
        nazev += "M" + cislo(s.SOMrizka);
    } else if (s.SOPaska1 > 0 || s.SOPaska2 > 0) {
        nazev += "P" + cislo(std::max(s.SOPaska1, s.SOPaska2));
    } else if (s.SODr1 > 0 || s.SODr2 > 0) {
        nazev += "P" + cislo(std::max(s.SODr1, s.SODr2));
    } else if (s.SODrazka1 > 0 || s.SODrazka2 > 0) {
        nazev += "P" + cislo(std::max(s.SODrazka1, s.SODrazka2));
    } else {
        nazev += FS;
        // Characters 6 and 7 of the muntin code are appended.
        if (s.MrizkaVybrana)
            nazev += "M" + SubStr(s.SKodMrizky, 6, 2);
    }
    // The suffix order R2, Z, size letter, P is part of the file names, e.g. "B12F1S2" + "R2" +
    // "B" + "P" + ".jpg".
    if (ramecekR2)
        nazev += "R2";
    if (s.ZmensenyVyrez)
        nazev += "Z";
    if (s.SGlas) {
        // Example: 2000 × 850 is within 2050/900 but over 1900, so it gets "B". A panel with no
        // chosen size always gets "A".
        if (!s.RozmerVybran || s.SVyska > 2050 || s.SSirka > 900)
            nazev += "A";
        else if (s.SVyska > 1900 || s.SSirka > 800)
            nazev += "B";
        else
            nazev += "C";
    }
    if (s.SPrava && (s.SExcentr || s.SAsymp || (s.SVypln.DVypln.Kod == "NI" && s.SFormat == 2)))
        nazev += "P";
    nazev += ".jpg";
    // Without a main window the name is built but nothing is loaded. NazevRysu keeps its previous
    // value and VidimPomRys stays false.
    if (!s.VolbaNeniNil)
        return;
    if (vRysech(rysy, nazev) && obrazky.Exists(nazev) && obrazky.Load(Target::Picture, nazev)) {
        s.NazevRysu = nazev;
        s.VidimPomRys = true;
    } else {
        s.NazevRysu = " ";
    }
}

} // namespace qmr
