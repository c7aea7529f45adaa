// Start-up: the fixed formats, the splash, the icon, the single instance (in this process
// and with the real program in two processes), the start-up probe and the exit code.
#include "GuiTestApp.h"

#include "core/Session.h"
#include "gui/mainwindow/Start.h"
#include "support/TestPaths.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocalSocket>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <cstdlib>

namespace guitest {
namespace {

TEST(Start, FormatsUseADecimalCommaAndDayMonthYearWhateverTheEnvironment)
{
    std::setlocale(LC_NUMERIC, "");
    qmr::NastavFormaty();
    const QLocale l;
    EXPECT_EQ(l.decimalPoint(), ",");
    EXPECT_EQ(l.toString(QDate(2024, 3, 5), QLocale::ShortFormat), "05.03.2024");
    EXPECT_EQ(l.toDate("05.03.2024", qmr::kFormatDatumu), QDate(2024, 3, 5));
    EXPECT_TRUE(l.toString(1234.5, 'f', 2).endsWith(",50"));
    EXPECT_STREQ(std::localeconv()->decimal_point, ".") << "the C library converts numbers the C way";
    EXPECT_DOUBLE_EQ(std::strtod("2.5", nullptr), 2.5);
}

TEST(Start, CentringRoundsHalvesToEven)
{
    struct Pripad {
        int obrazovka, sirka, vysledek;
    };
    for (const Pripad p : {Pripad{1024, 290, 367}, Pripad{1001, 290, 356}, Pripad{1003, 290, 356},
                           Pripad{1005, 290, 358}, Pripad{291, 290, 0}, Pripad{290, 290, 0}, Pripad{200, 290, 0}})
        EXPECT_EQ(qmr::Vycentruj(p.obrazovka, p.sirka), p.vysledek) << p.obrazovka;
}

TEST(Start, SplashIsAnEllipseOnTopAndClosesItselfAfterTwoSeconds)
{
    qmrtest::TempDir dir;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(QString::fromStdString(dir.file("QMRlogo.jpg")), "JPG"));

    qmr::Session s;
    s.apCesta = dir.path().string() + "/";
    QElapsedTimer t;
    t.start();
    QPointer<qmr::TOSplash> splash = qmr::UkazSplash(s);
    ASSERT_TRUE(splash);
    EXPECT_LT(t.elapsed(), 1000) << "showing the splash does not wait";
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->maObrazek());
    EXPECT_EQ(splash->size(), QSize(290, 170));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash->mask(), QRegion(0, 0, 290, 170, QRegion::Ellipse));
    EXPECT_FALSE(splash->mask().contains(QPoint(2, 2)));
    EXPECT_TRUE(splash->mask().contains(QPoint(145, 85)));
    const QRect scr = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(splash->x(), scr.x() + qmr::Vycentruj(scr.width(), 290));
    EXPECT_EQ(splash->y(), scr.y() + qmr::Vycentruj(scr.height(), 170));

    QTest::qWait(1800);
    EXPECT_TRUE(splash) << "still there before 2000 ms";
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 1500));
}

TEST(Start, MissingSplashPictureAndIconAreTolerated)
{
    qmrtest::TempDir dir;
    qmr::Session s;
    s.apCesta = dir.path().string() + "/";
    QPointer<qmr::TOSplash> splash = qmr::UkazSplash(s);
    ASSERT_TRUE(splash);
    EXPECT_FALSE(splash->maObrazek());
    splash->grab(); // paints without a picture
    delete splash.data();
    EXPECT_TRUE(qmr::NactiIkonu(s).isNull());
}

QString NoveId() { return QStringLiteral("test-") + QUuid::createUuid().toString(QUuid::Id128).left(12); }

TEST(Start, ASecondInstanceHandsOverToTheFirst)
{
    const QString id = NoveId();
    qmr::JedinaInstance prvni(id);
    ASSERT_EQ(prvni.Over(), qmr::JedinaInstance::Vysledek::Prvni);
    EXPECT_TRUE(QFile::exists(prvni.jmenoSoketu()));
    EXPECT_TRUE(QFile::exists(prvni.jmenoZamku()));
    QSignalSpy aktivace(&prvni, &qmr::JedinaInstance::aktivovat);

    // The second start in this process: its answer comes only when the event loop runs,
    // so the hand-over waits for it in vain and ends anyway.
    qmr::JedinaInstance druha(id);
    EXPECT_EQ(druha.Over(500), qmr::JedinaInstance::Vysledek::Predano);
    EXPECT_TRUE(aktivace.wait(2000));
    EXPECT_EQ(aktivace.count(), 1);

    // Another name is another instance.
    qmr::JedinaInstance jina(NoveId());
    EXPECT_EQ(jina.Over(), qmr::JedinaInstance::Vysledek::Prvni);
}

