// The quote and order commands: the page the forms print, written as PDF files without a
// display from job files of the demo catalogue, read back with the poppler tools. Built
// where the PDF commands are (with Qt).
#ifdef QUILMAR_CLI_PDF
#include "cli/CliPrice.h"
#include "cli/pdf/CliDoklad.h"
#include "core/DateCore.h"
#include "documents/TiskZFormulare.h"
#include "documents/UNabidka.h"
#include "gui/core/QtPictureStore.h"
#include "gui/documents/StranaDokladu.h"
#include "mainwindow/UGrafika.h"
#include "support/FakeClock.h"
#include "support/FakeDialogy.h"
#include "support/FakeMailClient.h"
#include "support/FakeMessages.h"
#include "support/Shell.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qmr::cli::RunCli;

using qmrtest::Shell;

// Runs of blanks and line breaks as one blank.
std::string Slouceny(const std::string &t)
{
    // Leading blanks are dropped and a trailing run leaves one blank, so " a\r\n  b" gives "a b".
    std::string r;
    for (char c : t) {
        const bool mezera = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (mezera) {
            if (!r.empty() && r.back() != ' ')
                r += ' ';
        } else {
            r += c;
        }
    }
    return r;
}

// Header shared by all job files. Lines end in CRLF like the job files themselves.
const char *kHlavicka = "[Objednavka]\r\nVerze=5.2\r\nCislo=DEMO-1\r\nVystaveni=05.03.2024\r\nDodani=12.03.2024\r\n";

// The demonstration infill (an ABS panel with glass, a mounted handle and two notes).
std::string Vypln(const std::string &poznamky)
{
    // The caller supplies the Radek lines placed under [Poznamky].
    return std::string(kHlavicka) +
           "Typ=1\r\nPocet=2\r\nPodpis=Jan Wiśniewski\r\n[Vypln]\r\nTXVypln=Aura\r\nKod=PA\r\nTyp=Aura\r\n"
           "Sirka=900\r\nVyska=2000\r\nFormat=1\r\nZaskleni=1\r\nBarva1=b02\r\nRal1=9001\r\nBarva2=b01\r\n"
           "Ral2=9016\r\nVyztuz=1\r\nSklo1=mat4\r\nSklo2=flt4\r\nDoplnek1=kl01\r\nDPocet1=1\r\nMontaz1=1\r\n"
           "[Poznamky]\r\n" +
           poznamky;
}

// The notes hold Polish letters and an en dash, so the PDF text must keep non-ASCII characters.
const char *kDvePoznamky = "Radek0=Drzwi wejściowe – próbna konfiguracja\r\nRadek1=Montaż u klienta, dojazd 12 km\r\n";

// An overlay panel covering the sash on one side.
std::string Prekryv()
{
    return std::string(kHlavicka) +
           "Typ=1\r\nPocet=1\r\n[Vypln]\r\nTXVypln=Atlas\r\nKod=A4\r\nTyp=Atlas\r\nSirka=1000\r\nVyska=2100\r\n"
           "Format=1\r\nZaskleni=1\r\nHlinik=1\r\nBarva1=b01\r\nRal1=9016\r\nBarva2=b01\r\nRal2=9016\r\n"
           "Prekryvna=1\r\nSPrekryv=1\r\nPVL=60\r\nPVP=60\r\nPVH=60\r\nPVD=40\r\n";
}

// Accessories only: two house-number stickers.
std::string Doplnky()
{
    // Typ=2 with one accessory line and no panel data.
    return std::string(kHlavicka) + "Typ=2\r\nPocet=1\r\n[Vypln]\r\nDoplnek1=num01\r\nDPocet1=2\r\n";
}

class CliDokladTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The echo runs only when both tools are found, so empty output means a tool is missing.
        if (Shell("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null && echo ano").first.empty())
            GTEST_SKIP() << "poppler-utils are not installed";
        if (!fs::exists(fs::path(Koren()) / "DATA" / "vyplne.qmr") || !fs::exists(fs::path(Koren()) / "RYSY"))
            GTEST_SKIP() << "the demo catalogue is not built: " << Koren();
    }

    static std::string Koren() { return qmrtest::programDir(); }

    std::string Job(const std::string &jmeno, const std::string &obsah) { return dir.write(jmeno, obsah); }

    // Clears both streams so each run's expectations see only its own output. Every run is pointed
    // at the demo catalogue by --root.
    int Spust(const std::vector<std::string> &args)
    {
        out.str("");
        err.str("");
        std::vector<std::string> a{"--root", Koren()};
        a.insert(a.end(), args.begin(), args.end());
        return RunCli(a, out, err, "", hodiny);
    }

    // The page of the job as the command prints it.
    qmr::StranaTisku Strana(qmr::cli::Doklad d, const std::string &job, const qmr::PoleFormulare &p)
    {
        // The page is built the way the command builds it: price the job, process its drawing,
        // then lay out the page.
        qmr::JobPricer cenik(Koren() + "/quilmar-cli", hodiny);
        qmr::FileResult r = cenik.Price(job);
        EXPECT_EQ(r.status, qmr::FileStatus::Accepted) << r.error;
        qmr::QtPictureStore o;
        qmr::ZpracujRys(*r.session, o);
        const auto s = qmr::cli::StranaDokladu(d, *r.session, zpravy, hodiny, p, o);
        EXPECT_TRUE(s.has_value());
        // On failure the EXPECT records it, and an empty page lets the caller go on.
        return s.value_or(qmr::StranaTisku{});
    }

    static std::string Text(const std::string &pdf) { return Shell("pdftotext -layout '" + pdf + "' -").first; }
    static std::string Info(const std::string &pdf) { return Shell("pdfinfo '" + pdf + "'").first; }
    static int Stran(const std::string &info)
    {
        const std::size_t i = info.find("Pages:");
        // The count follows the six characters of "Pages:". -1 means pdfinfo printed no count.
        return i == std::string::npos ? -1 : std::atoi(info.c_str() + i + 6);
    }

    // Every text of the page is in the PDF's text; the job lines and the notes in order.
    static void VsechnyTexty(const qmr::StranaTisku &s, const std::string &pdfText)
    {
        // Both sides pass through Slouceny, so the PDF layout's breaks and spacing do not matter.
        const std::string t = Slouceny(pdfText);
        std::size_t od = 0;
        for (const qmr::PolozkaStrany &p : s.Polozky) {
            using D = qmr::PolozkaStrany::Druh;
            if (p.druh == D::Text && !p.Text.empty())
                EXPECT_NE(t.find(Slouceny(p.Text)), std::string::npos) << p.Nazev << ": " << p.Text << "\n" << pdfText;
            if (p.druh == D::Sloupce || p.druh == D::Blok) {
                // Labels (and notes) in order; the values' words, which may wrap.
                for (const std::string &r : p.Radky) {
                    // Searching from od checks that an item's labels appear in order.
                    const std::size_t i = t.find(Slouceny(r), od);
                    EXPECT_NE(i, std::string::npos) << p.Nazev << ": " << r << "\n" << pdfText;
                    if (i != std::string::npos)
                        od = i;
                }
                // Values may wrap, so their words are found one by one, in any order.
                for (const std::string &r : p.Radky2) {
                    std::istringstream slova(r);
                    for (std::string w; slova >> w;)
                        EXPECT_NE(t.find(w), std::string::npos) << p.Nazev << ": " << w << "\n" << pdfText;
                }
                // Ordering is checked only within one item.
                od = 0;
            }
        }
    }

    qmrtest::TempDir dir;
    qmrtest::FakeClock hodiny{2024, 3, 5};
    qmrtest::FakeMessages zpravy;
    std::ostringstream out, err;
};

} // namespace

