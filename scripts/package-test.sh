#!/usr/bin/env bash
# Builds the Debian package of this tree as a distribution would (dpkg-buildpackage), checks
# it with lintian (no errors), installs it with its dependencies and runs the installed
# program: its version without a display, a headless print and render of the shipped
# example, and the desktop program on a private X server. A full build, so it is slow and
# not part of scripts/test.sh. The package, the build log, lintian's report and a screenshot
# of the desktop program stay in OUT_DIR; the package is removed again unless
# TABULON_KEEP_PACKAGE=1 (or it was installed before).
#   bash scripts/package-test.sh [OUT_DIR]        (default build-package/)
# TABULON_PACKAGE_JOBS sets how many compilers run at once (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
out=$(realpath -m "${1:-build-package}")
say() { echo "package-test: $*" >&2; }
fail() { say "FAILED: $*"; exit 1; }

bash scripts/bootstrap.sh
# Only this test needs the packaging tools, and an X server with a hand to find its window.
bash scripts/install-packages.sh package-test debhelper dpkg-dev lintian xvfb xdotool
if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi

# The tree as it is, uncommitted changes too, without build output: dpkg-buildpackage writes
# its results beside the tree it builds.
rm -rf "$out"
mkdir -p "$out/src"
git ls-files -z --cached --others --exclude-standard |
  perl -0 -ne 'chomp; print "$_\0" if -e' |
  tar --null -T - -cf - | tar -xf - -C "$out/src"

version=$(sed -n 's/^project(Tabulon VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
package_version=$(cd "$out/src" && dpkg-parsechangelog -S Version)
[ "$package_version" = "$version" ] || fail "debian/changelog says $package_version, CMakeLists.txt $version"

say "building the package (the log: $out/build.log)"
start=$SECONDS
(cd "$out/src" && dpkg-checkbuilddeps && dpkg-buildpackage -us -uc -b -j"${TABULON_PACKAGE_JOBS:-4}") >"$out/build.log" 2>&1 ||
  { tail -n 40 "$out/build.log" >&2; fail "dpkg-buildpackage"; }
say "built in $((SECONDS - start)) s"
deb=$(ls "$out"/tabulon_"$version"_*.deb)

lintian --fail-on error --display-info "$out"/tabulon_"$version"_*.changes >"$out/lintian.txt" 2>&1 ||
  { cat "$out/lintian.txt" >&2; fail "lintian found errors"; }
say "lintian: $(grep -c '^E:' "$out/lintian.txt" || true) errors, $(grep -c '^W:' "$out/lintian.txt" || true) warnings, $(grep -c '^I:' "$out/lintian.txt" || true) notes ($out/lintian.txt)"

installed_before=$(dpkg-query -W -f='${Status}' tabulon 2>/dev/null | grep -c "install ok installed" || true)
scratch=$(mktemp -d)
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  [ -n "${gui:-}" ] && kill "$gui" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
  if [ "$installed_before" = 0 ] && [ "${TABULON_KEEP_PACKAGE:-0}" != 1 ]; then
    "${as_root[@]}" dpkg --purge tabulon >/dev/null 2>&1 || true
  fi
}
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "$deb" >"$out/install.log" 2>&1 ||
  { cat "$out/install.log" >&2; fail "the package does not install"; }

# The installed program, started as a user would: from its place on the PATH, in a
# directory of its own, with a home of its own.
export HOME=$scratch/home
mkdir -p "$HOME"
cd "$scratch"
tabulon=/usr/bin/tabulon
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$tabulon" --version)" = "tabulon $version" ] || fail "tabulon --version"
man -w tabulon | grep -q '^/usr/share/man/man1/tabulon.1.gz$' || fail "no manual page"
desktop-file-validate /usr/share/applications/org.tabulon.tabulon.desktop || fail "the installed launcher"
appstreamcli validate --no-net /usr/share/metainfo/org.tabulon.tabulon.metainfo.xml >/dev/null || fail "the installed metainfo"
bash -c 'source /usr/share/bash-completion/bash_completion; _completion_loader tabulon; complete -p tabulon' |
  grep -q _tabulon || fail "bash-completion does not find the completion"
example=/usr/share/tabulon/examples/ADDRESS.LOF
env -u DISPLAY -u WAYLAND_DISPLAY "$tabulon" print "$example" -o address.pdf || fail "tabulon print"
pdftotext address.pdf - | grep -q . || fail "the printed PDF has no text"
env -u DISPLAY -u WAYLAND_DISPLAY "$tabulon" render "$example" -o address.png --dpi 50 || fail "tabulon render"
pngtopnm address.png >/dev/null || fail "the rendered PNG"
"$tabulon" stocks | head -n 1 | grep -q '^0  ' || fail "tabulon stocks"

# The desktop program on a private X server: its frame appears and it keeps running.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n" "$tabulon" gui --no-splash "$example" >"$out/gui.log" 2>&1 &
gui=$!
window=""
for _ in $(seq 200); do
  window=$(DISPLAY=":$n" xdotool search --onlyvisible --class '^tabulon$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$gui" 2>/dev/null || break
  sleep 0.1
done
[ -n "$window" ] || { cat "$out/gui.log" >&2; fail "tabulon gui shows no window"; }
sleep 2
kill -0 "$gui" 2>/dev/null || { cat "$out/gui.log" >&2; fail "tabulon gui ended by itself"; }
DISPLAY=":$n" import -window root "$out/gui.png" 2>/dev/null || true
say "tabulon gui: the window \"$(DISPLAY=":$n" xdotool getwindowname "$window")\" (a screenshot: $out/gui.png)"
say "ok: $(basename "$deb")"
