# Shared by the scripts: install what is missing, then build.
#   source scripts/common.sh            (the shell scripts)
#   bash scripts/common.sh FUNCTION...  (the Python ones: runs one function)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# What building and playing the game needs. libxkbcommon-dev: Qt's CMake
# files look for it at every configure and say so when it is missing.
# qt6-wayland: Qt's plugin for Wayland desktops.
# libpulse-dev: the sounds play through the sound server's own client library.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libxcb1-dev
          libxkbcommon-dev libgl-dev libpulse-dev fonts-dejavu-core qt6-wayland)
# What the tests need besides. xvfb: the start-up tests run the game on an
# X server, and xdotool plays it there; weston: one runs it on a Wayland
# compositor. desktop-file-utils and appstream check the launcher and the
# metainfo that are installed.
test_packages=(libgtest-dev xvfb xdotool weston desktop-file-utils appstream)

# apt's own output goes here; the scripts show only its errors.
apt_log="$root/build/apt-get.log"

# Runs apt-get with its output kept in the log; shows its errors when it
# fails.
quiet_apt() {
  local errors
  errors=$(mktemp)
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" >>"$apt_log" 2>"$errors"; then
    cat "$errors" >&2
    echo "apt-get $1 failed; its whole output is in $apt_log" >&2
    rm -f "$errors"
    return 1
  fi
  cat "$errors" >>"$apt_log"
  rm -f "$errors"
}

# One line on what apt is about to fetch and install, from its own summary.
announce_install() {
  local summary count download disk
  summary=$("${as_root[@]}" env LC_ALL=C apt-get install --assume-no --no-install-recommends "$@" 2>&1 || true)
  count=$(sed -n 's/.* \([0-9]*\) newly installed.*/\1/p' <<<"$summary")
  download=$(sed -n 's/^Need to get \(.*\) of archives\./\1/p' <<<"$summary")
  download=${download/\// of }
  disk=$(sed -n 's/^After this operation, \(.*\) of additional disk space.*/\1/p' <<<"$summary")
  echo "Installing ${count:-?} packages (${download:-0 B} to download, ${disk:-0 B} on disk);" \
       "apt's output goes to $apt_log"
}

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing ${missing[*]}: run this as root, or install sudo, to install them." >&2
      return 1
    fi
    as_root=(sudo)
  fi
  mkdir -p "$(dirname "$apt_log")"
  : >"$apt_log"
  quiet_apt update
  announce_install "${missing[@]}"
  quiet_apt install -y --no-install-recommends "${missing[@]}"
}

# Builds the targets named (all of them when none is) in build/. Every
# script configures it alike, warnings as errors as on CI: one script's
# build is never compiled again by the next for want of the same flags.
build() {
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORAN_WERROR=ON
  cmake --build "$root/build" --parallel "$(nproc)" "${targets[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then "$@"; fi
