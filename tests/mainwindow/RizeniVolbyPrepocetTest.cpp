// The open job when the catalogue changes under it: the price recalculation of the
// settings menu, run and then undone by restoring the backup, with the dialog's logic over
// the real catalogue files of a temporary program folder. Afterwards the window must price
// the job as the job reopened does (`quilmar-cli price`, a fresh session), part by part,
// and the price-change notice must compare with the figures saved in the job file.
#include "support/RizeniFixture.h"

#include "admin/UKoef.h"
#include "core/Funkce.h"
#include "mainwindow/ZmenaCeny.h"

#include <string>

using namespace qmr;
using namespace qmrtest;

namespace {

struct RizeniPrepocetTest : RizeniTest {
    // The demo job (infill, colours with RAL numbers, reinforcement, two glasses, a
    // mounted handle) with the keys `pridat` added to its panel.
    std::string Demo(const std::string &pridat)
    {
        std::string t = TempDir::read(sourceDir() + "/tools/demo-jobs/demo.qms");
        const std::string za = "Montaz1=1\n";
        const std::size_t i = t.find(za);
        EXPECT_NE(i, std::string::npos) << "the demo job changed";
        t.insert(i + za.size(), pridat);
        return dir().write("demo.qms", t);
    }

    // The recalculation dialog: the access code, coefficient koef, the run.
    static Krok Prepocitej(Session &s, FakeMessages &m, std::string koef, std::string heslo = TFKoef::kHeslo)
    {
        return [&s, &m, koef, heslo] {
            TFKoef k(s, m);
            k.setHeslo(heslo);
            k.setKoef(koef);
            k.PreButtonClick();
            return k.Prepocteno() ? int(IDOK) : int(IDCANCEL);
        };
    }
    // The same dialog: "Przywróć poprzednie ceny", the question answered Yes.
    static Krok PrzywrocKopii(Session &s, FakeMessages &m)
    {
        return [&s, &m] {
            TFKoef k(s, m);
            EXPECT_TRUE(k.ObnovButtonPovoleny());
            m.AnswerYes();
            k.ObnovButtonClick();
            return k.Prepocteno() ? int(IDOK) : int(IDCANCEL);
        };
    }

    // Every amount of the window equals the command line's on the job file.
    void JakoZnovuOtevrena(const std::string &cesta, const char *krok)
    {
        SCOPED_TRACE(krok);
        const nlohmann::json j = CenaCli(cesta);
        static constexpr std::pair<const char *, Currency TVysledekCeny::*> kCastky[] = {
            {"nVypln", &TVysledekCeny::nVypln},       {"nVyztuz", &TVysledekCeny::nVyztuz},
            {"nBarva1", &TVysledekCeny::nBarva1},     {"nBarva2", &TVysledekCeny::nBarva2},
            {"nVitraz", &TVysledekCeny::nVitraz},     {"nDekor1", &TVysledekCeny::nDekor1},
            {"nDekor2", &TVysledekCeny::nDekor2},     {"nMrizka", &TVysledekCeny::nMrizka},
            {"nDoplnek1", &TVysledekCeny::nDoplnek1}, {"nMontaz1", &TVysledekCeny::nMontaz1},
            {"SNetto", &TVysledekCeny::SNetto},       {"nPredSlevou", &TVysledekCeny::nPredSlevou},
            {"nPoSleve2", &TVysledekCeny::nPoSleve2}, {"nKonecna", &TVysledekCeny::nKonecna},
        };
        for (const auto &[klic, castka] : kCastky)
            EXPECT_EQ(j.value(klic, ""), (s.Cena.*castka).ToFixed4()) << klic;
        EXPECT_EQ(j.value("warnings", nlohmann::json::array()), nlohmann::json::array());
    }
};

TEST_F(RizeniPrepocetTest, TheOpenJobIsPricedAgainstTheCatalogueAfterARecalculationAndARestore)
{
    // A stained glass excludes a muntin: one job with each, so that the session holds the
    // price of every kind of item in one of them.
    const struct {
        const char *popis;
        const char *pridat;
        Currency TVysledekCeny::*polozka;
    } pripady[] = {
        {"with a sand-blasted decor", "VitrPis=2\nVitrazPisek=PAD01\n", &TVysledekCeny::nVitraz},
        {"with a muntin", "Mrizka=PA-MR01\nMSirka=26\n", &TVysledekCeny::nMrizka},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        Rizeni();
        soubory.Choose(Demo(p.pridat));
        rizeni->Otevrit();
        // Saved with its figures: the notice has something to compare with.
        const std::string cesta = UlozJako("zakazka.qms");
        ASSERT_EQ(s.apPath, cesta);
        ASSERT_FALSE(s.apEdited);
        rizeni->VezmiOznameni();
        for (Currency TVysledekCeny::*c : {&TVysledekCeny::nVypln, &TVysledekCeny::nBarva1, &TVysledekCeny::nDekor1,
                                           &TVysledekCeny::nDoplnek1, &TVysledekCeny::nMontaz1, p.polozka})
            ASSERT_FALSE((s.Cena.*c).IsZero()) << "the job should price every kind of item";
        JakoZnovuOtevrena(cesta, "as saved");
        const Currency ulozena = s.Cena.nKonecna;
        const auto cena = [](Currency c) { return Trim(MyCurrStr(c, 0)); };

        // Prices up by a tenth.
        dialogy.prepocet << Prepocitej(s, zpravy, "1,10000");
        rizeni->Prepocet();
        EXPECT_EQ(dialogy.ukazane.back(), "Prepocet");
        EXPECT_GT(s.Cena.nKonecna, ulozena);
        JakoZnovuOtevrena(cesta, "after the recalculation");
        std::optional<OznameniZmeny> o = rizeni->VezmiOznameni();
        ASSERT_TRUE(o);
        EXPECT_EQ(o->Cesta, cesta);
        EXPECT_EQ(o->Text, "Cena zmieniła się od zapisania zlecenia (05.03.2024): było " + cena(ulozena) +
                               ", jest " + cena(s.Cena.nKonecna) + ".");
        EXPECT_FALSE(s.apEdited); // the job itself is as saved

        // The backup put back: the saved price again, and nothing to tell.
        dialogy.prepocet << PrzywrocKopii(s, zpravy);
        rizeni->Prepocet();
        EXPECT_EQ(s.Cena.nKonecna, ulozena);
        JakoZnovuOtevrena(cesta, "after the restore");
        o = rizeni->VezmiOznameni();
        ASSERT_TRUE(o);
        EXPECT_EQ(o->Text, "");

        // A job edited since it was saved is no longer what the file's figures describe:
        // the price follows the catalogue, the notice stays away. (A note does not change
        // the price.)
        dialogy.poznamky << IDOK;
        rizeni->Poznamky();
        ASSERT_TRUE(s.apEdited);
        dialogy.prepocet << Prepocitej(s, zpravy, "1,10000");
        rizeni->Prepocet();
        EXPECT_GT(s.Cena.nKonecna, ulozena);
        JakoZnovuOtevrena(cesta, "edited, after a second recalculation");
        o = rizeni->VezmiOznameni();
        ASSERT_TRUE(o);
        EXPECT_EQ(o->Text, "");

        // A refused access code changes nothing: no new notice either.
        const Currency pred = s.Cena.nKonecna;
        dialogy.prepocet << Prepocitej(s, zpravy, "1,10000", "zle");
        rizeni->Prepocet();
        EXPECT_EQ(s.Cena.nKonecna, pred);
        EXPECT_FALSE(rizeni->VezmiOznameni());
    }
}

} // namespace
