#pragma once
// The application's printer: one QPrinter for the whole run, set to A4, full page and no
// margins (the printouts place everything in millimetres from the page corner). The
// printer set-up command changes it; the printing reuses it.
//
// The QPrinter is made on first use, not with this object: making it asks the printing
// system for its printers, which costs time at every start and blocks for minutes when a
// print server accepts connections and never answers. So no start-up path touches it.
#include <QPrinter>

#include <memory>

class QWidget;

namespace qmr {

class Tiskarna {
public:
    Tiskarna();
    ~Tiskarna();
    Tiskarna(const Tiskarna &) = delete;
    Tiskarna &operator=(const Tiskarna &) = delete;

    // The printer, made (A4, full page, no margins) on the first call.
    QPrinter &Printer();
    // Whether the printer has been made (a print or the set-up asked for it).
    bool Vytvorena() const { return printer_ != nullptr; }

    // The printer set-up dialog (printer, paper, orientation). True when the user
    // confirmed it; the page stays full and without margins either way.
    bool NastavTisk(QWidget *parent);

    // Full page and zero margins again, keeping the chosen paper and orientation.
    void CelaStrana();

private:
    std::unique_ptr<QPrinter> printer_;
};

} // namespace qmr
