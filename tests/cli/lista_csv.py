#!/usr/bin/env python3
"""The job list's spreadsheet CSV read back as a spreadsheet would: `quilmar-cli list
--csv=excel` on a folder of jobs, parsed by Python's csv module with ";" between fields,
must give the values of the JSON list of the same folder (amounts with a decimal comma,
texts a spreadsheet would take for formulas kept as text).

    lista_csv.py QUILMAR_CLI PROGRAM_DIR DEMO_JOB
"""
import csv
import io
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
from decimal import ROUND_HALF_EVEN, Decimal

cli, program, demo = sys.argv[1:4]

KLICE = [  # machine key -> Polish caption, in the column order
    ("file", "Plik"), ("number", "Numer"), ("made", "Data wystawienia"), ("delivery", "Termin dostawy"),
    ("customer", "Klient"), ("type", "Rodzaj"), ("description", "Opis"), ("quantity", "Ilość"),
    ("price_now", "Cena teraz"), ("price_saved", "Cena przy zapisie"), ("difference", "Różnica"),
    ("currency", "Waluta"), ("saved_at", "Data zapisu"), ("reason", "Uwagi"), ("status", "Status"),
]
FORMULA = "=+-@"


def uprav(text, cislo, firma):
    """The demo job with another number and customer company."""
    text = text.replace("Cislo=DEMO-1", "Cislo=" + cislo)
    return text.replace("[Firma]\nKod=\nNazev1=\n", "[Firma]\nKod=\nNazev1=" + firma + "\n")


def carka(ctyri):
    """A JSON amount ("1234.5000") as the spreadsheet form writes it ("1234,50")."""
    return str(Decimal(ctyri).quantize(Decimal("0.01"), rounding=ROUND_HALF_EVEN)).replace(".", ",")


def main():
    with tempfile.TemporaryDirectory() as tmp:
        slozka = pathlib.Path(tmp)
        text = pathlib.Path(demo).read_text(encoding="utf-8").replace("\r\n", "\n")
        assert "[Firma]\nKod=\nNazev1=\n" in text, "the demo job changed: adjust this test"
        shutil.copy(demo, slozka / "a-demo.qms")
        (slozka / "b-firma.qms").write_text(uprav(text, "OF-7/2026", 'Okna; "Nowak" & syn, Łódź'), encoding="utf-8")
        (slozka / "c-vzorec.qms").write_text(uprav(text, "-12", "=SUMA(1;2)"), encoding="utf-8")
        (slozka / "d-zly.qms").write_text("[Objednavka]\nTyp=7\n", encoding="utf-8")
        (slozka / "e-notatka.txt").write_text("nic\n", encoding="utf-8")

        def spust(*args):
            p = subprocess.run([cli, "--root", program, "list", *args, str(slozka)], capture_output=True)
            assert p.returncode == 0, p.stderr.decode()
            return p.stdout

        surove = spust("--csv=excel")
        assert surove.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
        radky = list(csv.reader(io.StringIO(surove.decode("utf-8-sig"), newline=""), delimiter=";"))
        ocekavane = [json.loads(l) for l in spust().decode("utf-8").splitlines()]

        assert radky[0] == [n for _, n in KLICE], radky[0]
        assert len(radky) == len(ocekavane) + 1, (len(radky), len(ocekavane))
        ceny = 0
        for radek, j in zip(radky[1:], ocekavane):
            bunky = dict(zip((k for k, _ in KLICE), radek))
            assert len(radek) == len(KLICE), radek
            for k, _ in KLICE:
                v = j.get(k, "")
                if k == "quantity" and j["job"]:
                    v = str(v)
                elif k in ("price_now", "price_saved", "difference") and v:
                    v = carka(v)
                    ceny += 1
                elif isinstance(v, str) and v and v[0] in FORMULA:
                    v = "'" + v
                assert bunky[k] == v, (j["file"], k, bunky[k], v)
        # The fixture reached what it is for: amounts, a quoted ";", a formula, a file that is no job.
        assert ceny >= 3, ceny
        assert radky[2][4] == 'Okna; "Nowak" & syn, Łódź', radky[2]
        assert radky[3][1] == "'-12" and radky[3][4] == "'=SUMA(1;2)", radky[3]
        assert radky[4][13] == "to nie jest plik zlecenia", radky[4]
        assert float(radky[1][8].replace(",", ".")) > 0, radky[1]
        print("list --csv=excel: %d rows read back with the semicolon dialect" % (len(radky) - 1))


main()