// A second start with a file hands the file over before asking for the window; one
// without a file hands over nothing.
TEST(Start, ASecondStartWithAFileHandsTheFileOver)
{
    const QString id = NoveId();
    qmr::JedinaInstance prvni(id);
    ASSERT_EQ(prvni.Over(), qmr::JedinaInstance::Vysledek::Prvni);
    QSignalSpy soubory(&prvni, &qmr::JedinaInstance::otevrit);
    QSignalSpy aktivace(&prvni, &qmr::JedinaInstance::aktivovat);

    const QString soubor = QString::fromUtf8("/home/jan/Dokumenty/Łódź 100%.qms");
    qmr::JedinaInstance druha(id);
    EXPECT_EQ(druha.Over(500, soubor), qmr::JedinaInstance::Vysledek::Predano);
    EXPECT_TRUE(aktivace.wait(2000));
    ASSERT_EQ(soubory.count(), 1);
    EXPECT_EQ(soubory.at(0).at(0).toString(), soubor);

    qmr::JedinaInstance treti(id);
    EXPECT_EQ(treti.Over(500), qmr::JedinaInstance::Vysledek::Predano);
    EXPECT_TRUE(aktivace.wait(2000));
    EXPECT_EQ(soubory.count(), 1);
}

TEST(Start, OnlyASingleArgumentIsHandedOverAsAnAbsolutePath)
{
    EXPECT_EQ(qmr::SouborKPredani({QStringLiteral("quilmar")}), QString());
    EXPECT_EQ(qmr::SouborKPredani({QStringLiteral("quilmar"), QStringLiteral("a.qms"), QStringLiteral("b.qms")}),
              QString());
    EXPECT_EQ(qmr::SouborKPredani({QStringLiteral("quilmar"), QStringLiteral("/x/a.qms")}), QStringLiteral("/x/a.qms"));
    EXPECT_EQ(qmr::SouborKPredani({QStringLiteral("quilmar"), QStringLiteral("a.qms")}),
              QDir::currentPath() + QStringLiteral("/a.qms"));
}

// ---- The real program in separate processes ------------------------------------------------

QString Program() { return QString::fromStdString(qmrtest::programDir() + "/quilmar"); }

QProcessEnvironment Prostredi(const QString &id)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QUILMAR_INSTANCE_ID", id);
    env.insert("QUILMAR_INSTANCE_TRACE", "1");
    return env;
}

// Starts the program and waits until it listens on its instance socket.
bool SpustPrvni(QProcess &p, const QString &id, const qmr::JedinaInstance &jmena, int timeoutMs = 10000)
{
    p.setProcessEnvironment(Prostredi(id));
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(Program(), {});
    if (!p.waitForStarted(5000))
        return false;
    // The socket of a killed instance may still be there: wait for a live one.
    return QTest::qWaitFor(
        [&] {
            QLocalSocket s;
            s.connectToServer(jmena.jmenoSoketu());
            const bool ok = s.waitForConnected(50);
            s.abort();
            return ok && p.state() == QProcess::Running;
        },
        timeoutMs);
}

// A second start ends at once with exit code 0 and the first reports the hand-over.
void OcekavejPredani(QProcess &prvni, const QString &id)
{
    const qsizetype pred = prvni.readAllStandardError().count("quilmar: activated");
    QProcess druha;
    druha.setProcessEnvironment(Prostredi(id));
    QElapsedTimer t;
    t.start();
    druha.start(Program(), {});
    ASSERT_TRUE(druha.waitForFinished(10000));
    EXPECT_EQ(druha.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(druha.exitCode(), 0);
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(druha.readAllStandardError().count("first paint"), 0);
    QByteArray chyby;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            prvni.waitForReadyRead(20);
            chyby += prvni.readAllStandardError();
            return chyby.count("quilmar: activated") > pred;
        },
        5000))
        << chyby.toStdString();
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(Program()))
            GTEST_SKIP() << "the program is not built: " << Program().toStdString();
    }
};

