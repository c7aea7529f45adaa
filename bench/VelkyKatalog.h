/*
 * Builds a temporary program folder, named with a random number under the system temp directory,
 * holding a DATA folder with four catalogue files and a configuration file, all filled with
 * generated sections, and removes it when the VelkyKatalog object goes. Prices come from a
 * Mersenne Twister seeded with 42, so every construction writes the same figures and only the
 * folder name changes. Konfiguruj then points a Session at such a folder and loads a fixed choice
 * of items from it. It needs the catalogue written first and returns false when any of the four
 * catalogues has no sections.
 */
#pragma once
// The large generated catalogue shared by the benchmarks: 500 infill types, 400 colours,
// 200 accessories and a few glass types with every price key enciphered, and the
// configuration, in a temporary program folder; and a panel configured on it that takes
// every pricing stage.
#include "catalogues/Katalog.h"
#include "core/IniFile.h"
#include "core/Session.h"
#include "core/TSifraSoubor.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace qmrbench {

using namespace qmr;
namespace fs = std::filesystem;

// Section counts of the generated files; glass types get kDekoru sections.
constexpr int kVyplni = 500;
constexpr int kBarev = 400;
constexpr int kDoplnku = 200;
constexpr int kDekoru = 12;

// Text followed by a number (appended, which keeps GCC 12's -Wrestrict quiet in Release).
inline std::string S(const char *text, int n)
{
    // S("B-", 3) gives "B-3".
    std::string t(text);
    t += std::to_string(n);
    return t;
}

inline std::string Jmeno(const char *zaklad, int i)
{
    char buf[64];
    // Three digits, zero-padded: Jmeno("Typ", 7) gives "Typ 007", so names sort in index order up
    // to 999.
    std::snprintf(buf, sizeof buf, "%s %03d", zaklad, i);
    return buf;
}

// Every enciphered key of an infill section, in the price tool's order.
inline std::vector<std::string> CenoveKlice()
{
    // The list holds 225 keys: 1 + 7 + 2 + 29 + 5×16 + 8 + 6×16 + 2, and every infill section gets
    // one enciphered price per key.
    std::vector<std::string> k{"KCF2ABS"};
    // z(1, 2) gives "F1S2", so the prefix "ZC" becomes "ZCF1S2".
    const auto z = [](int f, int s) {
        std::string t = S("F", f);
        t += S("S", s);
        return t;
    };
    for (const char *p : {"ZC", "B", "TP", "TV", "ZS5", "ZS", "ZSV"})
        k.push_back(p + z(1, 0));
    k.insert(k.end(), {"ZSF1E1", "ZSF1E2"});
    for (const char *p : {"ZCF1S1", "HLF1S1", "FMF1S1", "FFF1S1", "BMF1S1", "PSF1S1", "SSMF1S1", "SSOF1S1",
                          "VSF1S1", "K1F1S1", "K3F1S1", "CCF1S0", "CCF2S0", "CCF1S1", "BF1S1", "TPF1S1", "TVF1S1",
                          "RMF1S1", "RM2F1S1", "RMAF1S1", "RMA2F1S1", "OPF1S1", "OP2F1S1", "ODF1S1", "OD2F1S1",
                          "ZS5F1S1", "ZSF1S1", "ZSVF1S1", "TRF1S1"})
        k.push_back(p);
    // Sixteen prefixes, taken for F1 with S2 to S6 and for F2 with S1 to S6.
    const char *skupina[] = {"ZC", "BM", "PS", "SSM", "SSO", "VS", "K1", "K3",
                             "CC", "B", "TP", "TV", "ZS5", "ZS", "ZSV", "TR"};
    for (int s = 2; s <= 6; ++s)
        for (const char *p : skupina)
            k.push_back(p + z(1, s));
    for (const char *p : {"ZC", "B", "TP", "TV", "ZS5", "ZS", "ZSV", "TR"})
        k.push_back(p + z(2, 0));
    for (int s = 1; s <= 6; ++s)
        for (const char *p : skupina)
            k.push_back(p + z(2, s));
    k.insert(k.end(), {"ZSF2E1", "ZSF2E2"});
    return k;
}

