#!/usr/bin/env bash
# A monkey soak of the desktop program: builds tests/app/desktop/soak/monkey_soak.cpp and runs
# it for SECONDS (default 300) with SEED (default: from the clock; printed, to replay a
# finding). Random input reaches the file choices, so the program never runs as root: invoked
# as root, the script builds, then runs itself again as user nobody with HOME and TMPDIR in a
# fresh scratch directory that user owns. TABULON_MONKEY_BUILD=build-asan soaks the
# AddressSanitizer and UBSan build (configured as scripts/sanitize-test.sh configures it).
# To replay a finding: the same SECONDS and SEED, or MONKEY_STEPS=N to stop after step N;
# MONKEY_VERBOSE=1 logs every action, MONKEY_GDB=1 runs the soak under gdb for a backtrace.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
seed="${2:-$(date +%s)}"
build="${TABULON_MONKEY_BUILD:-build}"
source_dir="$PWD"

if [ -z "${TABULON_MONKEY_BUILT:-}" ]; then
  if [ ! -f "$build/build.ninja" ]; then
    if [ "$build" = build-asan ]; then
      CXX=clang++ cmake -S . -B "$build" -G Ninja -DTABULON_SANITIZE=ON -DTABULON_FUZZ=ON -DCMAKE_BUILD_TYPE=Sanitize \
        -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -gline-tables-only" >/dev/null
    else
      CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
  fi
  cmake --build "$build" -j"${TABULON_BUILD_JOBS:-4}" --target monkey_soak
fi

if [ "$(id -u)" = 0 ]; then
  # The soak and the shipped example it copies must be readable by the unprivileged user.
  chmod -R o+rX "$source_dir/data" "$build/tests/monkey_soak"
  dir="$source_dir"
  while [ "$dir" != / ]; do chmod o+x "$dir"; dir="$(dirname "$dir")"; done
  scratch="$(mktemp -d /tmp/tabulon-monkey-XXXXXX)"
  chown 65534:65534 "$scratch"
  chmod 700 "$scratch"
  echo "monkey: running as nobody in $scratch"
  exec setpriv --reuid=65534 --regid=65534 --clear-groups \
    env -i PATH="$PATH" HOME="$scratch" TMPDIR="$scratch" TABULON_MONKEY_BUILT=1 TABULON_MONKEY_BUILD="$build" \
    TABULON_MONKEY_SCRATCH="$scratch" ${MONKEY_STEPS:+MONKEY_STEPS=$MONKEY_STEPS} \
    ${MONKEY_VERBOSE:+MONKEY_VERBOSE=1} ${MONKEY_GDB:+MONKEY_GDB=1} ${MONKEY_NO_CRASH_HANDLER:+MONKEY_NO_CRASH_HANDLER=1} ${MONKEY_HANG_SECONDS:+MONKEY_HANG_SECONDS=$MONKEY_HANG_SECONDS} LANG=C.UTF-8 bash "$source_dir/scripts/monkey.sh" "$seconds" "$seed"
fi

[ "$(id -u)" != 0 ] || { echo "monkey: refusing to run as root" >&2; exit 1; }
scratch="${TABULON_MONKEY_SCRATCH:-$(mktemp -d "${TMPDIR:-/tmp}/tabulon-monkey-XXXXXX")}"
export HOME="$scratch" TMPDIR="$scratch" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$source_dir/scripts/lsan.supp:print_suppressions=0}"
cd "$scratch"
echo "monkey: seed $seed, $seconds seconds, $build (replay: bash scripts/monkey.sh $seconds $seed)"
status=0
wrap=()
[ -z "${MONKEY_GDB:-}" ] || wrap=(gdb -q -batch -ex run -ex "thread apply all bt 25" --args)
"${wrap[@]}" "$source_dir/$build/tests/monkey_soak" "$seconds" "$seed" "$scratch/soak" 2> >(grep -v "This plugin does not support" >&2) || status=$?
if [ "$status" = 0 ]; then
  cd / && rm -rf "$scratch"
else
  echo "monkey: FAILED (status $status), seed $seed; what it left: $scratch" >&2
fi
exit "$status"
