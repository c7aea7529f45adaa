/*
 * Produces the text dump of visible windows described in the header and keeps a file up to date
 * with it. PopisOken walks every visible top-level window and writes its line. It then lists the
 * items of a popup menu or of the window's menu bars through Polozky, then one line for each
 * visible control that Text can read. Jeden, Misto and Jmeno format the fields. VypisujOkno polls
 * PopisOken from a timer owned by the given window and rewrites the file only when the text
 * differs from the last one written.
 */
#include "gui/mainwindow/VypisOkna.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QSaveFile>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace qmr {

namespace {

// Turns newlines and tabs into spaces, so a field can neither break its line nor add a
// tab-separated field; for example "Cena\n100" becomes "Cena 100".
QString Jeden(QString s)
{
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return s;
}

// Gives the screen position of the top-left corner and the size, as four space-separated numbers.
QString Misto(const QWidget *w)
{
    const QPoint p = w->mapToGlobal(QPoint(0, 0));
    return QStringLiteral("%1 %2 %3 %4").arg(p.x()).arg(p.y()).arg(w->width()).arg(w->height());
}

// The text a control shows, and whether it is one the list covers.
bool Text(const QWidget *w, QString &text)
{
    // The casts are tried in this order and the first match wins. A QTextEdit's text is cut to its
    // first 200 characters, and a list with no current item gives an empty text, but both still
    // count as covered.
    if (const auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    else if (const auto *e = qobject_cast<const QLineEdit *>(w))
        text = e->text();
    else if (const auto *sp = qobject_cast<const QAbstractSpinBox *>(w))
        text = sp->text();
    else if (const auto *c = qobject_cast<const QComboBox *>(w))
        text = c->currentText();
    else if (const auto *pt = qobject_cast<const QPlainTextEdit *>(w))
        text = pt->toPlainText();
    else if (const auto *te = qobject_cast<const QTextEdit *>(w))
        text = te->toPlainText().left(200);
    else if (const auto *lw = qobject_cast<const QListWidget *>(w))
        text = lw->currentItem() ? lw->currentItem()->text() : QString();
    else
        return false;
    return true;
}

// A window's object name, or its class without the namespace.
QString Jmeno(const QWidget *w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    // section with -1 keeps the part after the last "::", so qmr::ZleceniaOkno gives ZleceniaOkno;
    // a class name without a namespace stays whole.
    return QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
}

// The items of a menu or a menu bar: "<window>/<object name or text>  QAction  text  place".
QString Polozky(const QString &jmenoOkna, const QWidget *nabidka, const std::function<QRect(QAction *)> &misto)
{
    QString out;
    for (QAction *a : nabidka->actions()) {
        // Separators and hidden actions produce no line.
        if (a->isSeparator() || !a->isVisible())
            continue;
        // The geometry comes from the caller because QMenu and QMenuBar each have their own
        // actionGeometry. It is relative to the menu and is mapped to screen coordinates on the
        // next line.
        const QRect r = misto(a);
        const QPoint p = nabidka->mapToGlobal(r.topLeft());
        // Without an object name the item's text serves as its name, so the text appears twice on
        // the line.
        out += QStringLiteral("%1/%2\tQAction\t%3\t%4 %5 %6 %7\t%8\n")
                   .arg(jmenoOkna, a->objectName().isEmpty() ? Jeden(a->text()) : a->objectName(), Jeden(a->text()))
                   .arg(p.x())
                   .arg(p.y())
                   .arg(r.width())
                   .arg(r.height())
                   .arg(a->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
    }
    return out;
}

} // namespace

QString PopisOken()
{
    QString out;
    const QWidget *modalni = QApplication::activeModalWidget();
    for (const QWidget *okno : QApplication::topLevelWidgets()) {
        if (!okno->isVisible())
            continue;
        const QString jmenoOkna = Jmeno(okno);
        out += QStringLiteral("window\t%1\t%2\t%3%4\n")
                   .arg(jmenoOkna, Jeden(okno->windowTitle()), Misto(okno),
                        okno == modalni ? QStringLiteral("\tmodal") : QString());
        // An open popup menu is itself a top-level window, so its items are listed right under its
        // own window line.
        if (const auto *menu = qobject_cast<const QMenu *>(okno))
            out += Polozky(jmenoOkna, menu, [menu](QAction *a) { return menu->actionGeometry(a); });
        for (const QMenuBar *lista : okno->findChildren<QMenuBar *>())
            if (lista->isVisible())
                out += Polozky(jmenoOkna, lista, [lista](QAction *a) { return lista->actionGeometry(a); });
        QHash<QString, int> bezJmena;
        for (const QWidget *w : okno->findChildren<QWidget *>()) {
            QString text;
            // The check w->window() != okno drops controls that sit in a nested window of their
            // own, so each control is listed only under the window it shows in.
            if (!w->isVisible() || w->window() != okno || !Text(w, text))
                continue;
            QString jmeno = w->objectName();
            if (jmeno.isEmpty()) {
                const QString trida = QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
                // Numbers are counted per class within one window, in findChildren order, starting
                // at 1; two unnamed QLineEdit controls become QLineEdit#1 and QLineEdit#2.
                jmeno = trida + QLatin1Char('#') + QString::number(++bezJmena[trida]);
            }
            QString stav = w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
            // Only buttons report a checked state; a checkable button that is off adds nothing.
            if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && b->isChecked())
                stav += QStringLiteral(" checked");
            out += QStringLiteral("%1/%2\t%3\t%4\t%5\t%6\n")
                       .arg(jmenoOkna, jmeno, QString::fromLatin1(w->metaObject()->className()),
                            Jeden(text), Misto(w), stav);
        }
    }
    return out;
}

void VypisujOkno(QWidget *okno, const QString &soubor)
{
    // Shared between the copy of the lambda the timer calls and the copy the single shot calls, so
    // both compare against the same last text.
    auto posledni = std::make_shared<QString>();
    auto zapis = [soubor, posledni] {
        const QString text = PopisOken();
        if (text == *posledni)
            return;
        QSaveFile f(soubor);
        // QSaveFile replaces the target only on commit. The text is remembered only after a
        // successful commit, so a failed write is tried again on the next tick even if nothing
        // changed.
        if (f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0 && f.commit())
            *posledni = text;
    };
    // The timer is parented to okno and connected with okno as context, so the polling ends when
    // the window is destroyed.
    auto *t = new QTimer(okno);
    QObject::connect(t, &QTimer::timeout, okno, zapis);
    t->start(200);
    // Writes once as soon as the event loop runs, without waiting for the first 200 ms tick.
    QTimer::singleShot(0, okno, zapis);
}

} // namespace qmr
