// The price command: job files written by the program's own writer, opened, described
// and priced as the program opens them, printed as JSON lines or CSV rows.
#include "cli/CliPrice.h"

#include "catalogues/Katalog.h"
#include "core/IniFile.h"
#include "core/Session.h"
#include "jobfiles/BrakWKatalogu.h"
#include "jobfiles/UZapis.h"
#include "pricing/UOcen.h"
#include "support/FakeClock.h"
#include "support/JobCatalogue.h"
#include "support/Shell.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::ordered_json;
using qmr::cli::RunCli;

// Every member of an accepted file's line, in order.
const std::vector<std::string> kKlice = {
    "file", "accepted", "messages", "warnings", "VyplnVybrana", "RozmerVybran", "BarvyVybrany", "DekoryVybrany",
    "VitrazVybrana", "MrizkaVybrana", "DoplnkyVybrany", "STrojsklo", "SCtyrsklo", "TypZakazky", "CTloustka",
    "STloustka", "SJmenoV", "SJmenoZ", "SJmenoP", "SJmenoR1", "SJmenoR2", "SBarvaR1", "SBarvaR2", "cMenaObj",
    "cMenaNab", "nProcSlevy1", "nProcSlevy2", "nProcSlevy", "nDPH", "nVypln", "nRozmer", "nVyztuz", "nBarva1",
    "nBarva2", "nBarva12", "nVitraz", "nDekor1", "nDekor2", "nDekorP", "nDekor4", "nMrizka", "nDoplnek1",
    "nDoplnek2", "nDoplnek3", "nDoplnek4", "nMontaz1", "nMontaz2", "nMontaz3", "nMontaz4", "nDR1", "nDR2",
    "nDR3", "nDR4", "SNetto", "nNakupKC", "nSleva1", "nPoSleve1", "nProdejni", "nSleva2", "nPoSleve2",
    "nPredSlevou", "nSleva", "nKonecna", "nMezisouc", "nDopravaIn", "nDopravaOut", "nabDopravaIn", "nPoc1",
    "nPoc2", "nPoc3", "nPoc4",
    // The job was saved with its figures.
    "saved_final_price", "saved_purchase_price", "saved_currency", "saved_at", "difference"};

// Collects the top-level member names in the order the object holds them. ordered_json keeps
// insertion order, so comparing this list with kKlice checks both which members a line has and
// their order; a plain nlohmann::json would sort the keys alphabetically.
std::vector<std::string> Klice(const ordered_json &j)
{
    std::vector<std::string> k;
    for (const auto &[klic, hodnota] : j.items())
        k.push_back(klic);
    return k;
}

// Parses the output as one JSON document per line. A line that is not valid JSON makes parse
// throw, which fails the test. Empty output gives an empty vector, so callers that use .at(0)
// throw instead of reading past the end.
std::vector<ordered_json> Radky(const std::string &text)
{
    std::vector<ordered_json> r;
    std::istringstream in(text);
    for (std::string radka; std::getline(in, radka);)
        r.push_back(ordered_json::parse(radka));
    return r;
}

// The infill type of catalogue section Sekce chosen as the infill selection leaves it.
void Vypln(qmr::Session &x, const std::string &Sekce, int Format, int Zaskleni)
{
    // Binds to the session's own infill record so that NactiVypln fills it in place. The fields
    // copied below all come from that loaded record.
    qmr::TDVypln &v = x.SVypln.DVypln;
    ASSERT_TRUE(qmr::NactiVypln(x, Sekce, v)) << Sekce;
    v.Polozka = 0;
    x.TypZakazky = 1;
    x.VyplnVybrana = true;
    x.KodVyplne = v.Kod;
    x.SHlinik = v.Hlinik;
    x.SDyha = v.Dyha;
    x.SGlas = v.Glas;
    x.SRadaK = v.RadaK;
    x.SPulpanel = v.Pulpanel;
    // Pressed only when no other construction flag is set. For example, all four flags false gives
    // true; Hlinik alone true gives false.
    x.SLisovana = !x.SHlinik && !(x.SRadaK || x.SDyha || x.SGlas);
    x.SPozic = 1;
    x.SFormat = Format;
    x.SZaskleni = Zaskleni;
    // Every job built here uses the same 980 x 2050 size. RozmerVybran and ProselVyztuze mark the
    // size and reinforcement steps as passed.
    x.SSirka = 980;
    x.SVyska = 2050;
    x.RozmerVybran = true;
    x.ProselVyztuze = true;
}

void Barvy(qmr::Session &x, const std::string &Vnejsi, const std::string &Vnitrni)
{
    ASSERT_TRUE(qmr::NactiBarvu(x, Vnejsi, x.SBarva1.DBarva));
    ASSERT_TRUE(qmr::NactiBarvu(x, Vnitrni, x.SBarva2.DBarva));
    // Both sides get item 0 and the same colour number, so the two colour prices in a job differ
    // only by the names loaded above.
    x.SBarva1.DBarva.Polozka = x.SBarva2.DBarva.Polozka = 0;
    x.SBarva1.DBarva.Cislo = x.SBarva2.DBarva.Cislo = "9016";
    x.BarvyVybrany = true;
}

