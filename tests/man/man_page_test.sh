#!/bin/sh
# A manual page renders without a single warning, and names every long option that its
# program's --help lists.
#   man_page_test.sh PAGE PROGRAM
# Exit status 77 (skipped) when groff is not installed.
set -u
page=$1
program=$2

command -v groff >/dev/null 2>&1 || { echo "groff is not installed"; exit 77; }

status=0
warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "$page: groff warns:"
  echo "$warnings"
  status=1
fi

help=$("$program" --help) || { echo "$program --help failed"; exit 1; }
for option in $(printf '%s\n' "$help" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  # In roff source every dash of an option is written \-.
  escaped=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
  if ! grep -q -- "$escaped" "$page"; then
    echo "$page does not mention $option"
    status=1
  fi
done
exit $status
