// The program: start-up in two stages, then the main window's event loop.
//
// Stage 1 (before any window): the session's version, switches and paths, the fixed
// formats, the splash picture and the catalogue lists. Stage 2: the icon, the single
// instance, the main window. The single-instance check runs before the splash, so that a
// second start ends without showing any window.
//
// Environment for tests and measurements (no effect otherwise):
//   QUILMAR_INSTANCE_ID     private name of the single-instance lock and socket
//   QUILMAR_INSTANCE_TRACE  non-empty: "quilmar: activated" on stderr at each hand-over
//   QUILMAR_STARTUP_PROBE   non-empty: print the milliseconds from the start to the first
//                           paint of the main window on stderr, then end without asking;
//                           message boxes are printed there too ("quilmar: message:
//                           CAPTION: TEXT") and answered as if closed, so none can block
//   QUILMAR_WINDOW_DUMP     a file: what the windows show, rewritten when it changes
//                           (gui/mainwindow/VypisOkna.h; the end-to-end test reads it)
#include "catalogues/Seznamy.h"
#include "core/Clock.h"
#include "core/Constants.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "gui/core/QtFileDialogs.h"
#include "gui/core/QtMessages.h"
#include "gui/core/PrekladQt.h"
#include "gui/core/QtPictureStore.h"
#include "gui/core/Tiskarna.h"
#include "gui/mainwindow/Start.h"
#include "gui/mainwindow/QtDialogy.h"
#include "gui/mainwindow/TVolba.h"
#include "gui/mainwindow/VypisOkna.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The message boxes of a start-up probe: written to standard error and answered as a
// closed box would be (OK, else No or Cancel), so that the probe never waits for anybody.
class ZpravyNaVystup : public qmr::Messages {
public:
    int Hlaska(const std::string &Nadpis, const std::string &Text, unsigned Flags) override
    {
        std::fprintf(stderr, "quilmar: message: %s: %s\n", Nadpis.c_str(), Text.c_str());
        std::fflush(stderr);
        switch (Flags & qmr::MB_TYPEMASK) {
        case qmr::MB_OK:
            return qmr::IDOK;
        case qmr::MB_YESNO:
            return qmr::IDNO;
        case qmr::MB_ABORTRETRYIGNORE:
            return qmr::IDABORT;
        default:
            return qmr::IDCANCEL;
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer odStartu;
    odStartu.start();

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quilmar"));
    qmr::NactiPrekladQt(app);
    qmr::NastavFormaty();

    qmr::Session s;
    const bool jdeTo = qmr::InitSession(s, std::string());

    qmr::JedinaInstance instance;
    if (instance.Over(5000, qmr::SouborKPredani(QCoreApplication::arguments())) ==
        qmr::JedinaInstance::Vysledek::Predano)
        return 0;

    const bool sonda = !qEnvironmentVariableIsEmpty("QUILMAR_STARTUP_PROBE");
    qmr::QtMessages qtZpravy;
    ZpravyNaVystup zpravyNaVystup;
    qmr::Messages &zpravy = sonda ? static_cast<qmr::Messages &>(zpravyNaVystup) : qtZpravy;
    qmr::PripravSlozkuProgramu(s, zpravy);
    QPointer<qmr::TOSplash> splash; // deletes itself after 2000 ms; a shorter run deletes it below
    if (jdeTo) {
        splash = qmr::UkazSplash(s);
        if (qmr::StartBuildsCatalogueLists(s)) {
            qmr::RunCommand(zpravy, [&] {
                qmr::SeznamyVyplni(s);
                qmr::SeznamyBarev(s);
            });
        }
        if (qmr::StartShowsForeignLanguageNotice(s))
            zpravy.Hlaska("", std::string(qmr::kHlaskaCiziReci), qmr::MB_OK);
    }

    app.setWindowIcon(qmr::NactiIkonu(s));

    qmr::QtFileDialogs dialogy;
    qmr::QtPictureStore obrazky;
    qmr::SystemClock hodiny;
    qmr::Tiskarna tisk;
    qmr::Platforma platforma{zpravy, dialogy, obrazky, hodiny,
                             [&obrazky](qmr::PictureStore::Target t) { return obrazky.Image(t); }};

    std::vector<std::string> argumenty;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i)
        argumenty.push_back(args[i].toStdString());

    qmr::QtDialogy okna(s, zpravy, tisk, obrazky, &obrazky, hodiny);
    qmr::TVolba okno(s, platforma, okna, argumenty);
    okna.NastavOkno(&okno);
    // Ends the run also while the splash is still up (it is a window of its own).
    okno.poZavreni = [](int kod) { QCoreApplication::exit(kod); };

    const bool stopa = !qEnvironmentVariableIsEmpty("QUILMAR_INSTANCE_TRACE");
    QObject::connect(&instance, &qmr::JedinaInstance::aktivovat, &okno, [&okno, stopa] {
        okno.Aktivuj();
        if (stopa) {
            std::fputs("quilmar: activated\n", stderr);
            std::fflush(stderr);
        }
    });
    // A job file a later start was given: opened when no dialog is in the way.
    QObject::connect(&instance, &qmr::JedinaInstance::otevrit, &okno, [&okno](const QString &soubor) {
        qmr::PoDialozich(&okno, [&okno, cesta = soubor.toStdString()] { okno.OtevriSoubor(cesta); });
    });
    if (sonda) {
        okno.poPrvnimVykresleni = [&okno, &odStartu] {
            std::fprintf(stderr, "quilmar: first paint after %lld ms\n",
                         static_cast<long long>(odStartu.elapsed()));
            std::fflush(stderr);
            okno.UkonciBezDotazu();
        };
    }

    if (!qEnvironmentVariableIsEmpty("QUILMAR_WINDOW_DUMP"))
        qmr::VypisujOkno(&okno, qEnvironmentVariable("QUILMAR_WINDOW_DUMP"));
    okno.show();
    const int vysledek = app.exec();
    delete splash.data();
    return okno.Zavreno() ? okno.KodUkonceni() : vysledek;
}
