// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "fuzz/invariants.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <system_error>
#include <variant>

#include "calc/notice_texts.h"
#include "calc/numeric.h"

using namespace orvane::calc;

namespace {

// Aborts the fuzz run as soon as a calculator result breaks one of its promises. CheckClickOutcome
// takes the outcome a click shows, checks its notices and assignment targets, passes box texts to
// CheckResultText, then checks the shape its button allows. CheckNumberText formats a raw double,
// puts the text through CheckResultText too, and compares it with the standard library's rounding.
// Failures end in Broken, which never returns, so later steps rely on what earlier ones
// established.
constexpr const char* kLargest = "1.79769313486232E+308";

// Counts from the first nonzero digit on, trailing zeros included: "0.00120" gives 3, "1E+15"
// gives 1 because the exponent is cut off first, and "0" gives 0.
int SignificantDigits(std::string_view text) {
  const std::size_t exponent = text.find('E');
  if (exponent != std::string_view::npos) text = text.substr(0, exponent);
  int digits = 0;
  bool leading = true;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
  }
  return digits;
}

// Both texts are evaluated even when the promise holds, so an index or value() used in an argument
// must already be known to be valid.
void Expect(bool holds, std::string_view what, std::string_view detail) {
  if (!holds) Broken(what, detail);
}

// Every caption a calculator can give a label.
constexpr std::string_view kLeftExpCaptions[] = {"남은경험치(H)", "남은경험치(M)"};

bool OneOf(std::string_view text, std::span<const std::string_view> known) {
  return std::ranges::find(known, text) != known.end();
}

void CheckNotices(const CalcOutcome& outcome) {
  for (const Notice& notice : outcome.notices) {
    Expect(OneOf(notice.text, notice_text::kAll), "a notice is one the program has", notice.text);
  }
}

void ExpectShape(const CalcOutcome& outcome, std::size_t notices, std::size_t assignments,
                 std::string_view button) {
  if (outcome.notices.size() != notices || outcome.assignments.size() != assignments) {
    Broken("the outcome's shape", button);
  }
}

}  // namespace

void Broken(std::string_view what, std::string_view detail) {
  // A string_view need not end in a null character, so each length is passed as the precision,
  // which printf takes as an int.
  std::fprintf(stderr, "broken: %.*s [%.*s]\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

void CheckResultText(std::string_view text) {
  if (text.empty()) return;
  Expect(text.find_first_not_of("0123456789.-+E") == std::string_view::npos,
         "a result is written with digits, a point, a sign and E only", text);
  Expect(SignificantDigits(text) <= 15, "at most 15 significant digits", text);
  // The one rounding that leaves the double range: values within 5e292 of the largest double.
  if (text == kLargest || text == "-" + std::string(kLargest)) return;
  // Compares texts, not values, so a second spelling of the same number would fail. read.value()
  // is reached only once ok() has held.
  const Checked<double> read = ReadNumber(text);
  Expect(read.ok(), "a result reads back", text);
  Expect(NumberText(read.value()) == text, "a result reads back to itself", text);
}

void CheckNumberText(double value) {
  // The conversions target passes arbitrary bytes as a double, which may be an infinity or a NaN;
  // the promise covers finite values only.
  if (!std::isfinite(value)) return;
  const std::string text = NumberText(value);
  CheckResultText(text);
  // The value rounded to 15 significant digits, by the standard library.
  char buffer[40];
  // Precision 14 puts one digit before the point and 14 after, 15 in all. The longest text, with
  // sign, point and three-digit exponent, takes 22 characters, so the buffer suffices.
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
  double rounded = 0;
  // The largest double, 1.7976931348623157e308, rounds up to 1.79769313486232e308, which no double
  // can hold. ends_with accepts the negative text as well.
  if (std::from_chars(buffer, end, rounded).ec == std::errc::result_out_of_range) {
    Expect(text.ends_with(kLargest), "only the largest values round out of range", text);
    return;
  }
  const Checked<double> read = ReadNumber(text);
  Expect(read.ok() && read.value() == rounded, "NumberText reads back rounded to 15 digits", text);
}

void CheckClickOutcome(const Click& click, const Checked<CalcOutcome>& result) {
  const CalcOutcome outcome = ShownOutcome(result);
  const std::string button = std::to_string(Index(click.button));
  CheckNotices(outcome);
  for (const Assignment& assignment : outcome.assignments) {
    if (const auto* box = std::get_if<Box>(&assignment.target)) {
      Expect(Index(*box) < kBoxCount, "an assignment names a box of the main window", button);
      CheckResultText(assignment.text);
    } else {
      Expect(std::get<Caption>(assignment.target) == Caption::LeftExp,
             "an assignment names a label of the main window", button);
      Expect(OneOf(assignment.text, kLeftExpCaptions), "a label gets one of its captions",
             assignment.text);
    }
  }
  // A failed result must show as one notice that changes no control. It returns here because the
  // shapes below hold only for results that are ok.
  if (!result.ok()) {
    ExpectShape(outcome, 1, 0, button);
    return;
  }
  switch (click.button) {
    case Button::HpFromExp:
    case Button::MpFromExp:
      // Must come before the next check, which indexes the fourth assignment.
      ExpectShape(outcome, 0, 4, button);
      Expect(outcome.assignments[3].target == Target{Caption::LeftExp},
             "mode 1 renames the label of the experience left", button);
      break;
    case Button::PointExp:
      // A result, or a refusal: its notice, the follow-up notice and the emptied result.
      if (outcome.notices.empty()) {
        ExpectShape(outcome, 0, 1, button);
      } else {
        // This refusal arrives in a result that is ok, unlike the failures handled above. The
        // sizes are checked first so that notices[1] and assignments[0] exist.
        ExpectShape(outcome, 2, 1, button);
        Expect(outcome.notices[1].text == "다시 입력해주세요", "the follow-up notice", button);
        Expect(outcome.assignments[0].text.empty(), "a refusal empties the result", button);
      }
      Expect(outcome.assignments[0].target == Target{Box::PointExp}, "mode 3 writes its result box",
             button);
      break;
    case Button::AbilityExp:
      ExpectShape(outcome, 0, 1, button);
      break;
    default:
      // Modes 2 and 5: exactly one notice or exactly one assignment.
      Expect(outcome.notices.size() + outcome.assignments.size() == 1, "one notice or one result",
             button);
  }
}