// Returns a reference into the slot so that a caller can set one more field on the loaded
// accessory in the same expression, as the .Namontovat and .SBarvaDR uses do. EXPECT is used
// rather than ASSERT because the function must still return a reference, so a failed load still
// hands back d.
qmr::TDDoplnek &Doplnek(qmr::Session &x, qmr::TODoplnek &slot, const std::string &Sekce, int Kusu)
{
    qmr::TDDoplnek &d = slot.DDoplnek;
    EXPECT_TRUE(qmr::NactiDoplnek(x, Sekce, d)) << Sekce;
    d.Polozka = 1;
    d.PocetKs = Kusu;
    x.DoplnkyVybrany = true;
    return d;
}

// A program folder with the small job catalogue and price settings that exercise the
// supplier discount, a margin after it, the customer discount and the sale view.
class CliTest : public ::testing::Test {
protected:
    // Writes the .keep files first so that DATA/ and jobs/ exist before the job catalogue is
    // written into DATA/. The settings use CRLF lines and decimal commas; from the expectations
    // below, SlevaQM gives the 10 % supplier discount, SlevaZak the 5 % customer discount, and
    // DPHout the VAT of 8.
    CliTest()
    {
        dir.write("DATA/.keep", "");
        dir.write("jobs/.keep", "");
        qmrtest::ZapisKatalogZakazek(Koren() + "/DATA/");
        dir.write("DATA/Quilmar.cfg", "[Ceny]\r\nDPHin=23,00\r\nDPHout=8,00\r\nSlevaQM=10\r\nMarze=20\r\n"
                                      "TypMarze=1\r\nZpusobMarze=1\r\nSlevaZak=5\r\nZobrazit=2\r\n"
                                      "Pocitat=0\r\nDopravy=0\r\nDopravaIn=30\r\nDopravaOut=40\r\n");
    }

    std::string Koren() const { return dir.path().string(); }

    // apCesta must end with a slash because the data, settings and attachment paths are built by
    // appending to it.
    void Pripravit(qmr::Session &x, const std::string &koren) const
    {
        x.apCesta = koren + "/";
        x.apData = x.apCesta + "DATA/";
        x.apConf = x.apData + "Quilmar.cfg";
        x.apPriloha = x.apData + "QMRobj.qmr";
    }

    // Writes x through the program's writer as jobs/<jmeno> and returns its path.
    std::string Uloz(qmr::Session &x, const std::string &jmeno)
    {
        // The session is described first and priced next, and the result is stored in x.Cena
        // before writing. The file therefore carries the figures that come back as the saved_*
        // members, and a freshly priced file shows a difference of 0.00.
        qmr::Nazvi(x);
        x.Cena = qmr::Ocen(x);
        std::string cesta = Koren() + "/jobs/" + jmeno;
        qmr::FileZapis(x, cesta, true, hodiny);
        return cesta;
    }

    // Infill A1 in format 1, glazing S2, white on both sides; a net-priced knocker and a
    // mounted handle.
    std::string ZakazkaVyplne(const std::string &jmeno = "dvere.qms")
    {
        qmr::Session x;
        Pripravit(x, Koren());
        Vypln(x, "Vzor A1", 1, 2);
        Barvy(x, "Bílá", "Bílá");
        Doplnek(x, x.SDoplnek1, "Klepadlo", 1);
        Doplnek(x, x.SDoplnek2, "Madlo", 1).Namontovat = true;
        x.apCislo = "N-7";
        return Uloz(x, jmeno);
    }

    // Accessories only: two house numbers, not mounted.
    std::string ZakazkaDoplnku(const std::string &jmeno = "cisla.qms")
    {
        qmr::Session x;
        Pripravit(x, Koren());
        x.TypZakazky = 2;
        Doplnek(x, x.SDoplnek1, "Číslo", 2);
        x.apCislo = "D-1";
        return Uloz(x, jmeno);
    }

    // Both streams are cleared before each run, so every check sees only that run's output. The
    // executable path passed in lies in a folder that does not exist, so tests that need data name
    // the program folder with --root.
    int Spust(const std::vector<std::string> &args)
    {
        out.str("");
        err.str("");
        return RunCli(args, out, err, "/nonexistent/quilmar-cli", hodiny);
    }
    // Builds "--root <dir> price [--csv] files...". The option is placed before the file names.
    int Cena(const std::vector<std::string> &soubory, bool csv = false)
    {
        std::vector<std::string> a{"--root", Koren(), "price"};
        if (csv)
            a.push_back("--csv");
        a.insert(a.end(), soubory.begin(), soubory.end());
        return Spust(a);
    }

