# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# shellcheck shell=bash
# shellcheck disable=SC2034  # the package lists are read by the scripts that source this
# Installs the Debian packages named as arguments that are not installed yet.
# Sourced by the scripts that build (run, test, windows, web and reproduce); quick when
# everything is there.

# Whether an installed package provides this one (a Node.js from elsewhere provides npm).
provided() {
  local installed
  # Read whole before matching: grep -q stopping early would fail the pipe under pipefail.
  installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Provides}\n' 2>/dev/null | grep '^ii')
  grep -Eq "[ ,]$1( |,|\$)" <<< "$installed"
}

install_missing() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null | grep -q '^ii' ||
      provided "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  local log
  log=$(mktemp)
  # Another apt or dpkg at work holds the lock: wait for it, up to ten minutes.
  local wait=(-o DPkg::Lock::Timeout=600)
  if ! { "${sudo[@]}" apt-get "${wait[@]}" update -qq &&
         "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" install -y -qq \
           "${missing[@]}"; } \
       > "$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "Could not install ${missing[*]}: check the network to the Debian archive, then run again." >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

# What building the program needs (lrelease compiles its Korean translation of Qt's texts,
# and the About window speaks to X11's window manager through xcb);
# packaging/make_deb.sh gives the .deb's build list from it.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-l10n-tools libgl-dev libxcb1-dev
                librsvg2-bin)

# What running it needs besides: Qt's platform plugins (only recommended by Qt's libraries) and
# a Hangul font.
RUN_PACKAGES=(qt6-qpa-plugins fonts-nanum)

# What the tests need besides: GoogleTest, GoogleMock and Google Benchmark, clang's libFuzzer
# and sanitizers, the package checks, a real X11 display with a window manager to drive and
# Qt's gtk3 and qt6ct platform themes to dress it dark, and the web page's build, its
# three browser engines and the npm that installs its judges and Firefox's driver
# (scripts/judges.sh), and shellcheck for the scripts.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev dpkg-dev
               desktop-file-utils appstream shellcheck xvfb x11-utils xdotool openbox metacity wmctrl imagemagick
               qt6-gtk-platformtheme qt6ct lintian devscripts emscripten zip chromium chromium-driver
               python3-selenium npm firefox-esr webkit2gtk-driver)

# What the web page needs: Debian's Emscripten, the SVG renderer that draws its icons, and zip
# for its release archive.
WEB_PACKAGES=(cmake ninja-build emscripten librsvg2-bin zip python3)

# What the Windows build needs: Debian's Qt for its host tools (lrelease and lupdate among them)
# and its source, mingw-w64 with posix threads, the icon tools, and wine with a display and
# window manager for the check.
WINDOWS_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-l10n-tools dpkg-dev xz-utils
                  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                  librsvg2-bin icoutils unzip wine wine64 xvfb x11-utils xdotool xclip openbox
                  wmctrl imagemagick fonts-nanum zip python3)
