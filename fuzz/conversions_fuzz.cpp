// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// Any bytes as the text of a box: read as a number and as a byte, and the results written back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "calc/numeric.h"
#include "fuzz/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orvane::calc;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const Checked<double> number = ReadNumber(text);
  if (number.ok()) {
    if (!std::isfinite(number.value())) Broken("ReadNumber gives a finite Number", text);
    CheckNumberText(number.value());
  }

  const Checked<std::uint8_t> byte = ReadByte(text);
  if (byte.ok() !=
      (number.ok() && RoundHalfEven(number.value()) >= 0 && RoundHalfEven(number.value()) <= 255)) {
    Broken("ReadByte accepts exactly 0..255 after rounding", text);
  }
  if (byte.ok() && byte.value() != RoundHalfEven(number.value())) {
    Broken("ReadByte rounds half to even", text);
  }

  // The same bytes as a double, for values no box text would give.
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    CheckNumberText(raw);
    const auto quotient = IntQuotient(raw, 7.5);
    const auto remainder = IntRemainder(raw, 7.5);
    if (quotient.ok() != remainder.ok()) Broken("quotient and remainder fail together", "");
  }
  return 0;
}
