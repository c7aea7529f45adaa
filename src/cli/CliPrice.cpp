#include "cli/CliPrice.h"

#include "catalogues/Katalog.h"
#include "core/Clock.h"
#include "core/Constants.h"
#include "core/Errors.h"
#include "core/IniFile.h"
#include "core/SlozkaProgramu.h"
#include "jobfiles/BrakWKatalogu.h"
#include "jobfiles/UZapis.h"
#include "mainwindow/UVolba.h"
#include "pricing/UOcen.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>

namespace qmr::cli {

namespace fs = std::filesystem;

namespace {

// Why a file cannot be read; empty when it can.
std::string WhyUnreadable(const std::string &file)
{
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (ec || !fs::exists(st))
        return "no such file";
    if (fs::is_directory(st))
        return "is a folder";
    if (!fs::is_regular_file(st))
        return "not a regular file";
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open())
        return "cannot be opened for reading";
    return {};
}

// Reads the program's data files from the session's parsed copies with one freshness
// check per file for the whole job instead of one per key: the reader looks every code up
// by a pass over a catalogue's sections, which would otherwise check the file on disk
// once per section. The per-read check is restored afterwards.
class JednaKontrolaDat {
public:
    explicit JednaKontrolaDat(Session &s)
    {
        std::vector<IniFile *> vsechny;
        for (const char *jmeno : {kVyplne, kBarvy, kDekory, kDoplnky, kVitraze, kMrizky, kQuilmarSoubor})
            vsechny.push_back(&Katalog(s, jmeno));
        vsechny.push_back(&s.Soubory.Get(s.apConf));
        for (IniFile *f : vsechny) {
            // A file that cannot be read keeps its check: its error shows where it is read.
            try {
                f->Refresh();
            } catch (const std::exception &) {
                continue;
            }
            f->SetCheckOnRead(false);
            soubory_.push_back(f);
        }
    }
    ~JednaKontrolaDat()
    {
        for (IniFile *f : soubory_)
            f->SetCheckOnRead(true);
    }
    JednaKontrolaDat(const JednaKontrolaDat &) = delete;
    JednaKontrolaDat &operator=(const JednaKontrolaDat &) = delete;

private:
    std::vector<IniFile *> soubory_;
};

} // namespace

std::vector<std::string> Varovani(const Session &s) { return VarovaniCeny(s); }

// ---- Messages ---------------------------------------------------------------------------

int RecordingMessages::Hlaska(const std::string &Nadpis, const std::string &Text, unsigned Flags)
{
    zaznam_.emplace_back(Nadpis, Text);
    switch (Flags & MB_TYPEMASK) {
    case MB_OK:
        return IDOK;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_YESNO:
        return IDNO;
    default: // OK/Cancel, Yes/No/Cancel, Retry/Cancel
        return IDCANCEL;
    }
}

// ---- Pricing of one file ------------------------------------------------------------------

JobPricer::JobPricer(std::string executablePath, const Clock &clock)
    : exe_(std::move(executablePath)), clock_(clock)
{
    Session s;
    InitSession(s, exe_);
    programDir_ = s.apCesta;
    dataDir_ = s.apData;
}

FileResult JobPricer::Price(const std::string &file)
{
    FileResult r;
    r.file = file;
    r.session = std::make_unique<Session>();
    Session &s = *r.session;
    RecordingMessages zpravy;

    // The start-up and the main window's creation, with the parsed files of the earlier jobs.
    s.Soubory = std::move(cache_);
    InitSession(s, exe_);
    const auto vratCache = [&] {
        cache_ = std::move(s.Soubory);
        s.Soubory.Clear();
    };
    r.error = WhyUnreadable(file);
    if (!r.error.empty()) {
        r.status = FileStatus::Unreadable;
        vratCache();
        return r;
    }

    std::optional<JednaKontrolaDat> kontrola;
    kontrola.emplace(s);
    // Settings that cannot be read or used would price with defaults (a VAT of 0): the
    // file fails instead.
    try {
        const VolbaStav st = VolbaVytvor(s, clock_);
        r.error = st.ChybaOceneni;
    } catch (const std::exception &e) {
        r.error = e.what();
    }
    if (!r.error.empty()) {
        ShowCommandError(zpravy, r.error);
        r.status = FileStatus::Failed;
        r.messages = zpravy.Zaznam();
        vratCache();
        return r;
    }

    // The job as the program opens it from its command line, then the refresh.
    r.status = FileStatus::Accepted;
    try {
        if (!NactiData(s, file, zpravy, clock_))
            r.status = FileStatus::Rejected;
    } catch (const std::exception &e) {
        ShowCommandError(zpravy, e.what());
        r.status = FileStatus::Failed;
        r.error = e.what();
    }
    kontrola.reset();
    if (r.status == FileStatus::Accepted) {
        try {
            Nazvi(s);
            Ocen(s);
            r.saved = NactiUlozeneCeny(file);
        } catch (const std::exception &e) {
            ShowCommandError(zpravy, e.what());
            r.status = FileStatus::Failed;
            r.error = e.what();
        }
    }
    if (r.status == FileStatus::Accepted)
        r.warnings = Varovani(s);
    r.messages = zpravy.Zaznam();
    vratCache();
    return r;
}

