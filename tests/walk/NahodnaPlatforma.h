#pragma once
// The platform of a random dealer: dice, message boxes answered with any of their
// buttons, file dialogs that open or save the job files of one folder (or are
// cancelled). Shared by the controller walks and the window's monkey run.
#include "core/Messages.h"
#include "jobfiles/FileDialogs.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace qmrtest::prochazka {

// The text of the unsaved-work question of the job-file commands.
inline constexpr const char *kOtazkaZmeny = "Konfiguracja została zmieniona. Zapisać zmiany?";

// The dice of one command. Dialogs, message boxes and file dialogs roll their own
// streams, so that a question asked in one program and not in another does not change
// what the dealer picks in the dialogs.
struct Kostky {
    explicit Kostky(std::uint64_t seme) : g(seme) {}
    int Dej(int n) { return n <= 1 ? 0 : int(g() % std::uint64_t(n)); }
    bool Mince(int procent) { return int(g() % 100) < procent; }
    template <class T> const T &Z(const std::vector<T> &v) { return v[std::size_t(Dej(int(v.size())))]; }
    std::mt19937_64 g;
};

inline std::uint64_t Proud(std::uint64_t seme, std::uint64_t proud) { return seme * 0x9E3779B97F4A7C15ull + proud; }

inline const char *Odpoved(int id)
{
    switch (id) {
    case qmr::IDOK: return "OK";
    case qmr::IDCANCEL: return "Anuluj";
    case qmr::IDYES: return "Tak";
    case qmr::IDNO: return "Nie";
    case qmr::IDABORT: return "Przerwij";
    case qmr::IDIGNORE: return "Ignoruj";
    default: return "?";
    }
}

// The answers of one command as text.
struct Zaznam {
    std::string text;
    void operator()(const std::string &t)
    {
        if (!text.empty())
            text += "; ";
        text += t;
    }
};

// Message boxes: every button a box has can be pressed (Retry is not: it would repeat a
// failing write without end).
class Zpravy : public qmr::Messages {
public:
    int Hlaska(const std::string &, const std::string &Text, unsigned Flags) override
    {
        std::vector<int> tlacitka;
        switch (Flags & qmr::MB_TYPEMASK) {
        case qmr::MB_OKCANCEL: tlacitka = {qmr::IDOK, qmr::IDCANCEL}; break;
        case qmr::MB_YESNOCANCEL: tlacitka = {qmr::IDYES, qmr::IDNO, qmr::IDCANCEL}; break;
        case qmr::MB_YESNO: tlacitka = {qmr::IDYES, qmr::IDNO}; break;
        case qmr::MB_ABORTRETRYIGNORE: tlacitka = {qmr::IDABORT, qmr::IDIGNORE}; break;
        case qmr::MB_RETRYCANCEL: tlacitka = {qmr::IDCANCEL}; break;
        default: tlacitka = {qmr::IDOK}; break;
        }
        // The unsaved-work question, and the question of the save it leads to (a sent quote
        // saved as a new version), roll their own die: a program that asks them and one
        // that does not then answer every other box alike.
        const bool otazka = Text == kOtazkaZmeny;
        const bool priUlozeni = Text.find("jako nową wersję") != std::string::npos;
        Kostky *k = (otazka || priUlozeni) && otazky ? otazky : kostky;
        const int a = k ? k->Z(tlacitka) : tlacitka.front();
        if (otazka) {
            ++otazek;
            ulozit += a == qmr::IDYES;
        }
        if (zaznam)
            (*zaznam)("\"" + Text + "\" -> " + Odpoved(a));
        return a;
    }
    Kostky *kostky = nullptr;
    Kostky *otazky = nullptr; // the unsaved-work question's die (kostky when none)
    Zaznam *zaznam = nullptr;
    int otazek = 0; // unsaved-work questions asked
    int ulozit = 0; // ... answered Yes (the job is saved on the way)
};

// The file dialogs: open one of the job files of the folder, save under a new name or
// over a job file saved before, or cancel.
class Soubory : public qmr::FileDialogs {
public:
    explicit Soubory(std::filesystem::path slozka) : slozka_(std::move(slozka)) {}
    std::optional<std::string> Open(const std::string &, const std::string &, const std::string &) override
    {
        const std::vector<std::string> z = Zakazky();
        if (!kostky || z.empty() || kostky->Mince(15))
            return zrus("open");
        const std::string v = kostky->Z(z);
        if (zaznam)
            (*zaznam)("open " + std::filesystem::path(v).filename().string());
        return v;
    }
    std::optional<std::string> Save(const std::string &, const std::string &, const std::string &) override
    {
        if (!kostky || kostky->Mince(10))
            return zrus("save");
        const std::vector<std::string> z = Zakazky();
        std::string v;
        if (!z.empty() && kostky->Mince(30))
            v = kostky->Z(z);
        else
            v = (slozka_ / ("zakazka" + std::to_string(++cislo_) + ".qms")).string();
        if (zaznam)
            (*zaznam)("save as " + std::filesystem::path(v).filename().string());
        ++ulozeno;
        return v;
    }
    // The job files of the folder, sorted.
    std::vector<std::string> Zakazky() const
    {
        std::vector<std::string> z;
        for (const auto &e : std::filesystem::directory_iterator(slozka_))
            if (e.path().extension() == ".qms")
                z.push_back(e.path().string());
        std::sort(z.begin(), z.end());
        return z;
    }
    Kostky *kostky = nullptr;
    Zaznam *zaznam = nullptr;
    int ulozeno = 0; // saves chosen

private:
    std::optional<std::string> zrus(const char *co)
    {
        if (zaznam)
            (*zaznam)(std::string(co) + " cancelled");
        return std::nullopt;
    }
    std::filesystem::path slozka_;
    int cislo_ = 0;
};

} // namespace qmrtest::prochazka
