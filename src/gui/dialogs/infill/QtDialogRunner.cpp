/*
 * Opens each infill dialog as a modal Qt view on the given parent and returns its result. Ukaz
 * builds the view around the logic object on the stack, runs exec and converts the exit code with
 * pohled::Vysledek. The frame, muntin, strip and groove dialogs all use VolbaView through their
 * TVOVolba side. RunDoplnky calls the stored callback instead, or gives IDCANCEL when none was
 * given.
 */
#include "gui/dialogs/infill/QtDialogRunner.h"

#include "dialogs/infill/UODrazka.h"
#include "dialogs/infill/UOMrizka.h"
#include "dialogs/infill/UOPaska.h"
#include "dialogs/infill/UORam.h"
#include "dialogs/infill/UVyztuz.h"
#include "gui/core/PomuckyPohledu.h"
#include "gui/dialogs/infill/InfillViews.h"


namespace qmr {

namespace {

// The view lives on the stack and is gone when exec returns; the logic is passed by reference and
// kept by the caller.
template <class View, class Logic> int Ukaz(Logic &logika, QWidget *parent)
{
    View v(logika, parent);
    return pohled::Vysledek(v.exec());
}

} // namespace

QtDialogRunner::QtDialogRunner(QWidget *parent, std::function<int()> doplnky)
    : parent_(parent), doplnky_(std::move(doplnky))
{
}

int QtDialogRunner::RunTyp(TVTyp &typ) { return Ukaz<TypView>(typ, parent_); }
int QtDialogRunner::RunVypln(TVVypln &vypln) { return Ukaz<VyplnView>(vypln, parent_); }
// An empty callback gives IDCANCEL without showing anything.
int QtDialogRunner::RunDoplnky() { return doplnky_ ? doplnky_() : IDCANCEL; }
int QtDialogRunner::RunFormat(TVFormat &format) { return Ukaz<FormatView>(format, parent_); }
int QtDialogRunner::RunOPrava(TVOPrava &prava) { return Ukaz<PravaView>(prava, parent_); }

// Logic is named explicitly so each dialog object is passed to VolbaView as a TVOVolba reference.
int QtDialogRunner::RunORam(TVORam &d) { return Ukaz<VolbaView, TVOVolba>(d, parent_); }
int QtDialogRunner::RunOMrizka(TVOMrizka &d) { return Ukaz<VolbaView, TVOVolba>(d, parent_); }
int QtDialogRunner::RunOPaska(TVOPaska &d) { return Ukaz<VolbaView, TVOVolba>(d, parent_); }
int QtDialogRunner::RunODrazka(TVODrazka &d) { return Ukaz<VolbaView, TVOVolba>(d, parent_); }

// The logic object is local and lives until the dialog's exec has returned.
int SpustVyztuz(Session &s, QWidget *parent)
{
    TVVyztuz v(s);
    return Ukaz<VyztuzView>(v, parent);
}

} // namespace qmr
