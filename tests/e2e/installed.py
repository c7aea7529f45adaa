#!/usr/bin/env python3
"""End-to-end test of the installed program.

    installed.py PACKAGE_DIR WORK_DIR

Unpacks the newest quilmar_*.deb of PACKAGE_DIR into WORK_DIR/root (dpkg -x), checks its
desktop entry and file types there, then starts the installed program on a private Xvfb
server with a fresh home folder and drives it as a dealer does, through the X server only
(tests/e2e/dealer.py). The screenshots of every step stay in WORK_DIR/shots when a step
fails; they are removed after a passing run."""

import glob
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dealer  # noqa: E402
from dealer import Failure, log  # noqa: E402
import walkthrough  # noqa: E402


def run(cmd, env=None, timeout=30):
    r = subprocess.run(cmd, env=env, timeout=timeout, capture_output=True, text=True)
    if r.returncode != 0:
        raise Failure("%s failed (%d): %s" % (" ".join(cmd), r.returncode, r.stderr.strip()))
    return r.stdout.strip()


def unpack(package_dir, work):
    debs = sorted(glob.glob(os.path.join(package_dir, "quilmar_*.deb")), key=os.path.getmtime)
    if not debs:
        raise Failure("no quilmar_*.deb in " + package_dir)
    root = os.path.join(work, "root")
    run(["dpkg-deb", "-x", debs[-1], root])
    log("unpacked", debs[-1])
    return root


def check_desktop_and_types(root, work):
    """The package's desktop entry and MIME types, found through XDG_DATA_DIRS alone."""
    share = os.path.join(root, "usr", "share")
    run(["update-mime-database", os.path.join(share, "mime")], timeout=60)
    home = os.path.join(work, "mime-home")
    os.makedirs(home, exist_ok=True)
    env = dict(os.environ, XDG_DATA_DIRS=share + ":/usr/share", XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CONFIG_HOME=os.path.join(home, "config"), HOME=home)
    env.pop("XDG_CURRENT_DESKTOP", None)
    job = os.path.join(home, "zlecenie.qms")
    with open(job, "w") as f:
        f.write("[Objednavka]\r\nVerze=5.2\r\nTyp=1\r\n")
    attachment = os.path.join(home, "QMRobj.qmr")
    shutil.copy(job, attachment)
    bare = os.path.join(home, "zlecenie-bez-rozszerzenia")
    shutil.copy(job, bare)
    for path, expected in ((job, "application/x-quilmar-job"), (attachment, "application/x-quilmar-order"),
                           (bare, "application/x-quilmar-job")):
        out = run(["gio", "info", "-a", "standard::content-type", path], env=env)
        if "standard::content-type: " + expected not in out:
            raise Failure("%s: expected %s, gio says: %s" % (path, expected, out))
    for mime in ("application/x-quilmar-job", "application/x-quilmar-order"):
        default = run(["xdg-mime", "query", "default", mime], env=env)
        if default != "quilmar.desktop":
            raise Failure("xdg-mime query default %s: %r" % (mime, default))
    log("desktop entry and file types: ok")


def main():
    package_dir, work = sys.argv[1], os.path.abspath(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    started = time.time()
    root = unpack(package_dir, work)
    check_desktop_and_types(root, work)

    display = dealer.Display()
    shots = os.path.join(work, "shots")
    try:
        walkthrough.installed(root, display, os.path.join(work, "home"), shots)
    except Exception:
        log("FAILED; screenshots and the program's output are in", shots)
        raise
    finally:
        display.close()
    shutil.rmtree(shots, ignore_errors=True)
    log("end-to-end test passed in %.0f s" % (time.time() - started))


if __name__ == "__main__":
    try:
        main()
    except Failure as e:
        print("FAIL:", e, flush=True)
        sys.exit(1)
