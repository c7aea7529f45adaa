/*
 * Adapts an optional QtPictureStore to the page layouts. The pixel sizes of its two drawings size
 * the miniature, and a callback hands the painter the drawing or file image each element asks for.
 * Without a store every size is empty and every drawing a null image.
 */
#include "gui/documents/StranaDokladu.h"

#include "gui/core/QtPictureStore.h"

namespace qmr {

namespace {

VelikostObrazku Velikost(const QtPictureStore *o, PictureStore::Target t)
{
    if (!o)
        return {};
    const QImage &i = o->Image(t);
    return {i.width(), i.height()};
}

} // namespace

StranaTisku MiniaturaZakazky(const Session &s, const QtPictureStore *o)
{
    StranaTisku m;
    // Laid out at 0,0 so that the widget's own margin is the only offset.
    PridejMiniaturu(m, s, 0, 0, Velikost(o, PictureStore::Target::Picture), Velikost(o, PictureStore::Target::PomRys));
    return m;
}

ObrazkyStrany ObrazkyStranky(const QtPictureStore *o)
{
    // The store pointer is captured by value, so the store must outlive every call of the returned
    // function.
    return [o](ZdrojObrazku z, const std::string &soubor) -> QImage {
        switch (z) {
        case ZdrojObrazku::Rys: return o ? o->Image(PictureStore::Target::Picture) : QImage();
        case ZdrojObrazku::PomRys: return o ? o->Image(PictureStore::Target::PomRys) : QImage();
        // File pictures load even without a store; an empty file name gives a null image.
        case ZdrojObrazku::Soubor: return soubor.empty() ? QImage() : QtPictureStore::Nacti(soubor);
        }
        return QImage();
    };
}

StranaTisku StranaNabidkyTisku(const Session &s, const QtPictureStore *o, const Clock &h, const DataNabidky &d)
{
    return StranaNabidky(s, d, h, Velikost(o, PictureStore::Target::Picture),
                         Velikost(o, PictureStore::Target::PomRys));
}

StranaTisku StranaObjednavkyTisku(const Session &s, const QtPictureStore *o, const Clock &h,
                                  const DataObjednavky &d)
{
    return StranaObjednavky(s, d, h, Velikost(o, PictureStore::Target::Picture),
                            Velikost(o, PictureStore::Target::PomRys));
}

} // namespace qmr
