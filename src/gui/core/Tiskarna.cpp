/*
 * Keeps the single QPrinter of the run and creates it only when it is first asked for. Every way
 * in keeps the page full and without margins. Printer sets up A4 portrait on creation. NastavTisk
 * lets the user change the printer and paper, then restores the full page.
 */
#include "gui/core/Tiskarna.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>

namespace qmr {

Tiskarna::Tiskarna() = default;

Tiskarna::~Tiskarna() = default;

QPrinter &Tiskarna::Printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setPageOrientation(QPageLayout::Portrait);
        // CelaStrana calls Printer() again, but printer_ is already set by now, so there is no
        // recursion.
        CelaStrana();
    }
    return *printer_;
}

void Tiskarna::CelaStrana()
{
    QPrinter &p = Printer();
    p.setFullPage(true);
    p.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool Tiskarna::NastavTisk(QWidget *parent)
{
    // The QPointer becomes null if the dialog is destroyed while it runs, so the later delete
    // stays harmless.
    QPointer<QPrintDialog> d = new QPrintDialog(&Printer(), parent);
    d->setWindowTitle(QStringLiteral("Nastawienie drukarki"));
    // Set-up only: which pages to print is decided by each printout.
    d->setOption(QAbstractPrintDialog::PrintToFile, true);
    d->setOption(QAbstractPrintDialog::PrintPageRange, false);
    d->setOption(QAbstractPrintDialog::PrintSelection, false);
    d->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const bool ok = d->exec() == QDialog::Accepted;
    delete d;
    // The dialog may have changed the margins or the full-page setting, so both are reapplied even
    // after a cancel.
    CelaStrana();
    return ok;
}

} // namespace qmr
