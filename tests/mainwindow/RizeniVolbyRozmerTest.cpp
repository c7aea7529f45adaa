// The dimensions command of an overlay panel through the controller: the one-sided
// sequence (overlay dimensions, fastening) and the two-sided one (width pass, height
// pass, fastening), confirmed to an order, and cancelled at each point: the dialogs shown
// in order, what is kept, what marks the job edited.
#include "support/RizeniFixture.h"

#include "core/Messages.h"
#include "dialogs/infill/Snimek.h"

#include <string>
#include <vector>

using namespace qmr;
using namespace qmrtest;

namespace {

using Ukazane = std::vector<std::string>;

struct RizeniRozmerTest : RizeniTest {
    // An aluminium panel with an overlay on `strany` sides, coloured and saved: nothing
    // edited, the dimensions command next.
    void PrekryvnaVypln(int strany)
    {
        Rizeni();
        StartVypln(B::Hlinik, "Alba", {Obrazek(1), Prekryv(strany)});
        ASSERT_TRUE(s.SPrekryvna);
        ASSERT_EQ(s.SPrekryv, strany);
        dialogy.barvy << Barvy();
        rizeni->Barvy();
        UlozJako("prekryv.qms");
        ASSERT_FALSE(s.apEdited);
        ASSERT_TRUE(rizeni->Stav().RozmerButton);
        dialogy.ukazane.clear();
    }

    // The fastening points, which only the fastening dialog writes.
    static std::vector<int> Kotvy(const Session &x)
    {
        return {x.KotH1, x.KotH2, x.KotD1, x.KotD2, x.KotL1, x.KotL2,
                x.KotL3, x.KotL4, x.KotP1, x.KotP2, x.KotP3, x.KotP4};
    }
    // The overlays of the inner side, which only the two-sided dialog writes.
    static std::vector<int> Prekryvy2(const Session &x) { return {x.PVL2, x.PVP2, x.PVH2, x.PVD2}; }
};

} // namespace

