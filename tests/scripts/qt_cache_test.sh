#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# scripts/qt_cache under its own failures, quickly: apt-get, dpkg-source and Qt's configure are
# stand-ins that make a tiny Qt-shaped tree, so each case takes seconds. Each case runs on a
# cache of its own, with no source packages at hand unless it puts them there.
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
# Like apt as root, whose downloads warn that they are not sandboxed.
echo "W: Download is performed unsandboxed as root as file 'x' couldn't be accessed by user '_apt'. - pkgAcquire::Run (13: Permission denied)"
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
    for word in "$@"; do
      case $word in *=*) name=${word%%=*}_${word#*=} ;; esac
    done
    echo source > "$name.orig.tar.xz"
    printf 'Format: 3.0 (quilt)\nChecksums-Sha256:\n %s 7 %s\nFiles:\n 0 7 %s\n' \
      "$(sha256sum < "$name.orig.tar.xz" | cut -c 1-64)" "$name.orig.tar.xz" "$name.orig.tar.xz" \
      > "$name.dsc" ;;
esac
exit 0
TOOL
cat > "$fake/dpkg-source" << 'TOOL'
#!/usr/bin/env bash
# dpkg-source -x DSC DIR: a Qt-shaped source whose configure makes a tiny CMake project.
mkdir -p "$3/LICENSES" "$3/src/3rdparty/zlib"
echo "LGPL" > "$3/LICENSES/LGPL-3.0-only.txt"
echo "GPL" > "$3/LICENSES/GPL-3.0-only.txt"
echo "first" > "$3/MARK"
echo '{"Id": "zlib", "Name": "zlib", "LicenseFile": "LICENSE"}' > "$3/src/3rdparty/zlib/qt_attribution.json"
echo "zlib licence" > "$3/src/3rdparty/zlib/LICENSE"
# One library is compiled for real, from a file that names itself, with the C flags the cache
# passes Qt: a build whose folders leave a trace in it gives other bytes.
echo 'const char *qt_core_source = __FILE__;' > "$3/src/core.c"
cat > "$3/configure" << 'CONFIGURE'
#!/usr/bin/env bash
prefix=$2
source=$(cd "$(dirname "$0")" && pwd)
[ -z "${FAKE_SILENT_FAILURE:-}" ] || exit 1
flags=()
for word in "$@"; do
  case $word in -DCMAKE_C_FLAGS=*) flags+=("$word") ;; esac
done
mkdir -p "$source/fake"
cat > "$source/fake/CMakeLists.txt" << LISTS
cmake_minimum_required(VERSION 3.16)
project(fakeqt C)
add_library(Qt6Core STATIC $source/src/core.c)
install(TARGETS Qt6Core DESTINATION $prefix/lib)
# As Qt's own, qmake's description of the library records the build's folder.
file(WRITE \${CMAKE_BINARY_DIR}/Qt6Core.prl "QMAKE_PRL_BUILD_DIR = \${CMAKE_BINARY_DIR}/src/corelib")
install(FILES \${CMAKE_BINARY_DIR}/Qt6Core.prl DESTINATION $prefix/lib)
add_custom_target(slow ALL COMMAND sleep \$ENV{FAKE_BUILD_SECONDS}
                  COMMAND head -c \$ENV{FAKE_BUILD_BYTES} /dev/zero > objects.bin)
foreach(file lib/cmake/Qt6/Qt6Config.cmake lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake
        lib/libQt6Widgets.a lib/libQt6Gui.a)
  get_filename_component(dir \${file} DIRECTORY)
  file(WRITE \${CMAKE_BINARY_DIR}/\${file} "fake \${file} $(cat "$source/MARK")${FAKE_DRIFT:-}")
  install(FILES \${CMAKE_BINARY_DIR}/\${file} DESTINATION $prefix/\${dir})
endforeach()
LISTS
# Failing, it first names a file whose name says error, as Qt's build does (pcre2_error.c).
[ -z "${FAKE_CONFIGURE_FAILS:-}" ] ||
  { echo "[11/882] Building C object src/3rdparty/pcre2/pcre2_error.c.obj"
    echo "CMake Error: the fake configure fails"; exit 1; }