TEST_F(CliDokladTest, quotes_orders_and_accessories_are_one_a4_page_with_every_text_of_the_page)
{
    struct Pripad {
        const char *popis;
        qmr::cli::Doklad druh;
        std::string obsah;
        std::vector<std::string> volby;
        qmr::PoleFormulare pole;
        std::vector<std::string> ma, nema;
    };
    // These fields match the options of the first case: --full, --validity 14, --transport and
    // --number. The page built in-process should then equal the one the command printed.
    qmr::PoleFormulare plna;
    plna.Verze = 1;
    plna.Platnost = 14;
    plna.Doprava = 1;
    plna.Cislo = "OF/2024/7";
    const std::vector<Pripad> pripady = {
        {"full infill quote", qmr::cli::Doklad::Nabidka, Vypln(kDvePoznamky),
         {"quote", "--full", "--validity", "14", "--transport", "--number", "OF/2024/7"}, plna,
         {"Nr. oferty:", "OF/2024/7", "Termin dostawy:", "Proponujemy Państwu 2 sztuk", "Ważność oferty: 14 dni",
          "Jan Wiśniewski", "Drzwi wejściowe – próbna konfiguracja", "Montaż u klienta, dojazd 12 km"},
         {}},
        {"simple infill quote", qmr::cli::Doklad::Nabidka, Vypln(kDvePoznamky), {"quote"}, {},
         {"Nr. oferty:", "DEMO-1", "Ważność oferty: 1 dni", "Sporządził:"},
         {"Termin dostawy:", "Transport zabezpieczamy my", "Transport zabezpieczacie sami"}},
        {"overlay order", qmr::cli::Doklad::Objednavka, Prekryv(), {"order"}, {},
         {"Zamówienie Nr.:", "DEMO-1", "Zamawiamy u Państwa 1 sztuk wypełnień drzwiowych", "Atlas"}, {}},
        {"accessories-only order", qmr::cli::Doklad::Objednavka, Doplnky(), {"order"}, {},
         {"Zamówienie Nr.:", "Zamawiamy u Państwa", "Numer domu – naklejka"}, {"sztuk wypełnień"}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        const std::string job = Job("job.qms", p.obsah);
        const std::string pdf = dir.file("vystup.pdf");
        // Removes the previous case's PDF so a stale file cannot pass.
        fs::remove(pdf);
        std::vector<std::string> a = p.volby;
        // The job goes right after the command name, and --pdf goes last.
        a.insert(a.begin() + 1, job);
        a.insert(a.end(), {"--pdf", pdf});
        ASSERT_EQ(Spust(a), 0) << err.str();
        EXPECT_EQ(out.str(), "");
        const std::string info = Info(pdf);
        // pdfinfo must report one page and an A4 size.
        EXPECT_EQ(Stran(info), 1) << info;
        EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
        const std::string text = Text(pdf);
        VsechnyTexty(Strana(p.druh, job, p.pole), text);
        for (const std::string &m : p.ma)
            EXPECT_NE(Slouceny(text).find(m), std::string::npos) << m << "\n" << text;
        for (const std::string &m : p.nema)
            EXPECT_EQ(text.find(m), std::string::npos) << m << "\n" << text;
        // When QUILMAR_SHOTS names a folder, the page is also rendered to PNG at 60 dpi, named by
        // the case's index.
        if (const char *slozka = std::getenv("QUILMAR_SHOTS"))
            Shell(std::string("pdftoppm -png -r 60 -f 1 -singlefile '") + pdf + "' '" + slozka + "/cli-" +
                  std::to_string(&p - pripady.data()) + "'");
    }
}

TEST_F(CliDokladTest, notes_that_do_not_fit_continue_on_a_second_page)
{
    // Ten long notes (a job file keeps ten) wrap to many more lines than the box holds.
    std::string poznamky;
    // Each note is its head plus twelve repeats of a phrase. All ten heads must appear across the
    // two pages.
    for (int i = 0; i < 10; ++i) {
        poznamky += "Radek" + std::to_string(i) + "=Uwaga numer " + std::to_string(i + 1) + " – żółć";
        for (int j = 0; j < 12; ++j)
            poznamky += " szyba hartowana";
        poznamky += "\r\n";
    }
    const std::string job = Job("dlouha.qms", Vypln(poznamky));
    const std::string pdf = dir.file("dlouha.pdf");
    ASSERT_EQ(Spust({"quote", job, "--pdf", pdf}), 0) << err.str();
    EXPECT_EQ(Stran(Info(pdf)), 2);
    const std::string t = Text(pdf);
    for (int i = 1; i <= 10; ++i)
        EXPECT_NE(t.find("Uwaga numer " + std::to_string(i) + " – żółć"), std::string::npos) << i << "\n" << t;
}

TEST_F(CliDokladTest, the_form_and_the_command_line_give_the_same_page)
{
    // The quote form as the dealer uses it on the opened job: full version, 5 days, 3 pieces.
    const std::string job = Job("job.qms", Vypln(kDvePoznamky));
    // The same pricing and drawing steps that Strana uses, so both pages start from the same
    // session.
    qmr::JobPricer cenik(Koren() + "/quilmar-cli", hodiny);
    qmr::FileResult r = cenik.Price(job);
    ASSERT_EQ(r.status, qmr::FileStatus::Accepted);
    qmr::QtPictureStore o;
    qmr::ZpracujRys(*r.session, o);
    std::optional<qmr::DataNabidky> data;
    qmrtest::FakeMessages m;
    qmrtest::FakeMailClient posta;
    qmr::NabidkaAkce akce;
    // The print action captures the form's data instead of printing, and returning true reports
    // success.
    akce.Tisk = [&](const qmr::DataNabidky &d) {
        data = d;
        return true;
    };
    {
        // The form and its dialogs live only in this block. data holds a copy that outlives them.
        qmrtest::FakeDialogy dialogy;
        qmr::TNabidka f(*r.session, m, hodiny, posta, dialogy, std::move(akce));
        f.VerzeClick(1);
        f.NastavPlatnost(5);
        f.NastavPocet(3);
        f.TiskClick();
    }
    ASSERT_TRUE(data);
    const qmr::StranaTisku formular = qmr::StranaNabidkyTisku(*r.session, &o, hodiny, *data);

    // Fields matching the clicks above: version 1, validity 5, count 3.
    qmr::PoleFormulare p;
    p.Verze = 1;
    p.Platnost = 5;
    p.Pocet = 3;
    const qmr::StranaTisku prikaz = Strana(qmr::cli::Doklad::Nabidka, job, p);
    // More than 20 items, so the equality below cannot pass on two empty pages.
    EXPECT_GT(prikaz.Polozky.size(), 20u);
    EXPECT_TRUE(formular == prikaz);
    EXPECT_EQ(formular.Text("TxPlatnost"), "Ważność oferty: 5 dni");
}

TEST_F(CliDokladTest, what_the_form_refuses_the_command_refuses_with_its_message)
{
    const std::string job = Job("job.qms", Vypln(kDvePoznamky));
    const std::string pdf = dir.file("nic.pdf");
    struct Pripad {
        std::vector<std::string> args;
        int kod;
        const char *hlaska;
    };
    // Blank or empty numbers, an impossible date and a Saturday give 1. An unreadable job kind
    // gives 3, and a missing job file gives 1. A missing --pdf, --simple with --full, and
    // --validity on an order give 2. A target in a missing folder gives 1.
    const std::vector<Pripad> pripady = {
        {{"quote", job, "--pdf", pdf, "--number", "  "}, 1, "Należy wypełnić Państwa numer oferty"},
        {{"order", job, "--pdf", pdf, "--number", ""}, 1, "Należy wypełnić Państwa numer zamówienia"},
        {{"quote", job, "--pdf", pdf, "--date", "31.02.2024"}, 1, "31.02.2024"},
        // A Saturday is no working day for the order form.
        {{"order", job, "--pdf", pdf, "--date", "16.03.2024"}, 1, "refused the delivery date 16.03.2024"},
        {{"quote", Job("zadna.qms", "[Objednavka]\r\nTyp=9\r\n"), "--pdf", pdf}, 3, ""},
        {{"order", dir.file("chybi.qms"), "--pdf", pdf}, 1, "no such file"},
        {{"quote", job}, 2, "usage: quilmar-cli"},
        {{"quote", job, "--pdf", pdf, "--simple", "--full"}, 2, "exclude each other"},
        {{"order", job, "--pdf", pdf, "--validity", "3"}, 2, "usage: quilmar-cli"},
        {{"quote", job, "--pdf", dir.file("zadna/slozka/x.pdf")}, 1, "Nie można zapisać pliku"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.args[0] + " " + p.args.back());
        // The trace names each case by its command and last argument.
        EXPECT_EQ(Spust(p.args), p.kod) << err.str();
        // The empty message of the exit-3 case always matches, so only its status is checked
        // there.
        EXPECT_NE(err.str().find(p.hlaska), std::string::npos) << err.str();
        // No refused case may leave the PDF behind.
        EXPECT_FALSE(fs::exists(pdf));
    }
}

TEST_F(CliDokladTest, the_binary_writes_the_pdf_without_a_display)
{
    const std::string job = Job("job.qms", Vypln(kDvePoznamky));
    const std::string pdf = dir.file("bez.pdf");
    const std::string bin = Koren() + "/quilmar-cli";
    // Options of the whole program may follow the command.
    const auto [vystup, kod] = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + bin + "' order '" +
                                     job + "' --pdf '" + pdf + "' --root '" + Koren() + "' 2>&1");
    EXPECT_EQ(kod, 0) << vystup;
    EXPECT_EQ(Stran(Info(pdf)), 1);
}

