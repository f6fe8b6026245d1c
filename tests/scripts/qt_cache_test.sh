#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# scripts/qt_cache under its own failures, quickly: apt-get, dpkg-source and Qt's configure are
# stand-ins that make a tiny Qt-shaped tree, so each case takes seconds. Each case runs on a
# cache of its own.
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null; [ -n "${KEEP:-}" ] || rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The stand-ins, on the PATH in front of the real tools.
fake=$scratch/bin
mkdir -p "$fake"
cat > "$fake/apt-cache" << 'TOOL'
#!/usr/bin/env bash
exit 1  # no source entries on this machine
TOOL
cat > "$fake/apt-get" << 'TOOL'
#!/usr/bin/env bash
echo "apt-get $*" >> "$FAKE_LOG"
case " $* " in
  *" indextargets "*) echo "http://deb.example bookworm main" ;;
  *" update "*)
    if [ -n "${FAKE_OFFLINE:-}" ]; then
      echo "W: Failed to fetch http://deb.example/dists/bookworm/InRelease  Temporary failure resolving 'deb.example'"
      echo "W: Some index files failed to download. They have been ignored, or old ones used instead."
    fi ;;
  *" source "*)
    if [ -n "${FAKE_OFFLINE:-}" ]; then
      echo "E: You must put some 'deb-src' URIs in your sources.list"; exit 100
    fi
    for f in qt6-base_1.dsc qt6-base_1.orig.tar.xz qt6-base_1.debian.tar.xz; do echo "$f" > "$f"; done ;;
esac
exit 0
TOOL
cat > "$fake/dpkg-source" << 'TOOL'
#!/usr/bin/env bash
# dpkg-source -x DSC DIR: a Qt-shaped source whose configure makes a tiny CMake project.
mkdir -p "$3/LICENSES" "$3/src/3rdparty/zlib"
echo "LGPL" > "$3/LICENSES/LGPL-3.0-only.txt"
echo '{"Id": "zlib", "Name": "zlib", "LicenseFile": "LICENSE"}' > "$3/src/3rdparty/zlib/qt_attribution.json"
echo "zlib licence" > "$3/src/3rdparty/zlib/LICENSE"
cat > "$3/configure" << 'CONFIGURE'
#!/usr/bin/env bash
prefix=$2
source=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$source/fake"
cat > "$source/fake/CMakeLists.txt" << LISTS
cmake_minimum_required(VERSION 3.16)
project(fakeqt NONE)
add_custom_target(slow ALL COMMAND sleep \$ENV{FAKE_BUILD_SECONDS})
foreach(file lib/cmake/Qt6/Qt6Config.cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake
        lib/libQt6Widgets.a lib/libQt6Gui.a lib/libQt6Core.a)
  get_filename_component(dir \${file} DIRECTORY)
  file(WRITE \${CMAKE_BINARY_DIR}/\${file} "fake \${file}")
  install(FILES \${CMAKE_BINARY_DIR}/\${file} DESTINATION $prefix/\${dir})
endforeach()
LISTS
[ -z "${FAKE_CONFIGURE_FAILS:-}" ] || { echo "CMake Error: the fake configure fails"; exit 1; }
cmake -S "$source/fake" -B . -G Ninja > /dev/null
echo "  Using system zlib ...................... no" > config.summary
CONFIGURE
chmod +x "$3/configure"
TOOL
cat > "$fake/x86_64-w64-mingw32-g++-posix" << 'TOOL'
#!/usr/bin/env bash
echo "x86_64-w64-mingw32-g++-posix (fake) 12"
TOOL
chmod +x "$fake"/*
export PATH=$fake:$PATH FAKE_BUILD_SECONDS=0

run() {  # case name, then environment assignments; runs qt_cache on the case's cache
  local name=$1
  shift
  mkdir -p "$scratch/$name"
  env XDG_CACHE_HOME="$scratch/$name/cache" FAKE_LOG="$scratch/$name/apt.log" "$@" \
    "$here/scripts/qt_cache" > "$scratch/$name/out" 2> "$scratch/$name/err"
}
out() { cat "$scratch/$1/out" "$scratch/$1/err"; }
cache_of() { tail -n 1 "$scratch/$1/out"; }

# A first run builds, stamps and prints the cache.
run fresh || fail "fresh: the build failed: $(out fresh)"
qt=$(cache_of fresh)
[ -f "$qt/share/orvane/complete" ] || fail "fresh: no stamp in $qt"
[ -f "$qt/lib/libQt6Widgets.a" ] || fail "fresh: no library in $qt"
grep -q 'Qt build' <(out fresh) || fail "fresh: no progress shown"
ls "$scratch/fresh/cache/orvane"/qt-build.* > /dev/null 2>&1 && fail "fresh: a scratch folder is left"

# A damaged cache is said to be so, rebuilt beside it and put in its place, not inside it.
cp -a "$scratch/fresh" "$scratch/damaged"
damaged=${qt/\/fresh\//\/damaged\/}
rm "$damaged/lib/libQt6Widgets.a"
run damaged || fail "damaged: the rebuild failed: $(out damaged)"
grep -q 'damaged' <(out damaged) || fail "damaged: nothing says the cache was damaged"
[ -f "$damaged/lib/libQt6Widgets.a" ] || fail "damaged: the library is still missing"
[ -e "$damaged/$(basename "$damaged")" ] && fail "damaged: the new Qt went inside the old one"

# Two runs at once: the second waits for the first, whose scratch folder stays its own.
FAKE_BUILD_SECONDS=3 run both &
first=$!
sleep 1
mkdir -p "$scratch/both-second"
env XDG_CACHE_HOME="$scratch/both/cache" FAKE_LOG="$scratch/both-second/apt.log" \
  "$here/scripts/qt_cache" > "$scratch/both-second/out" 2> "$scratch/both-second/err"
second=$?
wait "$first" || fail "two at once: the first run failed: $(out both)"
((second == 0)) || fail "two at once: the second run failed: $(out both-second)"
grep -q 'waiting' <(out both-second) || fail "two at once: the second run did not say it waits"
grep -q 'Static Qt' <(out both-second) && fail "two at once: the second run built Qt again"

# No network: the line names the real cause and a log that is there.
run offline FAKE_OFFLINE=1 && fail "offline: the run succeeded"
line=$(grep 'scripts/qt_cache:' "$scratch/offline/err")
[[ $line == *"Failed to fetch"* || $line == *"deb-src"* ]] ||
  fail "offline: the error line does not give the cause: $line"
logfile=$(sed -n 's/.*see \([^ ]*\)$/\1/p' <<< "$line")
[ -f "$logfile" ] || fail "offline: the log '$logfile' the error names is not there"

# A failure inside the build ends the run cleanly: its scratch folder is gone, its log kept.
run broken FAKE_CONFIGURE_FAILS=1 && fail "broken: the run succeeded"
grep -q 'unbound variable\|cannot stat' "$scratch/broken/err" && fail "broken: the clean-up failed: $(out broken)"
ls "$scratch/broken/cache/orvane"/qt-build.* > /dev/null 2>&1 && fail "broken: a scratch folder is left"
grep -q 'the fake configure fails' "$scratch/broken/cache/orvane/qt-build-failed.log" 2> /dev/null ||
  fail "broken: the log does not hold the failure"

((failures == 0)) || { echo "qt_cache: $failures failed"; exit 1; }
echo "qt_cache: every case passed"
