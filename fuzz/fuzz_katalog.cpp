// Any content as one catalogue or settings file: the first byte chooses the file of the
// small job catalogue that the rest replaces, then a few jobs that name every kind of item
// are opened and priced as the command line prices them (settings, job-file reader,
// description, pricing, warnings about items the catalogue does not have).
#include "cli/CliPrice.h"
#include "core/Clock.h"
#include "support/JobCatalogue.h"

#include "FuzzFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class PevnyCas : public qmr::Clock {
public:
    double Today() const override { return 45356; } // 5.3.2024
};

// The files an input may replace (DATA/ of the program folder).
const char *const kSoubory[] = {"vyplne.qmr", "barvy.qmr",   "dekory.qmr", "doplnky.qmr",
                                "vitraze.qmr", "mrizky.qmr", "Quilmar.cfg"};

// An infill job naming an item of every kind, a glass panel and an accessories-only job.
const char *const kZakazky[] = {
    ("[Objednavka]\r\nVerze=5.2\r\nTyp=1\r\n[Vypln]\r\nKod=A1\r\nSirka=980\r\nVyska=2050\r\nFormat=1\r\n"
     "Zaskleni=2\r\nBarva1=B01\r\nBarva2=B03\r\nRBarva1=R01\r\nRamecek1=1\r\nSklo1=D01\r\nSklo2=D02\r\n"
     "VitrazPisek=V01\r\nVitrPis=2\r\nMrizka=M01\r\nMSirka=26\r\nDoplnek1=H01\r\nMontaz1=1\r\n"
     "Doplnek2=K01\r\nDistanceD2=1\r\nDoplnek3=K02\r\nNettoD3=1\r\n"),
    ("[Objednavka]\r\nVerze=5.2\r\nTyp=1\r\n[Vypln]\r\nKod=G1\r\nSirka=900\r\nVyska=2000\r\nFormat=1\r\n"
     "Zaskleni=1\r\nBarva2=B02\r\nSklo2=D04\r\nZesilena=1\r\nSZesil=20\r\nTrojsklo=1\r\nSkloP=D03\r\n"),
    "[Objednavka]\r\nVerze=5.2\r\nTyp=2\r\n[Vypln]\r\nDoplnek1=C01\r\nDPocet1=3\r\nDoplnek2=MX01\r\n",
};

const std::string &Program() { return fuzzfolder::Folder("fuzz_katalog"); }

// The untouched catalogue, written once; the jobs beside it.
const std::vector<std::string> &Zakazky()
{
    static const std::vector<std::string> z = [] {
        std::filesystem::create_directories(Program() + "DATA");
        std::vector<std::string> v;
        for (std::size_t i = 0; i < std::size(kZakazky); ++i) {
            v.push_back(Program() + "zakazka" + std::to_string(i) + ".qms");
            fuzzfolder::Write(v.back(), kZakazky[i], std::string(kZakazky[i]).size());
        }
        return v;
    }();
    return z;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::string> &zakazky = Zakazky();
    // Every run starts from the whole catalogue, then one file is replaced.
    qmrtest::ZapisKatalogZakazek(Program() + "DATA/");
    const std::string nastaveni = "[Ceny]\r\nDPHin=23\r\nDPHout=8\r\nSlevaQM=10\r\nMarze=20\r\n";
    fuzzfolder::Write(Program() + "DATA/Quilmar.cfg", nastaveni.data(), nastaveni.size());
    if (size > 0)
        fuzzfolder::Write(Program() + "DATA/" + kSoubory[data[0] % std::size(kSoubory)], data + 1, size - 1);

    PevnyCas hodiny;
    qmr::JobPricer cenik(Program() + "quilmar-cli", hodiny);
    for (const std::string &z : zakazky) {
        const qmr::FileResult r = cenik.Price(z);
        (void)qmr::cli::JsonLine(r);
    }
    return 0;
}
