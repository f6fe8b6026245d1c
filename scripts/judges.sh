# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# shellcheck shell=bash
# The web page's outside judges, axe-core and Lighthouse, and puppeteer-core, which drives
# Firefox for the page's test, at the versions tests/web/judges/
# pins in its lock file, installed with `npm ci` into a cache outside the checkout:
# ${XDG_CACHE_HOME:-~/.cache}/orvane/judges-<the lock file's digest>/node_modules. Sourced by
# scripts/test; tests/web/browser.py finds the same folder. Quick when it is there.

judges_folder() {
  local digest
  digest=$(sha256sum tests/web/judges/package-lock.json | cut -c1-16)
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/orvane/judges-$digest"
}

install_judges() {
  local folder
  folder=$(judges_folder)
  [ -e "$folder/node_modules/.orvane-complete" ] && return 0
  echo "Installing the page's judges (npm ci) in $folder"
  local staging="$folder.new.$$"
  rm -rf "$staging"
  # Stopped or failed, nothing half installed stays (ends.sh says which it was).
  exit_steps+=("rm -rf '$staging' '$staging.log'")
  mkdir -p "$staging"
  cp tests/web/judges/package.json tests/web/judges/package-lock.json "$staging/"
  # No install scripts: nothing downloads a browser of its own; the tests use Debian's.
  if ! (cd "$staging" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) \
       > "$staging.log" 2>&1; then
    tail -n 20 "$staging.log" >&2
    echo "Could not install the page's judges: check the network to the npm registry, then run again." >&2
    rm -rf "$staging" "$staging.log"
    return 1
  fi
  rm -f "$staging.log"
  touch "$staging/node_modules/.orvane-complete"
  rm -rf "$folder"
  mv "$staging" "$folder"
}