// ---- Output -------------------------------------------------------------------------------

std::string JsonLine(const FileResult &r)
{
    using nlohmann::ordered_json;
    ordered_json j;
    j["file"] = r.file;
    j["accepted"] = r.status == FileStatus::Accepted;
    ordered_json zpravy = ordered_json::array();
    for (const auto &[nadpis, text] : r.messages)
        zpravy.push_back(ordered_json::array({nadpis, text}));
    j["messages"] = std::move(zpravy);
    if (r.status == FileStatus::Unreadable || r.status == FileStatus::Failed)
        j["error"] = r.error;
    if (r.status == FileStatus::Accepted)
        j["warnings"] = r.warnings;

    if (r.status == FileStatus::Accepted && r.session) {
        const Session &s = *r.session;
        j["VyplnVybrana"] = s.VyplnVybrana;
        j["RozmerVybran"] = s.RozmerVybran;
        j["BarvyVybrany"] = s.BarvyVybrany;
        j["DekoryVybrany"] = s.DekoryVybrany;
        j["VitrazVybrana"] = s.VitrazVybrana;
        j["MrizkaVybrana"] = s.MrizkaVybrana;
        j["DoplnkyVybrany"] = s.DoplnkyVybrany;
        j["STrojsklo"] = s.STrojsklo;
        j["SCtyrsklo"] = s.SCtyrsklo;
        j["TypZakazky"] = s.TypZakazky;
        j["CTloustka"] = s.CTloustka;
        j["STloustka"] = s.STloustka;
        j["SJmenoV"] = s.SJmenoV;
        j["SJmenoZ"] = s.SJmenoZ;
        j["SJmenoP"] = s.SJmenoP;
        j["SJmenoR1"] = s.SJmenoR1;
        j["SJmenoR2"] = s.SJmenoR2;
        j["SBarvaR1"] = s.SBarvaR1;
        j["SBarvaR2"] = s.SBarvaR2;
        j["cMenaObj"] = s.cMenaObj;
        j["cMenaNab"] = s.cMenaNab;
        j["nProcSlevy1"] = s.nProcSlevy1;
        j["nProcSlevy2"] = s.nProcSlevy2;
        j["nProcSlevy"] = s.nProcSlevy;
        j["nDPH"] = s.nDPH;
        const std::pair<const char *, Currency> castky[] = {
            {"nVypln", s.nVypln},       {"nRozmer", s.nRozmer},         {"nVyztuz", s.nVyztuz},
            {"nBarva1", s.nBarva1},     {"nBarva2", s.nBarva2},         {"nBarva12", s.nBarva12},
            {"nVitraz", s.nVitraz},     {"nDekor1", s.nDekor1},         {"nDekor2", s.nDekor2},
            {"nDekorP", s.nDekorP},     {"nDekor4", s.nDekor4},         {"nMrizka", s.nMrizka},
            {"nDoplnek1", s.nDoplnek1}, {"nDoplnek2", s.nDoplnek2},     {"nDoplnek3", s.nDoplnek3},
            {"nDoplnek4", s.nDoplnek4}, {"nMontaz1", s.nMontaz1},       {"nMontaz2", s.nMontaz2},
            {"nMontaz3", s.nMontaz3},   {"nMontaz4", s.nMontaz4},       {"nDR1", s.nDR1},
            {"nDR2", s.nDR2},           {"nDR3", s.nDR3},               {"nDR4", s.nDR4},
            {"SNetto", s.SNetto},       {"nNakupKC", s.nNakupKC},       {"nSleva1", s.nSleva1},
            {"nPoSleve1", s.nPoSleve1}, {"nProdejni", s.nProdejni},     {"nSleva2", s.nSleva2},
            {"nPoSleve2", s.nPoSleve2}, {"nPredSlevou", s.nPredSlevou}, {"nSleva", s.nSleva},
            {"nKonecna", s.nKonecna},   {"nMezisouc", s.nMezisouc},     {"nDopravaIn", s.nDopravaIn},
            {"nDopravaOut", s.nDopravaOut}, {"nabDopravaIn", s.nabDopravaIn},
        };
        for (const auto &[klic, castka] : castky)
            j[klic] = castka.ToFixed4();
        j["nPoc1"] = s.nPoc1;
        j["nPoc2"] = s.nPoc2;
        j["nPoc3"] = s.nPoc3;
        j["nPoc4"] = s.nPoc4;
        if (r.saved) {
            j["saved_final_price"] = r.saved->Konecna.ToFixed4();
            j["saved_purchase_price"] = r.saved->Nakup.ToFixed4();
            j["saved_currency"] = r.saved->Mena;
            j["saved_at"] = DatumCas(r.saved->Ulozeno);
            j["difference"] = (s.nKonecna - r.saved->Konecna).ToFixed4();
        }
    }
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string Amount2(Currency c)
{
    // Ten-thousandths to hundredths, halves to even.
    const std::int64_t raw = c.Raw();
    const bool zaporna = raw < 0;
    // Magnitude in unsigned arithmetic so that the most negative value does not overflow.
    const std::uint64_t m = zaporna ? std::uint64_t(0) - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::uint64_t setiny = m / 100;
    const std::uint64_t zbytek = m % 100;
    if (zbytek > 50 || (zbytek == 50 && (setiny & 1) != 0))
        ++setiny;
    std::string t = std::to_string(setiny / 100);
    const unsigned des = static_cast<unsigned>(setiny % 100);
    t += '.';
    t += static_cast<char>('0' + des / 10);
    t += static_cast<char>('0' + des % 10);
    if (zaporna && setiny != 0)
        t.insert(t.begin(), '-');
    return t;
}

std::string CsvField(const std::string &text, char separator)
{
    const char zvlastni[] = {separator, '"', '\r', '\n', '\0'};
    if (text.find_first_of(zvlastni) == std::string::npos)
        return text;
    std::string q = "\"";
    for (char c : text) {
        if (c == '"')
            q += '"';
        q += c;
    }
    q += '"';
    return q;
}

namespace {

// The figures of a CSV row, each followed by the column naming its currency.
struct PoleCsv {
    const char *Klic;
    std::string (*Hodnota)(const FileResult &r, const Session &s);
};
const PoleCsv kPoleCsv[] = {
    {"number", [](const FileResult &, const Session &s) { return s.apCislo; }},
    {"description", [](const FileResult &, const Session &s) { return s.SJmenoV; }},
    {"purchase_after_discount", [](const FileResult &, const Session &s) { return Amount2(s.nPoSleve1); }},
    {"purchase_currency", [](const FileResult &, const Session &s) { return s.cMenaObj; }},
    {"sale_after_discount", [](const FileResult &, const Session &s) { return Amount2(s.nPoSleve2); }},
    {"sale_currency", [](const FileResult &, const Session &s) { return s.cMenaNab; }},
    {"final_price", [](const FileResult &, const Session &s) { return Amount2(s.nKonecna); }},
    // The final price is the purchase price in the purchase view, else the sale price.
    {"currency", [](const FileResult &, const Session &s) { return UlozeneCenySession(s, 0).Mena; }},
    {"saved_final_price",
     [](const FileResult &r, const Session &) { return r.saved ? Amount2(r.saved->Konecna) : std::string(); }},
    {"saved_currency", [](const FileResult &r, const Session &) { return r.saved ? r.saved->Mena : std::string(); }},
    {"difference",
     [](const FileResult &r, const Session &s) {
         return r.saved ? Amount2(s.nKonecna - r.saved->Konecna) : std::string();
     }},
};

} // namespace

std::string CsvHeader()
{
    std::string t = "file";
    for (const PoleCsv &p : kPoleCsv)
        t += std::string(",") + p.Klic;
    return t;
}

std::string CsvRow(const FileResult &r)
{
    static const Session prazdna;
    const Session &s = r.session ? *r.session : prazdna;
    std::string t = CsvField(r.file);
    for (const PoleCsv &p : kPoleCsv) {
        t += ',';
        t += CsvField(p.Hodnota(r, s));
    }
    return t;
}

// ---- Command line -------------------------------------------------------------------------

namespace {

struct VolbyPrice {
    bool csv = false;
    std::vector<std::string> soubory;
};

int SpustPrice(const VolbyPrice &v, Kontext &k)
{
    std::ostream &out = k.out;
    std::ostream &err = k.err;
    const bool csv = v.csv;
    const std::vector<std::string> &soubory = v.soubory;
    std::string exe;
    if (const int kod = k.Exe(exe))
        return kod;

    JobPricer cenik(exe, k.clock);
    {
        std::error_code ec;
        if (!fs::is_directory(cenik.DataDir(), ec)) {
            err << kProgramName << ": no DATA/ folder in " << cenik.ProgramDir() << '\n';
            return 1;
        }
    }

    if (csv)
        out << CsvHeader() << '\n';
    bool necitelny = false;
    bool odmitnuty = false;
    bool varovani = false;
    for (const std::string &f : soubory) {
        const FileResult r = cenik.Price(f);
        switch (r.status) {
        case FileStatus::Accepted:
            for (const std::string &w : r.warnings)
                err << kProgramName << ": " << f << ": " << w << '\n';
            varovani |= !r.warnings.empty();
            break;
        case FileStatus::Rejected:
            odmitnuty = true;
            for (const auto &m : r.messages)
                err << kProgramName << ": " << m.second << '\n';
            break;
        case FileStatus::Unreadable:
            necitelny = true;
            err << kProgramName << ": " << f << ": " << r.error << '\n';
            break;
        case FileStatus::Failed:
            necitelny = true;
            err << kProgramName << ": " << f << ": cannot be priced: " << r.error << '\n';
            break;
        }
        if (!csv) {
            out << JsonLine(r) << '\n';
        } else if (r.status == FileStatus::Accepted) {
            // The JSON carries the messages; in CSV they go to standard error.
            for (const auto &m : r.messages)
                err << kProgramName << ": " << f << ": " << m.second << '\n';
            out << CsvRow(r) << '\n';
        }
    }
    out.flush();
    if (necitelny)
        return 1;
    if (odmitnuty)
        return 3;
    return varovani ? kExitWarnings : 0;
}

} // namespace

Prikaz PridejPrice(CLI::App &app, Kontext &k)
{
    auto v = std::make_shared<VolbyPrice>();
    CLI::App *c = app.add_subcommand("price", "prices job files as the program opens them: a JSON line per file");
    c->add_flag("--csv", v->csv,
                "one row per accepted file instead: file, number, description, purchase after\n"
                "discount, sale after discount, final price (two decimals), each followed by\n"
                "its currency, and the final price when saved with its currency and the difference");
    c->add_option("FILE", v->soubory, "job files (.qms/.qmr)")->required()->type_name("");
    c->footer("Every job file is opened as the program does, described and priced with the catalogue\n"
              "and settings of the program folder; one JSON object per file and line (amounts as\n"
              "\"1234.5000\" strings).\n"
              "A job file saved by the program also gets the price when saved and the difference.\n"
              "exit status: 0 all files accepted, 1 a file could not be read or priced (also when\n"
              "             the catalogue or settings files cannot be read), 2 usage error, 3 a file\n"
              "             is no job file (refused), 4 a job names items the catalogue does not\n"
              "             have (priced without them: see \"warnings\" and standard error);\n"
              "             with several files the first of 1, 3, 4 in this order wins");
    return {c, [v, &k] { return SpustPrice(*v, k); }};
}

} // namespace qmr::cli
