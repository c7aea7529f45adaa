#include "admin/PrepocetKatalogu.h"

#include "core/Errors.h"
#include "core/IniFile.h"

#include <unistd.h>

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

std::optional<std::string> Precti(const std::string &cesta)
{
    std::error_code ec;
    if (!fs::is_regular_file(cesta, ec))
        return std::nullopt;
    std::ifstream in(cesta, std::ios::binary);
    if (!in)
        throw EFileError("Cannot read file \"" + cesta + "\"");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The catalogue files of a folder as they exist: (name as listed, path on disk).
std::vector<std::pair<std::string, std::string>> Soubory(const std::string &slozka)
{
    std::vector<std::pair<std::string, std::string>> v;
    for (const char *n : TFKoef::kSoubory) {
        const std::string cesta = ResolveNoCase(slozka + n);
        std::error_code ec;
        if (fs::is_regular_file(cesta, ec))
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

// A new folder in DataDir named by the date and time (with "-2", "-3", ... when taken).
std::string NovaZaloha(const std::string &DataDir)
{
    const std::string zaklad = DataDir + NazevZalohy();
    for (int i = 1;; ++i) {
        const std::string s = i == 1 ? zaklad : zaklad + "-" + std::to_string(i);
        std::error_code ec;
        if (fs::create_directory(s, ec))
            return s + "/";
        if (ec)
            throw EFileError("Cannot create folder \"" + s + "\": " + ec.message());
    }
}

// A working folder in DataDir, removed with its content when the object goes.
class PracovniSlozka {
public:
    explicit PracovniSlozka(const std::string &DataDir)
        : cesta_(DataDir + ".prepocet-" + std::to_string(::getpid()) + "/")
    {
        std::error_code ec;
        fs::remove_all(cesta_, ec);
        if (!fs::create_directory(cesta_, ec))
            throw EFileError("Cannot create folder \"" + cesta_ + "\": " + ec.message());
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

void Kopiruj(const std::string &z, const std::string &kam)
{
    std::error_code ec;
    if (!fs::copy_file(z, kam, fs::copy_options::overwrite_existing, ec))
        throw EFileError("Cannot copy \"" + z + "\" to \"" + kam + "\": " + ec.message());
}

// One file to put in place: the prepared content and the catalogue file it replaces.
struct Vymena {
    std::string Nova;   // prepared file (in the working folder)
    std::string Cil;    // catalogue file
    std::optional<std::string> Stary; // its content before, none when it did not exist
};

// Renames every prepared file over its target; on a failure the targets already replaced
// get their old content back and the error goes on.
void Umisti(std::vector<Vymena> &vymeny, const ZkouskyPrepoctu &z)
{
    for (Vymena &v : vymeny)
        v.Stary = Precti(v.Cil);
    std::size_t hotovo = 0;
    try {
        for (; hotovo < vymeny.size(); ++hotovo) {
            const Vymena &v = vymeny[hotovo];
            if (z.PredUmistenim)
                z.PredUmistenim(v.Cil);
            std::error_code ec;
            fs::rename(v.Nova, v.Cil, ec);
            if (ec)
                throw EFileError("Cannot write file \"" + v.Cil + "\": " + ec.message());
        }
    } catch (const std::exception &e) {
        std::string chyba = e.what();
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
            }
        }
        throw EFileError(chyba);
    }
}

} // namespace

std::string PrepoctiKatalog(const std::string &DataDir, Koeficient k, int z, const PrubehPrepoctu &Prubeh,
                            const ZkouskyPrepoctu &Zkousky)
{
    const auto soubory = Soubory(DataDir);
    const std::string zaloha = NovaZaloha(DataDir);
    std::vector<Vymena> vymeny;
    try {
        for (const auto &[nazev, cesta] : soubory)
            Kopiruj(cesta, zaloha + fs::path(cesta).filename().string());

        PracovniSlozka prace(DataDir);
        for (const auto &[nazev, cesta] : soubory) {
            const std::string &jmeno = nazev; // clang 14 cannot capture a structured binding in a lambda
            const int i = static_cast<int>(std::find_if(std::begin(TFKoef::kSoubory), std::end(TFKoef::kSoubory),
                                                        [&](const char *n) { return jmeno == n; }) -
                                           std::begin(TFKoef::kSoubory));
            const std::string nova = prace.Cesta() + fs::path(cesta).filename().string();
            Kopiruj(cesta, nova);
            PrepoctiSoubor(
                nova, nazev, k, z,
                [&](int hotovo, int celkem) {
                    if (Prubeh.Sekce)
                        Prubeh.Sekce(i, hotovo, celkem);
                },
                Zkousky.PredNahrazenim);
            if (Prubeh.Pripraven)
                Prubeh.Pripraven(i);
            vymeny.push_back({nova, cesta, {}});
        }
        Umisti(vymeny, Zkousky);
    } catch (...) {
        // Nothing was changed: the backup would only repeat the catalogue.
        std::error_code ec;
        fs::remove_all(zaloha, ec);
        throw;
    }
    return zaloha;
}

std::string PosledniZaloha(const std::string &DataDir)
{
    // By the date and time, then by the number of a second backup in the same second
    // ("zaloha-20261213-101500" < "...-2" < "...-10" < "zaloha-20261213-101501").
    const auto klic = [](const std::string &jmeno) {
        const std::size_t delka = std::string(kZalohaPrefix).size() + 15;
        const std::string cislo = jmeno.size() > delka + 1 ? jmeno.substr(delka + 1) : std::string();
        const long n = cislo.find_first_not_of("0123456789") == std::string::npos && !cislo.empty() &&
                               cislo.size() < 9
                           ? std::stol(cislo)
                           : 1;
        return std::make_pair(jmeno.substr(0, delka), n);
    };
    std::string nejnovejsi;
    std::error_code ec;
    for (fs::directory_iterator it(DataDir, ec), konec; !ec && it != konec; it.increment(ec)) {
        const std::string jmeno = it->path().filename().string();
        std::error_code ec2;
        if (jmeno.rfind(kZalohaPrefix, 0) != 0 || !it->is_directory(ec2))
            continue;
        if (nejnovejsi.empty() || klic(jmeno) > klic(nejnovejsi))
            nejnovejsi = jmeno;
    }
    return nejnovejsi.empty() ? std::string() : DataDir + nejnovejsi + "/";
}

std::string ObnovZalohu(const std::string &DataDir, const ZkouskyPrepoctu &Zkousky)
{
    const std::string zaloha = PosledniZaloha(DataDir);
    const auto soubory = zaloha.empty() ? decltype(Soubory(zaloha)){} : Soubory(zaloha);
    if (soubory.empty())
        throw EFileError(kZadnaZaloha + DataDir);
    PracovniSlozka prace(DataDir);
    std::vector<Vymena> vymeny;
    for (const auto &[nazev, cesta] : soubory) {
        const std::string jmeno = fs::path(cesta).filename().string();
        const std::string nova = prace.Cesta() + jmeno;
        Kopiruj(cesta, nova);
        // The live file under whatever case it has now; else the backup's spelling.
        std::string cil = ResolveNoCase(DataDir + nazev);
        std::error_code ec;
        if (!fs::exists(cil, ec))
            cil = DataDir + jmeno;
        vymeny.push_back({nova, cil, {}});
    }
    Umisti(vymeny, Zkousky);
    return zaloha;
}

} // namespace qmr
