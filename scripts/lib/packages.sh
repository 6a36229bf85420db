# Sourced by the scripts that need Debian packages.

BUILD_PACKAGES=(cmake g++ ninja-build)
TEST_PACKAGES=(ccache clang clang-format dosfstools googletest libclang-rt-dev libgmock-dev libgtest-dev lld mtools)
FUZZ_PACKAGES=(clang googletest libclang-rt-dev libgmock-dev libgtest-dev lld llvm)
TIDY_PACKAGES=(clang-tidy g++ g++-mingw-w64-i686-posix)
# The last two serve scripts/win32-run where the kernel cannot execute 32-bit code.
WIN32_PACKAGES=(g++-mingw-w64-i686-posix wine wine64 wine32:i386 gcc-multilib qemu-user)

# need_packages PACKAGE...: names those that are missing and installs them, through sudo unless run as root.
need_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is no Debian system; assuming that it has the like of: $*" >&2
    return
  fi

  local package missing=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing the missing packages: ${missing[*]}"
  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
  if [[ ${missing[*]} == *:i386* ]]; then "${as_root[@]}" dpkg --add-architecture i386; fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
