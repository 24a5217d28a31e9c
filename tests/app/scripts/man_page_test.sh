#!/usr/bin/env bash
# The manual page is clean groff (man's and mandoc's warnings), names the program for
# whatis, and it and the bash completion know every command and option the command line
# takes (read from app/cli/), so a new option cannot be left out of either.
#   man_page_test.sh MAN_PAGE SOURCE_DIR     (the page as the build made it)
set -euo pipefail
page=$1
source=$2
completion=$source/data/completion/tabulon
failed=0
problem() { echo "man_page_test: $*" >&2; failed=1; }

lint=$(mandoc -T lint -W warning "$page" 2>&1) || problem "mandoc: $lint"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || true
[ -z "$warnings" ] || problem "man: $warnings"
lexgrog "$page" | grep -q '"tabulon - ' || problem "lexgrog finds no NAME line"

# The page's source with its escaped hyphens plain.
text=$(sed 's/\\-/-/g' "$page")
commands=$(grep -o '^ *{"[a-z]*",' "$source/app/cli/cli.cpp" | tr -dc 'a-z\n'; echo gui)
[ "$(echo "$commands" | wc -l)" -ge 10 ] || problem "found only these commands in app/cli/cli.cpp: $commands"
for c in $commands; do
  grep -Eq "^\.(B|BI|BR) $c( |$)" <<< "$text" || problem "the page has no entry for the command $c"
  grep -q "commands=\".*\b$c\b" "$completion" || problem "the completion does not offer the command $c"
done
options=$(grep -oh '"--[a-z][a-z-]*"' "$source"/app/cli/*.cpp | tr -d '"' | sort -u; echo -o)
for o in $options; do
  grep -qF -- "$o" <<< "$text" || problem "the page does not name $o"
  grep -qE -- "(^|[ \"])$o([ \"]|$)" "$completion" || problem "the completion does not offer $o"
done
[ $failed -eq 0 ] && echo "man_page_test: ok"
exit $failed
