#!/bin/sh
# Every build is hardened, and takes CPPFLAGS as well as CXXFLAGS and LDFLAGS: this build's
# programs pass hardening-check, and a build directory made with CPPFLAGS compiles with them,
# a _FORTIFY_SOURCE level given there replacing the build's own, and a flag given by the
# builder is not added again.
#   build_flags_test.sh SOURCE_DIR BUILD_DIR CMAKE CXX_COMPILER FORTIFIED(1 or 0)
set -u
source_dir=$1
build=$2
cmake=$3
compiler=$4
fortified=$5
status=0

if command -v hardening-check >/dev/null 2>&1; then
  # Not control-flow protection: the C library's start files lack its marking. Where the build
  # has no fortified calls (see tests/CMakeLists.txt), FORTIFIED is 0.
  options=--nocfprotection
  [ "$fortified" = 1 ] || options="$options --nofortify"
  report=$(hardening-check $options "$build/kelvaro" "$build/kelvaro-mkplanetxy") ||
    { echo "$report"; status=1; }
else
  echo "hardening-check (devscripts) is not installed: the programs are not checked"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
CPPFLAGS="-D_FORTIFY_SOURCE=1 -DKELVARO_GIVEN_IN_CPPFLAGS" \
  "$cmake" -S "$source_dir" -B "$scratch" -DCMAKE_CXX_COMPILER="$compiler" >/dev/null ||
  { echo "configuring with CPPFLAGS failed"; exit 1; }
flags=$(cat "$scratch/CMakeFiles/kelvaro_core.dir/flags.make")
for wanted in -DKELVARO_GIVEN_IN_CPPFLAGS -D_FORTIFY_SOURCE=1; do
  case "$flags" in
    *"$wanted"*) ;;
    *) echo "a build configured with CPPFLAGS does not compile with $wanted"; status=1 ;;
  esac
done
case "$flags" in
  *-D_FORTIFY_SOURCE=2*) echo "the build's own _FORTIFY_SOURCE=2 comes on top of CPPFLAGS' level"; status=1 ;;
esac

# Flags and build type as debhelper gives them (dpkg-buildflags' CPPFLAGS inside CXXFLAGS as
# well): no option comes twice on a compile or link line of the programs.
rm -rf "$scratch" && mkdir "$scratch"
cppflags="-Wdate-time -D_FORTIFY_SOURCE=2"
CPPFLAGS="$cppflags" LDFLAGS="-Wl,-z,relro -Wl,-z,now" \
  CXXFLAGS="-g -O2 -ffile-prefix-map=$source_dir=. -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security -fcf-protection $cppflags" \
  "$cmake" -S "$source_dir" -B "$scratch" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=None \
  >/dev/null || { echo "configuring with dpkg's flags failed"; exit 1; }
for line in "$(grep -E '^CXX_(FLAGS|DEFINES) ' "$scratch/CMakeFiles/kelvaro_core.dir/flags.make")" \
            "$(cat "$scratch/CMakeFiles/kelvaro.dir/link.txt")"; do
  twice=$(printf '%s\n' $line | grep -- '^-' | sort | uniq -d)
  [ -z "$twice" ] || { echo "given twice with dpkg's flags:" $twice; status=1; }
done
exit $status
