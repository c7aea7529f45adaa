/*
 * Lays out and paints a printout page. Kresleni takes a StranaTisku and converts millimetres to
 * device units with one factor. Before any painting it splits the wrapped lines of every Blok
 * element across pages, so the page count is known in advance. Strana(n) then paints page n: the
 * fixed elements (texts, column pairs, frames, lines, pictures) go on the first page only, and
 * each page gets its slice of block lines. NakresliStranu steps a paged device through a range of
 * pages, NakresliPolozky paints the first page at a given scale, and UlozPdf renders an in-memory
 * A4 PDF at 300 dpi and writes it to the target file.
 */
#include "gui/documents/StrankaTisk.h"

#include "core/IniFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace qmr {

namespace {

// The conversion uses the explicit byte length, so a zero byte inside the string does not end the
// text.
QString Q(const std::string &s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Maps the four type styles to 10, 10 bold, 14 bold and 12 bold points. A positive zmenseni
// subtracts points, so Normalni with 1.5 gives 8.5 points; 0 or less leaves the size unchanged.
QFont Font(Pismo p, double zmenseni = 0)
{
    // The style hint lets font matching fall back to another sans-serif face when no family of
    // this name is installed.
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    switch (p) {
    case Pismo::Normalni: f.setPointSizeF(10); break;
    case Pismo::Tucne: f.setPointSizeF(10); f.setBold(true); break;
    case Pismo::Velke: f.setPointSizeF(14); f.setBold(true); break;
    case Pismo::Nazev12: f.setPointSizeF(12); f.setBold(true); break;
    }
    if (zmenseni > 0)
        f.setPointSizeF(f.pointSizeF() - zmenseni);
    // A spacing of a 64th of a pixel keeps the shaper from joining "fi" into a
    // ligature, so that the words of a PDF file can be searched and copied as typed.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    return f;
}

// The visual lines of a text wrapped at the width (device units); an empty text keeps
// one empty line.
std::vector<QString> Zalom(const QString &text, const QFont &f, QPaintDevice *d, double sirka)
{
    std::vector<QString> radky;
    // The layout is built on the target device, so break positions are measured in the same
    // metrics that painting will use.
    QTextLayout l(text, f, d);
    QTextOption o;
    // Words are broken at word boundaries first, and a word wider than the line is broken inside
    // the word.
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    l.setTextOption(o);
    l.beginLayout();
    // createLine gives an invalid line once all text is placed. Each line gets its width before
    // the next one is created, which is how the layout decides where to break.
    for (;;) {
        QTextLine r = l.createLine();
        if (!r.isValid())
            break;
        r.setLineWidth(sirka);
        // trimmed drops the spaces left at a break, so every visual line starts flush left.
        radky.push_back(text.mid(r.textStart(), r.textLength()).trimmed());
    }
    l.endLayout();
    // An empty text produces no layout lines. The one empty line keeps a row at least one line
    // high when Sloupce sizes it.
    if (radky.empty())
        radky.emplace_back();
    return radky;
}

} // namespace

// For example, with mez 100 a text 120 wide fits at 0.75 (90), so it is drawn at 100/120 ≈ 0.83. A
// text 200 wide would still need 150, so it is elided to about 133 and drawn at 0.75.
TextVMiste VMiste(const QString &text, const QFontMetricsF &fm, double mez)
{
    const double delka = fm.horizontalAdvance(text);
    // The check delka <= 0 covers an empty text and keeps the divisions below from dividing by
    // zero.
    if (delka <= mez || delka <= 0)
        return {text, 1.0};
    // Narrowed down to what is still readable; beyond that cut, the end marked.
    if (delka * kNejuzsi <= mez)
        return {text, mez / delka};
    // Elides to the width that becomes exactly mez once it is scaled by kNejuzsi.
    return {fm.elidedText(text, Qt::ElideRight, mez / kNejuzsi), kNejuzsi};
}

namespace {

// Everything a page needs, worked out before the first stroke.
class Kresleni {
public:
    // k: device units per millimetre (0: from the device's resolution).
    Kresleni(QPainter &p, const StranaTisku &s, const ObrazkyStrany &o, double k = 0)
        : p_(p), s_(s), o_(o), k_(k > 0 ? k : p.device()->logicalDpiY() / 25.4)
    {
        // Notes that run out of their box continue on further pages.
        for (const PolozkaStrany &i : s_.Polozky) {
            // Only Blok elements are split across pages; every other kind is painted once, on the
            // first page.
            if (i.druh != PolozkaStrany::Druh::Blok)
                continue;
            const QFont f = Font(i.pismo);
            const double krok = QFontMetricsF(f, p_.device()).lineSpacing();
            std::vector<QString> vse;
            // Each source line is wrapped on its own, so the text's own line breaks survive.
            for (const std::string &r : i.Radky)
                for (QString &z : Zalom(Q(r), f, p_.device(), i.Sirka * k_))
                    vse.push_back(std::move(z));
            Blok b{&i, krok, {}};
            // The lower edge (mm) of the block's first-page share. It is the box bottom, or for a
            // growing block the larger of Mez and the box bottom; Y 200, Vyska 30 and Mez 260 give
            // 260.
            const double mez = i.Roste ? std::max(i.Mez, i.Y + i.Vyska) : i.Y + i.Vyska;
            std::size_t n = 0;
            double y = i.Y * k_;
            // The first page always gets a slice, possibly empty, so Strany[0] exists for every
            // block.
            b.Strany.emplace_back();
            // A line is taken while its bottom stays within the edge. The half-unit tolerance
            // keeps a line that ends on the edge despite rounding.
            for (; n < vse.size() && y + krok <= mez * k_ + 0.5; ++n, y += krok)
                b.Strany.back().push_back(vse[n]);
            // Continuation pages fill down to 10 mm above the bottom of the sheet.
            const double dole = (s_.VyskaMM - 10.0) * k_;
            // A block that does not grow never stores the lines beyond its box, so they are not
            // painted.
            while (i.Roste && n < vse.size()) {
                b.Strany.emplace_back();
                y = i.PokracujY * k_;
                // Each continuation page takes at least one line even when PokracujY is already
                // past the bottom edge, so the loop always advances.
                for (; n < vse.size() && (y + krok <= dole || b.Strany.back().empty()); ++n, y += krok)
                    b.Strany.back().push_back(vse[n]);
            }
            // The page count is the largest over all blocks; it starts at 1.
            stran_ = std::max(stran_, int(b.Strany.size()));
            // Blok keeps a pointer into s_.Polozky, so the StranaTisku must outlive this object
            // unchanged.
            bloky_.push_back(std::move(b));
        }
    }

