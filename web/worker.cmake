# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# Writes the service worker: cmake -DPAGE=dir -DTEMPLATE=sw.js.in -DVERSION=x.y.z
# "-DFILES=a;b;c" -P worker.cmake
set(digests "")
set(ORVANE_PAGE_FILES "'./'")
foreach(file ${FILES})
  file(SHA256 ${PAGE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND ORVANE_PAGE_FILES ", '${file}'")
endforeach()
string(SHA256 ORVANE_PAGE_DIGEST "${digests}")
string(SUBSTRING ${ORVANE_PAGE_DIGEST} 0 16 ORVANE_PAGE_DIGEST)
set(PROJECT_VERSION ${VERSION})
configure_file(${TEMPLATE} ${PAGE}/sw.js @ONLY)
