"""The dealer's way through the program, step by step, on the real windows (dealer.py).

installed(): the end-to-end test of the installed program.
guide(): the same way for the guide's screenshots (tools/guide-shots.sh)."""

import os
import shutil
import subprocess
import time

from dealer import Failure, Program, log

OK = "O&K"


def button(p, window, text):
    """A button of a window by its caption (or any of a tuple of captions)."""
    texts = text if isinstance(text, tuple) else (text,)

    def find(s):
        for path, c in s.controls.items():
            if path.startswith(window + "/") and c.text in texts and c.enabled:
                return c
        return None
    c = p.wait("%s button %r" % (window, text), find)
    p.click(c.path)


def first_row(p, name):
    x, y, w, h = p.wait_control(name).rect
    p.click_at(x + 40, y + 8)


def menu(p, title, item):
    """Opens a menu of the main window's bar by its title ("&Plik") and chooses item."""
    p.click("TVolba/" + title)
    p.click(item)


def price(p):
    return p.wait_control("TVolba/CenaPoSleve").text.strip()


def configure(p, shoot=lambda name, window: None):
    """Start → an ABS infill → its execution and glazing → colours → dimensions →
    reinforcement → glass → an accessory → notes."""
    p.click("TVolba/StartButton")
    p.wait_window("TypView")
    shoot("typ", "TypView")
    p.click("TypView/Button1")                      # ABS
    p.wait_window("VyplnView")
    p.click("VyplnView/ObrazekView#1")              # the first infill's execution 1/1
    shoot("vypln", "VyplnView")
    button(p, "VyplnView", OK)
    p.wait_window("FormatView")
    p.click("FormatView/Image1")                    # glazing S1
    p.wait_gone("FormatView")
    p.wait("the infill in the summary", lambda s: s.text("TVolba/JmenoVyplne"))

    p.click("TVolba/BarvyButton")
    p.wait_window("BarvaView")
    first_row(p, "BarvaView/Seznam1")
    first_row(p, "BarvaView/Seznam2")
    shoot("barvy", "BarvaView")
    p.click("BarvaView/OKButton")
    p.wait_gone("BarvaView")

    p.click("TVolba/RozmerButton")
    p.wait_window("RozmerView")
    p.field("RozmerView/Vyska", "2000")
    p.key("Tab")
    shoot("rozmer", "RozmerView")
    button(p, "RozmerView", OK)
    p.wait_gone("RozmerView")
    p.wait("the dimensions in the summary",
           lambda s: "wysokość 2000" in s.text("TVolba/TextRozmeru"))

    p.click("TVolba/VyztuzButton")
    p.wait_window("VyztuzView")
    button(p, "VyztuzView", OK)                     # the proposed reinforcement
    p.wait_gone("VyztuzView")

    p.click("TVolba/DekoryButton")
    p.wait_window("DekoryView")
    first_row(p, "DekoryView/Seznam1")
    first_row(p, "DekoryView/Seznam2")
    p.click("DekoryView/OKButton")
    p.wait_gone("DekoryView")

    p.click("TVolba/DoplnkyButton")
    p.wait_window("DoplnkyView")
    first_row(p, "DoplnkyView/Seznam")
    p.key("Down", "space")                          # the knocker, not mounted
    p.wait_control("DoplnkyView/OKButton")
    shoot("akcesoria", "DoplnkyView")
    p.click("DoplnkyView/OKButton")
    p.wait_gone("DoplnkyView")
    p.wait("the accessory in the summary", lambda s: s.text("TVolba/TextDoplnku1"))

    p.click("TVolba/CommentButton")
    p.wait_window("PoznamkyView")
    p.click("PoznamkyView/Poznamky")
    p.type("Montaz od strony ulicy")
    p.click("PoznamkyView/OKButton")
    p.wait_gone("PoznamkyView")
    p.wait("the order button", lambda s: s.find("TVolba/ObjButton") and s.find("TVolba/ObjButton").enabled)
    shoot("okno", "TVolba")


def save_as(p, path, folder=None):
    """Plik → Ułożyć, the file dialog (opened in folder, when given) answered with path. The
    first save of a new job asks for its customer first: answered "Bez klienta"."""
    menu(p, "&Plik", "mSoubor/Ulozit")
    p.wait("the customer or the file dialog", lambda s: s.window("ZakazdefView") or s.window("QFileDialog"))
    if p.screen().window("ZakazdefView"):
        p.click("ZakazdefView/BezKlienta")
        p.wait_gone("ZakazdefView")
    p.wait_window("QFileDialog")
    if folder:
        shown = p.wait_control("QFileDialog/lookInCombo").text
        if shown.rstrip("/") != folder.rstrip("/"):
            raise Failure("the save dialog opens in %s, not in %s" % (shown, folder))
    p.field("QFileDialog/fileNameEdit", path)
    p.key("Return")
    p.wait_gone("QFileDialog")
    name = os.path.basename(path)
    p.wait("the caption with " + name, lambda s: s.window("TVolba") and s.window("TVolba").title.endswith(": " + name))
    if not os.path.isfile(path):
        raise Failure("the job file was not written: " + path)