TEST_F(ProgramTest, SecondStartActivatesTheFirstAndAKilledInstanceDoesNotBlock)
{
    const QString id = NoveId();
    const qmr::JedinaInstance jmena(id);

    QProcess prvni;
    ASSERT_TRUE(SpustPrvni(prvni, id, jmena)) << prvni.readAllStandardError().toStdString();
    OcekavejPredani(prvni, id);

    // Killed: its lock file and socket stay behind.
    prvni.kill();
    ASSERT_TRUE(prvni.waitForFinished(5000));
    EXPECT_TRUE(QFile::exists(jmena.jmenoZamku()));
    EXPECT_TRUE(QFile::exists(jmena.jmenoSoketu()));

    // The next start runs as the instance and takes the hand-over of the one after it.
    QProcess treti;
    ASSERT_TRUE(SpustPrvni(treti, id, jmena)) << treti.readAllStandardError().toStdString();
    OcekavejPredani(treti, id);
    treti.terminate();
    if (!treti.waitForFinished(3000)) {
        treti.kill();
        treti.waitForFinished(3000);
    }
}

// The start-up probe prints the time to the first paint and ends as a close would: the
// exit code says whether an order could be made from the job.
TEST_F(ProgramTest, StartupProbeEndsWithTheExitCodeOfTheJob)
{
    struct Pripad {
        QStringList argumenty;
        int kod;
    };
    const Pripad pripady[] = {
        {{}, 0},
        {{QString::fromStdString(qmrtest::sourceDir() + "/tools/demo-jobs/demo.qms")}, 1},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        QProcess q;
        QProcessEnvironment env = Prostredi(NoveId());
        env.insert("QUILMAR_STARTUP_PROBE", "1");
        q.setProcessEnvironment(env);
        q.start(Program(), p.argumenty);
        ASSERT_TRUE(q.waitForFinished(15000));
        const QString chyby = QString::fromUtf8(q.readAllStandardError());
        EXPECT_EQ(q.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(q.exitCode(), p.kod) << chyby.toStdString();
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("first paint after (\\d+) ms")).match(chyby);
        ASSERT_TRUE(m.hasMatch()) << chyby.toStdString();
        EXPECT_LT(m.captured(1).toInt(), 10000);
    }
}

} // namespace
} // namespace guitest

namespace guitest {
namespace {

// A settings file that cannot be used once ended the program at start-up (an uncaught
// error, SIGABRT, no window): it is reported in a message and the window comes up.
TEST_F(ProgramTest, ASettingsFileThatCannotBeUsedIsReportedAndTheWindowComesUp)
{
    struct Pripad {
        const char *jak;
        void (*udelej)(const std::string &);
        const char *duvod;
    };
    const Pripad pripady[] = {
        {"folder", [](const std::string &c) { std::filesystem::create_directory(c); }, "to jest folder"},
        {"fifo", [](const std::string &c) { ASSERT_EQ(::mkfifo(c.c_str(), 0600), 0); }, "to nie jest zwykły plik"},
        {"too many lines",
         [](const std::string &c) {
             std::string t;
             for (int i = 0; i < 1'000'001; ++i)
                 t += "a=1\n";
             std::ofstream(c, std::ios::binary) << t;
         },
         "za dużo"},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.jak);
        qmrtest::TempDir dir;
        namespace fs = std::filesystem;
        const fs::path bin = fs::path(Program().toStdString());
        fs::copy_file(bin, dir.path() / "quilmar");
        fs::copy(bin.parent_path() / "DATA", dir.path() / "DATA", fs::copy_options::recursive);
        const std::string cfg = (dir.path() / "DATA" / "Quilmar.cfg").string();
        fs::remove(cfg);
        p.udelej(cfg);

        QProcess q;
        QProcessEnvironment env = Prostredi(NoveId());
        env.insert("QUILMAR_STARTUP_PROBE", "1");
        q.setProcessEnvironment(env);
        q.start(QString::fromStdString((dir.path() / "quilmar").string()), {});
        if (!q.waitForFinished(20000)) {
            q.kill();
            q.waitForFinished(3000);
            FAIL() << "the start did not end";
        }
        const std::string chyby = q.readAllStandardError().toStdString();
        EXPECT_EQ(q.exitStatus(), QProcess::NormalExit) << chyby;
        EXPECT_EQ(q.exitCode(), 0) << chyby;
        EXPECT_NE(chyby.find("first paint after"), std::string::npos) << chyby;
        EXPECT_NE(chyby.find("quilmar: message: Quilmar: Nie można odczytać pliku \"" + cfg + "\""), std::string::npos)
            << chyby;
        EXPECT_NE(chyby.find(p.duvod), std::string::npos) << chyby;
    }
}

} // namespace
} // namespace guitest
