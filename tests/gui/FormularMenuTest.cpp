// The "Opis odbiorcy" and "Opis dostawcy" menu items of the quote and the order form: each
// opens the real dialog over the form, and afterwards the form reloads what it uses
// (the dealer's company after the customer dialog on both forms, the supplier after the
// supplier dialog on the order form).
#include "FormularViewFixture.h"
#include "GuiTestApp.h"
#include "Modalni.h"

#include "documents/UNabidka.h"
#include "documents/UObjed.h"
#include "gui/documents/NabidkaView.h"
#include "gui/documents/ObjedView.h"
#include "gui/partners/PartneriViews.h"
#include "partners/UJejichDef.h"
#include "support/TestPaths.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

using namespace qmr;

namespace {

constexpr const char *kNeulozeno = "neuložone";

// The company and the supplier on file; the session holds other, unsaved names.
template <class Akce, int (*Spustit)(Session &, Messages &, const Clock &, MailClient &, Dialogy &, Akce, QWidget *)>
struct Prostredi : formtest::Prostredi<Akce, Spustit> {
    qmrtest::TempDir dir;
    guitest::Modalni modalni;
    Prostredi() : formtest::Prostredi<Akce, Spustit>(formtest::Relace())
    {
        Session &s = this->s;
        s.apCesta = dir.path().string() + "/";
        s.apData = s.apCesta + "DATA/";
        s.apConf = s.apData + "Quilmar.cfg";
        s.apPriloha = dir.file("QMRobj.qmr");
        dir.write("DATA/quilmar.qmr", "[Quilmar]\r\nNazev=Quilmar Polska\r\n");
        Zapis(s, s.Firma);
        s.Firma.Data.Nazev1 = kNeulozeno;
        s.Quilmar.QMData.Nazev = kNeulozeno;
    }
};

QAction *Polozka(QWidget *v, const char *text)
{
    for (QAction *a : v->findChildren<QAction *>())
        if (a->text() == QString::fromUtf8(text))
            return a;
    return nullptr;
}

// Opens the form, chooses the menu item, cancels the dialog of class Dialog that must
// open over the form, and closes the form.
template <class View, class Dialog, class P> void Spust(P &p, const char *polozka)
{
    bool dialog = false;
    p.modalni.template Cekej<View>([&](View *v) {
        formtest::Zavri z{v};
        ASSERT_TRUE(QTest::qWaitForWindowActive(v));
        QAction *a = Polozka(v, polozka);
        ASSERT_NE(a, nullptr) << polozka;
        EXPECT_TRUE(a->isEnabled());
        p.modalni.template Cekej<Dialog>([&](Dialog *d) {
            dialog = true;
            EXPECT_EQ(d->parentWidget(), v);
        });
        a->trigger();
        EXPECT_TRUE(v->isVisible());
        QTest::keyClick(v, Qt::Key_Escape);
    });
    p.Spust();
    EXPECT_TRUE(dialog) << polozka;
}

using ProNabidku = Prostredi<NabidkaAkce, SpustNabidku>;
using ProObjednavku = Prostredi<ObjedAkce, SpustObjednavku>;

TEST(FormularMenu, CustomerDialogFromEitherFormReloadsTheCompany)
{
    {
        ProNabidku p;
        Spust<NabidkaView, JejichDefView>(p, TFormular::kMenuDefiniceOdb);
        EXPECT_EQ(p.s.Firma.Data.Nazev1, "Drzwi Nowak");
    }
    {
        ProObjednavku p;
        Spust<ObjedView, JejichDefView>(p, TFormular::kMenuDefiniceOdb);
        EXPECT_EQ(p.s.Firma.Data.Nazev1, "Drzwi Nowak");
        EXPECT_TRUE(p.s.apEdited);
    }
}

TEST(FormularMenu, SupplierDialogFromEitherForm)
{
    {
        // The quote reloads nothing: the dialog itself reloads the supplier when confirmed.
        ProNabidku p;
        Spust<NabidkaView, NaseDefView>(p, TFormular::kMenuDefiniceDod);
        EXPECT_EQ(p.s.Quilmar.QMData.Nazev, kNeulozeno);
        EXPECT_EQ(p.s.Firma.Data.Nazev1, kNeulozeno);
    }
    {
        ProObjednavku p;
        Spust<ObjedView, NaseDefView>(p, TFormular::kMenuDefiniceDod);
        EXPECT_EQ(p.s.Quilmar.QMData.Nazev, "Quilmar Polska");
        EXPECT_TRUE(p.s.apEdited);
    }
}

} // namespace
