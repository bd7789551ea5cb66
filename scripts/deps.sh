# Sourced by the other scripts: installs the Debian packages that are missing, and nothing else.
korvex_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

KORVEX_BUILD_PACKAGES=(cmake ninja-build g++ libsdl2-dev)
KORVEX_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool clang-format)
# clang and its runtime with libFuzzer, for scripts/fuzz.sh only.
KORVEX_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
