#!/usr/bin/env bash
# The bash completion completes the commands, their options and the options' values, and
# offers layouts where a layout goes, as bash-completion loads it.
#   completion_test.sh COMPLETION_FILE
set -uo pipefail
completion=$1
framework=/usr/share/bash-completion/bash_completion
[ -f "$framework" ] || { echo "completion_test: no bash-completion ($framework)" >&2; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
touch A.LOF b.lof c.txt d.xml
mkdir folder

bash --norc --noprofile -c '
  source "$1" && source "$2" || exit 1
  complete -p tabulon | grep -qx "complete -F _tabulon tabulon" || { echo "completion_test: not registered: $(complete -p tabulon)"; exit 1; }
  failed=0
  # LINE (the cursor at its end) and the words expected, sorted, one space apart.
  check() {
    local line=$1 want=$2
    read -ra COMP_WORDS <<< "$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _tabulon tabulon "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    local got
    got=$(printf "%s\n" "${COMPREPLY[@]}" | sed "/^$/d" | sort | tr "\n" " " | sed "s/ $//")
    if [ "$got" != "$want" ]; then
      echo "completion_test: \"$line\": got \"$got\", want \"$want\""
      failed=1
    fi
  }
  check "tabulon " "dump export gui help import print printers records render sort stocks"
  check "tabulon h" "help"
  check "tabulon help " "dump export gui help import print printers records render sort stocks"
  check "tabulon help p" "print printers"
  check "tabulon help print " ""
  check "tabulon re" "records render"
  check "tabulon p" "print printers"
  check "tabulon --v" "--version"
  check "tabulon --no-splash g" "gui"
  check "tabulon dump " "A.LOF b.lof folder"
  check "tabulon gui " "A.LOF b.lof folder"
  check "tabulon sort A.LOF " ""
  check "tabulon sort A.LOF --d" "--descending"
  check "tabulon render A.LOF --co" "--colours --copies-field"
  check "tabulon render A.LOF --colours " "colour grey mono"
  check "tabulon render A.LOF --d" "--delimiter --dpi --duplicate"
  check "tabulon print A.LOF --paper a" "a4 a5"
  check "tabulon print A.LOF --c" "--copies --copies-field"
  check "tabulon print A.LOF --p" "--paper --printer"
  check "tabulon print A.LOF --printer d" "default"
  check "tabulon stocks --" "--import --json --stocks"
  check "tabulon stocks --import " "d.xml folder"
  check "tabulon import c.txt --delimiter s" "semicolon space"
  check "tabulon import c.txt --" "--delimiter --header --replace --skip"
  check "tabulon export A.LOF -" "-o"
  exit $failed
' completion_test "$framework" "$completion"
status=$?
[ $status -eq 0 ] && echo "completion_test: ok"
exit $status
