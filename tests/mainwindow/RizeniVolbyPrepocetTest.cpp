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
        static constexpr std::pair<const char *, Currency Session::*> kCastky[] = {
            {"nVypln", &Session::nVypln},       {"nVyztuz", &Session::nVyztuz},
            {"nBarva1", &Session::nBarva1},     {"nBarva2", &Session::nBarva2},
            {"nVitraz", &Session::nVitraz},     {"nDekor1", &Session::nDekor1},
            {"nDekor2", &Session::nDekor2},     {"nMrizka", &Session::nMrizka},
            {"nDoplnek1", &Session::nDoplnek1}, {"nMontaz1", &Session::nMontaz1},
            {"SNetto", &Session::SNetto},       {"nPredSlevou", &Session::nPredSlevou},
            {"nPoSleve2", &Session::nPoSleve2}, {"nKonecna", &Session::nKonecna},
        };
        for (const auto &[klic, castka] : kCastky)
            EXPECT_EQ(j.value(klic, ""), (s.*castka).ToFixed4()) << klic;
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
        Currency Session::*polozka;
    } pripady[] = {
        {"with a sand-blasted decor", "VitrPis=2\nVitrazPisek=PAD01\n", &Session::nVitraz},
        {"with a muntin", "Mrizka=PA-MR01\nMSirka=26\n", &Session::nMrizka},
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
        for (Currency Session::*c : {&Session::nVypln, &Session::nBarva1, &Session::nDekor1, &Session::nDoplnek1,
                                     &Session::nMontaz1, p.polozka})
            ASSERT_FALSE((s.*c).IsZero()) << "the job should price every kind of item";
        JakoZnovuOtevrena(cesta, "as saved");
        const Currency ulozena = s.nKonecna;
        const auto cena = [](Currency c) { return Trim(MyCurrStr(c, 0)); };

        // Prices up by a tenth.
        dialogy.prepocet << Prepocitej(s, zpravy, "1,10000");
        rizeni->Prepocet();
        EXPECT_EQ(dialogy.ukazane.back(), "Prepocet");
        EXPECT_GT(s.nKonecna, ulozena);
        JakoZnovuOtevrena(cesta, "after the recalculation");
        std::optional<OznameniZmeny> o = rizeni->VezmiOznameni();
        ASSERT_TRUE(o);
        EXPECT_EQ(o->Cesta, cesta);
        EXPECT_EQ(o->Text, "Cena zmieniła się od zapisania zlecenia (05.03.2024): było " + cena(ulozena) +
                               ", jest " + cena(s.nKonecna) + ".");
        EXPECT_FALSE(s.apEdited); // the job itself is as saved

        // The backup put back: the saved price again, and nothing to tell.
        dialogy.prepocet << PrzywrocKopii(s, zpravy);
        rizeni->Prepocet();
        EXPECT_EQ(s.nKonecna, ulozena);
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
        EXPECT_GT(s.nKonecna, ulozena);
        JakoZnovuOtevrena(cesta, "edited, after a second recalculation");
        o = rizeni->VezmiOznameni();
        ASSERT_TRUE(o);
        EXPECT_EQ(o->Text, "");

        // A refused access code changes nothing: no new notice either.
        const Currency pred = s.nKonecna;
        dialogy.prepocet << Prepocitej(s, zpravy, "1,10000", "zle");
        rizeni->Prepocet();
        EXPECT_EQ(s.nKonecna, pred);
        EXPECT_FALSE(rizeni->VezmiOznameni());
    }
}

} // namespace
