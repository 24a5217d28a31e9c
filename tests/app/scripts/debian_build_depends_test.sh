#!/usr/bin/env bash
# Every build dependency of the Debian package is a package the bootstrap installs, so a
# machine set up by scripts/bootstrap.sh builds the package (debhelper, which provides
# debhelper-compat, comes with the package test's own tools).
#   debian_build_depends_test.sh SOURCE_DIR
set -euo pipefail
source=$1
bootstrap=$(sed -n '/^packages=(/,/^)/p' "$source/scripts/bootstrap.sh" | sed 's/#.*//' | tr -s ' \t()' '\n\n')
depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$source/debian/control" | sed '$d; s/^Build-Depends://' |
  tr ',' '\n' | sed 's/[([<].*//; s/[[:space:]]//g' | sed '/^$/d')
[ -n "$depends" ] || { echo "debian_build_depends_test: no Build-Depends in debian/control" >&2; exit 1; }
failed=0
for d in $depends; do
  [ "$d" = debhelper-compat ] && continue
  grep -qx -- "$d" <<< "$bootstrap" || { echo "debian_build_depends_test: $d is not in scripts/bootstrap.sh" >&2; failed=1; }
done
[ $failed -eq 0 ] && echo "debian_build_depends_test: ok"
exit $failed
