#include "admin/PrepocetKatalogu.h"

#include "core/Errors.h"
#include "core/IniFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

namespace qmr {

namespace fs = std::filesystem;

namespace {

// File errors name what failed and where, in the dealer's language.
EFileError NelzeCist(const std::string &cesta, const std::string &proc)
{
    return EFileError("Nie można odczytać pliku \"" + cesta + "\": " + proc);
}
EFileError NelzeZapsat(const std::string &cesta, const std::string &proc)
{
    return EFileError("Nie można zapisać pliku \"" + cesta + "\": " + proc);
}

std::string Precti(const std::string &cesta)
{
    std::ifstream in(cesta, std::ios::binary);
    if (!in)
        throw NelzeCist(cesta, std::strerror(errno));
    std::string b(std::istreambuf_iterator<char>(in), {});
    if (in.bad())
        throw NelzeCist(cesta, std::strerror(errno));
    return b;
}

// 64-bit FNV-1a of a file's bytes: enough to tell the new content from the old.
std::string Otisk(const std::string &bajty)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bajty) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(h));
    return b;
}

// Syncs a file or a folder to the disk (a folder: the names in it).
void Synchronizuj(const std::string &cesta)
{
    const int fd = ::open(cesta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw NelzeZapsat(cesta, std::strerror(errno));
    const int r = ::fsync(fd);
    const int chyba = errno;
    ::close(fd);
    if (r != 0 && chyba != EINVAL) // some file systems cannot sync a folder
        throw NelzeZapsat(cesta, std::strerror(chyba));
}

// The five catalogue files of a folder: (name as listed, path on disk). Each must be a
// regular file: a run that left one out would change the others alone.
std::vector<std::pair<std::string, std::string>> Soubory(const std::string &slozka)
{
    std::vector<std::pair<std::string, std::string>> v;
    for (const char *n : TFKoef::kSoubory) {
        const std::string cesta = ResolveNoCase(slozka + n);
        std::error_code ec;
        const fs::file_status st = fs::status(cesta, ec);
        if (!fs::exists(st))
            throw NelzeCist(cesta, "brak pliku");
        if (fs::is_directory(st))
            throw NelzeCist(cesta, "to jest folder");
        if (!fs::is_regular_file(st))
            throw NelzeCist(cesta, "to nie jest zwykły plik");
        v.emplace_back(n, cesta);
    }
    return v;
}

std::string NazevZalohy()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[32];
    std::strftime(b, sizeof b, "%Y%m%d-%H%M%S", &tm);
    return std::string(kZalohaPrefix) + b;
}

std::string Jmeno(const std::string &cesta) { return fs::path(cesta).filename().string(); }

// A working folder in DataDir, removed with its content when the object goes.
class PracovniSlozka {
public:
    explicit PracovniSlozka(const std::string &DataDir)
        : cesta_(DataDir + kPracovniPrefix + std::to_string(::getpid()) + "/")
    {
        std::error_code ec;
        fs::remove_all(cesta_, ec);
        if (!fs::create_directory(cesta_, ec))
            throw EFileError("Nie można utworzyć folderu \"" + cesta_ + "\": " + ec.message());
    }
    ~PracovniSlozka()
    {
        std::error_code ec;
        fs::remove_all(cesta_, ec);
    }
    PracovniSlozka(const PracovniSlozka &) = delete;
    PracovniSlozka &operator=(const PracovniSlozka &) = delete;
    const std::string &Cesta() const { return cesta_; }

private:
    std::string cesta_;
};

// Copies a file and syncs the copy.
void Kopiruj(const std::string &z, const std::string &kam)
{
    std::error_code ec;
    if (!fs::copy_file(z, kam, fs::copy_options::overwrite_existing, ec))
        throw NelzeZapsat(kam, "kopia z \"" + z + "\": " + ec.message());
    Synchronizuj(kam);
}

// The backup of the catalogue files, built in the working folder and closed by its list.
// Not yet in the data folder: a run killed here leaves only a working folder behind.
std::string PripravZalohu(const std::string &prace, const std::vector<std::pair<std::string, std::string>> &soubory,
                          const ZkouskyPrepoctu &z)
{
    const std::string zaloha = prace + NazevZalohy() + "/";
    std::error_code ec;
    if (!fs::create_directory(zaloha, ec))
        throw EFileError("Nie można utworzyć folderu \"" + zaloha + "\": " + ec.message());
    std::string spis;
    for (const auto &[nazev, cesta] : soubory) {
        if (z.Krok)
            z.Krok("zaloha", cesta);
        const std::string kopie = zaloha + Jmeno(cesta);
        Kopiruj(cesta, kopie);
        spis += std::to_string(fs::file_size(kopie)) + "\t" + Jmeno(cesta) + "\n";
    }
    WriteFileAtomically(zaloha + kSpisZalohy, spis);
    Synchronizuj(zaloha);
    return zaloha;
}

