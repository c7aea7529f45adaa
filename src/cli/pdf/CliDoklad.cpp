/*
 * Implements the `quote` and `order` subcommands, which share PridejDoklad and SpustDoklad and
 * differ only in the Doklad kind. SpustDoklad prices the job with JobPricer and then starts an
 * offscreen Qt application. It loads the job's drawing, builds the page with StranaDokladu from
 * the form fields, and saves it with UlozPdf. Each form option fills an optional of PoleFormulare
 * only when given, so an absent option leaves the form's default. QtBezDispleje owns the Qt
 * application for the duration of the drawing.
 */
#include "cli/pdf/CliDoklad.h"

#include "gui/core/QtPictureStore.h"
#include "gui/documents/StranaDokladu.h"
#include "gui/documents/StrankaTisk.h"
#include "joblist/JobPricer.h"
#include "mainwindow/UGrafika.h"

#include <CLI/CLI.hpp>

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

namespace qmr::cli {

namespace {

struct VolbyDokladu {
    std::string soubor;
    std::string pdf;
    PoleFormulare pole;
    bool sDopravou = false, bezDopravy = false;
    bool prosta = false, plna = false;
};

// Qt's own notices (a missing XDG_RUNTIME_DIR and the like) would only clutter the
// command's standard error; its errors still go there.
void JenChybyQt(QtMsgType typ, const QMessageLogContext &, const QString &text)
{
    // Only critical and fatal messages are printed; debug, info and warning messages are dropped.
    if (typ == QtCriticalMsg || typ == QtFatalMsg)
        std::fprintf(stderr, "%s: %s\n", kProgramName, qPrintable(text));
}

// Qt GUI for the painter and the fonts, on the offscreen platform: no display needed.
// An application the process already has is used as it is.
class QtBezDispleje {
public:
    QtBezDispleje()
    {
        // With an existing application the object owns nothing, and its destructor then leaves the
        // handler alone.
        if (QCoreApplication::instance())
            return;
        // The platform is set before the QGuiApplication is constructed, because the platform is
        // chosen at construction.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The previous handler is kept so the destructor can put it back.
        predchozi_ = qInstallMessageHandler(JenChybyQt);
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    ~QtBezDispleje()
    {
        if (app_) {
            // The application is destroyed first and the handler restored afterwards, so Qt's
            // shutdown messages still pass through JenChybyQt.
            app_.reset();
            qInstallMessageHandler(predchozi_);
        }
    }
    QtBezDispleje(const QtBezDispleje &) = delete;
    QtBezDispleje &operator=(const QtBezDispleje &) = delete;

private:
    // argc_ and argv_ are members so they stay valid as long as app_, since the application keeps
    // referring to the values it was constructed with.
    int argc_ = 1;
    // Eleven characters plus the terminating null fill the twelve bytes.
    char jmeno_[12] = "quilmar-cli";
    char *argv_[2] = {jmeno_, nullptr};
    QtMessageHandler predchozi_ = nullptr;
    std::unique_ptr<QGuiApplication> app_;
};

// The options arrive by value, so the flags can be folded into the form fields without changing
// the parsed ones.
int SpustDoklad(Doklad druh, VolbyDokladu v, Kontext &k)
{
    if (v.sDopravou && v.bezDopravy)
        return k.Pouziti("--transport and --no-transport exclude each other");
    if (v.prosta && v.plna)
        return k.Pouziti("--simple and --full exclude each other");
    // Each pair of flags sets its field only when one of them is given. With neither, the field
    // stays empty and the form proposes its own value.
    if (v.sDopravou || v.bezDopravy)
        v.pole.Doprava = v.sDopravou ? 1 : 0;
    if (v.prosta || v.plna)
        v.pole.Verze = v.plna ? 1 : 0;

    std::string exe;
    if (const int kod = k.Exe(exe))
        return kod;
    JobPricer cenik(exe, k.clock);
    {
        std::error_code ec;
        if (!std::filesystem::is_directory(cenik.DataDir(), ec)) {
            k.err << kProgramName << ": no DATA/ folder in " << cenik.ProgramDir() << '\n';
            return 1;
        }
    }

    // The reader's messages are printed whatever the status, so a refused file still shows its
    // reason before the 3.
    FileResult r = cenik.Price(v.soubor);
    for (const auto &m : r.messages)
        k.err << kProgramName << ": " << v.soubor << ": " << m.second << '\n';
    switch (r.status) {
    case FileStatus::Accepted: break;
    case FileStatus::Rejected: return 3;
    case FileStatus::Unreadable:
        k.err << kProgramName << ": " << v.soubor << ": " << r.error << '\n';
        return 1;
    case FileStatus::Failed:
        k.err << kProgramName << ": " << v.soubor << ": cannot be priced: " << r.error << '\n';
        return 1;
    }

    // Qt is started only after the job has been accepted, so read and pricing errors need no
    // display platform.
    QtBezDispleje qt;
    Session &s = *r.session;
    QtPictureStore obrazky;
    RecordingMessages zpravy;
    std::optional<StranaTisku> strana;
    try {
        // The drawing as the main window loads it when it opens the job.
        ZpracujRys(s, obrazky);
        strana = StranaDokladu(druh, s, zpravy, k.clock, v.pole, obrazky);
    } catch (const std::exception &e) {
        // The exception text is recorded like any other message, so the loop below prints it. The
        // page stays empty, and the run returns 1.
        ShowCommandError(zpravy, e.what());
    }
    for (const auto &m : zpravy.Zaznam())
        k.err << kProgramName << ": " << v.soubor << ": " << m.second << '\n';
    if (!strana) {
        // No page and no message means the form turned down the delivery date; value_or("") prints
        // nothing after the text when --date was not given.
        if (zpravy.Zaznam().empty())
            k.err << kProgramName << ": " << v.soubor << ": the form refused the delivery date "
                  << v.pole.Termin.value_or("") << '\n';
        return 1;
    }
    // UlozPdf returns an error text, which is empty when the file was written.
    if (const std::string chyba = UlozPdf(*strana, ObrazkyStranky(&obrazky), v.pdf); !chyba.empty()) {
        k.err << kProgramName << ": " << chyba << '\n';
        return 1;
    }
    return 0;
}

Prikaz PridejDoklad(CLI::App &app, Kontext &k, Doklad druh)
{
    const bool nabidka = druh == Doklad::Nabidka;
    auto v = std::make_shared<VolbyDokladu>();
    CLI::App *c = app.add_subcommand(
        nabidka ? "quote" : "order",
        nabidka ? "writes the quote of a job file as the quote form prints it, as a PDF file"
                : "writes the order of a job file as the order form prints it, as a PDF file");
    c->add_option("JOB", v->soubor, "the job file (.qms/.qmr)")->required()->type_name("");
    c->add_option("--pdf", v->pdf, "the PDF file to write")->required()->type_name("OUT.pdf");
    // The helpers pass each option's value through a callback into its optional. The optional is
    // set only when the option appears, and it lives in *v, which the shared_ptr keeps alive.
    const auto text = [&](const char *jmeno, std::optional<std::string> &cil, const char *popis, const char *typ) {
        c->add_option_function<std::string>(jmeno, [&cil](const std::string &t) { cil = t; }, popis)->type_name(typ);
    };
    const auto cislo = [&](const char *jmeno, std::optional<int> &cil, const char *popis, const char *typ) {
        c->add_option_function<int>(jmeno, [&cil](const int &n) { cil = n; }, popis)->type_name(typ);
    };
    text("--number", v->pole.Cislo, "the number (default: the job's)", "TEXT");
    text("--date", v->pole.Termin, "the delivery date (default: the form's proposal)", "DD.MM.YYYY");
    cislo("--quantity", v->pole.Pocet, "the quantity, 1 to 999 (default: the job's, else 1)", "N");
    text("--signature", v->pole.Podpis, "the signature (default: the job's, else the contact person)", "TEXT");
    c->add_flag("--transport", v->sDopravou,
                nabidka ? "with transport by the dealer (default: as the price settings propose)"
                        : "with transport by the supplier (default: as the price settings propose)");
    c->add_flag("--no-transport", v->bezDopravy, "without transport");
    // Validity and the simple or full version exist only on the quote form.
    if (nabidka) {
        cislo("--validity", v->pole.Platnost, "the validity in days, 0 to 99 (default 1)", "DAYS");
        c->add_flag("--simple", v->prosta, "the simple version (default)");
        c->add_flag("--full", v->plna, "the full version: delivery date and transport on the page");
    }
    c->footer("exit status: 0 written, 1 the job cannot be read or priced, the form refused it or\n"
              "             the PDF cannot be written, 2 usage error, 3 no job file (refused)");
    return {c, [v, druh, &k] { return SpustDoklad(druh, *v, k); }};
}

} // namespace

// Chooses the quote or the order form by d: any kind other than Nabidka is built as an order.
// Either form turning down the fields (nullopt from TiskNabidkyZFormulare or
// TiskObjednavkyZFormulare) gives an empty result; its reason is in m.
std::optional<StranaTisku> StranaDokladu(Doklad d, Session &s, Messages &m, const Clock &h, const PoleFormulare &p,
                                         const QtPictureStore &o)
{
    if (d == Doklad::Nabidka) {
        const std::optional<DataNabidky> data = TiskNabidkyZFormulare(s, m, h, p);
        if (!data)
            return std::nullopt;
        return StranaNabidkyTisku(s, &o, h, *data);
    }
    const std::optional<DataObjednavky> data = TiskObjednavkyZFormulare(s, m, h, p);
    if (!data)
        return std::nullopt;
    return StranaObjednavkyTisku(s, &o, h, *data);
}

Prikaz PridejQuote(CLI::App &app, Kontext &k) { return PridejDoklad(app, k, Doklad::Nabidka); }
Prikaz PridejOrder(CLI::App &app, Kontext &k) { return PridejDoklad(app, k, Doklad::Objednavka); }

} // namespace qmr::cli