    int Stran() const { return stran_; }

    // n is zero-based. The fixed elements are painted only for n == 0, and a block with fewer
    // pages than n is skipped.
    void Strana(int n)
    {
        if (n == 0)
            for (const PolozkaStrany &i : s_.Polozky)
                Polozka(i);
        for (const Blok &b : bloky_) {
            if (n >= int(b.Strany.size()))
                continue;
            p_.setFont(Font(b.Polozka->pismo));
            p_.setPen(Qt::black);
            // Page 0 starts at Y and later pages start at PokracujY, matching how the constructor
            // split the lines.
            double y = (n == 0 ? b.Polozka->Y : b.Polozka->PokracujY) * k_;
            for (const QString &r : b.Strany[n]) {
                p_.drawText(QRectF(b.Polozka->X * k_, y, b.Polozka->Sirka * k_, b.Krok),
                            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, r);
                y += b.Krok;
            }
        }
    }

private:
    // One split block: its element, its line step in device units, and the lines that fall to each
    // page.
    struct Blok {
        const PolozkaStrany *Polozka;
        double Krok;
        std::vector<std::vector<QString>> Strany;
    };

    QRectF Obdelnik(const PolozkaStrany &i) const
    {
        return QRectF(i.X * k_, i.Y * k_, i.Sirka * k_, i.Vyska * k_);
    }

