# SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
# Writes index.html from its template with the title the program prints (TITLE_TOOL, run under
# EMULATOR) and the page's description and colour.
execute_process(COMMAND ${EMULATOR} ${TITLE_TOOL} OUTPUT_VARIABLE ORVANE_PAGE_TITLE
                RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR ORVANE_PAGE_TITLE STREQUAL "")
  message(FATAL_ERROR "the page's title could not be read from ${TITLE_TOOL}")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
