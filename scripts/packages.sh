# Shared by scripts/run and scripts/test: make sure Debian packages are installed.
# As root, missing ones are installed with apt-get; otherwise the apt-get line is printed and
# the script stops.

ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # Another apt run (an unattended upgrade, a second job) holds the lock for a while at most.
    local apt=(apt-get -o DPkg::Lock::Timeout=300)
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" ||
      { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; }
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

BUILD_PACKAGES=(g++ cmake make pkg-config libncurses-dev)

# The packages a source package's Build-Depends names, one a line: the first of alternatives,
# without versions, architectures or build profiles; debhelper-compat is debhelper's.
build_depends() {
  sed -n '/^Build-Depends:/,/^[^[:space:]]/{/^Build-Depends:/{s/^Build-Depends://;p;d};/^[[:space:]]/p}' "$1" |
    tr ',' '\n' | sed -e 's/|.*//' -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' \
      -e 's/[[:space:]]//g' -e 's/^debhelper-compat$/debhelper/' | grep -v '^$'
}
