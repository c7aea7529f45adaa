// The recently opened files list and the open of a file named from outside.
#include "jobfiles/JobFixture.h"
#include "jobfiles/NedavneSoubory.h"

#include <filesystem>

namespace {

using namespace jobtest;
using qmrtest::FakeFileDialogs;

class Nedavne : public JobTest {
protected:
    Nedavne() : zapis(s, zpravy, hodiny, dialogy) {}

    // A complete job saved in jobs/, the session left fresh.
    std::string Zakazka(const std::string &jmeno)
    {
        qmr::Session x;
        Pripravit(x);
        Vypln(x, "Vzor A1");
        x.apCislo = jmeno;
        return Uloz(x, jmeno);
    }
    std::string Ulozeno() const { return qmr::IniFile(s.apConf).ReadString("Volby", qmr::kKlicNedavne, ""); }

    FakeFileDialogs dialogy;
    qmr::TZapis zapis;
};

TEST_F(Nedavne, OpenedAndSavedFilesComeFirstOnceAndAtMostEight)
{
    std::vector<std::string> cesty;
    for (int i = 1; i <= 10; ++i)
        cesty.push_back(Zakazka("z" + std::to_string(i) + ".qms"));
    // Saving the jobs above went through another session; this one starts empty.
    qmr::IniFile(s.apConf).DeleteKey("Volby", qmr::kKlicNedavne);
    EXPECT_TRUE(qmr::NactiNedavne(s).empty());

    for (const std::string &c : cesty) {
        dialogy.Choose(c);
        zapis.FileOpen();
        s.apEdited = false;
    }
    std::vector<std::string> ocekavane(cesty.rbegin(), cesty.rbegin() + 8);
    EXPECT_EQ(qmr::NactiNedavne(s), ocekavane);

    // Opening one again moves it to the front.
    ASSERT_TRUE(zapis.OtevriSoubor(cesty[5]));
    EXPECT_EQ(qmr::NactiNedavne(s).front(), cesty[5]);
    EXPECT_EQ(qmr::NactiNedavne(s).size(), 8u);

    // Saving under a new name puts that file first; a vanished file is dropped.
    std::filesystem::remove(cesty[9]);
    dialogy.Choose(Job("nowa.qms"));
    ASSERT_EQ(zapis.UlozitJako(false), qmr::IDYES);
    const std::vector<std::string> po = qmr::NactiNedavne(s);
    EXPECT_EQ(po.front(), Job("nowa.qms"));
    EXPECT_EQ(std::count(po.begin(), po.end(), cesty[9]), 0);
    EXPECT_EQ(Ulozeno().find('\n'), std::string::npos);
}

TEST_F(Nedavne, StoredValueIsEscapedAndBadEntriesAreSkipped)
{
    const std::string zvlastni = dir.write("jobs/Łódź|100% drzwi.qms", "");
    const std::string zwykla = dir.write("jobs/a.qms", "");
    qmr::ZapamatujNedavny(s, zwykla);
    qmr::ZapamatujNedavny(s, zvlastni);
    EXPECT_EQ(qmr::NactiNedavne(s), (std::vector<std::string>{zvlastni, zwykla}));
    const std::string v = Ulozeno();
    EXPECT_EQ(v.find("Ł"), std::string::npos);
    EXPECT_EQ(std::count(v.begin(), v.end(), '|'), 1);

    // A damaged value: broken escapes, empty entries and folders are skipped.
    qmr::IniFile(s.apConf).WriteString("Volby", qmr::kKlicNedavne, "||%zz|" + dir.path().string() + "|" + zwykla);
    EXPECT_EQ(qmr::NactiNedavne(s), (std::vector<std::string>{zwykla}));
}

TEST_F(Nedavne, FileFromOutsideIsOpenedAfterTheUnsavedWorkQuestion)
{
    const std::string cesta = Zakazka("venku.qms");
    s.apEdited = true;
    s.apSoubor.clear();
    s.TypZakazky = 2;

    // Cancel keeps the panel; No opens without saving.
    zpravy.Answer(qmr::IDCANCEL);
    EXPECT_FALSE(zapis.OtevriSoubor(cesta));
    EXPECT_TRUE(s.apEdited);
    zpravy.Answer(qmr::IDNO);
    EXPECT_TRUE(zapis.OtevriSoubor(cesta));
    EXPECT_EQ(zpravy.last().text, "Konfiguracja została zmieniona. Zapisać zmiany?");
    EXPECT_EQ(s.apPath, cesta);
    EXPECT_EQ(s.apCislo, "venku.qms");
    EXPECT_FALSE(s.apEdited);

    // A missing file asks nothing and changes nothing.
    zpravy.clear();
    s.apEdited = true;
    EXPECT_FALSE(zapis.OtevriSoubor(Job("neni.qms")));
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(s.apPath, cesta);
}

} // namespace
