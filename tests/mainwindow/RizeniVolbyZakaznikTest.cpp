// The end customer through the controller: the first save of a new job asks for one
// (a customer taken from the book, "Bez klienta", or Cancel that saves nothing), later
// saves do not; a new job never inherits the customer of the job before; "Nowa oferta"
// of the book starts a job that belongs to its customer; "Dane klienta" changes it.
#include "support/RizeniFixture.h"

#include "core/IniFile.h"
#include "joblist/KnihaZakazniku.h"
#include "partners/UZakazdef.h"
#include "partners/UZakazdefDlg.h"

#include <filesystem>
#include <string>

using namespace qmr;
using namespace qmrtest;

namespace {

namespace fs = std::filesystem;

struct RizeniZakaznikTest : RizeniTest {
    // The book of the temporary folder with one customer entered without a job.
    TZakazData ZKnihy()
    {
        KnihaZakazniku kniha(dir().path().string());
        kniha.Nacti();
        TZakazData z;
        z.Jmeno = "Łucja";
        z.Prijmeni = "Żak";
        z.Mesto = "Zgierz";
        z.Email = "lucja@example.pl";
        EXPECT_TRUE(kniha.Pridej(z, zpravy));
        kniha.Nacti();
        EXPECT_EQ(kniha.Klienci().size(), 1u);
        return kniha.Klienci().at(0).Data;
    }
    // The customer dialog as its view plays "Wybierz z listy..." and OK.
    FakeDialogy::Skript<>::Krok Vybrat(const TZakazData &z)
    {
        return [this, z] {
            TZakazdef d(s, zpravy, dialogy.zakaznikPrvni ? TZakazdef::Ucel::PrvniUlozeni : TZakazdef::Ucel::Zakazka);
            d.Prevezmi(z);
            return d.Potvrd() ? IDOK : IDCANCEL;
        };
    }
    static bool MaSekci(const std::string &cesta) { return IniFile(cesta).SectionExists("Zakaznik"); }
};

} // namespace

TEST_F(RizeniZakaznikTest, FirstSaveOfANewJobAsksForTheCustomerLaterSavesDoNot)
{
    Rizeni();
    const TZakazData z = ZKnihy();
    StartVypln(B::AlAbs, "Kappa", {Obrazek(1)});
    ASSERT_TRUE(s.apNovaZakazka);
    dialogy.ukazane.clear();

    // Cancel: nothing saved, not even the file dialog shown.
    dialogy.zakaznik << IDCANCEL;
    rizeni->Ulozit();
    EXPECT_EQ(dialogy.ukazane, (std::vector<std::string>{"Zakaznik"}));
    EXPECT_TRUE(dialogy.zakaznikPrvni);
    EXPECT_TRUE(soubory.empty());
    EXPECT_TRUE(s.apEdited);

    // The customer from the book: saved with the job.
    dialogy.zakaznik << Vybrat(z);
    const std::string cesta = dir().file("oferta.qms");
    soubory.Choose(cesta);
    rizeni->Ulozit();
    ASSERT_TRUE(fs::exists(cesta));
    EXPECT_EQ(IniFile(cesta).ReadString("Zakaznik", "ZEmail", ""), "lucja@example.pl");
    EXPECT_FALSE(s.apNovaZakazka);

    // A later save of the job asks nothing, neither does Save As.
    dialogy.ukazane.clear();
    dialogy.barvy << Barvy();
    rizeni->Barvy();
    rizeni->Ulozit();
    UlozJako("kopie.qms");
    EXPECT_EQ(std::count(dialogy.ukazane.begin(), dialogy.ukazane.end(), "Zakaznik"), 0);
    EXPECT_TRUE(MaSekci(dir().file("kopie.qms")));

    // The next job starts without the customer and asks again; "Bez klienta" saves the job
    // as the program always did.
    StartVypln(B::AlAbs, "Kappa", {Obrazek(1)});
    EXPECT_FALSE(MaZakaznika(s));
    dialogy.zakaznik << IDNO;
    soubory.Choose(dir().file("bez.qms"));
    rizeni->Ulozit();
    EXPECT_TRUE(fs::exists(dir().file("bez.qms")));
    EXPECT_FALSE(MaSekci(dir().file("bez.qms")));

    // An opened job is no new job: its save asks nothing.
    dialogy.ukazane.clear();
    soubory.Choose(cesta);
    rizeni->Otevrit();
    EXPECT_EQ(s.Zakaznik.Data.Prijmeni, "Żak");
    dialogy.barvy << Barvy();
    rizeni->Barvy();
    rizeni->Ulozit();
    EXPECT_EQ(std::count(dialogy.ukazane.begin(), dialogy.ukazane.end(), "Zakaznik"), 0);
    EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
}

TEST_F(RizeniZakaznikTest, NewOfferOfTheBookBelongsToItsCustomerAndTheMenuChangesIt)
{
    Rizeni();
    const TZakazData z = ZKnihy();

    // Start cancelled: no job, no customer.
    dialogy.typ << IDCANCEL;
    rizeni->NowaOferta(z);
    EXPECT_FALSE(MaZakaznika(s));

    dialogy.typ << Tlacitko(B::AlAbs);
    dialogy.vypln << VyberVypln("Kappa", {Obrazek(1)});
    rizeni->NowaOferta(z);
    EXPECT_EQ(s.SVypln.DVypln.Nazev, "Kappa");
    EXPECT_EQ(s.Zakaznik.Data.Prijmeni, "Żak");
    dialogy.ukazane.clear();
    soubory.Choose(dir().file("nowa.qms"));
    rizeni->Ulozit();
    EXPECT_EQ(std::count(dialogy.ukazane.begin(), dialogy.ukazane.end(), "Zakaznik"), 0)
        << "the job has its customer already";
    EXPECT_EQ(IniFile(dir().file("nowa.qms")).ReadString("Zakaznik", "ZPrijmeni", ""), "Żak");

    // "Dane klienta": a changed customer makes the job edited; Cancel or the same
    // customer does not.
    dialogy.zakaznik << IDCANCEL << Vybrat(z);
    rizeni->Klient();
    rizeni->Klient();
    EXPECT_FALSE(s.apEdited);
    TZakazData inny = z;
    inny.Mobil = "600 100 200";
    dialogy.zakaznik << Vybrat(inny);
    rizeni->Klient();
    EXPECT_FALSE(dialogy.zakaznikPrvni);
    EXPECT_TRUE(s.apEdited);
    EXPECT_EQ(s.Zakaznik.Data.Mobil, "600 100 200");

    // "Nowy" forgets the customer.
    rizeni->Ulozit();
    rizeni->Novy();
    EXPECT_FALSE(MaZakaznika(s));
}
