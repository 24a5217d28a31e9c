#!/usr/bin/env bash
# tabulon --version prints the project's version without a display and without its Qt
# module (the executable is run alone, away from the module), and the files that name the
# version outside the build (the AppStream release, the Debian changelog) name the same one.
#   version_test.sh TABULON_EXE VERSION SOURCE_DIR
set -euo pipefail
exe=$1
version=$2
source=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "version_test: $*" >&2; exit 1; }

cp "$exe" "$scratch/tabulon"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/tabulon" --version) || fail "exit status $?"
[ "$got" = "tabulon $version" ] || fail "prints \"$got\", not \"tabulon $version\""
# A write that fails is not reported as done.
if "$scratch/tabulon" --version >/dev/full 2>/dev/null; then fail "succeeds on a full disk"; fi

release=$(grep -o '<release version="[^"]*"' "$source/data/desktop/tabulon.metainfo.xml" | head -n 1 | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "the metainfo's newest release is $release, not $version"
package=$(head -n 1 "$source/debian/changelog" | sed -n 's/^tabulon (\([^)]*\)).*/\1/p')
[ "${package%-*}" = "$version" ] || fail "debian/changelog's newest entry is $package, not $version"
echo "version_test: ok"
