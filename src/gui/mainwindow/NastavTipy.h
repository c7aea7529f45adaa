#pragma once
// Puts the tooltips of mainwindow/VolbaTipy.h on the main window's controls.
class QWidget;

namespace qmr {

// Every button, label and menu item of okno named in the table gets its tooltip; the
// menus show the tooltips of their items.
void NastavTipy(QWidget *okno);

} // namespace qmr
