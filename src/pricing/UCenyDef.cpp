/*
 * Loads and saves the price settings and the window size in the configuration file through the
 * session's file cache. It also converts the VAT percentages between the masked edit's text, which
 * uses a decimal comma, and a double. NactiCeny reads each price key with the defaults of a fresh
 * TCenyData, flags a file lacking either VAT key, then sets the currency and rate fields to fixed
 * values. The write functions set their keys and end with one UpdateFile.
 */
#include "pricing/UCenyDef.h"

#include "core/Errors.h"
#include "core/IniFile.h"

#include <charconv>
#include <cmath>
#include <string>

namespace qmr {

namespace {

const std::string kCeny = "Ceny";
const std::string kVolby = "Volby";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The exception callers get for any text that is not a number; the message quotes the text as
// given, blanks included.
EConvertError NotAFloat(const std::string &Text)
{
    return EConvertError("'" + Text + "' is not a valid floating point value");
}

} // namespace

double DPHzTextu(const std::string &Text)
{
    // The masked edit pads unfilled positions with spaces; they carry no digits.
    std::string t;
    // Blanks anywhere are dropped, so " 2 3,00" reads as 23 and an all-blank mask reads as 0.
    for (char c : Text)
        if (c != ' ')
            t += c;
    if (t.empty())
        return 0;

    // [sign] digits [',' digits] [('e'|'E') [sign] digits], at least one mantissa digit.
    std::string norm;
    std::size_t i = 0;
    // A '+' is dropped and a '-' kept, and the comma becomes the point from_chars expects, so
    // "-7,5" becomes "-7.5".
    if (t[i] == '+')
        ++i;
    else if (t[i] == '-')
        norm += t[i++];
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) {
        norm += t[i++];
        ++digits;
    }
    if (i < t.size() && t[i] == ',') {
        norm += '.';
        ++i;
        while (i < t.size() && IsDigit(t[i])) {
            norm += t[i++];
            ++digits;
        }
    }
    // A lone sign or comma, like "-" or ",", has no mantissa digit and is refused; "5," and ",5"
    // pass this check.
    if (digits == 0)
        throw NotAFloat(Text);
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        norm += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            norm += t[i++];
        std::size_t expDigits = 0;
        while (i < t.size() && IsDigit(t[i])) {
            norm += t[i++];
            ++expDigits;
        }
        // An exponent marker needs at least one digit, so "1e" and "1e+" are refused.
        if (expDigits == 0)
            throw NotAFloat(Text);
    }
    // Any other character left over is refused, for example the point in "1.5" or a trailing "%".
    if (i != t.size())
        throw NotAFloat(Text);
    // from_chars: independent of the process locale.
    double v = 0;
    const auto r = std::from_chars(norm.data(), norm.data() + norm.size(), v);
    // from_chars must use the whole normalised text and give a finite value; "1e999" is out of
    // range and refused.
    if (r.ec != std::errc() || r.ptr != norm.data() + norm.size() || !std::isfinite(v))
        throw NotAFloat(Text);
    return v;
}

std::string DPHnaText(double Procent)
{
    // Fixed notation of the largest finite double needs 309 integer digits plus sign, point and
    // two decimals, well inside 400.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, Procent, std::chars_format::fixed, 2);
    std::string t(buf, r.ptr);
    // The output has two decimals and a comma: 19.5 gives "19,50", which DPHzTextu reads back as
    // 19.5.
    for (char &c : t)
        if (c == '.')
            c = ',';
    return t;
}

