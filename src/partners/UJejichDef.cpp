/*
 * Loads and saves the dealer's company record in the configuration file apConf, and works out the
 * folder for job files. Reads go through the session's file cache (s.Soubory.Get), while the
 * writes open their own IniFile on apConf. Nacti and Zapis both end with NactiDataPath, so
 * DataPath is worked out again after every load or save of the company.
 */
#include "partners/UJejichDef.h"

#include "core/Funkce.h"
#include "core/IniFile.h"
#include "partners/KlicePartneru.h"

#include <filesystem>
#include <system_error>

namespace qmr {

namespace {

constexpr const char *kFirma = "Firma";
constexpr const char *kUser = "USER";
constexpr const char *kPath = "Path";

constexpr const char *kMapiGroup = "MapiGroup";
// Kod's key is handled on its own after the integer MapiGroup, in the read order and in the write
// order alike.
constexpr const KlicPartnera<TFirmaData> &kKod = KlicFirmy(PoleFirmy::Kod); // after MapiGroup

// An empty path is refused before the filesystem is asked. The error_code overload makes a failed
// query count as no folder instead of throwing.
bool JeSlozka(const std::string &cesta)
{
    std::error_code ec;
    return !cesta.empty() && std::filesystem::is_directory(cesta, ec);
}

std::string SLomitkem(std::string cesta)
{
    if (!cesta.empty() && cesta.back() != '/')
        cesta += '/';
    return cesta;
}

} // namespace

std::string VychoziDataPath(const Session &s)
{
    // The candidates are tried in this order. For example, with no documents folder but an
    // existing apData, the result is apData with a '/' added if it lacked one.
    for (const std::string *kandidat : {&s.apDokumenty, &s.apData, &s.apCesta})
        if (JeSlozka(*kandidat))
            return SLomitkem(*kandidat);
    return {};
}

void NactiDataPath(Session &s)
{
    const IniFile &f = s.Soubory.Get(s.apConf);
    const std::string cesta = Trim(f.ReadString(kUser, kPath, ""));
    s.DataPath = JeSlozka(cesta) ? SLomitkem(cesta) : VychoziDataPath(s);
}

void NactiFirmu(Session &s, TFirma &Firma)
{
    const IniFile &f = s.Soubory.Get(s.apConf);
    TFirmaData &d = Firma.Data;
    for (const PoleFirmy p : kFirmaVKonfiguraci)
        d.*KlicFirmy(p).clen = f.ReadString(kFirma, KlicFirmy(p).klic, "");
    d.MapiGroup = f.ReadInteger(kFirma, kMapiGroup, 0);
    d.*kKod.clen = f.ReadString(kFirma, kKod.klic, "");
}

void Nacti(Session &s, TFirma &Firma)
{
    NactiFirmu(s, Firma);
    s.apFirma = Firma.Data.Nazev1;
    NactiDataPath(s);
}

void Zapis(Session &s, const TFirma &Firma)
{
    {
        IniFile f(s.apConf);
        // Auto-flush is off, so the keys are gathered and written together by the single
        // UpdateFile below.
        f.SetAutoFlush(false);
        const TFirmaData &d = Firma.Data;
        for (const PoleFirmy p : kFirmaVKonfiguraci)
            f.WriteString(kFirma, KlicFirmy(p).klic, d.*KlicFirmy(p).clen);
        f.WriteInteger(kFirma, kMapiGroup, d.MapiGroup);
        f.WriteString(kFirma, kKod.klic, d.*kKod.clen);
        f.UpdateFile();
    }
    // This runs after the block has closed f, so [USER] Path is read again only once the company
    // write has finished.
    NactiDataPath(s);
}

void ZapisPath(const Session &s)
{
    // A blank folder, or one that no longer exists, is not stored, and the file keeps its previous
    // Path.
    if (Empty(s.DataPath) || !JeSlozka(s.DataPath))
        return;
    IniFile f(s.apConf);
    f.WriteString(kUser, kPath, s.DataPath);
}

} // namespace qmr
