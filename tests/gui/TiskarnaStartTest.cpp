// The printer is made only when the dealer prints or sets the printer up: no start-up path
// asks the printing system anything, so a print server that never answers cannot keep the
// program from starting.
#include "GuiTestApp.h"

#include "gui/core/Tiskarna.h"
#include "support/TestPaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace guitest {
namespace {

TEST(TiskarnaStart, ThePrinterIsMadeOnFirstUseOnly)
{
    qmr::Tiskarna t;
    EXPECT_FALSE(t.Vytvorena());
    QPrinter &p = t.Printer();
    EXPECT_TRUE(t.Vytvorena());
    EXPECT_EQ(&p, &t.Printer());
    EXPECT_TRUE(p.fullPage());
}

// A TCP socket on a free loopback port that accepts connections (the kernel completes them
// up to the backlog) and never answers.
class MlcenlivyServer {
public:
    MlcenlivyServer()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t n = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(fd_, 64) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &n) != 0)
            return;
        port_ = ntohs(a.sin_port);
    }
    ~MlcenlivyServer()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    MlcenlivyServer(const MlcenlivyServer &) = delete;
    MlcenlivyServer &operator=(const MlcenlivyServer &) = delete;
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(TiskarnaStart, TheMainWindowComesUpWhileThePrintServerNeverAnswers)
{
    const QString program = QString::fromStdString(qmrtest::programDir() + "/quilmar");
    if (!QFile::exists(program))
        GTEST_SKIP() << "the program is not built: " << program.toStdString();
    MlcenlivyServer server;
    ASSERT_GT(server.port(), 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QUILMAR_INSTANCE_ID", QStringLiteral("tisk-") + QUuid::createUuid().toString(QUuid::Id128).left(12));
    env.insert("QUILMAR_STARTUP_PROBE", "1");
    env.insert("CUPS_SERVER", QStringLiteral("127.0.0.1:%1").arg(server.port()));
    QProcess q;
    q.setProcessEnvironment(env);
    // With a job, as the program is started from a file manager.
    q.start(program, {QString::fromStdString(qmrtest::sourceDir() + "/tools/demo-jobs/demo.qms")});
    const bool skoncil = q.waitForFinished(10000); // the printing system waits 60 s per attempt
    if (!skoncil) {
        q.kill();
        q.waitForFinished(5000);
    }
    const QString chyby = QString::fromUtf8(q.readAllStandardError());
    ASSERT_TRUE(skoncil) << "no main window within 10 s: " << chyby.toStdString();
    EXPECT_TRUE(chyby.contains(QRegularExpression(QStringLiteral("first paint after \\d+ ms")))) << chyby.toStdString();
}

} // namespace
} // namespace guitest
