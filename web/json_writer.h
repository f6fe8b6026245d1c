// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace orvane::web {

// A small JSON writer for the page's descriptions and answers. Callers open and close objects
// and arrays and give keys; values go after a key or into an array, comma-separated as needed.
class JsonWriter {
 public:
  JsonWriter& Key(std::string_view key) {
    Separate();
    String(key);
    out_ += ':';
    fresh_ = true;
    return *this;
  }
  JsonWriter& Open(char bracket) {
    Separate();
    out_ += bracket;
    fresh_ = true;
    return *this;
  }
  JsonWriter& Close(char bracket) {
    out_ += bracket;
    fresh_ = false;
    return *this;
  }
  JsonWriter& Text(std::string_view text) {
    Separate();
    String(text);
    fresh_ = false;
    return *this;
  }
  JsonWriter& Whole(long long value) { return Literal(std::to_string(value)); }
  JsonWriter& Bool(bool value) { return Literal(value ? "true" : "false"); }
  JsonWriter& Null() { return Literal("null"); }
  // A number with the few digits a font size has; the program runs in the C locale.
  JsonWriter& Number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return Literal(buffer);
  }
  // Twips as CSS pixels (at 96 dots per inch, which a CSS pixel is, 15 twips make one), to
  // the hundredth. Layouts hold no negative places.
  JsonWriter& Pixels(int twips) {
    const int hundredths = (twips * 100 + 7) / 15;
    std::string text = std::to_string(hundredths / 100);
    if (const int rest = hundredths % 100; rest != 0) {
      text += (rest < 10 ? ".0" : ".") + std::to_string(rest);
    }
    return Literal(text);
  }
  std::string Take() { return std::move(out_); }

 private:
  JsonWriter& Literal(std::string_view literal) {
    Separate();
    out_ += literal;
    fresh_ = false;
    return *this;
  }
  // A JSON string: quotes and backslashes escaped, control characters as \u00XX, and UTF-8
  // passed through whole.
  void String(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (byte < 0x20) {
        out_ += "\\u00";
        out_ += kHex[byte >> 4];
        out_ += kHex[byte & 15];
      } else {
        out_ += c;
      }
    }
    out_ += '"';
  }
  void Separate() {
    if (!fresh_ && !out_.empty()) out_ += ',';
    fresh_ = false;
  }

  std::string out_;
  bool fresh_ = true;
};

}  // namespace orvane::web