    QPen Pero(bool teckovane) const
    {
        QPen pen(Qt::black);
        // A pen 0.25 mm wide on any device, because the width is scaled by k_.
        pen.setWidthF(0.25 * k_);
        if (teckovane)
            pen.setStyle(Qt::DotLine);
        return pen;
    }

    void Polozka(const PolozkaStrany &i)
    {
        using D = PolozkaStrany::Druh;
        switch (i.druh) {
        case D::Text: {
            if (i.Text.empty())
                return;
            const QFont f = Font(i.pismo);
            p_.setFont(f);
            p_.setPen(Qt::black);
            const QFontMetricsF fm(f, p_.device());
            // The room runs to the element's width, or to the sheet's right edge when Sirka is 0
            // or less.
            const double mez = (i.Sirka > 0 ? i.Sirka : s_.SirkaMM - i.X) * k_;
            const TextVMiste v = VMiste(Q(i.Text), fm, mez);
            // save and restore confine the translation and scaling to this one text.
            p_.save();
            p_.translate(i.X * k_, i.Y * k_);
            // Scaling comes after the translation, so the left edge stays at X and only the width
            // narrows by Zuzeni.
            p_.scale(v.Zuzeni, 1.0);
            // The rectangle is widened by the font's largest advance beyond the measured width, so
            // the text always fits inside it.
            p_.drawText(QRectF(0, 0, fm.horizontalAdvance(v.Text) + fm.maxWidth(), fm.lineSpacing()),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, v.Text);
            p_.restore();
            return;
        }
        case D::Blok:
            return; // drawn per page
        case D::Sloupce:
            Sloupce(i);
            return;
        case D::Ramecek:
            p_.setPen(Pero(i.Teckovana));
            p_.setBrush(Qt::NoBrush);
            p_.drawRect(Obdelnik(i));
            return;
        case D::Cara:
            p_.setPen(Pero(i.Teckovana));
            p_.drawLine(QPointF(i.X * k_, i.Y * k_), QPointF((i.X + i.Sirka) * k_, (i.Y + i.Vyska) * k_));
            return;
        case D::Obrazek: {
            // A missing callback or a null image paints nothing.
            const QImage obr = o_ ? o_(i.Zdroj, i.Soubor) : QImage();
            if (obr.isNull())
                return;
            QRectF r = Obdelnik(i);
            // Otherwise the image is fitted inside the box and centred. A 400×200 image in a 60×60
            // mm box becomes 60×30 mm, starting 15 mm down.
            if (!i.Roztahnout) {
                const QSizeF v = QSizeF(obr.size()).scaled(r.size(), Qt::KeepAspectRatio);
                r = QRectF(r.center().x() - v.width() / 2, r.center().y() - v.height() / 2, v.width(), v.height());
            }
            p_.drawImage(r, obr);
            return;
        }
        }
    }