// The large catalogue in a temporary program folder: infills, colours, accessories,
// glass and the configuration, all written through the system's INI class.
class VelkyKatalog {
public:
    VelkyKatalog()
    {
        std::random_device rd;
        // A fresh random number per object keeps separate objects and runs from normally sharing
        // one folder.
        koren_ = fs::temp_directory_path() / ("qmr-bench-" + std::to_string(rd()));
        fs::create_directories(koren_ / "DATA");
        const std::string data = (koren_ / "DATA").string() + "/";
        // The fixed seed makes the price sequence repeat across runs; each price is drawn from 100
        // to 5000 inclusive, in write order.
        std::mt19937 gen(42);
        std::uniform_int_distribution<int> cena(100, 5000);

        {
            TSifraSoubor f(data + "vyplne.qmr");
            f.Zapis = true;
            // With auto-flush off, UpdateFile at the end of the block is the one call that writes
            // the file.
            f.SetAutoFlush(false);
            const auto klice = CenoveKlice();
            for (int i = 0; i < kVyplni; ++i) {
                const std::string sekce = Jmeno("Typ", i);
                f.WriteString(sekce, "Kod", S("T", i));
                for (const char *b : {"Special", "Hlinik", "Dyha", "Glas", "RadaK", "Pulpanel", "Dvojbarva",
                                      "Zetkova", "Enkova", "Rameckova", "Excentr", "AsymH", "PravaV", "AsymP",
                                      "JednoZask", "AkcniV", "Kamen", "ZesGratis", "SklGratis", "RMSTF1S1"})
                    f.WriteBool(sekce, b, false);
                for (const char *n : {"Pozic", "PomerH", "PomerP", "MaxVyskaF1", "MaxSirkaF1", "MinVyskaF1",
                                      "MinSirkaF1", "MaxVyskaF2", "MaxSirkaF2", "MinVyskaF2", "MinSirkaF2",
                                      "HraVyskaF1", "HraVyskaF2", "HraSirkaF1", "HraSirkaF2", "OZMPocet", "HPasek",
                                      "VPasek"})
                    f.WriteInteger(sekce, n, 100 + i);
                f.WriteString(sekce, "FixFormat", "");
                for (int z = 1; z <= 6; ++z) {
                    // ZH1val to ZH6val and ZV1val to ZV6val get 10, 20, up to 60.
                    f.WriteInteger(sekce, S("ZH", z) + "val", 10 * z);
                    f.WriteInteger(sekce, S("ZV", z) + "val", 10 * z);
                }
                // Each infill draws 225 prices, so the colour prices below depend on kVyplni and
                // on the key count.
                for (const std::string &k : klice)
                    f.WriteSifra(sekce, k, cena(gen));
            }
            f.UpdateFile();
        }
        {
            TSifraSoubor f(data + "barvy.qmr");
            f.Zapis = true;
            f.SetAutoFlush(false);
            for (int i = 0; i < kBarev; ++i) {
                const std::string sekce = Jmeno("Barva", i);
                f.WriteString(sekce, "Kod", S("B", i));
                for (const char *k : {"BF1S1", "BF1S2", "BF2S1", "BF2S2", "BF3S1", "BF3S2", "PHPL1", "VHPL1",
                                      "NETPS1", "NETPS2", "PRDEKOR", "PRDVOJBARVA1", "PRDVOJBARVA2"})
                    f.WriteSifra(sekce, k, cena(gen));
                for (const char *k : {"Drevo", "ALABS", "ObjDni", "MaxVF1", "MaxVF2", "MaxSF1", "MaxSF2"})
                    f.WriteInteger(sekce, k, i % 7);
                for (const char *k : {"Dyha", "Hlinik", "DDekor", "Elox", "Beton", "ProHPL", "JenomHPL", "FixRal",
                                      "Kamen"})
                    f.WriteBool(sekce, k, i % 3 == 0);
            }
            f.UpdateFile();
        }
        {
            TSifraSoubor f(data + "doplnky.qmr");
            f.Zapis = true;
            f.SetAutoFlush(false);
            for (int i = 0; i < kDoplnku; ++i) {
                const std::string sekce = Jmeno("Doplnek", i);
                f.WriteString(sekce, "Kod", S("D", i));
                for (const char *k : {"Cena", "Montaz", "CenaDR"})
                    f.WriteSifra(sekce, k, cena(gen));
                for (const char *k : {"MaDistanci", "AutoMontaz", "BezTloustky", "MadloVert", "CenaNetto",
                                      "LimitTl", "Minimum", "Neukazat", "NeSMont", "NeBezM"})
                    f.WriteBool(sekce, k, i % 4 == 0);
                f.WriteInteger(sekce, "VzdVert", 0);
                f.WriteInteger(sekce, "MaxTloust", 99);
            }
            f.UpdateFile();
        }
        {
            TSifraSoubor f(data + "dekory.qmr");
            f.Zapis = true;
            f.SetAutoFlush(false);
            for (int i = 0; i < kDekoru; ++i) {
                const std::string sekce = Jmeno("Sklo", i);
                f.WriteString(sekce, "Kod", S("S", i));
                // Glass types cycle 1, 2, 3, 4.
                f.WriteInteger(sekce, "TypSkla", 1 + i % 4);
                f.WriteInteger(sekce, "Tloustka", 4);
            }
            f.UpdateFile();
        }
        {
            IniFile f(data + "Quilmar.cfg");
            f.SetAutoFlush(false);
            // VAT rates are written as text with a decimal comma.
            f.WriteString("Ceny", "DPHin", "23,00");
            f.WriteString("Ceny", "DPHout", "23,00");
            for (const auto &[k, v] : std::vector<std::pair<const char *, int>>{
                     {"DopravaOut", 40}, {"Marze", 25}, {"Ram", 50}, {"SlevaZak", 5}, {"DopravaIn", 30},
                     {"SlevaQM", 15}, {"TypMarze", 1}, {"ZpusobMarze", 1}, {"Zobrazit", 2}, {"Pocitat", 1},
                     {"Dopravy", 1}})
                f.WriteInteger("Ceny", k, v);
            f.WriteBool("Ceny", "CenuNab", false);
            f.UpdateFile();
        }
    }
    ~VelkyKatalog()
    {
        std::error_code ec;
        // The error_code form keeps the destructor from throwing; a folder that cannot be removed
        // stays behind.
        fs::remove_all(koren_, ec);
    }
    // Copying is deleted, so only one object removes the folder.
    VelkyKatalog(const VelkyKatalog &) = delete;
    VelkyKatalog &operator=(const VelkyKatalog &) = delete;