cmake -S "$source/fake" -B . -G Ninja "${flags[@]}" > /dev/null
echo "  Using system zlib ...................... no" > config.summary
CONFIGURE
chmod +x "$3/configure"
TOOL
cat > "$fake/x86_64-w64-mingw32-g++-posix" << 'TOOL'
#!/usr/bin/env bash
echo "x86_64-w64-mingw32-g++-posix (fake) 12"
TOOL
# mingw-w64's packages, at the versions FAKE_GCC and FAKE_BINUTILS give (Debian 12's unless
# set); any other package as this machine has it.
real_dpkg_query=$(command -v dpkg-query)
cat > "$fake/dpkg-query" << TOOL
#!/usr/bin/env bash
case "\${*: -1}" in
  gcc-mingw-w64-x86-64-posix | g++-mingw-w64-x86-64-posix) echo -n "\${FAKE_GCC:-12.2.0-14+deb12u1+25.2+b1}" ;;
  binutils-mingw-w64-x86-64) echo -n "\${FAKE_BINUTILS:-2.40-2+10.4}" ;;
  *) exec "$real_dpkg_query" "\$@" ;;
esac
TOOL
# What the Windows command installs, it installs through the stand-in apt-get.
cat > "$fake/sudo" << 'TOOL'
#!/usr/bin/env bash
exec "$@"
TOOL
chmod +x "$fake"/*
export PATH=$fake:$PATH FAKE_BUILD_SECONDS=0 FAKE_BUILD_BYTES=0

# Every case is checked against the record that the first one makes of the stand-in's Qt.
export ORVANE_QT_RECORD=$scratch/record
run() {  # case name, then environment assignments, then qt_cache's arguments; on the case's cache
  local name=$1 settings=()
  shift
  while [[ ${1:-} == *=* ]]; do settings+=("$1"); shift; done
  mkdir -p "$scratch/$name/packages"
  env XDG_CACHE_HOME="$scratch/$name/cache" FAKE_LOG="$scratch/$name/apt.log" \
    ORVANE_QT_PACKAGES="$scratch/$name/packages" "${settings[@]}" \
    "$here/scripts/qt_cache" "$@" > "$scratch/$name/out" 2> "$scratch/$name/err"
}
error_line() { grep 'scripts/qt_cache:' "$scratch/$1/err"; }
out() { cat "$scratch/$1/out" "$scratch/$1/err"; }
cache_of() { tail -n 1 "$scratch/$1/out"; }

# A first run builds, stamps and prints the cache, and records it.
run fresh --record || fail "fresh: the build failed: $(out fresh)"
grep -q "^key " "$ORVANE_QT_RECORD" || fail "fresh: no record made"
qt=$(cache_of fresh)
[ -f "$qt/share/orvane/complete" ] || fail "fresh: no stamp in $qt"
[ -f "$qt/lib/libQt6Widgets.a" ] || fail "fresh: no library in $qt"
grep -q 'Qt build' <(out fresh) || fail "fresh: no progress shown"
ls "$scratch/fresh/cache/orvane"/qt-build.* > /dev/null 2>&1 && fail "fresh: a scratch folder is left"

grep -q -a '/qt-build/src/qtbase/src/core.c' "$qt/lib/libQt6Core.a" ||
  fail "fresh: the compiled library names its source by the build's folder: $(strings "$qt/lib/libQt6Core.a" | grep core.c)"
grep -r -l -F "$scratch" "$qt" && fail "fresh: these files of the cache name the folders it was built in"
grep -q 'fake lib/libQt6Widgets.a first' "$qt/lib/libQt6Widgets.a" ||
  fail "fresh: the library is not the one built"
[ -f "$qt/share/orvane/qt-source/qt6-base_$(dpkg-query -W -f='${source:Version}' qt6-base-dev).dsc" ] ||
  fail "fresh: the source package is not kept"
mkdir -p "$scratch/again"
cp -a "$scratch/fresh/cache" "$scratch/again/"
run again || fail "again: the second run failed: $(out again)"
grep -q 'Static Qt' <(out again) && fail "again: a whole cache was built again"

# The record pins the build: Qt built from nothing in another folder gives the recorded files. A
# cached file changed in place, or a record of another recipe, fails in one line that names it,
# and leaves the cache as it was.
run elsewhere || fail "elsewhere: a build in another folder is not the recorded one: $(out elsewhere)"
run drift FAKE_DRIFT=' drifted' && fail "drift: a build unlike the record succeeded"
[[ $(error_line drift) == *"./lib/cmake/Qt6/Qt6Config.cmake of the static Qt in "*"differs from the record"* ]] ||
  fail "drift: the error line does not name the first file that differs: $(out drift)"
ls -d "$scratch/drift/cache/orvane"/qt-[0-9]* > /dev/null 2>&1 && fail "drift: the build went into the cache"
[ -d "$scratch/drift/cache/orvane/qt-not-recorded/lib/cmake/Qt6" ] ||
  fail "drift: the file the error line names is gone"
# A cached file changed in place, or one the record does not list, is set aside with the whole
# cache, named in one line, and Qt is built again: the cache is the recorded one after.
for how in changed-byte extra-file; do
  mkdir -p "$scratch/$how"
  cp -a "$scratch/fresh/cache" "$scratch/$how/"
  cached=${qt/\/fresh\//\/$how\/}
  case $how in
    changed-byte) sed -i 's/fake/FAKE/' "$cached/lib/libQt6Gui.a"; named=./lib/libQt6Gui.a ;;
    extra-file) echo extra > "$cached/lib/libextra.a"; named=./lib/libextra.a ;;
  esac
  run "$how" || fail "$how: the run failed: $(out "$how")"
  grep -q "The Qt in .* is not the Qt recorded ($named: .*): set aside as .*/qt-set-aside; building it again" <(out "$how") ||
    fail "$how: no line says the cache was set aside, naming $named: $(out "$how")"
  [ -e "$scratch/$how/cache/orvane/qt-set-aside/${named#./}" ] || fail "$how: the set-aside cache lacks $named"
  grep -q FAKE "$cached/lib/libQt6Gui.a" && fail "$how: the changed library is still in the cache"
  [ -e "$cached/lib/libextra.a" ] && fail "$how: the extra file is still in the cache"
