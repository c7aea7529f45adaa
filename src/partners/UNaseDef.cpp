/*
 * Reads and writes the supplier's eight fields in one section of the supplier file in the data
 * folder, walking the key table kKliceDodavatele in both directions so that keys and members stay
 * paired.
 */
#include "partners/UNaseDef.h"

#include "catalogues/Katalog.h"
#include "core/IniFile.h"
#include "partners/KlicePartneru.h"

namespace qmr {

namespace {

constexpr const char *kSekce = "Quilmar";

} // namespace

std::string SouborDodavatele(const Session &s)
{
    return s.apData + kQuilmarSoubor;
}

void Nacti(Session &s, TQuilmar &Dodavatel)
{
    const IniFile &f = s.Soubory.Get(SouborDodavatele(s));
    for (const KlicPartnera<TQMData> &k : kKliceDodavatele)
        Dodavatel.QMData.*k.clen = f.ReadString(kSekce, k.klic, "");
}

void Zapis(const Session &s, const TQuilmar &Dodavatel)
{
    IniFile f(SouborDodavatele(s));
    // Auto-flush is off, so all eight keys land in the file through the one UpdateFile.
    f.SetAutoFlush(false);
    for (const KlicPartnera<TQMData> &k : kKliceDodavatele)
        f.WriteString(kSekce, k.klic, Dodavatel.QMData.*k.clen);
    f.UpdateFile();
}

} // namespace qmr