    // Each test gets its own temporary program folder. The same fixed clock is passed to both the
    // writer and RunCli, so saved timestamps are reproducible.
    qmrtest::TempDir dir;
    qmrtest::FakeClock hodiny{2024, 3, 5};
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CliTest, infill_job_prints_every_member_in_order_with_amounts_as_four_decimal_strings)
{
    const std::string job = ZakazkaVyplne();
    // Exit code 0 means every file was accepted with no warnings. Standard error is printed on
    // failure to show why.
    ASSERT_EQ(Cena({job}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const auto radky = Radky(out.str());
    ASSERT_EQ(radky.size(), 1u);
    const ordered_json &j = radky[0];
    EXPECT_EQ(Klice(j), kKlice);

    EXPECT_EQ(j["file"], job);
    EXPECT_EQ(j["accepted"], true);
    EXPECT_EQ(j["messages"], ordered_json::array());
    EXPECT_EQ(j["warnings"], ordered_json::array());
    EXPECT_EQ(j["VyplnVybrana"], true);
    EXPECT_EQ(j["RozmerVybran"], true);
    EXPECT_EQ(j["BarvyVybrany"], true);
    EXPECT_EQ(j["DekoryVybrany"], false);
    EXPECT_EQ(j["DoplnkyVybrany"], true);
    EXPECT_EQ(j["TypZakazky"], 1);
    // The thickness and description strings come from the test catalogue as the description step
    // fills them.
    EXPECT_EQ(j["CTloustka"], 24);
    EXPECT_EQ(j["STloustka"], 22);
    EXPECT_EQ(j["SJmenoV"], "Vzor A1, format 1/1, oszklenie S2");
    EXPECT_EQ(j["SJmenoZ"], "(grubość standardowa 24 mm)");
    EXPECT_EQ(j["cMenaObj"], "EUR");
    EXPECT_EQ(j["cMenaNab"], "EUR");
    EXPECT_EQ(j["nProcSlevy1"], 10.0);
    EXPECT_EQ(j["nProcSlevy2"], 5.0);
    EXPECT_EQ(j["nProcSlevy"], 5.0);
    EXPECT_EQ(j["nDPH"], 8.0);

    // 10000 x 0.0542 = 542; colours 111 -> 6.0162 -> 6.50 each; the handle 1000 -> 54.50
    // plus mounting 100 -> 5.50; the knocker 400 net -> 22.00 after the discount.
    EXPECT_EQ(j["nVypln"], "542.0000");
    EXPECT_EQ(j["nBarva1"], "6.5000");
    EXPECT_EQ(j["nBarva2"], "6.5000");
    // The knocker is net-priced, so its item column stays 0 and its 22.00 appears in SNetto
    // instead.
    EXPECT_EQ(j["nDoplnek1"], "0.0000");
    EXPECT_EQ(j["nDoplnek2"], "60.0000");
    EXPECT_EQ(j["nMontaz2"], "5.5000");
    EXPECT_EQ(j["SNetto"], "22.0000");
    // 615.00 = 542.00 + 6.50 + 6.50 + 60.00. The handle's 60.00 already includes the 5.50 for
    // mounting.
    EXPECT_EQ(j["nNakupKC"], "615.0000");
    EXPECT_EQ(j["nSleva1"], "61.5000");
    // 575.50 = 615.00 - 61.50 + 22.00. The net knocker is added after the supplier discount, so
    // that discount does not apply to it.
    EXPECT_EQ(j["nPoSleve1"], "575.5000");
    EXPECT_EQ(j["nProdejni"], "690.6000");  // + 20 % of 575.50
    EXPECT_EQ(j["nSleva2"], "34.5300");     // 5 %
    EXPECT_EQ(j["nPoSleve2"], "656.0700");
    EXPECT_EQ(j["nPredSlevou"], "690.6000");
    // Zobrazit=2 selects the sale view, so the final price equals the price after the customer
    // discount rather than the purchase figure.
    EXPECT_EQ(j["nKonecna"], "656.0700");
    EXPECT_EQ(j["nDopravaIn"], "30.0000");
    // The configured 30 inbound transport appears in nDopravaIn, while its offer counterpart stays
    // 0 with these settings.
    EXPECT_EQ(j["nabDopravaIn"], "0.0000");
    EXPECT_EQ(j["nPoc1"], 1);
    EXPECT_EQ(j["nPoc2"], 1);
    EXPECT_EQ(j["nPoc3"], 0);
}

TEST_F(CliTest, job_reopened_from_its_file_prices_like_the_session_that_saved_it)
{
    qmr::Session x;
    Pripravit(x, Koren());
    Vypln(x, "Vzor A1", 1, 2);
    Barvy(x, "Bílá", "Antracit");
    x.SRamecek1 = 1;
    // Frame variants are counted from the two frame prices of the infill that was just loaded, as
    // the window would do before a frame is chosen.
    x.MuzeRamecek = qmr::PocetVariant(x.SVypln.DVypln.RM1cena, x.SVypln.DVypln.RM2cena);
    Doplnek(x, x.SDoplnek3, "Kukátko", 3).SBarvaDR = 0; // with a white spacer
    const std::string job = Uloz(x, "ram.qms");
    // The window refreshes again after every command: the frame mark follows the frame
    // colour that the first description made aluminium.
    qmr::Nazvi(x);
    x.Cena = qmr::Ocen(x);

    // The reference values come from the second describe-and-price pass above. Each amount is
    // compared as its four-decimal string, so any difference in rounding between the reopened file
    // and the live session shows up.
    ASSERT_EQ(Cena({job}), 0) << err.str();
    const ordered_json j = Radky(out.str()).at(0);
    EXPECT_EQ(j["SJmenoV"], x.SJmenoV);
    EXPECT_EQ(j["SJmenoR1"], x.SJmenoR1);
    EXPECT_EQ(j["nVypln"], x.Cena.nVypln.ToFixed4());
    EXPECT_EQ(j["SNetto"], x.Cena.SNetto.ToFixed4());
    EXPECT_EQ(j["nDoplnek3"], x.Cena.nDoplnek3.ToFixed4());
    EXPECT_EQ(j["nDR3"], x.Cena.nDR3.ToFixed4());
    EXPECT_EQ(j["nPoc3"], 3);
    EXPECT_EQ(j["nKonecna"], x.Cena.nKonecna.ToFixed4());
    EXPECT_NE(j["nKonecna"], "0.0000");
}

TEST_F(CliTest, every_file_is_priced_in_a_fresh_session)
{
    const std::string vypln = ZakazkaVyplne();
    const std::string doplnky = ZakazkaDoplnku();
    // A file with only Typ=3 in its order section is refused when opened; the refusal test below
    // shows this gives exit 3.
    const std::string zly = dir.write("jobs/zly.qms", "[Objednavka]\r\nTyp=3\r\n");

    ASSERT_EQ(Cena({doplnky}), 0) << err.str();
    const std::string samotny = out.str();
    const ordered_json j = Radky(samotny).at(0);
    EXPECT_EQ(j["TypZakazky"], 2);
    EXPECT_EQ(j["VyplnVybrana"], false);
    EXPECT_EQ(j["SJmenoV"], "");
    EXPECT_EQ(j["nDoplnek1"], "4.0000"); // 2 x (30 -> 1.626 -> 2.00)
    // 4.00 less 10 % is 3.60; adding the 20 % margin gives 4.32; less 5 % gives 4.104.
    EXPECT_EQ(j["nKonecna"], "4.1040");  // no frame price, margin and discounts as above

    // After an infill job and a refused file, the accessories job prints the same line.
    EXPECT_EQ(Cena({vypln, zly, doplnky}), 3);
    const auto radky = Radky(out.str());
    ASSERT_EQ(radky.size(), 3u);
    // Comparing dump() text checks both the values and the member order, so nothing from the
    // earlier infill session or the refused file may carry over into the third line.
    EXPECT_EQ(radky[2].dump(), Radky(samotny).at(0).dump());
}

TEST_F(CliTest, a_catalogue_changed_between_two_files_prices_the_second_with_the_new_prices)
{
    const std::string job = ZakazkaVyplne();
    // One pricer is reused for both calls, so this checks that it does not keep catalogue prices
    // from the first call.
    qmr::JobPricer cenik(Koren() + "/quilmar-cli", hodiny);
    const qmr::FileResult prvni = cenik.Price(job);
    ASSERT_EQ(prvni.status, qmr::FileStatus::Accepted);
    EXPECT_EQ(prvni.session->Cena.nVypln.ToFixed4(), "542.0000");

    // The base price of A1 in format 1, glazing S2 doubled (and the file's size changed).
    const std::string cesta = Koren() + "/DATA/vyplne.qmr";
    std::string text = qmrtest::TempDir::read(cesta);
    const auto pos = text.find("ZCF1S2="); // the first is A1's
    ASSERT_NE(pos, std::string::npos);
    // Replaces the whole ZCF1S2 line, including its CRLF, with a comment line and a freshly
    // encoded entry of 20000. With the same 0.0542 factor as above, 20000 x 0.0542 = 1084.
    text.replace(pos, text.find("\r\n", pos) + 2 - pos, "; repriced\r\n" + qmrtest::JobSifra("ZCF1S2", 20000));
    dir.write("DATA/vyplne.qmr", text);

    const qmr::FileResult druhy = cenik.Price(job);
    ASSERT_EQ(druhy.status, qmr::FileStatus::Accepted);
    EXPECT_EQ(druhy.session->Cena.nVypln.ToFixed4(), "1084.0000");
}

TEST_F(CliTest, csv_gives_a_header_and_one_quoted_row_per_accepted_file_with_two_decimals)
{
    // The comma in the file name forces the whole path into quotes. The second job's path has no
    // special characters and stays bare.
    const std::string vypln = ZakazkaVyplne("a,b.qms");
    const std::string doplnky = ZakazkaDoplnku();
    ASSERT_EQ(Cena({vypln, doplnky}, true), 0) << err.str();
    // Amounts here have two decimals: 656.07 for the infill job, and 4.104 rounds to 4.10 for the
    // accessories. The accessory job's empty description is an empty, unquoted field. Both jobs
    // show a difference of 0.00 because each was saved with the price it gets now.
    EXPECT_EQ(out.str(),
              "file,number,description,purchase_after_discount,purchase_currency,sale_after_discount,sale_currency,"
              "final_price,currency,saved_final_price,saved_currency,difference\n"
              "\"" + vypln + "\",N-7,\"Vzor A1, format 1/1, oszklenie S2\",575.50,EUR,656.07,EUR,656.07,EUR,656.07,EUR,"
              "0.00\n" +
              doplnky + ",D-1,,3.60,EUR,4.10,EUR,4.10,EUR,4.10,EUR,0.00\n");
}

TEST(CliFormat, csv_names_the_currency_of_each_figure_beside_it)
{
    // The final price is the purchase price in the purchase view, else the sale price;
    // the saved figure keeps the currency it was saved in.
    const struct {
        int zobrazit;
        const char *radek;
    } pripady[] = {
        {2, "j.qms,N-1,Vzor,100.00,CZK,130.00,EUR,130.00,EUR,120.00,PLN,10.00"},
        {1, "j.qms,N-1,Vzor,100.00,CZK,130.00,EUR,100.00,CZK,120.00,PLN,-20.00"},
    };
    for (const auto &p : pripady) {
        qmr::FileResult r;
        r.file = "j.qms";
        r.status = qmr::FileStatus::Accepted;
        r.session = std::make_unique<qmr::Session>();
        qmr::Session &s = *r.session;
        s.apCislo = "N-1";
        s.SJmenoV = "Vzor";
        s.Cena.cMenaObj = "CZK";
        s.Cena.cMenaNab = "EUR";
        s.SCeny.CenyData.Zobrazit = p.zobrazit;
        // A raw value counts ten-thousandths, so 1000000 is 100.00 and 1300000 is 130.00.
        s.Cena.nPoSleve1 = qmr::Currency::FromRaw(1000000);
        s.Cena.nPoSleve2 = qmr::Currency::FromRaw(1300000);
        // The final price follows the view: purchase after discount when Zobrazit is 1, sale after
        // discount otherwise.
        s.Cena.nKonecna = p.zobrazit == 1 ? s.Cena.nPoSleve1 : s.Cena.nPoSleve2;
        r.saved = qmr::UlozeneCeny{qmr::Currency::FromRaw(1200000), qmr::Currency::FromRaw(1000000), "PLN", 0};
        // The difference is the current final price minus the saved one: 130 - 120 = 10.00 in the
        // sale view, and 100 - 120 = -20.00 in the purchase view.
        EXPECT_EQ(qmr::cli::CsvRow(r), p.radek) << p.zobrazit;
    }
    const std::string hlavicka = qmr::cli::CsvHeader(), radek = pripady[0].radek;
    // Equal comma counts mean the header and a row have the same number of columns, since none of
    // these fields needs quoting.
    EXPECT_EQ(std::count(hlavicka.begin(), hlavicka.end(), ','), std::count(radek.begin(), radek.end(), ','));
}

TEST(CliFormat, amounts_round_to_two_decimals_half_to_even)
{
    using qmr::Currency;
    const std::pair<std::int64_t, const char *> pripady[] = {
        {55000, "5.50"},     {1250, "0.12"},         {1350, "0.14"},  {1251, "0.13"},
        {-1250, "-0.12"},    {-49, "0.00"},          {-51, "-0.01"},  {0, "0.00"},
        {12345678950, "1234567.90"}, {12345678850, "1234567.88"}, {999950, "100.00"},
    };
    // Raw units are ten-thousandths, and a tie on the dropped digits goes to the even cent. So
    // 1250 (0.125) gives 0.12, 1350 (0.135) gives 0.14, 1251 is past the tie and gives 0.13, and
    // 999950 (99.995) carries up to 100.00. A negative value that rounds to zero prints as 0.00
    // without a sign.
    for (const auto &[raw, text] : pripady)
        EXPECT_EQ(qmr::Amount2(Currency::FromRaw(raw)), text) << raw;
}

TEST(CliFormat, csv_fields_are_quoted_only_when_needed)
{
    EXPECT_EQ(qmr::CsvField("plain text"), "plain text");
    EXPECT_EQ(qmr::CsvField("a,b"), "\"a,b\"");
    // A field containing a quote is wrapped in quotes, and each inner quote is doubled.
    EXPECT_EQ(qmr::CsvField("12\" panel"), "\"12\"\" panel\"");
    EXPECT_EQ(qmr::CsvField("two\nlines"), "\"two\nlines\"");
    // An empty field stays empty rather than becoming "".
    EXPECT_EQ(qmr::CsvField(""), "");
    // With another separator: that one is quoted, a comma is not.
    EXPECT_EQ(qmr::CsvField("a;b", ';'), "\"a;b\"");
    EXPECT_EQ(qmr::CsvField("a,b", ';'), "a,b");
}

TEST_F(CliTest, refused_file_exits_3_with_its_message_on_standard_error)
{
    const std::string zly = dir.write("jobs/zly.qms", "[Objednavka]\r\nTyp=3\r\n");
    // A refused file gives exit 3, and its message is written to standard error with the file
    // path.
    EXPECT_EQ(Cena({zly}), 3);
    EXPECT_NE(err.str().find("Zły plik  " + zly), std::string::npos) << err.str();
    const ordered_json j = Radky(out.str()).at(0);
    // A refused file's line has only three members; no price fields are printed.
    EXPECT_EQ(Klice(j), (std::vector<std::string>{"file", "accepted", "messages"}));
    EXPECT_EQ(j["accepted"], false);
    // Each message is a pair of a title and a text. The text keeps the two spaces before the path.
    EXPECT_EQ(j["messages"], ordered_json::parse(R"([["Pliki Quilmar|*.qms", "Zły plik  )" + zly + "\"]]"));

    // No row in CSV, the message still on standard error.
    EXPECT_EQ(Cena({zly}, true), 3);
    // In CSV mode the header is still printed even when no file is accepted.
    EXPECT_EQ(out.str(), qmr::cli::CsvHeader() + "\n");
    EXPECT_NE(err.str().find("Zły plik  "), std::string::npos);
}

TEST_F(CliTest, missing_file_exits_1_and_still_prints_its_line_after_the_others)
{
    const std::string dobry = ZakazkaVyplne();
    const std::string chybi = Koren() + "/jobs/nic.qms";
    const std::string zly = dir.write("jobs/zly.qms", "[Objednavka]\r\nTyp=3\r\n");
    // A file that does not exist gives exit 1, and its path appears on standard error.
    EXPECT_EQ(Cena({chybi}), 1);
    EXPECT_NE(err.str().find(chybi), std::string::npos);

    // An unreadable file outranks a refused one; the good file is still priced.
    EXPECT_EQ(Cena({zly, chybi, Koren() + "/jobs", dobry}), 1);
    const auto radky = Radky(out.str());
    ASSERT_EQ(radky.size(), 4u);
    // A file that cannot be read has an extra error member that a refused file lacks.
    EXPECT_EQ(Klice(radky[1]), (std::vector<std::string>{"file", "accepted", "messages", "error"}));
    EXPECT_EQ(radky[1]["file"], chybi);
    EXPECT_EQ(radky[1]["accepted"], false);
    EXPECT_EQ(radky[2]["accepted"], false); // a folder
    EXPECT_EQ(radky[3]["accepted"], true);
    EXPECT_EQ(radky[3]["nKonecna"], "656.0700");
}

TEST_F(CliTest, settings_that_cannot_be_priced_fail_the_file_with_exit_1)
{
    const std::string job = ZakazkaVyplne();
    // A non-numeric VAT rate makes pricing fail for the file even though the job itself opens.
    dir.write("DATA/Quilmar.cfg", "[Ceny]\r\nDPHin=abc\r\n");
    EXPECT_EQ(Cena({job}), 1);
    const ordered_json j = Radky(out.str()).at(0);
    EXPECT_EQ(j["accepted"], false);
    EXPECT_FALSE(j["error"].get<std::string>().empty());
    EXPECT_NE(err.str().find("cannot be priced"), std::string::npos) << err.str();
}

TEST_F(CliTest, settings_or_catalogue_that_cannot_be_read_fail_the_file_with_exit_1_instead_of_a_wrong_price)
{
    // A folder or a FIFO in a file's place: once VAT read as 0 and priced 736.00 instead of 852.00.
    const std::string job = ZakazkaVyplne();
    // Each of the four data files is replaced in turn, first by a folder and then by a FIFO. The
    // original content is restored after each case, so every case starts from a working folder.
    // The final run checks that the restores left the folder intact.
    for (const char *jmeno : {"Quilmar.cfg", "vyplne.qmr", "barvy.qmr", "doplnky.qmr"}) {
        for (const bool fifo : {false, true}) {
            SCOPED_TRACE(std::string(jmeno) + (fifo ? " fifo" : " folder"));
            const std::string cesta = Koren() + "/DATA/" + jmeno;
            const std::string obsah = qmrtest::TempDir::read(cesta);
            std::filesystem::remove(cesta);
            if (fifo)
                ASSERT_EQ(::mkfifo(cesta.c_str(), 0600), 0);
            else
                std::filesystem::create_directory(cesta);
            EXPECT_EQ(Cena({job}), 1);
            const ordered_json j = Radky(out.str()).at(0);
            EXPECT_EQ(j["accepted"], false);
            EXPECT_EQ(j["error"], "Nie można odczytać pliku \"" + cesta + "\": " +
                                      (fifo ? "to nie jest zwykły plik" : "to jest folder"));
            // A failed file prints no price members at all rather than zeros.
            EXPECT_FALSE(j.contains("nKonecna"));
            EXPECT_NE(err.str().find("cannot be priced: Nie można odczytać pliku"), std::string::npos) << err.str();
            std::filesystem::remove(cesta);
            dir.write(std::string("DATA/") + jmeno, obsah);
        }
    }
    EXPECT_EQ(Cena({job}), 0) << err.str();
}

TEST_F(CliTest, a_price_without_stored_vat_rates_is_given_with_a_warning)
{
    // Missing or empty settings once priced with VAT 0 and exit 0 without a word.
    const std::string job = ZakazkaVyplne();
    const std::string cfg = Koren() + "/DATA/Quilmar.cfg";
    ASSERT_EQ(Cena({job}), 0) << err.str();
    // The price with full settings is kept so that, after all the broken cases, the restored
    // settings can be shown to give the same string again.
    const std::string sDph = Radky(out.str()).at(0)["nKonecna"];
    struct Pripad {
        const char *jak;
        const char *obsah; // nullptr: no file
    };
    for (const Pripad &p : {Pripad{"missing", nullptr}, Pripad{"empty", ""},
                            Pripad{"no [Ceny]", "[Volby]\r\nSirka=900\r\n"},
                            Pripad{"one rate only", "[Ceny]\r\nDPHin=23,00\r\nZobrazit=2\r\n"}}) {
        SCOPED_TRACE(p.jak);
        // Removes the settings file first; the "missing" case leaves it absent, and the others
        // write new content.
        std::filesystem::remove(cfg);
        if (p.obsah)
            dir.write("DATA/Quilmar.cfg", p.obsah);
        // In each case the job is still accepted and priced, but the run exits with the warnings
        // code, and the same warning text appears in the line and on standard error.
        EXPECT_EQ(Cena({job}), qmr::cli::kExitWarnings) << err.str();
        const ordered_json j = Radky(out.str()).at(0);
        EXPECT_EQ(j["accepted"], true);
        EXPECT_EQ(j["warnings"], ordered_json::array({qmr::kBezNastaveniCen}));
        EXPECT_NE(err.str().find(qmr::kBezNastaveniCen), std::string::npos) << err.str();
    }
    // Rates stored as 0 are the dealer's choice: no warning.
    dir.write("DATA/Quilmar.cfg", "[Ceny]\r\nDPHin=0,00\r\nDPHout=0,00\r\n");
    EXPECT_EQ(Cena({job}), 0) << err.str();
    EXPECT_EQ(Radky(out.str()).at(0)["warnings"], ordered_json::array());
    dir.write("DATA/Quilmar.cfg", "[Ceny]\r\nDPHin=23,00\r\nDPHout=8,00\r\nSlevaQM=10\r\nMarze=20\r\n"
                                  "TypMarze=1\r\nZpusobMarze=1\r\nSlevaZak=5\r\nZobrazit=2\r\n"
                                  "Pocitat=0\r\nDopravy=0\r\nDopravaIn=30\r\nDopravaOut=40\r\n");
    EXPECT_EQ(Cena({job}), 0) << err.str();
    EXPECT_EQ(Radky(out.str()).at(0)["nKonecna"], sDph);
}

TEST_F(CliTest, an_infill_type_the_catalogue_does_not_have_is_a_warning_with_exit_4)
{
    // Once priced 0 with exit 0 and no warning; its own message stays.
    const std::string job = dir.write(
        "jobs/zmizela.qms", "[Objednavka]\r\nVerze=5.2\r\nTyp=1\r\n[Vypln]\r\nKod=ZZ9\r\nSirka=980\r\n"
                            "Vyska=2050\r\nFormat=1\r\nZaskleni=2\r\nBarva1=B01\r\nBarva2=B01\r\n");
    const std::string text = "Brak w katalogu: wypełnienie ZZ9";
    // Uses the catalogue file name as actually found, whatever its case, so it can be removed and
    // restored under that same name.
    const std::string vyplne = qmr::ResolveNoCase(Koren() + "/DATA/vyplne.qmr");
    const std::string jmeno = std::filesystem::path(vyplne).filename().string();
    // Both an unknown infill code and a missing infill catalogue give the same catalogue warning
    // and exit code.
    for (const bool bezKatalogu : {false, true}) {
        SCOPED_TRACE(bezKatalogu ? "no infill catalogue" : "unknown code");
        const std::string obsah = qmrtest::TempDir::read(vyplne);
        if (bezKatalogu)
            std::filesystem::remove(vyplne);
        EXPECT_EQ(Cena({job}), qmr::cli::kExitWarnings) << err.str();
        const ordered_json j = Radky(out.str()).at(0);
        EXPECT_EQ(j["accepted"], true);
        EXPECT_EQ(j["warnings"], ordered_json::array({text}));
        // The opener's own message about the infill type is still kept in messages alongside the
        // warning.
        EXPECT_NE(j["messages"].dump().find("typ výplně: ZZ9"), std::string::npos) << j["messages"];
        EXPECT_NE(err.str().find(text), std::string::npos) << err.str();
        if (bezKatalogu)
            dir.write("DATA/" + jmeno, obsah);
    }
}

TEST_F(CliTest, items_the_catalogue_no_longer_has_are_warnings_with_exit_4)
{
    const std::string job = dir.write(
        "jobs/stary.qms", "[Objednavka]\r\nVerze=5.2\r\nTyp=1\r\n[Vypln]\r\nKod=A1\r\nSirka=980\r\n"
                          "Vyska=2050\r\nFormat=1\r\nZaskleni=2\r\nBarva1=B01\r\nBarva2=X1\r\nSklo1=X2\r\n"
                          "Sklo2=D01\r\nVitrazPisek=X3\r\nVitrPis=2\r\nMrizka=X4\r\nMSirka=18\r\n"
                          "Doplnek1=H01\r\nDoplnek2=X5\r\n");
    // All five missing items are joined into one warning in this order: colour, glass, stained
    // glass, grille, accessory.
    const std::string text = "Brak w katalogu: kolor X1, szkło X2, witraż X3, kratka X4, akcesorium X5";
    EXPECT_EQ(Cena({job}), qmr::cli::kExitWarnings);
    EXPECT_EQ(qmr::cli::kExitWarnings, 4);
    const ordered_json j = Radky(out.str()).at(0);
    EXPECT_EQ(j["accepted"], true);
    EXPECT_EQ(j["warnings"], ordered_json::array({text}));
    EXPECT_EQ(j["messages"], ordered_json::parse(R"([["Quilmar", ")" + text + "\"]]"));
    EXPECT_EQ(err.str(), "quilmar-cli: " + job + ": " + text + "\n");

    // A complete job beside it changes nothing; a refused one outranks the warnings.
    EXPECT_EQ(Cena({ZakazkaVyplne(), job}), 4);
    EXPECT_EQ(Cena({job, dir.write("jobs/zly.qms", "[Objednavka]\r\nTyp=3\r\n")}), 3);
    EXPECT_EQ(Cena({job}, true), 4);
    EXPECT_NE(err.str().find(text), std::string::npos);

    // The help text documents exit code 4.
    EXPECT_EQ(Spust({"--help"}), 0);
    EXPECT_NE(out.str().find("4 a job names items the catalogue does not"), std::string::npos) << out.str();
}

