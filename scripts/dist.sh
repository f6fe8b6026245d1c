# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# shellcheck shell=bash
# dist/, whole or not at all. A command writes its release files into a folder of its own inside
# dist/ (stage_dist: on dist/'s file system, so that a rename moves a file whole), and only once
# every one is complete moves each into its place, SHA256SUMS last (publish_dist). The sums are
# of the release files as dist/ holds them then, reckoned before anything moves, so that a disk
# too full for them leaves dist/ as it was. A command that fails or is stopped leaves dist/ as it
# was too: its folder goes with it. Sourced from the checkout's top folder by the commands that
# write dist/, once they hold it (build_lock.sh).

# The release files SHA256SUMS lists: the .deb, the Windows and web archives, the source
# archive, the Qt source package and its configure options.
dist_release_files=('*.deb' '*.zip' '*.tar.gz' '*.dsc' '*.tar.xz' '*.txt')

[ -n "${exit_steps+set}" ] || source "$(dirname "${BASH_SOURCE[0]}")/ends.sh"

stage_dist() {
  mkdir -p dist
  # What a command killed outright left; no other command writes dist/ while this one holds it.
  rm -rf dist/.incoming.*
  dist_stage=$(mktemp -d "$PWD/dist/.incoming.XXXXXX")
  # shellcheck disable=SC2016  # expanded when the step runs, at the exit
  exit_steps+=('rm -rf "$dist_stage"')
  watched_folders+=("$PWD/dist")
}

publish_dist() {
  local file name sums=$dist_stage/.SHA256SUMS
  shopt -s nullglob
  # The release files as they will stand: the staged ones, and dist/'s others.
  local -A final=()
  for name in "${dist_release_files[@]}"; do
    for file in dist/$name; do final[${file#dist/}]=$file; done
    for file in "$dist_stage"/$name; do final[${file##*/}]=$file; done
  done
  : > "$sums"
  for name in $(printf '%s\n' "${!final[@]}" | LC_ALL=C sort); do
    echo "$(sha256sum < "${final[$name]}" | cut -d ' ' -f 1)  $name" >> "$sums" || return 1
  done
  for file in "$dist_stage"/*; do mv -f -- "$file" dist/; done
  shopt -u nullglob
  mv -f -- "$sums" dist/SHA256SUMS
  rm -rf "$dist_stage"
}
