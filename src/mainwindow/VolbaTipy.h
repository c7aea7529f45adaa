/*
 * A compile-time array pairs each main-window control's object name with its one-sentence Polish
 * tooltip. Entries come in three groups: commands (buttons, the switch, menu and job-list items),
 * then the purchase price of each part, then the totals lines. Each entry is a pair of string
 * views into string literals, so the table owns no storage and every text lives as long as the
 * program. The table has no index or map, so a caller finds a tip by comparing names entry by
 * entry. Every name shown appears only once, but nothing in the code enforces that.
 */
#pragma once
// Tooltips of the main window: one short sentence for each command (the option buttons,
// the order and quote buttons, the switch, the menu items) and for each price figure
// (what it is and how it is made up), by the control's name.
#include <string_view>

namespace qmr {

// Both members are string views, so the struct is a literal type and the whole table can be a
// constexpr array built at compile time.
struct TipOvladace {
    // Must equal the control's object name exactly. CenaDoplnku1 to CenaDoplnku4 are four separate
    // entries, one for each accessory line, even though their texts are the same.
    std::string_view Jmeno; // object name of the button, menu item or label
    // A view of the whole literal. The same sentence may serve several controls, for example
    // Vypinac and Konec.
    std::string_view Text;
};

// Because the array is inline constexpr, every translation unit shares one definition. Its size is
// deduced from the initializers, so an entry can be added without changing any count, and
// std::size(kTipyOkna) gives the current number of entries.
inline constexpr TipOvladace kTipyOkna[] = {
    // Commands.
    {"StartButton", "Zaczyna nową konfigurację: rodzaj zlecenia i wybór wypełnienia."},
    {"BarvyButton", "Wybór kolorów wypełnienia po stronie zewnętrznej i wewnętrznej."},
    {"RozmerButton", "Określenie wymiarów wypełnienia albo jego przekrywów."},
    {"VyztuzButton", "Wybór wzmocnienia wypełnienia."},
    {"VitrazButton", "Wybór witrażu albo piaskowania szyby."},
    {"DekoryButton", "Wybór szyb: zewnętrznej, wewnętrznej i środkowych."},
    {"MrizkyButton", "Wybór kratki na szybę."},
    {"DoplnkyButton", "Wybór akcesoriów (np. pochwytów) i ich montażu."},
    {"CommentButton", "Uwagi do zlecenia, drukowane w ofercie i zamówieniu."},
    {"ObjButton", "Formularz zamówienia u dostawcy: druk, poczta albo wysłanie."},
    {"NabButton", "Formularz oferty dla klienta: druk, poczta albo wysłanie."},
    {"Vypinac", "Zamyka program (pyta o zapisanie zmian)."},
    {"Novy", "Zaczyna nowe, puste zlecenie."},
    {"Otevrit", "Otwiera zlecenie zapisane w pliku."},
    {"Ulozit", "Zapisuje zlecenie do jego pliku (nowe zlecenie: pod nową nazwą)."},
    {"Jako", "Zapisuje zlecenie pod nową nazwą."},
    {"Konec", "Zamyka program (pyta o zapisanie zmian)."},
    {"Definicecen", "Ustawienia cen: rabaty, marża, transport, podatek i sposób pokazywania cen."},
    {"Predvolby", "Ustawienia wstępne nowego zlecenia."},
    {"DefiniceOdb", "Dane Państwa firmy, drukowane w ofercie i zamówieniu."},
    {"DefiniceDod", "Dane dostawcy, do którego idą zamówienia."},
    {"Prepocet", "Przelicza ceny katalogu dostawcy o podany współczynnik."},
    {"NastavTisk", "Wybór i ustawienie drukarki."},
    {"Oprogramu", "Wersja programu i jego dane."},
    {"Test", "Pokazuje w tytule okna położenie kursora myszy."},
    {"Zlecenia", "Lista zleceń zapisanych w folderze, z dzisiejszą ceną i ceną z dnia zapisania."},
    {"Przyjeta", "Klient przyjął ofertę: status zapisany w pliku zlecenia."},
    {"Odrzucona", "Klient odrzucił ofertę: status zapisany w pliku zlecenia."},
    {"EdytujMimoTo", "Pozwala zmieniać zlecenie przyjęte albo zamówione."},
    {"Podrecznik", "Podręcznik programu: od konfiguracji do oferty i zamówienia."},
    {"OznameniSkryt", "Ukrywa tę informację; zlecenie pozostaje bez zmian."},
    // Part prices (purchase prices from the supplier's catalogue, in the sale currency).
    {"CenaVyplne", "Cena zakupu wypełnienia z cennika dostawcy, z wybranym wykonaniem."},
    {"CenaBarvy1", "Dopłata za kolor strony zewnętrznej (cena zakupu)."},
    {"CenaBarvy12", "Dopłata za drugi kolor strony zewnętrznej (cena zakupu)."},
    {"CenaBarvy2", "Dopłata za kolor strony wewnętrznej (cena zakupu)."},
    {"CenaRozmeru", "Dopłata za wypełnienie HPL większe niż 900 x 2100 mm (cena zakupu)."},
    {"CenaVyztuze", "Cena zakupu wzmocnienia."},
    {"CenaVitraze", "Cena zakupu witrażu albo piaskowania."},
    {"CenaSkla1", "Cena zakupu szyby zewnętrznej."},
    {"CenaSklaP", "Cena zakupu szyby środkowej."},
    {"CenaSklaP2", "Cena zakupu drugiej szyby środkowej."},
    {"CenaSkla2", "Cena zakupu szyby wewnętrznej."},
    {"CenaMrizky", "Cena zakupu kratki."},
    {"CenaDoplnku1", "Cena zakupu akcesorium z montażem i ramką dystansową, razy liczba sztuk."},
    {"CenaDoplnku2", "Cena zakupu akcesorium z montażem i ramką dystansową, razy liczba sztuk."},
    {"CenaDoplnku3", "Cena zakupu akcesorium z montażem i ramką dystansową, razy liczba sztuk."},
    {"CenaDoplnku4", "Cena zakupu akcesorium z montażem i ramką dystansową, razy liczba sztuk."},
    // Totals.
    {"CenaPredSlevou", "Suma pozycji przed rabatem (zakup albo sprzedaż według ustawień cen)."},
    {"TZ1", "Dopłata inflacyjna I: 4,2% sumy."},
    {"TZ2", "Dopłata inflacyjna II."},
    {"Mezisouc", "Suma z dopłatami inflacyjnymi."},
    {"CenaSlevy", "Rabat: dostawcy przy cenach zakupu, dla klienta przy cenie sprzedaży."},
    {"CenaNet", "Pozycje w cenach netto, doliczane bez rabatu."},
    {"CenaPoSleve", "Suma po rabacie z pozycjami netto; podatek i transport według ustawień cen."},
};

} // namespace qmr