    // Ends with "/", because Konfiguruj appends "DATA/" directly.
    std::string Koren() const { return koren_.string() + "/"; }

private:
    fs::path koren_;
};

// A panel that takes every stage: strip with groove and frame in stainless, reinforced
// 35 mm, overlay, reinforcement variant, four glass panes, colours, stained glass,
// muntin and four mounted accessories.
inline bool Konfiguruj(Session &s, const std::string &programDir)
{
    s.apCesta = programDir;
    s.apData = programDir + "DATA/";
    s.apConf = s.apData + "Quilmar.cfg";
    // Each call opens the catalogue and reads its section names anew.
    const auto sekce = [&](const char *soubor) { return Katalog(s, soubor).ReadSections(); };
    const auto vyplne = sekce(kVyplne);
    const auto barvy = sekce(kBarvy);
    const auto doplnky = sekce(kDoplnky);
    const auto dekory = sekce(kDekory);
    if (vyplne.empty() || barvy.empty() || doplnky.empty() || dekory.empty())
        return false;

    // The middle infill: with 500 sections, index 250. Polozka records that index.
    const std::size_t iv = vyplne.size() / 2;
    NactiVypln(s, vyplne[iv], s.SVypln.DVypln);
    s.SVypln.DVypln.Polozka = static_cast<int>(iv);
    s.VyplnVybrana = true;
    s.TypZakazky = 1;
    s.SFormat = 1;
    s.SZaskleni = 2;
    s.MuzeRamecek = 2;
    s.MuzeOPasku = 2;
    s.MuzeOPDr = 1;
    s.SOPaska1 = 1;
    s.SODr1 = 1;
    s.SRamecek2 = 2;
    NactiRBarvu(s, barvy[0], s.RBarva1.RBarva);
    // The modulo makes a single-colour catalogue reuse index 0.
    NactiRBarvu(s, barvy[1 % barvy.size()], s.RBarva2.RBarva);
    s.RBarva1.RBarva.AK = s.RBarva2.RBarva.AK = true;
    s.Zesilena = true;
    s.SZesil = 35;
    s.SPrekryvna = true;
    s.SPrekryv = 1;
    s.RozmerVybran = true;
    s.SSirka = 1000;
    s.SVyska = 2100;
    s.SVyztuz = 5;
    s.DekoryVybrany = true;
    // Four glass panes. The modulo repeats sections when fewer than four exist; with 12, sections
    // 0 to 3 are taken, and TypSkla is then set to 1 to 4 whatever the file held.
    TDekor *tabule[] = {&s.SDekor1, &s.SDekor2, &s.SDekorP, &s.SDekor4};
    for (int i = 0; i < 4; ++i) {
        NactiDekor(s, dekory[static_cast<std::size_t>(i) % dekory.size()], tabule[i]->DDekor);
        tabule[i]->DDekor.Polozka = i;
        tabule[i]->DDekor.TypSkla = 1 + i;
    }
    s.BarvyVybrany = true;
    // With 400 colours, the two glass colours are sections 133 and 200.
    NactiBarvu(s, barvy[barvy.size() / 3], s.SBarva1.DBarva);
    NactiBarvu(s, barvy[barvy.size() / 2], s.SBarva2.DBarva);
    s.SBarva1.DBarva.Polozka = s.SBarva2.DBarva.Polozka = 0;
    s.VitrazVybrana = true;
    s.SVitraz.DVitraz.Polozka = 0;
    s.SVitraz.DVitraz.CF1S2 = 800;
    s.MrizkaVybrana = true;
    s.SMrizka.DMrizka.SCena = 300;
    s.DoplnkyVybrany = true;
    const auto sloty = SlotyDoplnku(s);
    // Accessory slot i takes section i modulo the accessory count, is marked for mounting and gets
    // 1 + i pieces, so 1 to 4.
    for (int i = 0; i < 4; ++i) {
        TDDoplnek &d = sloty[i]->DDoplnek;
        NactiDoplnek(s, doplnky[static_cast<std::size_t>(i) % doplnky.size()], d);
        d.Polozka = i;
        d.Namontovat = true;
        d.PocetKs = 1 + i;
    }
    return true;
}

} // namespace qmrbench
