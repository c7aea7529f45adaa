/*
 * Adds two help and file features to the menus. One is a recent-jobs submenu, rebuilt from the
 * session's list each time the File menu opens. The other is a manual window on F1, a non-modal
 * Markdown viewer that Ukaz reuses when one is already open under the same parent.
 */
#include "gui/mainwindow/Nabidky.h"

#include "core/Messages.h"
#include "core/Session.h"
#include "jobfiles/NedavneSoubory.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace qmr {

QMenu *PridejNedavne(QMenu *soubor, const Session &s, std::function<void(const std::string &)> otevri)
{
    QMenu *m = soubor->addMenu(QString::fromUtf8(kMenuNedavne));
    m->setObjectName(QStringLiteral("Nedavne"));
    // The lambda captures s by reference, so the Session must outlive the menu; otevri is copied.
    auto obnov = [m, &s, otevri] {
        m->clear();
        int i = 0;
        for (const std::string &c : NactiNedavne(s)) {
            const QString cesta = QString::fromStdString(c);
            // The & before the number makes that digit the item's keyboard accelerator.
            QAction *a = m->addAction(QStringLiteral("&%1 %2").arg(++i).arg(cesta));
            a->setObjectName(QStringLiteral("Nedavny%1").arg(i));
            a->setToolTip(QStringLiteral("Otwiera zlecenie zapisane w pliku %1.").arg(cesta));
            // Each action copies its own path, so clearing the menu later does not affect an
            // action being triggered.
            QObject::connect(a, &QAction::triggered, m, [otevri, c] { otevri(c); });
        }
        m->setEnabled(i > 0);
    };
    // Rebuilding when the File menu opens keeps the list current with files saved since the last
    // time.
    QObject::connect(soubor, &QMenu::aboutToShow, m, obnov);
    obnov();
    return m;
}

void PridejPodrecznik(QMenu *napoveda, const Session &s, Messages &zpravy)
{
    QAction *a = napoveda->addAction(QString::fromUtf8(kMenuPodrecznik));
    a->setObjectName(QStringLiteral("Podrecznik"));
    a->setShortcut(QKeySequence(Qt::Key_F1));
    // An application-wide shortcut makes F1 work in every window, dialogs included.
    a->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(a, &QAction::triggered, napoveda, [&s, &zpravy, napoveda] {
        const std::string stranka = s.apCesta + kPodrecznikSoubor;
        // Ukaz returns null when the manual file is missing.
        if (!PodrecznikView::Ukaz(stranka, napoveda->window()))
            zpravy.Chyba("Quilmar", "Brak podręcznika: " + stranka);
    });
}

PodrecznikView::PodrecznikView(const QString &stranka, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PodrecznikView"));
    // The viewer frees itself on close, so a closed viewer is no longer found as a child the next
    // time.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Quilmar - ") + QString::fromUtf8(kMenuPodrecznik));
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("Text"));
    text_->setOpenExternalLinks(true);
    text_->setSource(QUrl::fromLocalFile(stranka), QTextDocument::MarkdownResource);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(text_);
    resize(1040, 760);
}

PodrecznikView *PodrecznikView::Ukaz(const std::string &stranka, QWidget *parent)
{
    const QString cesta = QString::fromStdString(stranka);
    if (!QFileInfo(cesta).isFile())
        return nullptr;
    // Without a parent nothing can be reused, so a new viewer is opened each time.
    PodrecznikView *otevreny = parent ? parent->findChild<PodrecznikView *>() : nullptr;
    if (!otevreny)
        otevreny = new PodrecznikView(cesta, parent);
    otevreny->show();
    otevreny->raise();
    otevreny->activateWindow();
    return otevreny;
}

} // namespace qmr
