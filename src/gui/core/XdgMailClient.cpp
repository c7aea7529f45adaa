#include "gui/core/XdgMailClient.h"

#include "gui/core/QtPictureStore.h"

#include <QCoreApplication>
#include <QProcess>

namespace qmr {

XdgMailClient::XdgMailClient(QString Program, int CekaniMs) : program_(std::move(Program)), cekani_(CekaniMs) {}

bool XdgMailClient::JeAdresa(const std::string &Adresat)
{
    // xdg-email takes "mailto:..." or anything with "@"; a leading "-" reads as an option.
    return Adresat.find('@') != std::string::npos && Adresat.front() != '-';
}

QStringList XdgMailClient::Argumenty(const ZpravaMailu &Zprava, const QString &Priloha)
{
    // xdg-email refuses an option with an empty text and puts CR LF between the lines
    // it gets, so a CR LF body would arrive with CR CR LF.
    QString obsah = QString::fromStdString(Zprava.Obsah);
    obsah.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList a{QStringLiteral("--utf8")};
    if (!Zprava.Predmet.empty())
        a << QStringLiteral("--subject") << QString::fromStdString(Zprava.Predmet);
    if (!obsah.isEmpty())
        a << QStringLiteral("--body") << obsah;
    if (!Priloha.isEmpty())
        a << QStringLiteral("--attach") << Priloha;
    for (const std::string &dalsi : Zprava.DalsiPrilohy) {
        const std::string f = QtPictureStore::Najdi(dalsi);
        if (!f.empty())
            a << QStringLiteral("--attach") << QString::fromStdString(f);
    }
    // A placeholder recipient is left out: the compose window opens with an empty
    // recipient for the user to fill in.
    if (JeAdresa(Zprava.Adresat))
        a << QString::fromStdString(Zprava.Adresat);
    return a;
}

bool XdgMailClient::Posli(const ZpravaMailu &Zprava)
{
    QString priloha;
    if (!Zprava.Priloha.empty())
        priloha = QString::fromStdString(QtPictureStore::Najdi(Zprava.Priloha));
    auto *p = new QProcess;
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(program_, Argumenty(Zprava, priloha));
    if (!p->waitForStarted(5000)) {
        delete p;
        return false;
    }
    if (!p->waitForFinished(cekani_)) {
        // Still running: the mail client holds its compose window open through it.
        p->setParent(QCoreApplication::instance());
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        return true;
    }
    const bool ok = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    delete p;
    return ok;
}

} // namespace qmr
