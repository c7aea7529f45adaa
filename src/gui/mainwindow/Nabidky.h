#pragma once
// Menu items the main window adds beside the ones of its design: the recently opened
// files in the File menu and the guide in the Help menu.
#include <QDialog>

#include <functional>
#include <string>

class QMenu;
class QTextBrowser;

namespace qmr {

class Messages;
struct Session;

inline constexpr const char *kMenuNedavne = "Ostatnio otwierane";
inline constexpr const char *kMenuPodrecznik = "Podręcznik";
inline constexpr const char *kPodrecznikSoubor = "help/podrecznik.md"; // in apCesta

// A submenu "Ostatnio otwierane" (object name "Nedavne") in soubor, rebuilt each time
// soubor opens from the stored list (jobfiles/NedavneSoubory.h): "&1 path" ... "&8 path",
// disabled while empty. Choosing an entry calls otevri with its path.
QMenu *PridejNedavne(QMenu *soubor, const Session &s, std::function<void(const std::string &)> otevri);

// "Podręcznik" [F1] (object name "Podrecznik") in napoveda: shows the guide page
// apCesta + kPodrecznikSoubor in a help window; a missing page is reported.
void PridejPodrecznik(QMenu *napoveda, const Session &s, Messages &zpravy);

// The help window: the guide (Markdown with its pictures), modeless, one at a time.
class PodrecznikView : public QDialog {
    Q_OBJECT
public:
    // Shows the window for the page (reusing an open one); nothing when the page is missing.
    static PodrecznikView *Ukaz(const std::string &stranka, QWidget *parent);
    QTextBrowser *prohlizec() const { return text_; }

private:
    PodrecznikView(const QString &stranka, QWidget *parent);
    QTextBrowser *text_ = nullptr;
};

} // namespace qmr
