// The miniature of the panel on the quote and the order form: shown for an infill and an
// overlay job with the same elements, relative to one another, as the printed page; hidden
// for an accessories-only job; the drawing painted where the page places it.
#include "FormularViewFixture.h"
#include "GuiTestApp.h"

#include "documents/TiskNabidky.h"
#include "documents/TiskObjednavky.h"
#include "documents/UNabidka.h"
#include "documents/UObjed.h"
#include "gui/core/QtPictureStore.h"
#include "gui/documents/Miniatura.h"
#include "gui/documents/NabidkaView.h"
#include "gui/documents/ObjedView.h"
#include "support/TestPaths.h"

#include <QImage>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace qmr;

namespace {

using formtest::Zavri;

struct Zakazka {
    const char *jmeno;
    std::function<void(Session &)> uprav;
    std::vector<const char *> prvky; // elements of the miniature; none: hidden
};

const std::vector<Zakazka> &Zakazky()
{
    static const std::vector<Zakazka> z = {
        {"vypln", [](Session &) {}, {"Podklad", "Rantl"}},
        {"prekryv",
         [](Session &s) {
             s.SPrekryvna = s.PrekryvVybran = s.VidimPomRys = true;
             s.SSirka = 800;
             s.PVL = 60;
             s.PVP = 80;
             s.PVH = 120;
             s.PVD = 30;
             s.SVypln.DVypln.Kod = "A1";
         },
         {"Skla", "Prekryv", "Rantl"}},
        {"doplnky",
         [](Session &s) {
             s.TypZakazky = 2;
             s.DoplnkyVybrany = true;
         },
         {}},
    };
    return z;
}

// The session's drawing: a blue 180 x 400 picture; the overlay's glass: green 100 x 300.
struct Obrazky {
    qmrtest::TempDir dir;
    QtPictureStore store;
    Obrazky()
    {
        QImage rys(180, 400, QImage::Format_RGB32);
        rys.fill(Qt::blue);
        EXPECT_TRUE(rys.save(QString::fromStdString(dir.file("rys.png"))));
        QImage sklo(100, 300, QImage::Format_RGB32);
        sklo.fill(Qt::green);
        EXPECT_TRUE(sklo.save(QString::fromStdString(dir.file("sklo.png"))));
        EXPECT_TRUE(store.Load(PictureStore::Target::Picture, dir.file("rys.png")));
        EXPECT_TRUE(store.Load(PictureStore::Target::PomRys, dir.file("sklo.png")));
    }
};

// Each element of the miniature lies where the page puts it, relative to the opening.
void OverJakoNaStrance(const StranaTisku &mini, const StranaTisku &strana)
{
    const PolozkaStrany *r1 = mini.Najdi("Rantl");
    const PolozkaStrany *r2 = strana.Najdi("Rantl");
    ASSERT_TRUE(r1 && r2);
    for (const PolozkaStrany &i : mini.Polozky) {
        const PolozkaStrany *j = strana.Najdi(i.Nazev);
        ASSERT_NE(j, nullptr) << i.Nazev;
        EXPECT_NEAR(i.X - r1->X, j->X - r2->X, 1e-9) << i.Nazev;
        EXPECT_NEAR(i.Y - r1->Y, j->Y - r2->Y, 1e-9) << i.Nazev;
        EXPECT_NEAR(i.Sirka, j->Sirka, 1e-9) << i.Nazev;
        EXPECT_NEAR(i.Vyska, j->Vyska, 1e-9) << i.Nazev;
    }
}

// The colour of the miniature at the centre of element n.
QColor Barva(Miniatura *m, const char *n)
{
    const PolozkaStrany *i = m->Strana().Najdi(n);
    if (!i)
        return {};
    const QImage img = m->grab().toImage();
    const double k = Miniatura::kPxNaMM;
    const int x = Miniatura::kOkraj + int(std::lround((i->X + i->Sirka / 2) * k));
    const int y = Miniatura::kOkraj + int(std::lround((i->Y + i->Vyska / 2) * k));
    return img.pixelColor(x * img.width() / m->width(), y * img.height() / m->height());
}

// The miniature of form v on job z: its elements, placed as on the page strana lays out,
// and its pictures.
template <class Strana>
void Over(FormularView *v, const Zakazka &z, const std::string &formular, Strana strana)
{
    Miniatura *m = v->MiniaturaPanelu();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->isVisible(), !z.prvky.empty());
    std::vector<std::string> jmena;
    for (const PolozkaStrany &i : m->Strana().Polozky)
        jmena.push_back(i.Nazev);
    EXPECT_EQ(jmena, std::vector<std::string>(z.prvky.begin(), z.prvky.end()));
    if (!z.prvky.empty()) {
        // The whole drawing fits the widget, and the widget the form.
        const PolozkaStrany *r = m->Strana().Najdi("Rantl");
        EXPECT_LE((r->X + r->Sirka) * Miniatura::kPxNaMM + Miniatura::kOkraj, m->width());
        EXPECT_LE((r->Y + r->Vyska) * Miniatura::kPxNaMM + Miniatura::kOkraj, m->height());
        EXPECT_LE(m->mapTo(v, QPoint(m->width(), m->height())).x(), v->width());
        OverJakoNaStrance(m->Strana(), strana({180, 400}, {100, 300}));
    }
    if (m->Strana().Najdi("Podklad"))
        EXPECT_EQ(Barva(m, "Podklad"), QColor(Qt::blue));
    if (m->Strana().Najdi("Skla"))
        EXPECT_EQ(Barva(m, "Skla"), QColor(Qt::green));
    guitest::Snimek(v, formular + "-miniatura-" + z.jmeno);
}

