"""Drives the real program on an X server as a dealer does: clicks and keys through
xdotool only. Where a control sits and what the windows show is read from the file the
program writes under its test switch QUILMAR_WINDOW_DUMP (gui/mainwindow/VypisOkna.h).

Used by the end-to-end test of the installed program (tests/e2e/installed.py) and by the
script that makes the guide's screenshots (tools/guide-shots.sh)."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    pass


def log(*args):
    print(*args, flush=True)


class Display:
    """A private Xvfb server on a free display number (Xvfb -displayfd)."""

    def __init__(self, size="1280x1024x24"):
        r, w = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", size, "-nolisten", "tcp"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        number = b""
        deadline = time.time() + 15
        while not number.endswith(b"\n"):
            if time.time() > deadline or self.proc.poll() is not None:
                self.close()
                raise Failure("Xvfb did not start")
            chunk = os.read(r, 16)
            if not chunk:
                break
            number += chunk
        os.close(r)
        self.name = ":" + number.decode().strip()

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


class Window:
    def __init__(self, name, title, rect, modal):
        self.name, self.title, self.rect, self.modal = name, title, rect, modal


class Control:
    def __init__(self, path, cls, text, rect, state):
        self.path, self.cls, self.text, self.rect, self.state = path, cls, text, rect, state

    @property
    def enabled(self):
        return self.state.split()[:1] == ["on"]

    @property
    def centre(self):
        x, y, w, h = self.rect
        return x + w // 2, y + h // 2


class Screen:
    """One reading of the dump file."""

    def __init__(self, text):
        self.windows = []
        self.controls = {}
        for line in text.splitlines():
            f = line.split("\t")
            if f[0] == "window" and len(f) >= 4:
                self.windows.append(Window(f[1], f[2], tuple(map(int, f[3].split())), len(f) > 4))
            elif len(f) >= 5:
                self.controls[f[0]] = Control(f[0], f[1], f[2], tuple(map(int, f[3].split())), f[4])

    def window(self, name):
        return next((w for w in self.windows if w.name == name), None)

    def modal(self):
        return next((w for w in self.windows if w.modal), None)

    def text(self, name):
        """The text of a control; empty when it is not shown."""
        c = self.find(name)
        return c.text if c else ""

    def find(self, name):
        """A control by "Window/Control" or by its own name in any window."""
        if "/" in name:
            return self.controls.get(name)
        for path, c in self.controls.items():
            if path.split("/", 1)[1] == name:
                return c
        return None


class Program:
    """The program on a display, with its own home folder and instance name."""

    def __init__(self, exe, display, home, shots, args=(), env=None):
        self.display, self.shots, self.step = display, shots, 0
        os.makedirs(shots, exist_ok=True)
        self.dump = os.path.join(home, "window.txt")
        if os.path.exists(self.dump):
            os.remove(self.dump)
        runtime = os.path.join(home, "run")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env = dict(os.environ)
        for k in ("QT_QPA_PLATFORM", "XDG_DATA_DIRS", "SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(k, None)
        self.env.update({
            "DISPLAY": display.name, "HOME": home, "XDG_RUNTIME_DIR": runtime,
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "QUILMAR_INSTANCE_ID": "e2e-%d" % os.getpid(),
            "QUILMAR_WINDOW_DUMP": self.dump, "LC_ALL": "C.UTF-8",
        })
        self.env.update(env or {})
        self.exe = exe
        self.log = open(os.path.join(shots, "program.log"), "ab")
        self.proc = subprocess.Popen([exe, *args], env=self.env, stdout=self.log, stderr=self.log)

    # ---- reading ---------------------------------------------------------------------
    def screen(self):
        try:
            with open(self.dump, encoding="utf-8") as f:
                return Screen(f.read())
        except FileNotFoundError:
            return Screen("")

    def wait(self, what, condition, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            s = self.screen()
            r = condition(s)
            if r:
                return r
            if self.proc.poll() is not None:
                raise Failure("the program ended (%s) while waiting for %s" % (self.proc.returncode, what))
            time.sleep(0.1)
        self.shot("timeout")
        raise Failure("timed out waiting for " + what)

    def wait_window(self, name, timeout=15):
        return self.wait("window " + name, lambda s: s.window(name), timeout)

    def wait_gone(self, name, timeout=15):
        return self.wait("window %s to close" % name, lambda s: s.window(name) is None, timeout)

    def wait_control(self, name, enabled=True, timeout=15):
        def ready(s):
            c = s.find(name)
            return c if c and (c.enabled or not enabled) else None
        return self.wait("control " + name, ready, timeout)

    def text(self, name):
        c = self.screen().find(name)
        return c.text if c else None

    # ---- acting (through the X server only) -----------------------------------------
    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=10,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def click(self, name, timeout=15):
        c = self.wait_control(name, True, timeout)
        x, y = c.centre
        self.xdo("mousemove", str(x), str(y))
        time.sleep(0.05)
        self.xdo("click", "1")
        time.sleep(0.15)
        return c

    def click_at(self, x, y):
        self.xdo("mousemove", str(x), str(y))
        time.sleep(0.05)
        self.xdo("click", "1")
        time.sleep(0.15)

    def key(self, *keys):
        for k in keys:
            self.xdo("key", "--delay", "40", k)
            time.sleep(0.1)

    def type(self, text):
        self.xdo("type", "--delay", "30", text)
        time.sleep(0.1)

    def field(self, name, text):
        """Replaces the text of an edit or spin box."""
        self.click(name)
        self.key("ctrl+a")
        self.type(text)

    def shot(self, label):
        self.step += 1
        out = os.path.join(self.shots, "%02d-%s.png" % (self.step, label))
        subprocess.run(["import", "-display", self.display.name, "-window", "root", out],
                       env=self.env, timeout=20, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return out

    def crop(self, label, window, out):
        """A picture of one window (for the guide)."""
        w = self.screen().window(window)
        if not w:
            raise Failure("no window " + window)
        x, y, ww, hh = w.rect
        subprocess.run(["import", "-display", self.display.name, "-window", "root",
                        "-crop", "%dx%d+%d+%d" % (ww, hh, x, y), "+repage", out],
                       env=self.env, timeout=20, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return out

    def end(self, timeout=15):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise Failure("the program did not end")
        finally:
            self.log.close()

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if not self.log.closed:
            self.log.close()
