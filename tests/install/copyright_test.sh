#!/bin/sh
# debian/copyright names the licence of every file that came from elsewhere: each data file
# under tests/, fuzz/ and examples/ (all but the sources and scripts) falls under a stanza of
# its own, not under "Files: *" of the project's own code; and every pattern there matches a
# file, so that no stanza outlives its files.
#   copyright_test.sh SOURCE_DIR
set -uf
cd "$1" || exit 1
# Each pattern of a Files field, one a line, after its stanza's number.
patterns=$(awk '
  /^Files:/ { stanza++; in_files = 1; sub(/^Files:/, ""); }
  /^[^ \t]/ && !/^Files:/ { in_files = 0 }
  in_files { for (i = 1; i <= NF; i++) print stanza, $i }
' debian/copyright)
[ -n "$patterns" ] || { echo "debian/copyright has no Files stanza"; exit 1; }

# The pattern of the last stanza that matches FILE (the one that applies to it), or nothing.
governing() {
  printf '%s\n' "$patterns" | {
    found=
    while read -r stanza pattern; do
      # Unquoted, a pattern matches as in debian/copyright: "*" also matches "/".
      case "$1" in $pattern) found=$pattern ;; esac
    done
    printf '%s' "$found"
  }
}

status=0
files=$(find tests fuzz examples -type f ! -name '*.cpp' ! -name '*.hpp' ! -name '*.sh' \
          ! -name CMakeLists.txt | LC_ALL=C sort)
for file in $files; do
  pattern=$(governing "$file")
  if [ -z "$pattern" ] || [ "$pattern" = "*" ]; then
    echo "$file: no stanza of its own in debian/copyright"
    status=1
  fi
done
all_files=$(find . \( -path ./.git -o -path './build*' -o -path './obj-*' \) -prune -o -type f -print |
              sed 's|^\./||')
printf '%s\n' "$patterns" | while read -r stanza pattern; do
  matched=no
  for file in $all_files; do
    case "$file" in $pattern) matched=yes; break ;; esac
  done
  [ "$matched" = yes ] || { echo "debian/copyright: '$pattern' matches no file"; exit 1; }
done || status=1
exit $status