void NactiCeny(Session &s, const IniFile &Conf, TCeny &Ceny)
{
    const TCenyData def;
    TCenyData d;
    // BezNastaveniCen tells whether either VAT key is missing; the read below then gives 0 for
    // that key.
    s.BezNastaveniCen = !Conf.ValueExists(kCeny, "DPHin") || !Conf.ValueExists(kCeny, "DPHout");
    d.DPHin = DPHzTextu(Conf.ReadString(kCeny, "DPHin", "0"));
    d.DPHout = DPHzTextu(Conf.ReadString(kCeny, "DPHout", "0"));
    // The remaining keys default to the values of a freshly built TCenyData (def), not to 0.
    d.DopravaIn = Conf.ReadInteger(kCeny, "DopravaIn", def.DopravaIn);
    d.DopravaOut = Conf.ReadInteger(kCeny, "DopravaOut", def.DopravaOut);
    d.SlevaQM = Conf.ReadInteger(kCeny, "SlevaQM", def.SlevaQM);
    d.MarzeProd = Conf.ReadInteger(kCeny, "Marze", def.MarzeProd);
    d.MarzeTyp = Conf.ReadInteger(kCeny, "TypMarze", def.MarzeTyp);
    d.MarzeZpusob = Conf.ReadInteger(kCeny, "ZpusobMarze", def.MarzeZpusob);
    d.Ram = Conf.ReadInteger(kCeny, "Ram", def.Ram);
    d.SlevaZak = Conf.ReadInteger(kCeny, "SlevaZak", def.SlevaZak);
    d.Zobrazit = Conf.ReadInteger(kCeny, "Zobrazit", def.Zobrazit);
    d.Pocitat = Conf.ReadInteger(kCeny, "Pocitat", def.Pocitat);
    d.Dopravy = Conf.ReadInteger(kCeny, "Dopravy", def.Dopravy);
    d.CenuNab = Conf.ReadBool(kCeny, "CenuNab", def.CenuNab);

    // Fixed: foreign-customer pricing in EUR, whatever the file holds.
    s.Cizina = true;
    d.MenaP = "EUR";
    d.KurzP = 0.0542;
    d.KurzN = 0.0542;
    d.PrepObj = true;
    d.PrepNab = true;
    // The whole record is replaced at once, so any member not read above keeps TCenyData's
    // default.
    Ceny.CenyData = d;
}

void Nacti(Session &s, TCeny &Ceny)
{
    NactiCeny(s, s.Soubory.Get(s.apConf), Ceny);
}

// The configuration file is a plain INI file: the base-class writes are used, so 0 and
// False are written rather than the key being deleted.
void ZapisSlevyZak(Session &s)
{
    TSifraSoubor &f = s.Soubory.Get(s.apConf);
    f.IniFile::WriteInteger(kCeny, "SlevaZak", s.SCeny.CenyData.SlevaZak);
    f.UpdateFile();
}

void ZapisCeny(Session &s, const CenyDialogValues &h)
{
    // With no inbound transport the count is stored as 0: DopravaIn 0 or -5 writes Dopravy 0,
    // whatever the dialog held.
    const int dopravy = h.DopravaIn <= 0 ? 0 : h.Dopravy;
    TSifraSoubor &f = s.Soubory.Get(s.apConf);
    // The VAT values are stored as the dialog's texts, not as numbers, and DPHzTextu parses them
    // on the next load.
    f.WriteString(kCeny, "DPHin", h.DPHin);
    f.WriteString(kCeny, "DPHout", h.DPHout);
    f.IniFile::WriteInteger(kCeny, "DopravaOut", h.DopravaOut);
    f.IniFile::WriteInteger(kCeny, "Marze", h.Marze);
    f.IniFile::WriteInteger(kCeny, "Ram", h.Ram);
    f.IniFile::WriteInteger(kCeny, "SlevaZak", h.SlevaZak);
    f.IniFile::WriteInteger(kCeny, "DopravaIn", h.DopravaIn);
    f.IniFile::WriteInteger(kCeny, "SlevaQM", h.SlevaQM);
    f.IniFile::WriteInteger(kCeny, "TypMarze", h.TypMarze);
    f.IniFile::WriteInteger(kCeny, "ZpusobMarze", h.ZpusobMarze);
    f.IniFile::WriteInteger(kCeny, "Zobrazit", h.Zobrazit);
    f.IniFile::WriteInteger(kCeny, "Pocitat", h.Pocitat);
    f.IniFile::WriteInteger(kCeny, "Dopravy", dopravy);
    f.IniFile::WriteBool(kCeny, "CenuNab", h.CenuNab);
    f.UpdateFile();
}

void Nacti(Session &s, TVolby &Volby)
{
    const TSifraSoubor &f = s.Soubory.Get(s.apConf);
    // A missing key gives 0 for the width and for the height.
    Volby.DefaultData.Sirka = f.ReadInteger(kVolby, "Sirka", 0);
    Volby.DefaultData.Vyska = f.ReadInteger(kVolby, "Vyska", 0);
}

void ZapisVolby(Session &s, int Sirka, int Vyska)
{
    TSifraSoubor &f = s.Soubory.Get(s.apConf);
    f.IniFile::WriteInteger(kVolby, "Sirka", Sirka);
    f.IniFile::WriteInteger(kVolby, "Vyska", Vyska);
    f.UpdateFile();
    // The session copy is set after the write, so it matches the file without a reread.
    s.SVolby.DefaultData.Sirka = Sirka;
    s.SVolby.DefaultData.Vyska = Vyska;
}

} // namespace qmr