TEST_F(CliTest, usage_errors_exit_2_with_the_usage_on_standard_error)
{
    // The cases are: no arguments, no files after price, a missing option value, a root that does
    // not exist, an unknown option before or after the command, and an unknown command. Each gives
    // exit 2, no standard output and the usage text.
    const std::vector<std::vector<std::string>> pripady = {
        {},
        {"price"},
        {"--root", Koren(), "price"},
        {"--root", Koren(), "price", "--csv"},
        {"--root"},
        {"--root", Koren() + "/none", "price", "x.qms"},
        {"--bogus", "price", "x.qms"},
        {"--root", Koren(), "price", "--bogus", "x.qms"},
        {"--root", Koren(), "reprice", "x.qms"},
    };
    for (const auto &a : pripady) {
        std::string popis;
        // Joins the arguments into a label for failure messages. An empty case gives an empty
        // label.
        for (const auto &x : a)
            popis += x + " ";
        EXPECT_EQ(Spust(a), 2) << popis;
        EXPECT_EQ(out.str(), "") << popis;
        EXPECT_NE(err.str().find("usage: quilmar-cli"), std::string::npos) << popis;
    }
}

TEST_F(CliTest, version_help_and_a_program_folder_without_data)
{
    EXPECT_EQ(Spust({"--version"}), 0);
    EXPECT_EQ(out.str(), "quilmar-cli 5.2\n");
    EXPECT_EQ(Spust({"--help"}), 0);
    EXPECT_NE(out.str().find("usage: quilmar-cli"), std::string::npos);
    EXPECT_EQ(err.str(), "");

    qmrtest::TempDir prazdna;
    // The root exists but has no DATA/ folder. Unlike a single failed file, this prints no JSON
    // line at all and exits 1.
    EXPECT_EQ(Spust({"--root", prazdna.path().string(), "price", ZakazkaVyplne()}), 1);
    EXPECT_NE(err.str().find("no DATA/ folder"), std::string::npos);
    EXPECT_EQ(out.str(), "");
}