TEST_F(RizeniRozmerTest, EachCancelPointKeepsWhatWasConfirmedBeforeIt)
{
    enum class Konec { Vse, Nic, Sirka, Rozmery }; // what of the dimensions the session keeps
    struct Pripad {
        const char *popis;
        int strany;
        std::vector<int> odpovedi; // the overlay dimension dialog's passes, then the fastening: IDOK or IDCANCEL
        Ukazane ukazane;
        std::vector<std::string> pruchody; // the two-sided dialog's passes
        Konec konec;
        bool upraveno;
        bool prekryvVybran, prekryv2Vybran;
    } pripady[] = {
        {"one-sided, all confirmed", 1, {IDOK, IDOK}, {"PrekrSpec", "Prekryv"}, {}, Konec::Vse, true, true, true},
        {"one-sided, dimensions cancelled", 1, {IDCANCEL}, {"PrekrSpec"}, {}, Konec::Nic, false, false, true},
        // The dimensions dialog stored the overlay already; the standard points stay.
        {"one-sided, fastening cancelled", 1, {IDOK, IDCANCEL}, {"PrekrSpec", "Prekryv"}, {}, Konec::Rozmery,
         true, true, true},
        {"two-sided, all confirmed", 2, {IDOK, IDOK, IDOK}, {"Prekr2Spec", "Prekr2Spec", "Prekryv"},
         {"sirka", "vyska"}, Konec::Vse, true, true, true},
        {"two-sided, width cancelled", 2, {IDCANCEL}, {"Prekr2Spec"}, {"sirka"}, Konec::Nic, false, false,
         false},
        // The width pass is in the job: edited, though the overlay is not complete.
        {"two-sided, height cancelled", 2, {IDOK, IDCANCEL}, {"Prekr2Spec", "Prekr2Spec"}, {"sirka", "vyska"},
         Konec::Sirka, true, true, false},
        {"two-sided, fastening cancelled", 2, {IDOK, IDOK, IDCANCEL}, {"Prekr2Spec", "Prekr2Spec", "Prekryv"},
         {"sirka", "vyska"}, Konec::Rozmery, true, true, false},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.popis);
        Priprav();
        PrekryvnaVypln(p.strany);
        if (HasFatalFailure())
            return;
        const Session pred = s;
        const Snimek snimek = Snimej(s);

        FakeDialogy::Skript<> &rozmery = p.strany == 1 ? dialogy.prekrSpec : dialogy.prekr2Spec;
        for (std::size_t i = 0; i < p.odpovedi.size(); ++i) {
            const bool fastening = i + 1 == p.odpovedi.size() && p.ukazane.back() == "Prekryv";
            if (fastening)
                dialogy.prekryv << (p.odpovedi[i] == IDOK ? Prekryv() : Krok([] { return int(IDCANCEL); }));
            else if (p.odpovedi[i] == IDOK)
                rozmery << (p.strany == 1 ? PrekrSpec() : Prekr2Spec());
            else
                rozmery << (p.strany == 1 ? Krok([] { return int(IDCANCEL); })
                                          : Krok([this] {
                                                prekr2Pruchody.push_back(s.SStrana == 2 ? "vyska" : "sirka");
                                                return int(IDCANCEL);
                                            }));
        }
        rizeni->Rozmer();

        EXPECT_EQ(dialogy.ukazane, p.ukazane);
        EXPECT_EQ(prekr2Pruchody, p.pruchody);
        EXPECT_EQ(s.apEdited, p.upraveno);
        EXPECT_EQ(rizeni->Stav().Ulozit, p.upraveno);
        EXPECT_EQ(s.PrekryvVybran, p.prekryvVybran);
        EXPECT_EQ(s.Prekryv2Vybran, p.prekryv2Vybran);
        switch (p.konec) {
        case Konec::Nic:
            EXPECT_EQ(Rozdily(snimek, Snimej(s)), "");
            EXPECT_EQ(Prekryvy2(s), Prekryvy2(pred));
            break;
        case Konec::Sirka:
            ASSERT_EQ(zadane.size(), 1u);
            EXPECT_EQ(s.SSirka, zadane[0]);
            EXPECT_NE(s.SSirka, pred.SSirka);
            EXPECT_EQ(s.SVyska, pred.SVyska);
            break;
        case Konec::Rozmery:
        case Konec::Vse:
            ASSERT_EQ(zadane.size(), 2u);
            EXPECT_EQ(s.SSirka, zadane[0]);
            EXPECT_EQ(s.SVyska, zadane[1]);
            EXPECT_NE(s.SVyska, pred.SVyska);
            break;
        }
        if (p.konec == Konec::Vse)
            EXPECT_NE(Kotvy(s), Kotvy(pred)) << "the standard points of the new size";
        else
            EXPECT_EQ(Kotvy(s), Kotvy(pred));
        EXPECT_TRUE(zpravy.empty()) << ::testing::PrintToString(zpravy.texts());
        EXPECT_EQ(pohled.posledni, rizeni->Stav());
    }
}

// Confirmed through, the overlay panel of either kind is completed to an order, and the
// command line prices the saved job alike.
TEST_F(RizeniRozmerTest, AConfirmedOverlayEndsInAnOrderPricedLikeTheCommandLine)
{
    for (int strany : {1, 2}) {
        SCOPED_TRACE(strany);
        Priprav();
        PrekryvnaVypln(strany);
        if (HasFatalFailure())
            return;
        EXPECT_FALSE(rizeni->Stav().ObjButtonPovolen);
        if (strany == 1)
            dialogy.prekrSpec << PrekrSpec(-30);
        else
            dialogy.prekr2Spec << Prekr2Spec(-30) << Prekr2Spec(-40);
        dialogy.prekryv << Prekryv();
        rizeni->Rozmer();
        EXPECT_NE(rizeni->Stav().Prekryvy.Text, "");
        EXPECT_EQ(rizeni->Stav().Prekryvy2.Text.empty(), strany == 1);

        if (rizeni->Stav().VyztuzButton && !s.ProselVyztuze) {
            dialogy.vyztuz << Vyztuz();
            rizeni->Vyztuz();
        }
        if (s.SZaskleni > 0) {
            dialogy.dekory << Dekory();
            rizeni->Dekory();
        }
        EXPECT_TRUE(rizeni->Stav().ObjButtonPovolen);
        CenaJakoCli(UlozJako("prekryv-hotovy.qms"));
    }
}
