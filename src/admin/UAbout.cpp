/*
 * Builds each about-box text from the Session it holds by reference, so the Session must outlive
 * the About object. The date, version and program folder come from the session; the other texts
 * are fixed strings.
 */
#include "admin/UAbout.h"

#include "core/Constants.h"
#include "core/Session.h"

namespace qmr {

About::About(const Session &s) : s_(s) {}

std::string About::Titulek() const { return "Informacja o programie " + s_.apDatum; }
// No separator is inserted between the program folder and the picture name.
std::string About::Logo() const { return s_.apCesta + std::string(kSplashPicture); }
std::string About::Nazev() const { return "Quilmar - wypełnienia drzwiowe, wersja " + s_.apVerze; }
std::string About::Autor() const { return "Program przygotował dział informatyki producenta"; }
std::string About::Web1() const { return "www.quilmar.example"; }
std::string About::Web2() const { return "zamowienia.quilmar.example"; }
std::string About::Slozka() const { return "Folder programu: " + s_.apCesta; }

} // namespace qmr
