#!/usr/bin/env bash
# Checks the Debian package's contents and metadata without installing it:
#   check-deb.sh PACKAGE_DIR      (the folder cpack wrote quilmar_*.deb to)
set -euo pipefail
deb=$(ls -t "$1"/quilmar_*.deb 2>/dev/null | head -n1 || true)
[ -n "$deb" ] || { echo "no quilmar_*.deb in $1"; exit 1; }
fail=0
bad() { echo "FAIL: $*"; fail=1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for f in /usr/bin/quilmar /usr/bin/quilmar-cli \
         /usr/share/quilmar/DATA/vyplne.qmr /usr/share/quilmar/DATA/barvy.qmr \
         /usr/share/quilmar/DATA/dekory.qmr /usr/share/quilmar/DATA/doplnky.qmr \
         /usr/share/quilmar/DATA/Quilmar.cfg /usr/share/quilmar/DATA/quilmar.qmr \
         /usr/share/quilmar/QMRlogo.jpg /usr/share/quilmar/quilmar.ico \
         /usr/share/quilmar/help/podrecznik.md /usr/share/quilmar/przyklady/demo.qms \
         /usr/share/applications/quilmar.desktop /usr/share/mime/packages/quilmar.xml \
         /usr/share/icons/hicolor/48x48/apps/quilmar.png /usr/share/icons/hicolor/256x256/apps/quilmar.png; do
  grep -qx "$f" <<<"$contents" || bad "missing $f"
done
for d in RYSY VYPLNE ZASKLENI BARVY DEKORY DOPLNKY VITRAZE; do
  grep -q "^/usr/share/quilmar/$d/.*\.jpg$" <<<"$contents" || bad "no pictures in /usr/share/quilmar/$d"
done
# The guide is the Polish one, and every picture it shows is packaged beside it.
guide=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/quilmar/help/podrecznik.md 2>/dev/null || true)
grep -q '^# Quilmar – podręcznik' <<<"$guide" || bad "the packaged guide is not the Polish one"
for pic in $(grep -oE '\]\([^)/]+\.png\)' <<<"$guide" | sed 's/^](//; s/)$//'); do
  grep -qx "/usr/share/quilmar/help/$pic" <<<"$contents" || bad "the guide shows $pic, which is not packaged"
done
# What a developer's runs leave in the program folder is not packaged.
grep -q 'QMRobj\.qmr$' <<<"$contents" && bad "the order attachment QMRobj.qmr is packaged"
# The gateway program goes in when it is built.
if [ -x "$(dirname "$1")/bin/quilmar-gateway" ]; then
  grep -qx /usr/bin/quilmar-gateway <<<"$contents" || bad "missing /usr/bin/quilmar-gateway"
fi

[ "$(dpkg-deb -f "$deb" Package)" = quilmar ] || bad "package name"
arch=$(dpkg --print-architecture)
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || bad "architecture is not $arch"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6widgets6 libqt6printsupport6 libqt6network6 libcurl4 libstdc++6 \
         qt6-qpa-plugins fonts-dejavu-core xdg-utils hicolor-icon-theme shared-mime-info; do
  tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$p" || bad "Depends lacks $p"
done
# Read whole before matching: grep -q stops early, and pipefail would count dpkg-deb's SIGPIPE.
[[ "$(dpkg-deb -f "$deb" Description)" == "Door infill"* ]] || bad "no description"

# The desktop entry and the MIME package as installed.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$scratch/usr/share/applications/quilmar.desktop" || bad "desktop entry not valid"
fi
grep -q '^MimeType=.*application/x-quilmar-job;' "$scratch/usr/share/applications/quilmar.desktop" ||
  bad "desktop entry does not open job files"
if command -v xmllint >/dev/null; then
  xmllint --noout "$scratch/usr/share/mime/packages/quilmar.xml" || bad "MIME package is not well-formed"
fi
# Every library the programs link is found (the declared packages are installed here).
for b in "$scratch"/usr/bin/*; do
  ldd "$b" | grep -q 'not found' && bad "$b: a library is not found"
done

[ $fail -eq 0 ] && echo "package $deb: contents and metadata ok"
exit $fail
