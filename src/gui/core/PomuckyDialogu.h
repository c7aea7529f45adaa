#pragma once
// The helpers of the dialog views: text conversion, size and placement, focus, and the
// binding of the dialogs' control states to widgets (rectangles, list rows, pictures,
// the OK / Cancel row and the modal result).
#include "core/Messages.h"
#include "core/Umisteni.h"
#include "dialogs/common/Ovladace.h"
#include "dialogs/common/Tvar.h"
#include "gui/core/QtPictureStore.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace qmr {

inline QString QStr(const std::string &s) { return QString::fromStdString(s); }
inline std::string StdStr(const QString &s) { return s.toStdString(); }

// Fixes the dialog at the size its layout asks for, so that the placement rule sees the
// final width and height.
inline void ZafixujVelikost(QWidget *w)
{
    w->adjustSize();
    w->setFixedSize(w->size());
}

inline void Umisti(QWidget *w, Bod b) { w->move(b.Left, b.Top); }

// A rectangle of the dialog logic as Qt's, and a control placed on it.
inline QRect Obd(const Tvar &t) { return QRect(t.Left, t.Top, t.Width, t.Height); }
inline void Umisti(QWidget *w, const Tvar &t) { w->setGeometry(Obd(t)); }

// The user left a field (Tab, Backtab, a click elsewhere, a shortcut). Focus changes the
// program makes (setFocus, a message box activating, the dialog closing) run no exit
// handler, so two refused fields cannot pass the focus back and forth.
inline bool UzivatelOdesel(const QFocusEvent *e)
{
    switch (e->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

// Whether w or one of its children has the focus.
inline bool MaFokus(const QWidget *w)
{
    const QWidget *f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

} // namespace qmr

namespace qmr::pohled {

inline void NaplnSeznam(QListWidget *w, const std::vector<std::string> &polozky)
{
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const auto &n : polozky)
        w->addItem(QStr(n));
}

// The selected row (-1 none). The current row is no choice: a list that gets the focus
// makes its first row current without selecting it.
inline int VybranyRadek(const QListWidget *w)
{
    const auto vybrane = w->selectedItems();
    return vybrane.isEmpty() ? -1 : w->row(vybrane.front());
}

inline void VyberRadek(QListWidget *w, int radek)
{
    if (VybranyRadek(w) == radek)
        return;
    if (radek < 0)
        w->clearSelection();
    else
        w->setCurrentRow(radek, QItemSelectionModel::ClearAndSelect);
}

// Shows the picture of o in the label, scaled into the label keeping its proportions;
// hidden when o is hidden, has no file or the file cannot be decoded. cesta remembers the
// file shown, so it is decoded once.
inline void Ukaz(QLabel *l, const Obrazek &o, std::string &cesta)
{
    if (o.Cesta != cesta) {
        cesta = o.Cesta;
        const QImage img = cesta.empty() ? QImage() : QtPictureStore::Nacti(cesta);
        l->setPixmap(img.isNull() ? QPixmap()
                                  : QPixmap::fromImage(img).scaled(l->size(), Qt::KeepAspectRatio,
                                                                   Qt::SmoothTransformation));
    }
    l->setVisible(o.Viditelny && !l->pixmap().isNull());
}

// The list of a dialog at r, filled with polozky; a change of the selected row calls
// vyber with it (-1 none).
inline QListWidget *PridejSeznam(QDialog *d, const QRect &r, const std::vector<std::string> &polozky,
                                 std::function<void(int)> vyber)
{
    auto *w = new QListWidget(d);
    w->setObjectName(QStringLiteral("Seznam"));
    w->setGeometry(r);
    NaplnSeznam(w, polozky);
    QObject::connect(w, &QListWidget::itemSelectionChanged, d, [w, vyber = std::move(vyber)] { vyber(VybranyRadek(w)); });
    return w;
}

// A label named jmeno at r.
inline QLabel *PridejPopisek(QDialog *d, const char *jmeno, const QString &text, const QRect &r)
{
    auto *l = new QLabel(text, d);
    l->setObjectName(QString::fromLatin1(jmeno));
    l->setGeometry(r);
    return l;
}

// The picture label Image1 at r, drawn from its top-left corner.
inline QLabel *PridejObrazek(QDialog *d, const QRect &r)
{
    auto *l = new QLabel(d);
    l->setObjectName(QStringLiteral("Image1"));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(r);
    return l;
}

// ---- The OK / Cancel row -----------------------------------------------------------

// The OK and Cancel buttons of a dialog, named OKButton and EscButton: OK (unless ok is
// nullptr) runs potvrd and is the default button (Enter); Cancel (unless esc is nullptr)
// runs zrus, without it closes the dialog with IDCANCEL. OK comes first in the Tab order.
// The view places them, by rectangle or in a layout (RadekVpravo).
enum VolbaOkEsc { kEscPrvni = 1, kBezVychoziho = 2 }; // Cancel first in the Tab order; no default button
struct TlacitkaOkEsc {
    QPushButton *ok = nullptr;
    QPushButton *esc = nullptr;
    // Places the buttons on the rectangles of the dialog's layout.
    void Umisti(const Tvar &okObd, const Tvar &escObd) const
    {
        qmr::Umisti(ok, okObd);
        qmr::Umisti(esc, escObd);
    }
};
TlacitkaOkEsc PridejOkEsc(QDialog *d, const char *ok, const char *esc, std::function<void()> potvrd, int volby = 0,
                          std::function<void()> zrus = {});

// Closes d with r unless r is 0 (OK did nothing: the dialog stays open).
inline void ZavriS(QDialog *d, int r)
{
    if (r != 0)
        d->done(r);
}

// The row in a layout: right-aligned, OK before Cancel.
QHBoxLayout *RadekVpravo(const TlacitkaOkEsc &t);

// The buttons OK, "clear" and Cancel, right-aligned in one row at top, the last row of a
// dialog of the given width (the dialog's size is fixed under it); OK closes with
// potvrd(), "clear" with nic(), Cancel with 2. The Tab order is Cancel, "clear", OK.
struct TlacitkaOkNicEsc {
    QPushButton *ok = nullptr, *nic = nullptr, *esc = nullptr;
};
TlacitkaOkNicEsc PridejTlacitka(QDialog *d, int sirka, int top, const char *okText, const char *nicText,
                                const char *escText, std::function<int()> potvrd, std::function<int()> nic);

// exec() answers 0 (QDialog::Rejected) for Esc and the window's close button: Cancel.
inline int Vysledek(int r) { return r == 0 ? IDCANCEL : r; }

} // namespace qmr::pohled