// Opens the form of class View through spust on each job and checks its miniature
// against the page that strana lays out.
template <class View, class Akce, class Spust, class Strana>
void Projdi(const std::string &formular, Spust spust, Strana strana)
{
    Obrazky o;
    for (const Zakazka &z : Zakazky()) {
        SCOPED_TRACE(z.jmeno);
        qmrtest::FakeMessages m;
        qmrtest::FakeClock hodiny{2024, 3, 5};
        qmrtest::FakeMailClient mail;
        qmrtest::FakeDialogy dialogy;
        Akce akce;
        akce.Ocen = [](Session &) {};
        Session s = formtest::Relace();
        s.apPriloha = o.dir.file("QMRobj.qmr");
        s.apConf = o.dir.file("Quilmar.cfg");
        z.uprav(s);
        guitest::ZaModalnim<View>([&](View *v) {
            Zavri zavri{v};
            ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
            Over(v, z, formular, [&](VelikostObrazku r, VelikostObrazku pr) { return strana(s, hodiny, r, pr); });
            QTest::keyClick(v, Qt::Key_Escape);
        });
        spust(s, m, hodiny, mail, dialogy, akce, nullptr, &o.store);
    }
}

TEST(Miniatura, QuoteFormShowsThePanelAsThePrintedQuote)
{
    Projdi<NabidkaView, NabidkaAkce>(
        "nabidka",
        [](auto &&...a) { return SpustNabidku(a...); },
        [](const Session &s, const Clock &h, VelikostObrazku r, VelikostObrazku pr) {
            return StranaNabidky(s, DataNabidky{}, h, r, pr);
        });
}

TEST(Miniatura, OrderFormShowsThePanelAsThePrintedOrder)
{
    Projdi<ObjedView, ObjedAkce>(
        "objednavka",
        [](auto &&...a) { return SpustObjednavku(a...); },
        [](const Session &s, const Clock &h, VelikostObrazku r, VelikostObrazku pr) {
            return StranaObjednavky(s, DataObjednavky{}, h, r, pr);
        });
}

} // namespace
