#pragma once
// The result of one pricing of the configured panel (pricing/UOcen.h: Ocen): every part
// price, the discounts, the final price, VAT, transport, the currencies and the piece
// counts. The session keeps the last one (Session::Cena); the price panel, the forms, the
// job writer's saved figures, the job pricer and the command line read it from there.
#include "core/Currency.h"

#include <string>

namespace qmr {

struct TVysledekCeny {
    Currency nVypln;  // infill line with its surcharges, frames, strips, grooves, ...
    Currency nRozmer; // oversize HPL surcharge
    Currency nVyztuz; // reinforcement
    Currency nBarva1;
    Currency nBarva2;
    Currency nBarva12;
    Currency nVitraz;
    Currency nMrizka;
    Currency nDekor1; // glass panes
    Currency nDekor2;
    Currency nDekorP;
    Currency nDekor4;
    Currency nDoplnek1; // accessory slots (finally: the slot total)
    Currency nDoplnek2;
    Currency nDoplnek3;
    Currency nDoplnek4;
    Currency nMontaz1; // mounting per accessory slot
    Currency nMontaz2;
    Currency nMontaz3;
    Currency nMontaz4;
    Currency nDR1; // spacer per accessory slot
    Currency nDR2;
    Currency nDR3;
    Currency nDR4;
    int nPoc1 = 0; // pieces per accessory slot
    int nPoc2 = 0;
    int nPoc3 = 0;
    int nPoc4 = 0;
    // Net total per accessory slot: only a priced net accessory holds one.
    Currency nNetto1;
    Currency nNetto2;
    Currency nNetto3;
    Currency nNetto4;
    Currency SNetto;    // net items added after the discount
    Currency nNakupKC;  // purchase price before discount
    Currency nSleva1;   // supplier discount, price after it, percentage
    Currency nPoSleve1;
    double nProcSlevy1 = 0;
    Currency nProdejni; // sale price before the customer discount
    Currency nSleva2;   // customer discount, price after it, percentage
    Currency nPoSleve2;
    double nProcSlevy2 = 0;
    Currency nPredSlevou; // shown: price before discount, discount, percentage, final price
    Currency nSleva;
    double nProcSlevy = 0;
    Currency nKonecna;
    Currency nMezisouc;   // subtotal shown by the main window
    double nDPH = 0;      // VAT percentage
    Currency nDopravaIn;  // transport to the dealer
    Currency nDopravaOut; // transport to the customer
    Currency nabDopravaIn; // transport shown on the quote
    Currency nTZ1;        // always 0
    Currency nTZ2;
    std::string cMenaObj; // currency of the order
    std::string cMenaNab; // currency of the quote
    bool lPrepObj = false; // order amounts converted to that currency
    bool lPrepNab = false; // quote amounts converted
    // Reinforcement variants the panel allows (the reinforcement dialog offers them);
    // decided once the dimensions are chosen.
    bool MuzeTPR = false;
    bool MuzeRC3 = false;
    bool MuzeRC2 = false;
    int IndZesil = 0; // reinforcement class from the thickness increase (11: not reinforced)
};

} // namespace qmr