TEST_F(CliDokladTest, a_target_that_is_no_regular_file_is_refused_without_waiting)
{
    // A FIFO once blocked the command until somebody read it; a folder is no file either.
    const std::string job = Job("job.qms", Vypln(kDvePoznamky));
    const std::string fifo = dir.file("roura.pdf");
    // Creates the FIFO. The folder made next is the second target that is not a regular file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.file("slozka.pdf"));
    for (const std::string &cil : {fifo, dir.file("slozka.pdf")})
        for (const char *druh : {"quote", "order"}) {
            SCOPED_TRACE(std::string(druh) + " " + cil);
            // Each refusal must give status 1 and a message quoting the target.
            EXPECT_EQ(Spust({druh, job, "--pdf", cil}), 1) << err.str();
            EXPECT_NE(err.str().find("Nie można zapisać pliku \"" + cil + "\""), std::string::npos) << err.str();
        }
    // Both targets are left as they were.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(dir.file("slozka.pdf")));
    for (const auto &e : fs::directory_iterator(dir.path()))
        EXPECT_NE(e.path().filename().string()[0], '.') << e.path(); // no temporary file left
}

TEST_F(CliDokladTest, a_pdf_that_does_not_fit_on_the_disk_fails_and_leaves_no_part_of_it)
{
    // The file size limit of the process makes a write fail as on a full disk (EFBIG
    // instead of ENOSPC), without a file system of its own.
    const std::string job = Job("job.qms", Vypln(kDvePoznamky));
    const std::string pdf = dir.file("plny.pdf");
    const std::string bin = Koren() + "/quilmar-cli";
    const std::string prikaz = "'" + bin + "' quote '" + job + "' --pdf '" + pdf + "' --root '" + Koren() + "' 2>&1";
    // Ignoring SIGXFSZ makes an oversized write fail with an error instead of killing the process.
    // ulimit -f 4 caps the size of files the process writes.
    const auto [vystup, kod] = Shell("trap '' XFSZ; ulimit -f 4; env -u DISPLAY -u WAYLAND_DISPLAY " + prikaz);
    EXPECT_EQ(kod, 1) << vystup;
    EXPECT_NE(vystup.find("Nie można zapisać pliku \"" + pdf + "\""), std::string::npos) << vystup;
    EXPECT_FALSE(fs::exists(pdf));
    for (const auto &e : fs::directory_iterator(dir.path()))
        EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
    // An earlier file stays whole when the new one cannot be written.
    const auto [vystup2, kod2] = Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + prikaz);
    ASSERT_EQ(kod2, 0) << vystup2;
    const std::string pred = qmrtest::TempDir::read(pdf);
    // The full file must be larger than the capped size, or the limited run could succeed.
    ASSERT_GT(pred.size(), 4096u);
    // The limited run must fail and leave the earlier file byte for byte.
    const auto [vystup3, kod3] = Shell("trap '' XFSZ; ulimit -f 4; env -u DISPLAY -u WAYLAND_DISPLAY " + prikaz);
    EXPECT_EQ(kod3, 1) << vystup3;
    EXPECT_EQ(qmrtest::TempDir::read(pdf), pred);
}

#endif // QUILMAR_CLI_PDF