    // Label and value of a line share a row as high as the taller of the two once
    // wrapped; when the rows do not fit the box the type gets smaller (down to 6 points).
    void Sloupce(const PolozkaStrany &i)
    {
        // The row count follows the longer list; the shorter list supplies empty texts.
        const std::size_t n = std::max(i.Radky.size(), i.Radky2.size());
        auto text = [](const std::vector<std::string> &v, std::size_t j) {
            return j < v.size() ? Q(v[j]) : QString();
        };
        // Each pass lowers the type by half a point and wraps everything again, so 10 points are
        // tried as 10, 9.5, 9, and so on.
        for (double zmenseni = 0;; zmenseni += 0.5) {
            const QFont f = Font(i.pismo, zmenseni);
            const double krok = QFontMetricsF(f, p_.device()).lineSpacing();
            std::vector<std::pair<std::vector<QString>, std::vector<QString>>> rady;
            double vyska = 0;
            for (std::size_t j = 0; j < n; ++j) {
                rady.emplace_back(Zalom(text(i.Radky, j), f, p_.device(), i.Sirka * k_),
                                  Zalom(text(i.Radky2, j), f, p_.device(), i.Sirka2 * k_));
                vyska += krok * double(std::max(rady.back().first.size(), rady.back().second.size()));
            }
            // A new pass runs only while the rows overflow the box by more than half a unit and
            // the size is above 6 points. At 6 points the rows are drawn even if they overflow.
            if (vyska > i.Vyska * k_ + 0.5 && f.pointSizeF() > 6.0)
                continue;
            p_.setFont(f);
            p_.setPen(Qt::black);
            double y = i.Y * k_;
            for (const auto &[popis, hodnota] : rady) {
                for (std::size_t r = 0; r < popis.size(); ++r)
                    p_.drawText(QRectF(i.X * k_, y + r * krok, i.Sirka * k_, krok),
                                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, popis[r]);
                for (std::size_t r = 0; r < hodnota.size(); ++r)
                    p_.drawText(QRectF(i.X2 * k_, y + r * krok, i.Sirka2 * k_, krok),
                                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, hodnota[r]);
                // Each row is as tall as its taller wrapped side.
                y += krok * double(std::max(popis.size(), hodnota.size()));
            }
            return;
        }
    }

    QPainter &p_;
    const StranaTisku &s_;
    const ObrazkyStrany &o_;
    double k_;
    // Starting at 1 gives a page without blocks one page.
    int stran_ = 1;
    std::vector<Blok> bloky_;
};

} // namespace

// Od and Do are clamped to the page count. With 3 pages, Od 2 and Do 0 paint pages 2 and 3, Od 5
// paints page 3, and Od above Do paints nothing.
int NakresliStranu(QPainter &p, QPagedPaintDevice &zarizeni, const StranaTisku &strana,
                   const ObrazkyStrany &obrazky, int Od, int Do)
{
    Kresleni k(p, strana, obrazky);
    const int stran = k.Stran();
    const int od = Od > 0 ? std::min(Od, stran) : 1;
    const int po = Do > 0 ? std::min(Do, stran) : stran;
    for (int n = od; n <= po; ++n) {
        // A new page is opened only between pages, because beginning the painter already opened
        // the first one.
        if (n > od)
            zarizeni.newPage();
        // Strana counts from zero.
        k.Strana(n - 1);
    }
    return stran;
}

void NakresliPolozky(QPainter &p, const StranaTisku &strana, const ObrazkyStrany &obrazky, double pxNaMM)
{
    // Only page 0 is painted, so the continuation pages of blocks do not appear.
    Kresleni(p, strana, obrazky, pxNaMM).Strana(0);
}

std::string UlozPdf(const StranaTisku &strana, const ObrazkyStrany &obrazky, const std::string &soubor)
{
    QByteArray bajty;
    {
        // The inner scope ends the painter, writer and buffer before the bytes are written to
        // disk.
        QBuffer buffer(&bajty);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Portrait);
        // Zero margins make the millimetre positions count from the corner of the sheet.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        // At 300 dpi, Kresleni works at 300/25.4 ≈ 11.8 device units per millimetre.
        pdf.setResolution(300);
        pdf.setTitle(Q(strana.Titulek));
        pdf.setCreator(QStringLiteral("Quilmar"));
        QPainter p;
        // The comma operator paints the pages first, then the result of end() decides. A failed
        // begin or end returns the error without writing anything.
        if (!p.begin(&pdf) || (NakresliStranu(p, pdf, strana, obrazky), !p.end()))
            return "Nie można zapisać pliku \"" + soubor + "\": nie udało się utworzyć dokumentu PDF";
    }
    try {
        // The file is touched only after the whole document exists in memory. Write failures
        // arrive as exceptions, and their text is returned.
        WriteFileAtomically(soubor, std::string_view(bajty.constData(), static_cast<std::size_t>(bajty.size())));
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

} // namespace qmr