// Moves a complete backup into the data folder under its own name (with "-2", "-3", ...
// when taken). Returns the new path.
std::string PresunZalohu(const std::string &hotova, const std::string &DataDir)
{
    const std::string zaklad = DataDir + fs::path(hotova).parent_path().filename().string();
    for (int i = 1;; ++i) {
        const std::string s = i == 1 ? zaklad : zaklad + "-" + std::to_string(i);
        std::error_code ec;
        if (fs::exists(s, ec))
            continue;
        fs::rename(fs::path(hotova).parent_path(), s, ec);
        if (ec)
            throw EFileError("Nie można utworzyć folderu \"" + s + "\": " + ec.message());
        Synchronizuj(DataDir);
        return s + "/";
    }
}

// The files of a backup by its list; nothing when the list is missing or a file does not
// match it (a copy cut short).
std::optional<std::vector<std::string>> SouboryZalohy(const std::string &zaloha)
{
    std::ifstream in(zaloha + kSpisZalohy, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::string> v;
    std::string radek;
    while (std::getline(in, radek)) {
        const std::size_t tab = radek.find('\t');
        if (tab == std::string::npos)
            return std::nullopt;
        const std::string jmeno = radek.substr(tab + 1);
        std::error_code ec;
        const auto velikost = fs::file_size(zaloha + jmeno, ec);
        if (ec || jmeno.empty() || jmeno.find('/') != std::string::npos ||
            std::to_string(velikost) != radek.substr(0, tab))
            return std::nullopt;
        v.push_back(jmeno);
    }
    if (v.empty())
        return std::nullopt;
    return v;
}

// One file to put in place: the prepared content and the catalogue file it replaces.
struct Vymena {
    std::string Nova;   // prepared file (in the working folder)
    std::string Cil;    // catalogue file
    std::optional<std::string> Stary; // its content before, none when it did not exist
};

// The journal: "zaloha<TAB>name", "pid<TAB>n", then "hash<TAB>new<TAB>target" per file,
// paths relative to the data folder.
struct Zurnal {
    std::string Zaloha;
    long Pid = 0;
    struct Polozka {
        std::string Otisk, Nova, Cil;
    };
    std::vector<Polozka> Polozky;
};

std::string Relativni(const std::string &cesta, const std::string &DataDir)
{
    return cesta.rfind(DataDir, 0) == 0 ? cesta.substr(DataDir.size()) : cesta;
}

void ZapisZurnal(const std::string &DataDir, const std::string &zaloha, const std::vector<Vymena> &vymeny)
{
    std::string jmeno = Relativni(zaloha, DataDir);
    while (!jmeno.empty() && jmeno.back() == '/')
        jmeno.pop_back();
    std::string t = "zaloha\t" + jmeno + "\npid\t" + std::to_string(::getpid()) + "\n";
    for (const Vymena &v : vymeny)
        t += Otisk(Precti(v.Nova)) + "\t" + Relativni(v.Nova, DataDir) + "\t" + Relativni(v.Cil, DataDir) + "\n";
    WriteFileAtomically(DataDir + kZurnal, t);
    Synchronizuj(DataDir);
}

std::optional<Zurnal> CtiZurnal(const std::string &DataDir)
{
    const std::string cesta = DataDir + kZurnal;
    std::error_code ec;
    if (!fs::exists(cesta, ec))
        return std::nullopt;
    std::istringstream in(Precti(cesta));
    Zurnal z;
    std::string radek;
    while (std::getline(in, radek)) {
        std::vector<std::string> pole;
        std::size_t od = 0;
        for (std::size_t tab; (tab = radek.find('\t', od)) != std::string::npos; od = tab + 1)
            pole.push_back(radek.substr(od, tab - od));
        pole.push_back(radek.substr(od));
        if (pole.size() == 2 && pole[0] == "zaloha")
            z.Zaloha = pole[1];
        else if (pole.size() == 2 && pole[0] == "pid")
            z.Pid = std::strtol(pole[1].c_str(), nullptr, 10);
        else if (pole.size() == 3)
            z.Polozky.push_back({pole[0], pole[1], pole[2]});
    }
    return z;
}

// Whether another process with this id runs (its run may still be going on). This
// process runs none at the moment it asks.
bool ProcesBezi(long pid)
{
    return pid > 0 && pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

void OdstranZurnal(const std::string &DataDir)
{
    std::error_code ec;
    fs::remove(DataDir + kZurnal, ec);
    if (ec)
        throw NelzeZapsat(DataDir + kZurnal, ec.message());
    Synchronizuj(DataDir);
}

// Renames every prepared file over its target under the journal; on a failure the
// targets already replaced get their old content back and the error goes on.
void Umisti(const std::string &DataDir, const std::string &zaloha, std::vector<Vymena> &vymeny,
            const ZkouskyPrepoctu &z)
{
    for (Vymena &v : vymeny) {
        std::error_code ec;
        if (fs::exists(v.Cil, ec))
            v.Stary = Precti(v.Cil);
    }
    ZapisZurnal(DataDir, zaloha, vymeny);
    std::size_t hotovo = 0;
    try {
        for (; hotovo < vymeny.size(); ++hotovo) {
            const Vymena &v = vymeny[hotovo];
            if (z.PredUmistenim)
                z.PredUmistenim(v.Cil);
            std::error_code ec;
            fs::rename(v.Nova, v.Cil, ec);
            if (ec)
                throw NelzeZapsat(v.Cil, ec.message());
        }
        Synchronizuj(DataDir);
    } catch (const std::exception &e) {
        std::string chyba = e.what();
        bool vraceno = true;
        for (std::size_t i = 0; i < hotovo; ++i) {
            const Vymena &v = vymeny[i];
            try {
                if (v.Stary) {
                    WriteFileAtomically(v.Cil, *v.Stary);
                } else {
                    std::error_code ec;
                    fs::remove(v.Cil, ec);
                }
            } catch (const std::exception &e2) {
                chyba += std::string("\n") + e2.what();
                vraceno = false;
            }
        }
        // Set right: the journal goes. Not set right: it stays, and the next start puts
        // the backup back.
        if (vraceno) {
            try {
                OdstranZurnal(DataDir);
            } catch (const std::exception &) {
            }
        }
        throw EFileError(chyba);
    }
    if (z.Krok)
        z.Krok("umisteno", DataDir);
    OdstranZurnal(DataDir);
}

// Removes the working folders of processes that no longer run. Returns how many.
int OdstranOpustene(const std::string &DataDir)
{
    int n = 0;
    std::error_code ec;
    std::vector<fs::path> opustene;
    for (fs::directory_iterator it(DataDir, ec), konec; !ec && it != konec; it.increment(ec)) {
        const std::string jmeno = it->path().filename().string();
        const std::string cislo = jmeno.rfind(kPracovniPrefix, 0) == 0 ? jmeno.substr(std::strlen(kPracovniPrefix)) : "";
        std::error_code ec2;
        if (cislo.empty() || cislo.size() > 9 || cislo.find_first_not_of("0123456789") != std::string::npos ||
            !it->is_directory(ec2))
            continue;
        if (!ProcesBezi(std::stol(cislo)))
            opustene.push_back(it->path());
    }
    for (const fs::path &p : opustene) {
        std::error_code ec2;
        fs::remove_all(p, ec2);
        n += !ec2;
    }
    return n;
}

} // namespace

Dokonceni DokonciPrepocet(const std::string &DataDir)
{
    Dokonceni d;
    const std::optional<Zurnal> z = CtiZurnal(DataDir);
    if (z && !ProcesBezi(z->Pid)) {
        const std::string zaloha = DataDir + z->Zaloha + "/";
        // Forward: the new files not yet renamed, then every target must hold its new content.
        bool vpred = true;
        for (const Zurnal::Polozka &p : z->Polozky) {
            std::error_code ec;
            if (fs::exists(DataDir + p.Nova, ec)) {
                fs::rename(DataDir + p.Nova, DataDir + p.Cil, ec);
                if (ec) {
                    vpred = false;
                    break;
                }
            }
        }
        if (vpred) {
            for (const Zurnal::Polozka &p : z->Polozky) {
                std::error_code ec;
                if (!fs::is_regular_file(DataDir + p.Cil, ec) || Otisk(Precti(DataDir + p.Cil)) != p.Otisk) {
                    vpred = false;
                    break;
                }
            }
        }
        if (vpred) {
            Synchronizuj(DataDir);
            d.Zprava = kDokoncenPrepocet + z->Zaloha + ")";
        } else {
            // Back: the whole backup, whose list says it is complete.
            const auto soubory = SouboryZalohy(zaloha);
            if (!soubory)
                throw EFileError("Nie można dokończyć przerwanego przeliczenia cennika: kopia zapasowa \"" + zaloha +
                                 "\" jest niekompletna");
            for (const Zurnal::Polozka &p : z->Polozky) {
                const std::string jmeno = Jmeno(p.Cil);
                if (std::find(soubory->begin(), soubory->end(), jmeno) != soubory->end())
                    WriteFileAtomically(DataDir + p.Cil, Precti(zaloha + jmeno));
            }
            Synchronizuj(DataDir);
            d.Zprava = kVracenPrepocet + z->Zaloha;
        }
        OdstranZurnal(DataDir);
    }
    d.Odstraneno = OdstranOpustene(DataDir);
    return d;
}

std::string PrepoctiKatalog(const std::string &DataDir, Koeficient k, int z, const PrubehPrepoctu &Prubeh,
                            const ZkouskyPrepoctu &Zkousky)
{
    DokonciPrepocet(DataDir);
    const auto soubory = Soubory(DataDir);
    PracovniSlozka prace(DataDir);
    const std::string pripravena = PripravZalohu(prace.Cesta(), soubory, Zkousky);
    std::vector<Vymena> vymeny;
    for (const auto &[nazev, cesta] : soubory) {
        const std::string &jmeno = nazev; // clang 14 cannot capture a structured binding in a lambda
        const int i = static_cast<int>(std::find_if(std::begin(TFKoef::kSoubory), std::end(TFKoef::kSoubory),
                                                    [&](const char *n) { return jmeno == n; }) -
                                       std::begin(TFKoef::kSoubory));
        const std::string nova = prace.Cesta() + Jmeno(cesta);
        Kopiruj(cesta, nova);
        PrepoctiSoubor(
            nova, nazev, k, z,
            [&](int hotovo, int celkem) {
                if (Prubeh.Sekce)
                    Prubeh.Sekce(i, hotovo, celkem);
            },
            Zkousky.PredNahrazenim);
        Synchronizuj(nova);
        if (Prubeh.Pripraven)
            Prubeh.Pripraven(i);
        vymeny.push_back({nova, cesta, {}});
    }
    const std::string zaloha = PresunZalohu(pripravena, DataDir);
    try {
        Umisti(DataDir, zaloha, vymeny, Zkousky);
    } catch (...) {
        // Nothing was changed: the backup would only repeat the catalogue.
        std::error_code ec;
        if (!fs::exists(DataDir + kZurnal, ec))
            fs::remove_all(zaloha, ec);
        throw;
    }
    return zaloha;
}

namespace {

// The backup folders of DataDir by age, oldest first: by the date and time, then by the
// number of a second backup in the same second
// ("zaloha-20261213-101500" < "...-2" < "...-10" < "zaloha-20261213-101501").
std::vector<std::string> Zalohy(const std::string &DataDir)
{
    const auto klic = [](const std::string &jmeno) {
        const std::size_t delka = std::string(kZalohaPrefix).size() + 15;
        const std::string cislo = jmeno.size() > delka + 1 ? jmeno.substr(delka + 1) : std::string();
        const long n = cislo.find_first_not_of("0123456789") == std::string::npos && !cislo.empty() &&
                               cislo.size() < 9
                           ? std::stol(cislo)
                           : 1;
        return std::make_pair(jmeno.substr(0, delka), n);
    };
    std::vector<std::string> v;
    std::error_code ec;
    for (fs::directory_iterator it(DataDir, ec), konec; !ec && it != konec; it.increment(ec)) {
        const std::string jmeno = it->path().filename().string();
        std::error_code ec2;
        if (jmeno.rfind(kZalohaPrefix, 0) == 0 && it->is_directory(ec2))
            v.push_back(jmeno);
    }
    std::stable_sort(v.begin(), v.end(), [&](const std::string &a, const std::string &b) { return klic(a) < klic(b); });
    for (std::string &j : v)
        j = DataDir + j + "/";
    return v;
}

} // namespace

std::string PosledniZaloha(const std::string &DataDir)
{
    const auto v = Zalohy(DataDir);
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (SouboryZalohy(*it))
            return *it;
    return {};
}

std::vector<std::string> NeuplneZalohy(const std::string &DataDir)
{
    std::vector<std::string> v;
    for (const std::string &z : Zalohy(DataDir))
        if (!SouboryZalohy(z))
            v.push_back(z);
    return v;
}

std::string ObnovZalohu(const std::string &DataDir, const ZkouskyPrepoctu &Zkousky)
{
    DokonciPrepocet(DataDir);
    const std::string zaloha = PosledniZaloha(DataDir);
    if (zaloha.empty()) {
        std::string t = kZadnaZaloha + DataDir;
        for (const std::string &n : NeuplneZalohy(DataDir))
            t += "\n" + std::string(kNeuplnaZaloha) + n;
        throw EFileError(t);
    }
    const auto soubory = *SouboryZalohy(zaloha);
    PracovniSlozka prace(DataDir);
    std::vector<Vymena> vymeny;
    for (const std::string &jmeno : soubory) {
        const std::string nova = prace.Cesta() + jmeno;
        Kopiruj(zaloha + jmeno, nova);
        // The live file under whatever case it has now; else the backup's spelling.
        std::string cil = ResolveNoCase(DataDir + jmeno);
        std::error_code ec;
        if (!fs::exists(cil, ec))
            cil = DataDir + jmeno;
        vymeny.push_back({nova, cil, {}});
    }
    Umisti(DataDir, zaloha, vymeny, Zkousky);
    return zaloha;
}

} // namespace qmr
