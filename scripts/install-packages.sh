#!/usr/bin/env bash
# Installs the Debian packages named as arguments that are not installed yet; quiet when all
# are there. Works as root or through sudo. The first argument names the caller in messages.
#   bash scripts/install-packages.sh NAME PACKAGE...
set -euo pipefail
who=$1
shift

missing=()
for p in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "$who: these packages are missing and I am not root (no sudo): ${missing[*]}" >&2
  exit 1
fi

echo "$who: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq >/dev/null
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
