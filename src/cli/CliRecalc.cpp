/*
 * Implements the `recalc` subcommand. It either restores the latest complete backup, or drives the
 * recalculation dialog's logic (TFKoef) with the code, coefficient and rounding from the command
 * line. TFKoef records its messages in RecordingMessages instead of showing them. Its progress
 * callback prints one line per catalogue file, and the messages are printed after the run. On
 * success the newest backup folder is written to standard output.
 */
#include "cli/CliRecalc.h"

#include "admin/PrepocetKatalogu.h"
#include "admin/UKoef.h"
#include "core/Session.h"
#include "joblist/JobPricer.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

namespace qmr::cli {

namespace {

struct VolbyRecalc {
    std::string koef;
    int zaokrouhleni = kNa1;
    std::string kod;
    bool obnova = false;
};

int SpustRecalc(const VolbyRecalc &v, CLI::App &c, Kontext &k)
{
    // count() tells whether an option actually appeared on the command line. The default rounding
    // value therefore does not count as given.
    const bool beh = c.count("--coef") || c.count("--code") || c.count("--rounding");
    if (v.obnova && beh)
        return k.Pouziti("recalc: --restore takes no --coef, --code or --rounding");
    // Both --coef and --code must be present for a recalculation; a missing --code is a usage
    // error, not a wrong code.
    if (!v.obnova && (!c.count("--coef") || !c.count("--code")))
        return k.Pouziti("recalc needs --coef and --code (or --restore)");

    std::string exe;
    Session s;
    // The session comes loaded from the program folder; its apData is the folder that restore and
    // backup work in.
    if (const int kod = k.Program(exe, s))
        return kod;

    if (v.obnova) {
        try {
            // The restored folder is printed first. The incomplete backups that were passed over
            // follow on standard error, and the run still returns 0.
            k.out << ObnovZalohu(s.apData) << '\n';
            for (const std::string &n : NeuplneZalohy(s.apData))
                k.err << kProgramName << ": " << kNeuplnaZaloha << n << '\n';
            return 0;
        } catch (const std::exception &e) {
            k.err << kProgramName << ": " << e.what() << '\n';
            return 1;
        }
    }

    // The dialog's own logic, so that the messages and checks are the same.
    RecordingMessages zpravy;
    TFKoef t(s, zpravy);
    // A code longer than the field can never be the right one.
    t.setHeslo(v.kod.size() <= std::size_t(TFKoef::kHesloDelka) ? v.kod : std::string());
    std::string koef = v.koef;
    // Decimal points become commas, so "1.041" and "1,041" both reach setKoef as "1,041".
    for (char &ch : koef)
        if (ch == '.')
            ch = ',';
    t.setKoef(koef);
    t.VyberZaokrouhleni(v.zaokrouhleni);
    std::string hlaseny;
    // The callback runs as the progress bar moves. A line is printed when the bar is visible and
    // full, and hlaseny holds the last file reported, so repeated calls for the same file print it
    // once.
    const bool ok = t.PreButtonClick([&] {
        const TFKoef::Pruh &p = t.StavPruhu();
        if (p.Viditelny && p.Pozice == p.Max && t.IniSoubor() != hlaseny) {
            hlaseny = t.IniSoubor();
            k.err << kProgramName << ": " << hlaseny << ": " << p.Max << " sections\n";
        }
    });
    // The recorded messages are printed only after the run, without their captions.
    for (const auto &[nadpis, text] : zpravy.Zaznam())
        k.err << kProgramName << ": " << text << '\n';
    // A refused code or coefficient, or a failed write, ends with 1. The recorded messages above
    // say which.
    if (!ok)
        return 1;
    k.out << PosledniZaloha(s.apData) << '\n';
    return 0;
}

} // namespace

Prikaz PridejRecalc(CLI::App &app, Kontext &k)
{
    auto v = std::make_shared<VolbyRecalc>();
    CLI::App *c = app.add_subcommand("recalc", "recalculates the catalogue's purchase prices, or restores them");
    c->add_option("--coef", v->koef, "the coefficient, e.g. 1,041 (> 1 raises, < 1 lowers the prices)")
        ->type_name("K");
    c->add_option("--rounding", v->zaokrouhleni,
                  "0 to the nearest unit (default), 1 up to 5 units, 2 up to 10 units")
        ->check(CLI::Range(0, 2))
        ->type_name("0|1|2");
    c->add_option("--code", v->kod, "the access code of the recalculation")->type_name("CODE");
    c->add_flag("--restore", v->obnova, "put the files of the latest backup back in place instead");
    c->footer("Every purchase price of the five catalogue files is multiplied by the coefficient and\n"
              "rounded, after a copy of the files in DATA/zaloha-YYYYMMDD-HHMMSS/; all five files\n"
              "are replaced or none; a catalogue file that is missing or no regular file stops the\n"
              "run before anything changes. --restore takes the latest complete backup.\n"
              "exit status: 0 done, 1 wrong code or coefficient, a file that cannot be written\n"
              "             (nothing changed) or no backup, 2 usage error");
    // The subcommand pointer is captured too, because SpustRecalc asks it which options were
    // given.
    return {c, [v, c, &k] { return SpustRecalc(*v, *c, k); }};
}

} // namespace qmr::cli
