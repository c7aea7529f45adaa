/*
 * Sends the order and quote printouts to their destinations. Vytiskni chooses between a PDF file
 * written straight away, the preview window, and the printer dialog followed by printing; the
 * public functions build the page and pass it to Vytiskni. Namaluj paints the copies and page
 * range chosen in the printer dialog through NakresliStranu. Before painting, CelaStrana sets the
 * printer to a full sheet again, since a dialog may have changed its paper set-up. Errors are
 * shown through Messages, and UlozNabidkuPdf derives the file name from the quote number.
 */
#include "gui/documents/TiskDokumentu.h"

#include "core/Messages.h"
#include "gui/core/QtFileDialogs.h"
#include "gui/core/QtPictureStore.h"
#include "gui/core/Tiskarna.h"
#include "gui/documents/StranaDokladu.h"

#include <QAction>
#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolBar>

#include <algorithm>
#include <cctype>

namespace qmr {

namespace {

// Paints the printout on the printer set up by a printer dialog (page range, copies).
bool Namaluj(QPrinter &pr, const StranaTisku &strana, const ObrazkyStrany &obrazky)
{
    QPainter p;
    if (!p.begin(&pr))
        return false;
    // Only an explicit page range passes From and To; otherwise 0 and 0 mean all pages.
    const bool rozsah = pr.printRange() == QPrinter::PageRange;
    // Copies are made by the print system where it can; otherwise the pages repeat.
    const int kopie = pr.supportsMultipleCopies() ? 1 : std::max(1, pr.copyCount());
    for (int i = 0; i < kopie; ++i) {
        if (i > 0)
            pr.newPage();
        NakresliStranu(p, pr, strana, obrazky, rozsah ? pr.fromPage() : 0, rozsah ? pr.toPage() : 0);
    }
    // The result of end() reports whether the job could be finished.
    return p.end();
}

// The preview window over the printer; its print button asks the printer dialog, its
// "save as PDF" button the file name.
void Nahled(Messages &m, Tiskarna &t, const StranaTisku &strana, const ObrazkyStrany &obrazky, QWidget *rodic,
            const std::function<void()> &poZapisuPdf)
{
    QPrinter &pr = t.Printer();
    // QPointer becomes null if the dialog is destroyed while it runs, and deleting a null pointer
    // does nothing.
    QPointer<QPrintPreviewDialog> d = new QPrintPreviewDialog(&pr, rodic);
    d->setObjectName(QStringLiteral("Nahled"));
    d->setWindowTitle(QString::fromStdString(strana.Titulek));
    // The lambdas capture Nahled's locals by reference. This holds because exec blocks and the
    // dialog is deleted before Nahled returns.
    QObject::connect(d, &QPrintPreviewDialog::paintRequested, d, [&](QPrinter *p) {
        // The printer dialog may have changed the paper set-up; the page is laid out on a full sheet.
        t.CelaStrana();
        if (!Namaluj(*p, strana, obrazky))
            ShowCommandError(m, kTiskNelze + p->printerName().toStdString());
    });
    // The toolbar is looked up among the dialog's children; without one there is no PDF button.
    if (auto *lista = d->findChild<QToolBar *>()) {
        lista->addSeparator();
        QAction *a = lista->addAction(QString::fromUtf8(kZapisPdf));
        a->setObjectName(QStringLiteral("ZapisPdf"));
        QObject::connect(a, &QAction::triggered, d, [&] {
            QtFileDialogs dialogy;
            // A cancelled file dialog yields no name, and nothing is written.
            const auto soubor = dialogy.Save(strana.Titulek + ".pdf", std::string(), kFiltrPdf);
            if (soubor) {
                if (const std::string chyba = UlozPdf(strana, obrazky, *soubor); !chyba.empty())
                    ShowCommandError(m, chyba);
                else if (poZapisuPdf)
                    poZapisuPdf();
            }
        });
    }
    d->exec();
    // Deleting the dialog here also removes the connections whose lambdas hold the references.
    delete d;
}

bool Vytiskni(Messages &m, Tiskarna &t, const StranaTisku &strana, const ObrazkyStrany &obrazky,
              const CilTisku &cil)
{
    // A PDF target bypasses the printer entirely.
    if (cil.Pdf) {
        const std::string chyba = UlozPdf(strana, obrazky, cil.Soubor);
        if (chyba.empty())
            return true;
        ShowCommandError(m, chyba);
        return false;
    }

    QPrinter &pr = t.Printer();
    t.CelaStrana();
    pr.setDocName(QString::fromStdString(strana.Titulek));
    // Resets any page range left over from an earlier job, so the dialog starts with all pages.
    pr.setFromTo(0, 0);
    if (cil.Nahled) {
        Nahled(m, t, strana, obrazky, cil.Rodic, cil.PoZapisuPdf);
        return true;
    }
    {
        QPointer<QPrintDialog> d = new QPrintDialog(&pr, cil.Rodic);
        d->setWindowTitle(QString::fromStdString(strana.Titulek));
        d->setOption(QAbstractPrintDialog::PrintPageRange, true);
        d->setOption(QAbstractPrintDialog::PrintSelection, false);
        d->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        // The range allows up to 9999 because the page count is unknown before layout;
        // NakresliStranu clamps it to the real count.
        d->setMinMax(1, 9999);
        const bool ok = d->exec() == QDialog::Accepted;
        delete d;
        if (!ok)
            return false;
    }
    // The dialog may have changed the paper set-up; the page is laid out on a full sheet.
    t.CelaStrana();
    if (Namaluj(pr, strana, obrazky))
        return true;
    ShowCommandError(m, kTiskNelze + pr.printerName().toStdString());
    return false;
}

} // namespace

bool TiskniObjednavku(const Session &s, Messages &Zpravy, Tiskarna &Tisk, const QtPictureStore *Obrazky,
                      const Clock &Hodiny, const DataObjednavky &Data, const CilTisku &Cil)
{
    // Builds the order page with the drawings callback and hands both to Vytiskni.
    return Vytiskni(Zpravy, Tisk, StranaObjednavkyTisku(s, Obrazky, Hodiny, Data), ObrazkyStranky(Obrazky), Cil);
}

bool TiskniNabidku(const Session &s, Messages &Zpravy, Tiskarna &Tisk, const QtPictureStore *Obrazky,
                   const Clock &Hodiny, const DataNabidky &Data, const CilTisku &Cil)
{
    return Vytiskni(Zpravy, Tisk, StranaNabidkyTisku(s, Obrazky, Hodiny, Data), ObrazkyStranky(Obrazky), Cil);
}

std::string UlozNabidkuPdf(const Session &s, Messages &Zpravy, const QtPictureStore *Obrazky, const Clock &Hodiny,
                           const DataNabidky &Data, const std::string &Slozka)
{
    std::string jmeno;
    // Characters other than letters, digits, '-' and '_' become '_', so "A/17 b" gives "A_17_b".
    for (const char c : Data.Cislo)
        jmeno += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    // An empty number gives "Oferta.pdf".
    const std::string soubor = Slozka + "/Oferta" + (jmeno.empty() ? "" : "_" + jmeno) + ".pdf";
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QString::fromStdString(Slozka))) {
        ShowCommandError(Zpravy, kPdfNelze + soubor);
        return {};
    }
    const std::string chyba = UlozPdf(StranaNabidkyTisku(s, Obrazky, Hodiny, Data), ObrazkyStranky(Obrazky), soubor);
    if (!chyba.empty()) {
        ShowCommandError(Zpravy, chyba);
        return {};
    }
    return soubor;
}

std::string SlozkaNabidek()
{
    // The folder is not created here; UlozNabidkuPdf creates it when it writes.
    return (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/oferty"))
        .toStdString();
}

} // namespace qmr
