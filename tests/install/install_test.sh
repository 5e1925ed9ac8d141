#!/bin/sh
# `cmake --install` into an empty prefix puts exactly the programs, the manual pages, the
# desktop entry and the documents with the example game there, and the installed program and
# pages work from there.
#   install_test.sh BUILD_DIR CMAKE
set -u
build=$1
cmake=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }

expected='bin/kelvaro
bin/kelvaro-mkplanetxy
share/applications/kelvaro.desktop
share/doc/kelvaro/LICENSE
share/doc/kelvaro/README.md
share/doc/kelvaro/examples/player7/README
share/doc/kelvaro/examples/player7/bdata7.dat
share/doc/kelvaro/examples/player7/bdata7.dis
share/doc/kelvaro/examples/player7/beamspec.dat
share/doc/kelvaro/examples/player7/engspec.dat
share/doc/kelvaro/examples/player7/gen7.dat
share/doc/kelvaro/examples/player7/hullspec.dat
share/doc/kelvaro/examples/player7/pdata7.dat
share/doc/kelvaro/examples/player7/pdata7.dis
share/doc/kelvaro/examples/player7/planet.nm
share/doc/kelvaro/examples/player7/race.nm
share/doc/kelvaro/examples/player7/ship7.dat
share/doc/kelvaro/examples/player7/ship7.dis
share/doc/kelvaro/examples/player7/torpspec.dat
share/doc/kelvaro/examples/player7/truehull.dat
share/doc/kelvaro/examples/player7/xyplan.dat
share/man/man1/kelvaro-mkplanetxy.1.gz
share/man/man1/kelvaro.1.gz'
installed=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$installed" != "$expected" ]; then
  echo "installed files differ from the expected ones:"
  printf '%s\n' "$installed" > "$prefix.got"
  printf '%s\n' "$expected" | diff - "$prefix.got"
  rm -f "$prefix.got"
  exit 1
fi

status=0
version=$("$prefix/bin/kelvaro" --version)
[ "$version" = "kelvaro 3.31" ] || { echo "installed kelvaro --version says: $version"; status=1; }
for page in kelvaro kelvaro-mkplanetxy; do
  gzip -dc "$prefix/share/man/man1/$page.1.gz" | grep -q '^\.TH ' ||
    { echo "$page.1.gz is not a manual page"; status=1; }
  if command -v man >/dev/null 2>&1; then
    found=$(MANPATH="$prefix/share/man" man -w "$page" 2>&1)
    [ "$found" = "$prefix/share/man/man1/$page.1.gz" ] ||
      { echo "man -w $page found: $found"; status=1; }
  fi
done
exit $status