def close(p, expected_code):
    """Plik → Koniec; unsaved work is not saved."""
    menu(p, "&Plik", "mSoubor/Konec")
    deadline = time.time() + 10
    while p.proc.poll() is None and time.time() < deadline:
        s = p.screen()
        if s.window("QMessageBox"):
            no = next((c for k, c in s.controls.items() if k.startswith("QMessageBox/") and c.text == "Nie"), None)
            if no:
                p.click(no.path)
        time.sleep(0.2)
    code = p.end()
    if code not in (expected_code if isinstance(expected_code, tuple) else (expected_code,)):
        raise Failure("exit code %s, expected %s" % (code, expected_code))
    log("closed with exit code", code)


def print_quote(p, pdf):
    p.click("TVolba/NabButton")
    p.wait_window("NabidkaView")
    p.click("NabidkaView/TiskButton")
    p.wait_window("QPrintDialog")
    printer = p.wait_control("QPrintDialog/printers").text
    if "PDF" not in printer:
        raise Failure("the print dialog offers %r, not the PDF file" % printer)
    p.field("QPrintDialog/filename", pdf)
    # Qt's own dialogs speak Polish where its translations are installed.
    button(p, "QPrintDialog", ("Wy&drukuj", "&Print"))
    p.wait_gone("QPrintDialog", timeout=30)
    deadline = time.time() + 20
    while not (os.path.isfile(pdf) and os.path.getsize(pdf) > 1000):
        if time.time() > deadline:
            raise Failure("no PDF written to " + pdf)
        time.sleep(0.2)
    p.click("NabidkaView/KonecButton")
    p.wait_gone("NabidkaView")


def installed(root, display, home, shots):
    exe = os.path.join(root, "usr", "bin", "quilmar")
    documents = os.path.join(home, "Documents")
    job = os.path.join(documents, "e2e.qms")
    own = os.path.join(home, ".local", "share", "quilmar")

    # First start: the per-user folder is seeded and shown in the about box.
    p = Program(exe, display, home, shots)
    try:
        p.wait_window("TVolba", timeout=30)
        p.shot("start")
        for f in ("DATA/vyplne.qmr", "DATA/Quilmar.cfg", "QMRlogo.jpg", "help/podrecznik.md"):
            if not os.path.isfile(os.path.join(own, f)):
                raise Failure("the per-user folder lacks " + f)
        menu(p, "Pomoc", "Napoveda/Oprogramu")
        folder = p.wait_control("About/Label5").text
        if own + "/" not in folder:
            raise Failure("the about box shows %r, not %s" % (folder, own))
        p.click("About/OKbutton")
        p.wait_gone("About")
        menu(p, "Pomoc", "Napoveda/Podrecznik")
        p.wait_window("PodrecznikView")
        p.shot("podrecznik")
        p.key("Escape")
        p.wait_gone("PodrecznikView")

        configure(p, lambda name, window: p.shot(name))
        shown = price(p)
        save_as(p, job, documents)
        p.shot("saved")
        log("configured and saved; the window shows", shown)

        # A second start with a file hands it to this window and ends.
        other = os.path.join(documents, "druga.qms")
        shutil.copy(job, other)
        second = subprocess.run([exe, other], env=p.env, timeout=20, capture_output=True)
        if second.returncode != 0:
            raise Failure("the second start ended with %d" % second.returncode)
        p.wait("the handed-over file in the caption",
               lambda s: s.window("TVolba") and s.window("TVolba").title.endswith(": druga.qms"))
        menu(p, "&Plik", "mSoubor/Ostatnio otwierane")
        recent = p.wait("the recent-files list", lambda s: s.window("Nedavne"))
        s = p.screen()
        entries = [c.text for k, c in s.controls.items() if k.startswith("Nedavne/")]
        if entries[:2] != ["&1 " + other, "&2 " + job]:
            raise Failure("recent files: %r" % entries)
        p.key("Escape", "Escape")
        close(p, 1)
    except Exception:
        p.shot("failed")
        p.kill()
        raise

    # Started again with the saved job: the same price; the quote printed to a PDF.
    p = Program(exe, display, home, shots, args=[job])
    try:
        p.wait_window("TVolba", timeout=30)
        again = p.wait("the job's price", lambda s: s.text("TVolba/CenaPoSleve").strip())
        if again != shown:
            raise Failure("the reopened job shows %s, the saved one showed %s" % (again, shown))
        pdf = os.path.join(home, "oferta.pdf")
        print_quote(p, pdf)
        text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True, timeout=20).stdout
        if "e2e" not in text:
            raise Failure("the quote PDF does not name the quote e2e")
        log("quote printed to", pdf)

        close(p, 1)
    except Exception:
        p.shot("failed")
        p.kill()
        raise

    gateway = os.path.join(root, "usr", "bin", "quilmar-gateway")
    if not os.path.exists(gateway):
        log("SKIP gateway step: the package holds no quilmar-gateway")
        return
    send_through_gateway(exe, gateway, display, home, shots, job, os.path.join(own, "DATA", "Quilmar.cfg"))


