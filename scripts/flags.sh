# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# Sourced by the test and reproduce scripts: the compiler and linker flags the shipped Linux
# program is built with, as CMake arguments in the array RELEASE_FLAGS, for the source tree the
# caller stands in. Debian's hardening flags, with fortify level 3 (which also covers sizes known
# only at run time) and the stack clash and control-flow protections besides; paths inside the
# binary relative to the source, so that where it was built leaves no trace.
release_flags() {
  local flags
  mapfile -t flags < <(eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
                       printf '%s\n' "$CPPFLAGS $CXXFLAGS" "$LDFLAGS")
  local extra="-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3 -fstack-clash-protection -fcf-protection"
  RELEASE_FLAGS=("-DCMAKE_CXX_FLAGS=${flags[0]} $extra" "-DCMAKE_EXE_LINKER_FLAGS=${flags[1]}")
}
