# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# shellcheck shell=bash
# Sourced before Debian's Emscripten runs: its tools run on Node.js and need Debian's own
# JavaScript modules (acorn), which a node other than Debian's on the PATH does not find.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
