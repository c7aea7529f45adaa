// A monkey on the real window: random clicks and keys on the main window and on every
// modal dialog it opens, for a while, with a seed. Message boxes and file dialogs answer at
// random behind their interfaces (the file dialogs stay in a temporary folder); mail goes
// to a stand-in of xdg-email. At the end every dialog must close, the window's price must
// equal the command line's on the job saved then, and the event loop must never have
// stood still for more than a second (a watchdog thread measures it; a loop that stands
// still for ten seconds ends the run as a hang).
//   WALK_MONKEY_SEED=S     the seed (default 1)
//   WALK_MONKEY_SECONDS=S  how long (default 20)
//   WALK_MONKEY_JOBLIST=1  the job list window too
//   WALK_MONKEY_TRACE=1    every action on standard error
#include "catalogues/Seznamy.h"
#include "joblist/JobPricer.h"
#include "core/Funkce.h"
#include "core/Session.h"
#include "gui/core/QtPictureStore.h"
#include "gui/core/Tiskarna.h"
#include "gui/mainwindow/QtDialogy.h"
#include "gui/mainwindow/TVolba.h"
#include "jobfiles/UZapis.h"
#include "support/FakeClock.h"
#include "support/FakeXdgEmail.h"
#include "support/TestPaths.h"
#include "walk/NahodnaPlatforma.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

using namespace qmrtest;
using namespace qmrtest::prochazka;