// ---- The demo catalogue and the real binary -------------------------------------------

class CliDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skips every demo test when the program folder has no demo infill catalogue. GTEST_SKIP
        // in SetUp also skips the test body.
        if (!std::filesystem::exists(qmrtest::programDir() + "/DATA/vyplne.qmr"))
            GTEST_SKIP() << "no demo catalogue in " << qmrtest::programDir();
    }

    // An infill of the demo catalogue with colours and glass, saved in a temp folder.
    std::string DemoZakazka()
    {
        qmr::Session x;
        x.apCesta = qmrtest::programDir() + "/";
        x.apData = x.apCesta + "DATA/";
        x.apConf = x.apData + "Quilmar.cfg";
        // Uses the demo program's data but points the attachment path into the temporary folder
        // rather than the program folder.
        x.apPriloha = tmp.file("QMRobj.qmr");
        Vypln(x, "Aura", 1, 1);
        Barvy(x, "Kremowy", "Biały");
        EXPECT_TRUE(qmr::NactiDekor(x, "Mat satynowy", x.SDekor1.DDekor));
        EXPECT_TRUE(qmr::NactiDekor(x, "Float przezroczysty 4 mm", x.SDekor2.DDekor));
        x.SDekor1.DDekor.Polozka = x.SDekor2.DDekor.Polozka = 0;
        x.DekoryVybrany = true;
        x.apCislo = "DEMO-1";
        qmr::Nazvi(x);
        x.Cena = qmr::Ocen(x);
        std::string cesta = tmp.file("demo.qms");
        qmr::FileZapis(x, cesta, true, hodiny);
        return cesta;
    }

    qmrtest::TempDir tmp;
    qmrtest::FakeClock hodiny{2024, 3, 5};
};

