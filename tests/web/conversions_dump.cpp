// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
// The conversions as one build of the program does them, for comparing the browser's build
// with the desktop's line by line.
//
//   conversions_dump texts    writes the texts and values to convert, one a line:
//                             "D <decimal text>", "H <hex digits>", "V <a double's bits in hex>"
//   conversions_dump FILE     reads such lines from FILE and writes, for each, what the
//                             program makes of it: ReadNumber's bits or its fault, or NumberText
// The texts are made on the desktop only: their generator prints long doubles, which differ
// between platforms.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "calc/numeric.h"
#include "tests/conversion_texts.h"

namespace {

using namespace orvane::calc;

// The browser build's libc++ has no std::bit_cast.
std::uint64_t Bits(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::string Reading(const std::string& text) {
  const Checked<double> read = ReadNumber(text);
  if (!read.ok()) return read.fault() == Fault::Overflow ? "overflow" : "division by zero";
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%016" PRIx64, Bits(read.value()));
  return buffer;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "texts") {
    for (const std::string& text : orvane::testing::DecimalTexts())
      std::cout << "D " << text << '\n';
    for (const std::string& text : orvane::testing::HexTexts()) std::cout << "H " << text << '\n';
    char bits[24];
    for (const double value : orvane::testing::WrittenValues()) {
      std::snprintf(bits, sizeof bits, "%016" PRIx64, Bits(value));
      std::cout << "V " << bits << '\n';
    }
    return 0;
  }
  if (argc != 2) {
    std::cerr << "usage: conversions_dump texts | conversions_dump FILE\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 2) continue;
    const std::string rest = line.substr(2);
    switch (line[0]) {
      case 'D':
        std::cout << Reading(rest) << ' ' << Reading("-" + rest) << '\n';
        break;
      case 'H':
        std::cout << Reading("&H" + rest) << '\n';
        break;
      case 'V': {
        const std::uint64_t bits = std::stoull(rest, nullptr, 16);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        std::cout << NumberText(value) << '\n';
        break;
      }
      default:
        std::cerr << "conversions_dump: cannot read \"" << line << "\"\n";
        return 2;
    }
  }
  return 0;
}