done
# A record of another toolchain fails before anything is built, naming what differs and both
# ways forward.
sed 's/^key .*/key 0123456789abcdef/' "$ORVANE_QT_RECORD" > "$scratch/other-record"
run other-recipe ORVANE_QT_RECORD="$scratch/other-record" && fail "another recipe: the run succeeded"
[[ $(error_line other-recipe) == *"is of another Qt, recipe or toolchain"* ]] ||
  fail "another recipe: the error line does not say so: $(out other-recipe)"
grep -q 'Static Qt' <(out other-recipe) && fail "another recipe: Qt was built before the check"
run other-toolchain FAKE_GCC=13.1.0-1 FAKE_BINUTILS=2.41-1 &&
  fail "another toolchain: the run succeeded"
line=$(error_line other-toolchain)
for part in "package gcc-mingw-w64-x86-64-posix 13.1.0-1" "package g++-mingw-w64-x86-64-posix 13.1.0-1" \
            "package binutils-mingw-w64-x86-64 2.41-1" "build with Debian 12's packages" \
            "ORVANE_QT_RECORD=FILE scripts/qt_cache --record" "ORVANE_QT_RECORD=FILE scripts/windows"; do
  [[ $line == *"$part"* ]] || fail "another toolchain: the line does not say '$part': $line"
done
grep -q 'Static Qt' <(out other-toolchain) && fail "another toolchain: Qt was built before the check"

