#pragma once
// The order 17/2024 of the dealer 40711 in gateway mode, with its attachment file, its
// configuration and its drawing in a temporary folder: what the gateway tests of the
// order form send.
#include "core/Session.h"
#include "support/TestPaths.h"

#include <string>

namespace qmrtest {

inline void ObjednavkaBranou(qmr::Session &s, const TempDir &dir)
{
    s.apCislo = "17/2024";
    s.apPriloha = dir.file("QMRobj.qmr");
    s.apConf = dir.file("Quilmar.cfg");
    s.NazevRysu = dir.write("PA1S1.jpg", std::string("\xFF\xD8\xFF\xE0 rys", 8));
    s.Firma.Data.Kod = "40711";
    s.Firma.Data.Mail = "biuro@drzwi-nowak.pl";
    s.Firma.Data.MapiGroup = 1;
    s.Quilmar.QMData.Mail = "zamowienia@quilmar.example";
}

} // namespace qmrtest
