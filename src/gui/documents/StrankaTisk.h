#pragma once
// The page painter of the printouts: draws a StranaTisku (documents/TiskStrana.h) on a
// printer or a PDF file through one routine. Positions are millimetres from the corner
// of the sheet, so the device must print the full page without margins.
#include "documents/TiskStrana.h"

#include <QImage>
#include <QString>

#include <functional>
#include <string>

class QFontMetricsF;
class QPagedPaintDevice;
class QPainter;

namespace qmr {

// The picture for a picture element (a null image when there is none).
using ObrazkyStrany = std::function<QImage(ZdrojObrazku, const std::string &soubor)>;

// A one-line text in its room: a text longer than the room is narrowed (Zuzeni, the
// horizontal scale) down to kNejuzsi; one that is longer still is cut with "…" at the
// end. Positions and other texts never move.
struct TextVMiste {
    QString Text;
    double Zuzeni = 1.0;
};
inline constexpr double kNejuzsi = 0.75;
// mez: the room in the units of fm.
TextVMiste VMiste(const QString &text, const QFontMetricsF &fm, double mez);

// Pages of the printout: 1, or more when the notes do not fit above the foot.
// Paints pages Od..Do (1-based, 0 = all) on the device with the painter already begun
// on it, calling newPage() between them. Returns the number of pages of the printout.
int NakresliStranu(QPainter &p, QPagedPaintDevice &zarizeni, const StranaTisku &strana,
                   const ObrazkyStrany &obrazky, int Od = 0, int Do = 0);

// Paints the first page's elements on any device at pxNaMM device units per millimetre
// (the forms' miniature of the panel).
void NakresliPolozky(QPainter &p, const StranaTisku &strana, const ObrazkyStrany &obrazky, double pxNaMM);

// Writes the printout as an A4 PDF file: the document is made in memory, then written
// to a temporary file beside the target, every write, the sync and the close checked,
// and renamed over it. A target that exists and is no regular file (a folder, a FIFO) is
// refused. Returns the error ("Nie można zapisać pliku ..." with the reason; nothing is
// left of a failed write), empty when the file is written.
std::string UlozPdf(const StranaTisku &strana, const ObrazkyStrany &obrazky, const std::string &soubor);

} // namespace qmr
