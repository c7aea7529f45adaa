/*
 * Chooses the program folder for a run and keeps a per-user copy of the installed folder in step
 * with it. UrciSlozkuProgramu picks between the executable's folder and the per-user folder.
 * NaplnSlozku walks the installed tree and compares each file's hash with its copy and with the
 * seed list kept in the per-user folder. It copies where the rules allow and then rewrites the
 * list. PouzijSlozkuProgramu runs both and points the session at whichever folder ended up with
 * DATA/; CestaProCteni makes the same choice without seeding.
 */
#include "core/SlozkaProgramu.h"

#include "core/Session.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace qmr {

namespace fs = std::filesystem;

namespace {

// Appends '/' so names can be joined on directly; an empty path stays empty rather than becoming
// the root.
std::string SLomitkem(std::string cesta)
{
    if (!cesta.empty() && cesta.back() != '/')
        cesta += '/';
    return cesta;
}

bool JeSlozka(const fs::path &p)
{
    // The error-code overload turns a missing or unreadable path into false instead of an
    // exception.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// FNV-1a over the bytes: tells a file the seed wrote from one that changed since.
std::string Otisk(const fs::path &p)
{
    std::ifstream f(p, std::ios::binary);
    // A file that cannot be opened gives an empty string instead of a hash.
    if (!f)
        return {};
    std::uint64_t h = 1469598103934665603ULL;
    char buf[8192];
    // The condition also admits the last partial block: read fails there, but gcount still holds
    // the bytes it got.
    while (f.read(buf, sizeof buf) || f.gcount() > 0) {
        for (std::streamsize i = 0; i < f.gcount(); ++i) {
            h ^= static_cast<unsigned char>(buf[i]);
            h *= 1099511628211ULL;
        }
    }
    std::ostringstream o;
    o << std::hex << h;
    return o.str();
}

using Seznam = std::map<std::string, std::string>; // path relative to the folder -> hash

// Only the first tab splits a line into hash and path, so a path may itself hold tabs. Lines with
// an empty hash or an empty path are skipped, and a later duplicate path overwrites an earlier
// one. A missing list file gives an empty list.
Seznam NactiSeznam(const fs::path &p)
{
    Seznam s;
    std::ifstream f(p);
    std::string radek;
    while (std::getline(f, radek)) {
        const auto tab = radek.find('\t');
        if (tab != std::string::npos && tab > 0 && tab + 1 < radek.size())
            s[radek.substr(tab + 1)] = radek.substr(0, tab);
    }
    return s;
}

// Writes a sibling temporary file and renames it over the target, so the target holds either the
// old content or the whole new one. After a failed rename the temporary file is removed.
bool ZapisAtomicky(const fs::path &cil, const std::string &obsah)
{
    const fs::path tmp = cil.string() + ".tmp-seed";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << obsah;
        if (!f)
            return false;
    }
    std::error_code ec;
    fs::rename(tmp, cil, ec);
    if (ec)
        fs::remove(tmp, ec);
    return !ec;
}

bool KopirujAtomicky(const fs::path &zdroj, const fs::path &cil)
{
    std::error_code ec;
    // Creates the subfolders of files deep in the tree; if this fails, the copy below fails too.
    fs::create_directories(cil.parent_path(), ec);
    const fs::path tmp = cil.string() + ".tmp-seed";
    fs::copy_file(zdroj, tmp, fs::copy_options::overwrite_existing, ec);
    if (ec)
        return false;
    // The installed files are read-only; the dealer's copies are not.
    fs::permissions(tmp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    fs::rename(tmp, cil, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

// Also 0 for a file that cannot be measured, which NaplnSlozku treats as emptied.
std::uintmax_t Velikost(const fs::path &p)
{
    std::error_code ec;
    const auto v = fs::file_size(p, ec);
    return ec ? 0 : v;
}

} // namespace

ProstrediUzivatele ProstrediProcesu()
{
    // An unset variable reads as empty, the same as one set to an empty string.
    auto env = [](const char *n) {
        const char *v = std::getenv(n);
        return v ? std::string(v) : std::string();
    };
    return {env("XDG_DATA_HOME"), env("HOME")};
}

SlozkaProgramu UrciSlozkuProgramu(const std::string &exeSlozka, const ProstrediUzivatele &env)
{
    const std::string exe = SLomitkem(exeSlozka);
    // DATA/ beside the executable wins: that folder is used in place and never seeded.
    if (JeSlozka(exe + std::string(kDataFolder)))
        return {exe, {}};
    // lexically_normal folds away the '..', e.g. /usr/bin/ gives /usr/share/quilmar/.
    const fs::path inst = fs::path(exe + kSlozkaInstalace).lexically_normal();
    if (!JeSlozka(inst / std::string(kDataFolder)))
        return {exe, {}};
    // XDG: a relative XDG_DATA_HOME is invalid and ignored.
    std::string data = env.XdgDataHome;
    // e.g. XDG_DATA_HOME unset and HOME=/home/a give /home/a/.local/share, so the folder is
    // /home/a/.local/share/quilmar/.
    if (data.empty() || data.front() != '/')
        data = env.Home.empty() ? std::string() : SLomitkem(env.Home) + ".local/share";
    if (data.empty())
        return {exe, {}}; // nowhere to write: the installed folder, read-only
    return {SLomitkem(data) + "quilmar/", SLomitkem(inst.string())};
}

// The list starts as a copy of the old one, so entries for files no longer installed are kept.
VysledekSemene NaplnSlozku(const std::string &instalace, const std::string &cil)
{
    VysledekSemene v;
    std::error_code ec;
    fs::create_directories(cil, ec);
    if (!JeSlozka(cil)) {
        v.Chyba = "Nie można utworzyć folderu " + cil;
        return v;
    }
    const fs::path seznamCesta = fs::path(cil) / kSeznamSemene;
    const Seznam stary = NactiSeznam(seznamCesta);
    Seznam novy = stary;

    fs::recursive_directory_iterator it(instalace, fs::directory_options::skip_permission_denied, ec);
    // increment(ec) rewrites ec on every step, so an error left by the checks in the body does not
    // end the walk; only a failed iterator step does.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        // List keys are '/'-separated paths relative to the installed folder.
        const std::string rel = fs::relative(it->path(), instalace, ec).generic_string();
        if (ec || rel.empty())
            continue;
        const fs::path zdroj = it->path();
        const fs::path kopie = fs::path(cil) / rel;
        const std::string otiskZdroje = Otisk(zdroj);

        // symlink_status is used so that a symlink at the copy's place counts as something else
        // and is kept rather than followed.
        const bool existuje = fs::exists(fs::symlink_status(kopie, ec));
        if (existuje && !fs::is_regular_file(fs::symlink_status(kopie, ec))) {
            v.Ponechane.push_back(rel); // something else in its place: not ours to remove
            continue;
        }
        bool kopirovat;
        // A zero-length copy of a non-empty source is restored without consulting the list.
        if (!existuje || (Velikost(kopie) == 0 && Velikost(zdroj) > 0)) {
            kopirovat = true; // missing or emptied
        } else {
            // A copy that differs is replaced only when it still has the hash the seed last
            // recorded, i.e. the dealer never changed it and the installed file is newer.
            const std::string otiskKopie = Otisk(kopie);
            const auto zaznam = stary.find(rel);
            // Identical content: nothing to copy, and the list records the hash even if the file
            // was missing from it.
            if (otiskKopie == otiskZdroje) {
                novy[rel] = otiskZdroje;
                continue;
            }
            // Changed since the seed wrote it, or not known to the seed at all (a lost
            // list): the dealer's file.
            kopirovat = zaznam != stary.end() && zaznam->second == otiskKopie;
            if (!kopirovat) {
                v.Ponechane.push_back(rel);
                continue;
            }
        }
        // A failed copy keeps the old list entry and does not stop the walk; only the last
        // failure's message remains.
        if (!KopirujAtomicky(zdroj, kopie)) {
            v.Chyba = "Nie można zapisać pliku " + kopie.string();
            continue;
        }
        novy[rel] = otiskZdroje;
        v.Nove.push_back(rel);
    }
    // An earlier write error takes precedence over a walk error.
    if (ec && v.Chyba.empty())
        v.Chyba = "Nie można odczytać folderu " + instalace + ": " + ec.message();

    // The list is also written when it is missing, even if nothing changed. std::map writes its
    // lines sorted by path.
    if (novy != stary || !fs::exists(seznamCesta)) {
        std::string obsah;
        for (const auto &[rel, h] : novy)
            obsah += h + "\t" + rel + "\n";
        if (!ZapisAtomicky(seznamCesta, obsah) && v.Chyba.empty())
            v.Chyba = "Nie można zapisać pliku " + seznamCesta.string();
    }
    return v;
}

// Until a seed has given the per-user folder DATA/, reads go to the installed folder. e.g.
// /usr/bin/quilmar with a seeded folder gives $HOME/.local/share/quilmar/quilmar.
std::string CestaProCteni(const std::string &exePath, const ProstrediUzivatele &env)
{
    const auto lomitko = exePath.find_last_of('/');
    if (lomitko == std::string::npos)
        return exePath;
    const SlozkaProgramu slozka = UrciSlozkuProgramu(exePath.substr(0, lomitko + 1), env);
    if (!slozka.Instalovany())
        return exePath;
    const std::string jmeno = exePath.substr(lomitko + 1);
    if (JeSlozka(slozka.Cesta + std::string(kDataFolder)))
        return slozka.Cesta + jmeno;
    return slozka.Instalace + jmeno;
}

VysledekSemene PouzijSlozkuProgramu(Session &s, const std::string &exeSlozka, const ProstrediUzivatele &env,
                                    const std::string &dokumenty)
{
    const SlozkaProgramu slozka = UrciSlozkuProgramu(exeSlozka, env);
    // Not installed: the session is left untouched and an empty result is returned.
    if (!slozka.Instalovany())
        return {};
    VysledekSemene v = NaplnSlozku(slozka.Instalace, slozka.Cesta);
    // A folder that cannot be written at all: run from the installed folder (read-only)
    // rather than from an empty one.
    const bool pouzitelna = JeSlozka(slozka.Cesta + std::string(kDataFolder));
    OverConf(s, (pouzitelna ? slozka.Cesta : slozka.Instalace) + s.apProgram);
    std::error_code ec;
    if (!dokumenty.empty())
        fs::create_directories(dokumenty, ec);
    // Empty when no folder was given or it could not be created; otherwise it ends with '/'.
    s.apDokumenty = dokumenty.empty() || !JeSlozka(dokumenty) ? std::string() : SLomitkem(dokumenty);
    return v;
}

} // namespace qmr
