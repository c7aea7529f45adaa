/*
 * Gives each kTipyOkna entry's text to the widget and to the action of okno that have its object
 * name, skipping names with no match, then makes the menus show their items' tooltips.
 */
#include "gui/mainwindow/NastavTipy.h"

#include "mainwindow/VolbaTipy.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace qmr {

void NastavTipy(QWidget *okno)
{
    for (const TipOvladace &t : kTipyOkna) {
        const QString jmeno = QString::fromUtf8(t.Jmeno.data(), qsizetype(t.Jmeno.size()));
        const QString text = QString::fromUtf8(t.Text.data(), qsizetype(t.Text.size()));
        if (auto *w = okno->findChild<QWidget *>(jmeno))
            w->setToolTip(text);
        if (auto *a = okno->findChild<QAction *>(jmeno))
            a->setToolTip(text);
    }
    // Qt menus hide their actions' tooltips unless told otherwise.
    for (QMenu *m : okno->findChildren<QMenu *>())
        m->setToolTipsVisible(true);
}

} // namespace qmr
