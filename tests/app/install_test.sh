#!/usr/bin/env bash
# Installs the build into a scratch directory and checks that a desktop finds what it needs:
# the program and its modules, the stock list, the launcher for layouts with its metainfo and
# icons, the manual page and the completion, and a file type that the desktop's own type
# database gives to layout files by name (either case) and by content.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DESTDIR="$scratch" cmake --install "$build" >/dev/null
prefix=$(find "$scratch" -path '*/bin/tabulon' -printf '%h\n' | head -n 1)
prefix=${prefix%/bin}
share=$prefix/share
fail() { echo "install_test: $*" >&2; exit 1; }

[ -x "$prefix/bin/tabulon" ] || fail "no program"
[ -f "$share/tabulon/LBSPECS.DAT" ] || fail "no stock list"
# The program's Qt module, and beside it the modules it loads when a picture or a file needs them.
for module in tabulon-qt tabulon-pdf tabulon-svg tabulon-wpg tabulon-zip tabulon-tiff; do
  [ -f "$prefix/lib/tabulon/$module.so" ] || fail "no $module.so"
done
desktop=$share/applications/org.tabulon.tabulon.desktop
[ -f "$desktop" ] || fail "no launcher"
grep -qx 'Exec=tabulon gui %F' "$desktop" || fail "the launcher does not open files"
grep -qx 'MimeType=application/x-tabulon-layout;' "$desktop" || fail "the launcher names no layout type"
metainfo=$share/metainfo/org.tabulon.tabulon.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metainfo"
grep -q '<launchable type="desktop-id">org.tabulon.tabulon.desktop</launchable>' "$metainfo" ||
  fail "the metainfo names another launcher"
[ -f "$share/icons/hicolor/scalable/apps/tabulon.svg" ] || fail "no scalable icon"
[ -f "$share/icons/hicolor/scalable/mimetypes/application-x-tabulon-layout.svg" ] || fail "no icon for layout files"
[ -f "$share/man/man1/tabulon.1" ] || fail "no manual page"
! grep -q '@[A-Z_]*@' "$share/man/man1/tabulon.1" || fail "the manual page names no version"
[ -f "$share/bash-completion/completions/tabulon" ] || fail "no bash completion"
[ -f "$share/tabulon/help/about.html" ] || fail "no user guide"
[ ! -e "$share/tabulon/help/help.qrc" ] || fail "the user guide's resource list is installed"

update-mime-database "$share/mime"
cp "$source/data/examples/ADDRESS.LOF" "$scratch/upper.LOF"
cp "$source/data/examples/ADDRESS.LOF" "$scratch/lower.lof"
cp "$source/data/examples/ADDRESS.LOF" "$scratch/no-extension"
printf 'not a layout' > "$scratch/other"
for f in upper.LOF lower.lof no-extension; do
  type=$(XDG_DATA_DIRS="$share:/usr/share" gio info -a standard::content-type "$scratch/$f" | sed -n 's/.*content-type: //p')
  [ "$type" = application/x-tabulon-layout ] || fail "$f is $type"
done
type=$(XDG_DATA_DIRS="$share:/usr/share" gio info -a standard::content-type "$scratch/other" | sed -n 's/.*content-type: //p')
[ "$type" != application/x-tabulon-layout ] || fail "any file is a layout"
echo "install_test: ok"
