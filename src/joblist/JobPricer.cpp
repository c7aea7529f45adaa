#include "joblist/JobPricer.h"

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

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

namespace qmr {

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
            s.Cena = Ocen(s);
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

// ---- Figures ------------------------------------------------------------------------------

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

} // namespace qmr
