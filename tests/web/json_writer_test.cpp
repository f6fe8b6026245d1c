// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "web/json_writer.h"

#include <gtest/gtest.h>

using orvane::web::JsonWriter;

namespace {

// Covers each place a comma may not go, after a colon or an opening bracket, and an empty object
// as a value.
TEST(JsonWriter, SeparatesKeysAndValues) {
  JsonWriter json;
  json.Open('{').Key("a").Whole(1).Key("b").Open('[').Bool(true).Null().Number(9.75).Close(']');
  json.Key("c").Open('{').Close('}').Close('}');
  EXPECT_EQ(json.Take(), R"({"a":1,"b":[true,null,9.75],"c":{}})");
}

TEST(JsonWriter, EscapesWhatAStringMayNotHold) {
  JsonWriter json;
  json.Open('[').Text("\"따옴표\" \\ 끝").Text(std::string("\t\n\x01", 3)).Close(']');
  EXPECT_EQ(json.Take(), R"(["\"따옴표\" \\ 끝","\u0009\u000a\u0001"])");
}

// Digits past the hundredth are mostly cut: 5654 gives 565407 / 15 = 37693, so 376.93; 1 gives 107
// / 15 = 7, padded to 0.07.
TEST(JsonWriter, TwipsAsCssPixels) {
  const struct {
    int twips;
    const char* pixels;
  } rows[] = {{0, "0"},      {15, "1"},        {105, "7"},    {5, "0.33"},
              {2445, "163"}, {5654, "376.93"}, {8790, "586"}, {1, "0.07"}};
  for (const auto& row : rows) {
    JsonWriter json;
    json.Open('[').Pixels(row.twips).Close(']');
    EXPECT_EQ(json.Take(), std::string("[") + row.pixels + "]") << row.twips << " twips";
  }
}

}  // namespace
