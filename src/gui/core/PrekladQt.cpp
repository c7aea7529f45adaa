#include "gui/core/PrekladQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qmr {

bool NactiPrekladQt(QCoreApplication &app)
{
    // Polish whatever the desktop's language: the whole program speaks Polish.
    auto *t = new QTranslator(&app);
    if (!t->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    return QCoreApplication::installTranslator(t);
}

} // namespace qmr