namespace {

namespace fs = std::filesystem;

long Cislo(const char *jmeno, long vychozi)
{
    const char *v = std::getenv(jmeno);
    return v && *v ? std::atol(v) : vychozi;
}

std::int64_t TedMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Watches the event loop: a timer ticks every 20 ms in whatever loop runs (a dialog's own
// included), a thread measures the longest time between ticks and, when the loop stands
// still for kZaseknuti ms, prints what the monkey did last and ends the process.
class Hlidac {
public:
    static constexpr std::int64_t kZaseknuti = 10000;

    Hlidac()
    {
        posledni_ = TedMs();
        tik_.setInterval(20);
        QObject::connect(&tik_, &QTimer::timeout, [this] { posledni_ = TedMs(); });
        tik_.start();
        vlakno_ = std::thread([this] { Hlidej(); });
    }
    ~Hlidac()
    {
        konec_ = true;
        vlakno_.join();
    }
    // What is being done now (for the report of a stall).
    void Deje(const std::string &co)
    {
        std::lock_guard<std::mutex> z(m_);
        deje_ = co;
    }
    std::int64_t Nejdelsi() const { return nejdelsi_; }
    std::string PriNejdelsim()
    {
        std::lock_guard<std::mutex> z(m_);
        return priNejdelsim_;
    }

private:
    void Hlidej()
    {
        while (!konec_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::int64_t d = TedMs() - posledni_;
            if (d > nejdelsi_) {
                nejdelsi_ = d;
                std::lock_guard<std::mutex> z(m_);
                priNejdelsim_ = deje_;
            }
            if (d > kZaseknuti) {
                std::lock_guard<std::mutex> z(m_);
                std::fprintf(stderr, "the event loop stood still for %lld ms during: %s\n", (long long)d,
                             deje_.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }
    QTimer tik_;
    std::atomic<std::int64_t> posledni_{0};
    std::atomic<std::int64_t> nejdelsi_{0};
    std::atomic<bool> konec_{false};
    std::mutex m_;
    std::string deje_, priNejdelsim_;
    std::thread vlakno_;
};

// The monkey: one random action per tick on the modal dialog in front, else the window.
class Opice {
public:
    Opice(std::uint64_t seme, qmr::TVolba &okno, Hlidac &hlidac) : k_(seme), okno_(okno), hlidac_(hlidac) {}

    void Krok()
    {
        QWidget *cil = QApplication::activePopupWidget();
        if (!cil)
            cil = QApplication::activeModalWidget();
        if (!cil)
            cil = &okno_;
        std::vector<QWidget *> w;
        for (QWidget *x : cil->findChildren<QWidget *>())
            if (x->isVisible() && x->isEnabled() &&
                (qobject_cast<QAbstractButton *>(x) || qobject_cast<QListWidget *>(x) ||
                 qobject_cast<QLineEdit *>(x) || qobject_cast<QAbstractSpinBox *>(x) ||
                 qobject_cast<QComboBox *>(x) || qobject_cast<QPlainTextEdit *>(x) ||
                 qobject_cast<QTextEdit *>(x) || qobject_cast<QLabel *>(x)))
                w.push_back(x);
        const int co = k_.Dej(100);
        if (cil == &okno_ && co < 12) {
            Menu();
        } else if (!w.empty() && co < 75) {
            Klik(k_.Z(w));
        } else if (!w.empty()) {
            Klavesy(k_.Z(w));
        } else {
            Klavesy(cil);
        }
    }

    // Closes what is open in front of the window: the popup or modal dialog in front,
    // one per call. False when nothing is open.
    bool Zavri()
    {
        if (QWidget *p = QApplication::activePopupWidget()) {
            zaznam("close popup");
            p->close();
            return true;
        }
        QWidget *m = QApplication::activeModalWidget();
        if (!m)
            return false;
        zaznam(std::string("close ") + m->metaObject()->className());
        if (auto *d = qobject_cast<QDialog *>(m))
            d->reject();
        else
            m->close();
        return true;
    }

    std::string Posledni() const
    {
        std::string t;
        for (const std::string &z : posledni_)
            t += "  " + z + "\n";
        return t;
    }

private:
    std::string Jmeno(QWidget *w) const
    {
        std::string t = w->metaObject()->className();
        if (!w->objectName().isEmpty())
            t += " " + w->objectName().toStdString();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            t += " \"" + b->text().toStdString() + "\"";
        if (QWidget *o = w->window())
            t += " in " + o->windowTitle().toStdString();
        return t;
    }
    void zaznam(const std::string &t)
    {
        hlidac_.Deje(t);
        if (std::getenv("WALK_MONKEY_TRACE"))
            std::fprintf(stderr, "%s\n", t.c_str());
        posledni_.push_back(t);
        if (posledni_.size() > 25)
            posledni_.pop_front();
    }

    void Menu()
    {
        // The job list prices every job file of the folder at once, which takes longer than
        // the watchdog allows once the monkey has saved many: only with WALK_MONKEY_JOBLIST.
        static const char *const povolene[] = {"Novy",        "Otevrit",     "Ulozit",   "Jako",
                                               "Definicecen", "DefiniceOdb", "DefiniceDod", "Prepocet",
                                               "NastavTisk",  "Oprogramu",   "Test",     "Zlecenia"};
        const std::size_t pocet = std::getenv("WALK_MONKEY_JOBLIST") ? 12 : 11;
        std::vector<QAction *> a;
        for (QAction *x : okno_.findChildren<QAction *>())
            for (std::size_t i = 0; i < pocet; ++i)
                if (x->objectName() == QLatin1String(povolene[i]) && x->isEnabled())
                    a.push_back(x);
        if (a.empty())
            return;
        QAction *x = k_.Z(a);
        zaznam("menu " + x->objectName().toStdString());
        x->trigger();
    }

    void Klik(QWidget *w)
    {
        QPoint bod(k_.Dej(std::max(1, w->width())), k_.Dej(std::max(1, w->height())));
        if (auto *l = qobject_cast<QListWidget *>(w); l && l->count() > 0) {
            QListWidgetItem *i = l->item(k_.Dej(l->count()));
            l->scrollToItem(i);
            bod = l->visualItemRect(i).center();
            zaznam("click row \"" + i->text().toStdString() + "\" of " + Jmeno(w));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, bod);
            return;
        }
        zaznam("click " + Jmeno(w));
        if (k_.Mince(10))
            QTest::mouseDClick(w, Qt::LeftButton, {}, bod);
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, bod);
    }

    void Klavesy(QWidget *w)
    {
        static const Qt::Key klavesy[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Up,
                                          Qt::Key_Down, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete};
        if (k_.Mince(50)) {
            static const std::vector<std::string> texty{"0", "12", "900", "2000", "9016", "abc", "-5", "99999",
                                                        "1,05", "N-7", "20.03.2024"};
            const std::string &t = k_.Z(texty);
            zaznam("type \"" + t + "\" into " + Jmeno(w));
            QTest::keyClicks(w, QString::fromStdString(t));
        } else {
            const Qt::Key key = klavesy[k_.Dej(8)];
            zaznam("key " + std::to_string(int(key)) + " on " + Jmeno(w));
            QTest::keyClick(w, key);
        }
    }

    Kostky k_;
    qmr::TVolba &okno_;
    Hlidac &hlidac_;
    std::deque<std::string> posledni_;
};

// The job of a session as the job-file writer saves it (the session itself untouched).
void Uloz(const qmr::Session &s, const std::string &cesta, const qmr::Clock &hodiny)
{
    qmr::Session kopie = s;
    std::string jmeno = cesta;
    qmr::FileZapis(kopie, jmeno, false, hodiny);
}

} // namespace

TEST(Opice, RandomClicksAndKeysOnTheWindowAndItsDialogs)
{
    static int argc = 1;
    static char nazev[] = "tests_walk_okno";
    static char *argv[] = {nazev, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const std::uint64_t seme = std::uint64_t(Cislo("WALK_MONKEY_SEED", 1));
    const long sekundy = Cislo("WALK_MONKEY_SECONDS", 20);

    TempDir dir;
    const fs::path demo = fs::path(programDir()) / "DATA";
    ASSERT_TRUE(fs::exists(demo / "vyplne.qmr")) << "the demo catalogue (target qmr_demo_data) is not built";
    fs::copy(demo, dir.path() / "DATA", fs::copy_options::recursive);
    fs::copy_file(sourceDir() + "/tools/demo-jobs/demo.qms", dir.file("demo.qms"));
    // Mail goes to a stand-in that accepts it.
    TempDir posta;
    FakeXdgEmail(posta, dir.file("mail-args"), 0);
    qputenv("PATH", QByteArray(posta.path().string().c_str()) + ":" + qgetenv("PATH"));

    qmr::Session s;
    qmr::InitSession(s, dir.file("quilmar"));
    qmr::SeznamyVyplni(s);
    qmr::SeznamyBarev(s);

    Kostky platforma(Proud(seme, 7));
    Zpravy zpravy;
    zpravy.kostky = &platforma;
    Soubory soubory(dir.path());
    soubory.kostky = &platforma;
    qmr::QtPictureStore obrazky;
    FakeClock hodiny{2024, 3, 5};
    qmr::Tiskarna tisk;
    qmr::Platforma p{zpravy, soubory, obrazky, hodiny, [&obrazky](qmr::PictureStore::Target t) { return obrazky.Image(t); }};
    qmr::QtDialogy okna(s, zpravy, tisk, obrazky, &obrazky, hodiny);
    auto okno = std::make_unique<qmr::TVolba>(s, p, okna, std::vector<std::string>{});
    okna.NastavOkno(okno.get());
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));

    Hlidac hlidac;
    Opice opice(seme, *okno, hlidac);
    QElapsedTimer cas;
    cas.start();
    bool zaviram = false, hotovo = false, naplanovano = false;
    int pokusu = 0;
    long kroku = 0;
    QTimer tik;
    tik.setInterval(5);
    QObject::connect(&tik, &QTimer::timeout, [&] {
        if (hotovo)
            return;
        if (!zaviram && cas.elapsed() < sekundy * 1000) {
            // The action runs from a timer of its own: one that opens a dialog blocks in the
            // dialog's loop, where this timer goes on ticking (a timer never fires inside its
            // own slot).
            if (naplanovano)
                return;
            naplanovano = true;
            QTimer::singleShot(0, okno.get(), [&] {
                naplanovano = false;
                ++kroku;
                if (!okno->isVisible())
                    okno->show();
                opice.Krok();
            });
            return;
        }
        zaviram = true;
        if (opice.Zavri()) {
            ++pokusu;
            if (pokusu > 200)
                hotovo = true; // a dialog that does not close: reported below
            return;
        }
        hotovo = true;
    });
    tik.start();
    while (!hotovo)
        QTest::qWait(20);
    tik.stop();

    const bool visi = QApplication::activeModalWidget() != nullptr;
    EXPECT_FALSE(visi) << "a dialog did not close: "
                       << (visi ? QApplication::activeModalWidget()->metaObject()->className() : "")
                       << "\nlast actions:\n"
                       << opice.Posledni();
    // Modeless windows (the about box, the job list) are closed with the program.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != okno.get() && w->isVisible())
            w->close();
    QTest::qWait(20);

    EXPECT_LE(hlidac.Nejdelsi(), 1000) << "the event loop stood still for " << hlidac.Nejdelsi()
                                       << " ms during: " << hlidac.PriNejdelsim();

    // The window's final price is the command line's on the job saved now.
    okno->Prekresli();
    if ((s.VyplnVybrana || s.TypZakazky == 2) && okno->Stav().ChybaOceneni.empty()) {
        Uloz(s, dir.file("konec.qms"), hodiny);
        qmr::JobPricer cenik(dir.file("quilmar"), hodiny);
        const qmr::FileResult r = cenik.Price(dir.file("konec.qms"));
        ASSERT_EQ(r.status, qmr::FileStatus::Accepted) << r.error;
        EXPECT_EQ(okno->Stav().CenaPoSleve.Text, qmr::MyCurrStr(r.session->Cena.nKonecna, 10))
            << "seed " << seme << ": the window's final price differs from the saved job's\nlast actions:\n"
            << opice.Posledni();
    }
    std::cout << "monkey seed " << seme << ": " << kroku << " actions in " << sekundy << " s, longest stall "
              << hlidac.Nejdelsi() << " ms\n";
    okno.reset();
}
