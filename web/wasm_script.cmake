# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# Writes the WebAssembly's bytes as a script, for a page opened from file://:
# cmake -DWASM=orvane.wasm -DOUTPUT=orvane-file.js -P wasm_script.cmake
file(READ ${WASM} bytes HEX)
file(WRITE ${OUTPUT} "// The bytes of orvane.wasm, in hexadecimal.\nself.orvaneWasm = '${bytes}';\n")