TEST_F(CliDemoTest, infill_job_of_the_demo_catalogue_has_a_final_price)
{
    const std::string job = DemoZakazka();
    std::ostringstream out, err;
    // An empty executable path is passed because --root names the program folder.
    ASSERT_EQ(RunCli({"--root", qmrtest::programDir(), "price", job}, out, err, "", hodiny), 0) << err.str();
    const ordered_json j = Radky(out.str()).at(0);
    EXPECT_EQ(j["accepted"], true);
    EXPECT_EQ(j["messages"], ordered_json::array());
    EXPECT_EQ(j["VyplnVybrana"], true);
    EXPECT_EQ(j["BarvyVybrany"], true);
    EXPECT_EQ(j["DekoryVybrany"], true);
    EXPECT_NE(j["SJmenoV"].get<std::string>().find("Aura"), std::string::npos) << j["SJmenoV"];
    EXPECT_NE(j["nVypln"], "0.0000");
    EXPECT_NE(j["nKonecna"], "0.0000");
    // The distance from the decimal point to the end is 5, meaning the point plus four digits.
    EXPECT_EQ(j["nKonecna"].get<std::string>().size() - j["nKonecna"].get<std::string>().find('.'), 5u);
}

using qmrtest::Shell;

TEST_F(CliDemoTest, the_binary_prices_a_job_from_its_own_program_folder)
{
    const std::string bin = qmrtest::programDir() + "/quilmar-cli";
    ASSERT_TRUE(std::filesystem::exists(bin));
    const std::string job = DemoZakazka();

    // Without --root the program folder is the executable's.
    const auto [json, rc] = Shell("'" + bin + "' price '" + job + "' 2>/dev/null");
    EXPECT_EQ(rc, 0);
    const auto radky = Radky(json);
    ASSERT_EQ(radky.size(), 1u) << json;
    EXPECT_EQ(radky[0]["accepted"], true);
    EXPECT_NE(radky[0]["nKonecna"], "0.0000");

    const auto [csv, rcCsv] = Shell("'" + bin + "' --root '" + qmrtest::programDir() + "' price --csv '" + job +
                                    "' '" + tmp.file("nic.qms") + "' 2>/dev/null");
    // The missing second file makes the run exit 1, but the demo job's row is still printed.
    EXPECT_EQ(rcCsv, 1);
    // rfind with position 0 tests whether the output starts with the header line followed by the
    // demo job's row.
    EXPECT_EQ(csv.rfind(qmr::cli::CsvHeader() + "\n" + job + ",DEMO-1,", 0), 0u) << csv;

    // With no arguments, the binary exits 2 as a usage error.
    EXPECT_EQ(Shell("'" + bin + "' 2>/dev/null").second, 2);
}

} // namespace