# A damaged or incomplete cache is said to be so, rebuilt beside it and put in its place, not
# inside it. Each case damages one file of a copy of the fresh cache.
damage() {  # case name, file in the cache, what to do to it
  local name=$1 file=$2 how=$3 cached
  mkdir -p "$scratch/$name"
  cp -a "$scratch/fresh/cache" "$scratch/$name/"
  cached=${qt/\/fresh\//\/$name\/}
  case $how in
    remove) rm -rf "${cached:?}/$file" ;;
    # As a cache made by a recipe that never kept the file: gone, and not in the stamp either.
    unlisted) rm -rf "${cached:?}/$file"
              grep -v -F "  ./$file" "$cached/share/orvane/complete" > "$scratch/$name/stamp"
              cp "$scratch/$name/stamp" "$cached/share/orvane/complete" ;;
  esac
  run "$name" || fail "$name: the rebuild failed: $(out "$name")"
  grep -q 'damaged' <(out "$name") || fail "$name: nothing says the cache was damaged"
  [ -e "$cached/$file" ] || fail "$name: $file is still missing"
  grep -q FAKE "$cached/$file" 2> /dev/null && fail "$name: the changed $file is still there"
  [ -e "$cached/$(basename "$cached")" ] && fail "$name: the new Qt went inside the old one"
}
damage library lib/libQt6Widgets.a remove
damage source-package share/orvane/qt-source unlisted
damage notices share/orvane/qt-notices/used-files.txt unlisted
damage licence-file share/orvane/qt-notices/src/3rdparty/zlib/LICENSE unlisted
damage licences share/orvane/qt-notices/LICENSES unlisted

# The source packages at hand (as a release's dist/ holds them) are used without the network.
mkdir -p "$scratch/at-hand"
cp -a "$qt/share/orvane/qt-source" "$scratch/at-hand/packages"
run at-hand FAKE_OFFLINE=1 || fail "at hand: the build failed offline: $(out at-hand)"
grep -q 'apt-get .*source' "$scratch/at-hand/apt.log" 2> /dev/null &&
  fail "at hand: the source was downloaded again"
