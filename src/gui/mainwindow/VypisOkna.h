#pragma once
// A test switch for driving the real program from outside: what the windows show, written
// to a text file whenever it changes (checked every 200 ms), so that a script that clicks
// and types through the X server can wait for a window, find a control's place on the
// screen and read the price the main window shows. One line per item, fields separated
// by tabs:
//   window  <name>  <title>  <x> <y> <w> <h>  [modal]
//       every visible top-level window; the active modal one is marked
//   <window's name>/<name>  <class>  <text>  <x> <y> <w> <h>  on|off [checked]
//       every visible control: labels, buttons (enabled "on" or "off"; a checked button
//       adds "checked"), line and text edits, spin boxes, combo boxes, lists (the text:
//       the current item); the items of an open menu and of a window's menu bar (class
//       "QAction", named by their object name or their text)
// A name is the object name, or for a window without one its class (without the
// namespace), for a control without one its class and its number among them ("QListWidget#1").
// Positions are screen coordinates of the control's rectangle.
#include <QString>

class QWidget;

namespace qmr {

// The text for the windows now.
QString PopisOken();

// Writes PopisOken to soubor (atomically) at the start and after every change; the timer
// belongs to okno.
void VypisujOkno(QWidget *okno, const QString &soubor);

} // namespace qmr