def set_ini(path, values):
    """Sets keys of an INI file as the dealer would with an editor: {section: {key: value}}.
    The file's bytes outside those keys stay as they are (Windows-1250, CR LF)."""
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").split("\r\n")
    for section, keys in values.items():
        keys = dict(keys)
        start = next((i for i, l in enumerate(lines) if l.strip().lower() == "[%s]" % section.lower()), None)
        if start is None:
            lines += ["[%s]" % section]
            start = len(lines) - 1
        end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("[")), len(lines))
        for i in range(start + 1, end):
            k = lines[i].split("=", 1)[0].strip()
            if k in keys:
                lines[i] = "%s=%s" % (k, keys.pop(k))
        lines[end:end] = ["%s=%s" % kv for kv in keys.items()]
    with open(path, "wb") as f:
        f.write("\r\n".join(lines).encode("latin-1"))


def send_through_gateway(exe, gateway, display, home, shots, job, config):
    """The dealer in gateway mode, pointed at the local gateway program on a free port,
    sends the order."""
    inbox = os.path.join(home, "brana")
    gw = subprocess.Popen([gateway, "--port", "0", "--dir", inbox], stdout=subprocess.PIPE, text=True)
    try:
        first = gw.stdout.readline()
        if "listening on 127.0.0.1:" not in first:
            raise Failure("quilmar-gateway did not start: %r" % first)
        port = first.split("listening on 127.0.0.1:")[1].split(",")[0].split()[0]
        set_ini(config, {"Firma": {"MapiGroup": "1", "Kod": "12345", "Mail": "salon@drzwi-przykladowy.pl"},
                         "Brana": {"Adresa": "http://127.0.0.1:" + port}})
        p = Program(exe, display, home, shots, args=[job])
        try:
            p.wait_window("TVolba", timeout=30)
            p.click("TVolba/ObjButton")
            p.wait_window("ObjedView")
            p.field("ObjedView/Cislo", "E2E-1")
            send = p.wait_control("ObjedView/MailButton")
            if send.text != "WWW":
                raise Failure("the order form's send button reads %r, not WWW" % send.text)
            p.click("ObjedView/MailButton")
            deadline = time.time() + 60
            while time.time() < deadline:
                s = p.screen()
                sent = os.path.isdir(inbox) and any(d.endswith("-ORDER") for d in os.listdir(inbox))
                box = next((w for w in s.windows if w.name == "QMessageBox"), None)
                if box:                              # the questions and the confirmation: yes / OK,
                    ctrls = [(k, c) for k, c in sorted(s.controls.items()) if k.startswith("QMessageBox/")]
                    buttons = [c for k, c in ctrls if k.startswith("QMessageBox/QPushButton")]
                    pick = None
                    if any("własny załącznik" in (c.text or "") for k, c in ctrls):  # no own attachment
                        pick = next((c for c in buttons if c.text.replace("&", "") in ("Nie", "No")), None)
                    if pick is None and buttons:
                        pick = buttons[0]
                    if pick:
                        p.click(pick.path)
                elif sent:
                    break
                time.sleep(0.3)
            else:
                raise Failure("the order did not reach the gateway")
            p.shot("gateway")
            log("order sent through the local gateway on port", port)
            p.click("ObjedView/KonecButton")
            p.wait_gone("ObjedView")
            close(p, (1, 2))                         # 2: the order counts as sent
        except Exception:
            p.shot("failed")
            p.kill()
            raise
    finally:
        gw.terminate()
        try:
            gw.wait(5)
        except subprocess.TimeoutExpired:
            gw.kill()
            gw.wait()


def guide(exe, display, home, out):
    """The guide's pictures: one window each, cropped from the screen."""
    os.makedirs(out, exist_ok=True)
    p = Program(exe, display, home, os.path.join(home, "shots"))
    try:
        p.wait_window("TVolba", timeout=30)
        time.sleep(2.5)                              # the splash closes itself

        def shoot(name, window):
            time.sleep(0.4)
            p.crop(name, window, os.path.join(out, name + ".png"))
        configure(p, shoot)
        p.click("TVolba/NabButton")
        p.wait_window("NabidkaView")
        shoot("oferta", "NabidkaView")
        p.click("NabidkaView/KonecButton")
        p.wait_gone("NabidkaView")
    finally:
        p.kill()