# But only when every file its .dsc lists is there as listed: otherwise it is fetched.
for how in missing changed; do
  mkdir -p "$scratch/at-hand-$how"
  cp -a "$qt/share/orvane/qt-source" "$scratch/at-hand-$how/packages"
  case $how in
    missing) rm "$scratch/at-hand-$how"/packages/*.orig.tar.xz ;;
    changed) echo changed > "$(ls "$scratch/at-hand-$how"/packages/*.orig.tar.xz)" ;;
  esac
  run "at-hand-$how" || fail "at hand, a tarball $how: the build failed: $(out "at-hand-$how")"
  grep -q 'apt-get .*source' "$scratch/at-hand-$how/apt.log" 2> /dev/null ||
    fail "at hand, a tarball $how: the source was not fetched"
done

# A changed Qt source is keyed on its contents: changed twice in the same folder, each change
# is what the next run links.
changed=$scratch/changed-source
mkdir -p "$changed"
(cd "$changed" && dpkg-source -x fake.dsc qtbase)
for mark in second third; do
  echo "$mark" > "$changed/qtbase/MARK"
  run "changed-$mark" XDG_CACHE_HOME="$scratch/changed/cache" ORVANE_QT_SOURCE="$changed/qtbase" ||
    fail "changed source ($mark): the build failed: $(out "changed-$mark")"
  grep -q "fake lib/libQt6Widgets.a $mark" "$(cache_of "changed-$mark")/lib/libQt6Widgets.a" ||
    fail "changed source ($mark): the cache does not hold the changed Qt"
done
run changed-empty ORVANE_QT_SOURCE="$scratch/changed-empty" && fail "an empty source: the run succeeded"
[[ $(error_line changed-empty) == *"no Qt source"* ]] ||
  fail "an empty source: the error line does not say so: $(out changed-empty)"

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

# Each failure ends with one line naming its real cause, and the log it names is there; apt's
# warning about its sandbox, the log's first line, is no cause. Case, setting, the cause's words.
while IFS='|' read -r name setting words; do
  run "$name" "$setting" && { fail "$name: the run succeeded"; continue; }
  line=$(error_line "$name")
  (($(wc -l <<< "$line") == 1)) || fail "$name: not one error line: $(out "$name")"
  [[ $line == *"$words"* ]] || fail "$name: the error line does not give the cause: $line"
  [[ $line == *unsandboxed* ]] && fail "$name: the error line gives apt's warning: $line"
  logfile=$(sed -n 's/.*see \([^ ]*\)$/\1/p' <<< "$line")
  [ -f "$logfile" ] || fail "$name: the log '$logfile' the error names is not there"
done << 'CASES'
offline|FAKE_OFFLINE=1|no network: W: Failed to fetch
no-cause|FAKE_SILENT_FAILURE=1|configuring Qt failed (the log names no cause)
CASES

# A cache folder that cannot be written says so in one line, and leaves the cache as it was.
mkdir -p "$scratch/read-only"
cp -a "$scratch/fresh/cache" "$scratch/read-only/"
readonly_cache=${qt/\/fresh\//\/read-only\/}
rm "$readonly_cache/lib/libQt6Gui.a"
if [ "$(id -u)" -ne 0 ]; then
  chmod -R a-w "$scratch/read-only/cache"
  run read-only
  chmod -R u+w "$scratch/read-only/cache"
else
  export -f run
  export here scratch
  unshare -m bash -c 'mount --bind "$scratch/read-only/cache" "$scratch/read-only/cache" &&
                      mount -o remount,ro,bind "$scratch/read-only/cache" && run read-only'
fi
line=$(error_line read-only)
[[ $line == *"cannot write to the cache folder"* ]] ||
  fail "read-only: the error line does not give the cause: $(out read-only)"
[ -f "$readonly_cache/lib/libQt6Widgets.a" ] || fail "read-only: the cache was changed"

# A disk that fills during the build: the cache on a small tmpfs, the stand-in writing more than
# it holds. The scratch folder goes, freeing the disk; the log stays where the line says.
mkdir -p "$scratch/disk-full/cache"
as_mounter() { if [ "$(id -u)" -eq 0 ]; then unshare -m "$@"; else unshare -r -m "$@"; fi; }
export -f run
export here scratch
as_mounter bash -c 'mount -t tmpfs -o size=4m full "$scratch/disk-full/cache" &&
                    FAKE_BUILD_BYTES=8000000 run disk-full; status=$?
                    ls "$scratch/disk-full/cache/orvane" > "$scratch/disk-full/left"
                    cp "$scratch/disk-full/cache/orvane/qt-build-failed.log" "$scratch/disk-full/" 2> /dev/null
                    exit $status' && fail "disk full: the run succeeded"
line=$(error_line disk-full)
[[ $line == *"the disk is full"* ]] || fail "disk full: the error line does not give the cause: $(out disk-full)"
[[ $line == *"see $scratch/disk-full/cache/orvane/qt-build-failed.log" ]] ||
  fail "disk full: the error line names another log: $line"
grep -q 'No space left' "$scratch/disk-full/qt-build-failed.log" 2> /dev/null ||
  fail "disk full: the log is not kept where the line says"
grep -q '^qt-build\.' "$scratch/disk-full/left" && fail "disk full: the scratch folder is left"

# A build stopped by a signal stops at once, leaves no scratch folder and no process, and says
# where its log is kept. Started with the signals' default actions, as from a terminal. The
# stand-in build's sleep is this test's own, by its length.
build_seconds=59.$$
for signal in INT TERM HUP; do
  name=signal-$signal
  mkdir -p "$scratch/$name/packages"
  XDG_CACHE_HOME="$scratch/$name/cache" FAKE_LOG="$scratch/$name/apt.log" FAKE_BUILD_SECONDS=$build_seconds \
    ORVANE_QT_PACKAGES="$scratch/$name/packages" python3 -c '
import os, signal, sys
for s in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP): signal.signal(s, signal.SIG_DFL)
os.execv(sys.argv[1], sys.argv[1:])' "$here/scripts/qt_cache" > "$scratch/$name/out" 2> "$scratch/$name/err" &
  pid=$!
  until_building=100
  until pgrep -f "sleep $build_seconds" > /dev/null || ((--until_building == 0)); do sleep 0.1; done
  kill -"$signal" "$pid"
  timeout 20 tail --pid="$pid" -f /dev/null || fail "$name: still running 20 s after the signal"
  wait "$pid" && fail "$name: the stopped run succeeded"
  pgrep -f "sleep $build_seconds" > /dev/null &&
    { fail "$name: the build goes on"; pkill -f "sleep $build_seconds"; }
  ls "$scratch/$name/cache/orvane"/qt-build.* > /dev/null 2>&1 && fail "$name: a scratch folder is left"
  line=$(grep 'scripts/qt_cache:' "$scratch/$name/err")
  [[ $line == *"stopped by SIG$signal"* ]] || fail "$name: nothing says the build was stopped: $(out "$name")"
  [ -f "$scratch/$name/cache/orvane/qt-build-failed.log" ] || fail "$name: no log kept"
done

# A failure inside the build ends the run cleanly: its scratch folder is gone, its log kept.
run broken FAKE_CONFIGURE_FAILS=1 && fail "broken: the run succeeded"
grep -q 'unbound variable\|cannot stat' "$scratch/broken/err" && fail "broken: the clean-up failed: $(out broken)"
ls "$scratch/broken/cache/orvane"/qt-build.* > /dev/null 2>&1 && fail "broken: a scratch folder is left"
grep -q 'the fake configure fails' "$scratch/broken/cache/orvane/qt-build-failed.log" 2> /dev/null ||
  fail "broken: the log does not hold the failure"
[[ $(error_line broken) == *"(CMake Error: the fake configure fails)"* ]] ||
  fail "broken: the error line does not give the tool's error: $(error_line broken)"

# The Windows read-me's recipes, run as written in a release folder, with the stand-in Qt: each
# builds Qt from the source it names (linking the exe against the stand-in then fails).
release=$scratch/release
version=$(sed -n 's/^project(orvane VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
mkdir -p "$release/orvane-$version-source"
cp -a "$qt/share/orvane/qt-source/." "$release/"
cp -a "$here/CMakeLists.txt" "$here/scripts" "$here/cmake" "$here/packaging" "$release/orvane-$version-source/"
# A recipe's commands: from the paragraph that starts with $1, the indented lines that follow a
# line ending in a colon. Unpacking the source archive is done above.
recipe() {
  awk -v start="$1" 'index($0, start) == 1 { on = 1 }
    on && /^$/ { exit }
    on { if (/^   / && colon) { sub(/^   /, ""); print; next } colon = /:$/ }' \
    "$here/packaging/windows/README.txt" | grep -v '^tar ' | sed "s/@PROJECT_VERSION@/$version/g"
}
while IFS='|' read -r name start words; do
  commands=$(recipe "$start")
  [ -n "$commands" ] || { fail "recipe $name: the read-me has no commands after '$start'"; continue; }
  (cd "$release" && env XDG_CACHE_HOME="$scratch/recipe-$name" FAKE_LOG="$scratch/recipe-$name.log" \
     bash -e -c "$commands") > "$scratch/recipe-$name.out" 2>&1
  grep -q -F "$words" "$scratch/recipe-$name.out" && grep -q '^== Qt: ' "$scratch/recipe-$name.out" ||
    fail "recipe $name: the Windows command did not build Qt from $words: $(cat "$scratch/recipe-$name.out")"
done << 'CASES'
rebuild|To rebuild without the network|The source of qt6-base
relink|To relink with a changed Qt|Reading the Qt source in
CASES
# The folder a variable names is where the caller stands, not where the script goes.
(cd "$release" && env XDG_CACHE_HOME="$scratch/recipe-elsewhere" FAKE_LOG="$scratch/recipe-elsewhere.log" \
   ORVANE_QT_SOURCE=qtbase "orvane-$version-source/scripts/windows") > "$scratch/recipe-elsewhere.out" 2>&1
grep -q "Reading the Qt source in $release/qtbase" "$scratch/recipe-elsewhere.out" ||
  fail "ORVANE_QT_SOURCE=qtbase from the release folder: not read from there: $(cat "$scratch/recipe-elsewhere.out")"

((failures == 0)) || { echo "qt_cache: $failures failed"; exit 1; }
echo "qt_cache: every case passed"
