#pragma once
// Orders the gateway has stored, by customer and job number, so that a second order of the
// same job is logged as a repeat (the supplier would otherwise make the door twice).
#include "Kontrola.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace qmrbrana {

// The number of the job ("Cislo" of [Objednavka]) in the job file attached to an order;
// empty when the order has none.
std::string CisloZakazky(const Zprava &z);

class Opakovani {
public:
    // Notes the order stored in folder slozka. Empty the first time a customer's job number
    // comes; afterwards the log remark naming the number and the folder of the first order.
    std::string Zaznamenej(const std::string &zakaznik, const std::string &cislo, const std::string &slozka);

private:
    std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, std::string> prvni_;
};

} // namespace qmrbrana
