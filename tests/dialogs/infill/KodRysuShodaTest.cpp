// The drawing codes of wood infills (two-colour, Z-strip, N-groove, plain) are asked for
// in one argument order: every preview of the infill selection and every picture of the
// execution variant dialog is in the list of pictures the program can ask for, and what
// the list names for those two dialogs is what they ask for, so the picture generator
// draws what the dialogs show.
#include "catalogues/KodRysu.h"
#include "dialogs/infill/UOPrava.h"
#include "dialogs/infill/UVypln.h"
#include "dialogs/infill/VyplnFixture.h"
#include "mainwindow/UVolba.h"
#include "pictures/PotrebneObrazky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace qmr;
using namespace qmrtest;

namespace {

struct KodRysuShoda : ::testing::Test, VyplnFixture {};

// The wood entries; the aluminium family lists the two-colour one and offers the
// execution radio of the strip and groove ones. Eccentric, so the variant dialog follows.
std::vector<Sekce> DreveneVyplne()
{
    const std::vector<std::pair<std::string, int>> ceny = {
        {"ZCF1S0", 80}, {"ZCF1S1", 100}, {"ZCF2S1", 110}, {"OPF1S1", 700}, {"ODF1S1", 600}};
    auto d = [&](std::string nazev, std::string kod, std::vector<std::pair<std::string, std::string>> klice) {
        klice.insert(klice.begin(), {{"Kod", kod}, {"Dyha", "1"}, {"Hlinik", "1"}, {"Excentr", "1"}});
        return Sekce{std::move(nazev), std::move(klice), ceny};
    };
    return {
        d("Cedr", "C1", {{"Zetkova", "1"}}),
        d("Lipa", "L1", {{"Enkova", "1"}}),
        d("Jesion", "JE", {{"Dvojbarva", "1"}}),
        d("Wiąz", "W1", {}),
    };
}

TEST_F(KodRysuShoda, DialogsAndThePictureListAskForTheSameWoodDrawings)
{
    // The codes differ from the catalogue codes only in the right argument order.
    EXPECT_EQ(GetKodRysu("C1", false, true, true, false, false), "Z1");
    EXPECT_EQ(GetKodRysu("L1", false, true, true, false, false), "N1");
    EXPECT_EQ(GetKodRysu("JE", false, true, false, false, true), "FA");

    katalog(DreveneVyplne());
    hlinik();
    std::set<std::string> dialogy;
    const auto zaznamenej = [&] {
        for (const std::string &c : obrazky.asked)
            if (c.rfind(s.apCesta + "RYSY/", 0) == 0)
                dialogy.insert(c.substr(s.apCesta.size()));
        obrazky.asked.clear();
    };
    for (const Sekce &sekce : DreveneVyplne()) {
        SCOPED_TRACE(sekce.nazev);
        // Every execution choice of the entry, each in a fresh dialog.
        int polozek = 1;
        for (int i = 0; i < polozek; ++i) {
            TVVypln v(s, obrazky, &this->dialogy);
            const auto &sez = v.Seznam();
            const auto it = std::find(sez.begin(), sez.end(), sekce.nazev);
            ASSERT_NE(it, sez.end());
            v.VyberRadek(int(it - sez.begin()));
            polozek = std::max<int>(1, int(v.Volitko().Polozky.size()));
            if (v.Volitko().Viditelny)
                v.KlikVolitko(i);
            v.NastavCheckBox1(true);
            if (v.Potvrd() == IDOK) {
                // The aluminium family's glazing is decided without asking.
                ASSERT_TRUE(StartRozhodniFormat(s));
                TVOPrava prava(s, obrazky);
            }
            zaznamenej();
        }
    }
    ASSERT_FALSE(dialogy.empty());
    EXPECT_TRUE(std::any_of(dialogy.begin(), dialogy.end(), [](const std::string &c) { return c.rfind("RYSY/Z1", 0) == 0; }));

    // The list, and in it what it takes the preview and the variant dialog to show.
    std::set<std::string> seznam, zDialogu;
    for (const PotrebnyObrazek &o : PotrebneObrazky(s.apCesta)) {
        seznam.insert(o.cesta);
        if (o.kdo == "TVVypln.NactiRys" || o.kdo == "TVOPrava")
            zDialogu.insert(o.cesta);
    }
    for (const std::string &c : dialogy)
        EXPECT_TRUE(seznam.count(c)) << c << " is asked for by a dialog but not in the picture list";
    for (const std::string &c : zDialogu)
        EXPECT_TRUE(dialogy.count(c)) << c << " is listed for a dialog that never asks for it";
}

} // namespace
