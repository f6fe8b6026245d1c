// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

// Emscripten's macros for the page's binding compiled natively, so that its tests run under the
// sanitizers: a function the page's script would give becomes one the test defines.
#define EMSCRIPTEN_KEEPALIVE
#define EM_JS(ret, name, params, ...) extern "C" ret name params;
