// SPDX-License-Identifier: LicenseRef-Orvane-Noncommercial
#include "calc/clicks.h"

#include <array>

#include "calc/ability_exp.h"
#include "calc/aexp_to_target.h"
#include "calc/class_table.h"
#include "calc/exp_to_target.h"
#include "calc/hp_from_exp.h"
#include "calc/numeric.h"
#include "calc/point_exp.h"

namespace orvane::calc {

namespace {

// Reads boxes into plain values in the order it is asked for them; the first fault ends the
// reading, and no box is read after it.
class Reader {
 public:
  // Only a reference is kept, so the texts must outlive the reader; each click below makes its
  // reader as a local.
  explicit Reader(const BoxTexts& texts) : texts_(texts) {}

  // The 0 returned on a fault is a placeholder that lets the click's remaining reads run on. It
  // never reaches a calculator, because Finish looks at the fault first.
  double Number(Box box) {
    const Checked<double> value = ReadNumber(Next(box));
    Note(value);
    return value.ok() ? value.value() : 0;
  }
  std::uint8_t Byte(Box box) {
    const Checked<std::uint8_t> value = ReadByte(Next(box));
    Note(value);
    return value.ok() ? value.value() : 0;
  }
  bool failed() const { return failed_; }
  Fault fault() const { return fault_; }

 private:
  std::string Next(Box box) {
    // After a fault the later reads convert an empty text instead of asking for the box, and Note
    // disregards what comes of it.
    if (failed_) return {};
    return texts_(box);
  }
  template <typename T>
  void Note(const Checked<T>& value) {
    // The first fault is the one reported; a later one must not replace it.
    if (failed_ || value.ok()) return;
    failed_ = true;
    fault_ = value.fault();
  }

  const BoxTexts& texts_;
  bool failed_ = false;
  Fault fault_ = Fault::Overflow;
};

// Calls the calculator only when every box was read.
template <typename Calculate>
Checked<CalcOutcome> Finish(const Reader& reader, Calculate calculate) {
  // The calculator arrives as a callable rather than a result, so that it can be skipped here; the
  // fault converts to a Checked without a value.
  if (reader.failed()) return reader.fault();
  return calculate();
}

Checked<CalcOutcome> HpFromExp(const BoxTexts& texts, const Selection&) {
  Reader read(texts);
  // Each read is a statement of its own because C++ leaves the order of evaluating call arguments
  // open. The order of these statements is the click's reading order, which ReadOrder records, so
  // swapping two of them also changes which text InReadOrder gives to which box.
  const double hp = read.Number(Box::Hp);
  const double experience = read.Number(Box::CurrentExp);
  return Finish(read, [&] { return CalcHpFromExp(hp, experience); });
}

Checked<CalcOutcome> MpFromExp(const BoxTexts& texts, const Selection&) {
  Reader read(texts);
  const double mp = read.Number(Box::Mp);
  const double experience = read.Number(Box::CurrentExp);
  return Finish(read, [&] { return CalcMpFromExp(mp, experience); });
}

Checked<CalcOutcome> ExpToTargetHp(const BoxTexts& texts, const Selection&) {
  Reader read(texts);
  const double current = read.Number(Box::CurrentHp);
  const double target = read.Number(Box::TargetHp);
  return Finish(read, [&] { return CalcExpToTargetHp(current, target); });
}

Checked<CalcOutcome> ExpToTargetMp(const BoxTexts& texts, const Selection&) {
  Reader read(texts);
  const double current = read.Number(Box::CurrentMp);
  const double target = read.Number(Box::TargetMp);
  return Finish(read, [&] { return CalcExpToTargetMp(current, target); });
}

Checked<CalcOutcome> ExpToTargetHpMp(const BoxTexts& texts, const Selection&) {
  Reader read(texts);
  const double currentHp = read.Number(Box::CurrentHp);
  const double targetHp = read.Number(Box::TargetHp);
  const double currentMp = read.Number(Box::CurrentMp);
  const double targetMp = read.Number(Box::TargetMp);
  // The boxes are read as current and target HP, then current and target MP, but the calculator
  // takes both current values before both targets. All four are doubles, so a mix-up would still
  // compile.
  return Finish(read,
                [&] { return CalcExpToTargetHpMp(currentHp, currentMp, targetHp, targetMp); });
}

Checked<CalcOutcome> PointExp(const BoxTexts& texts, const Selection& selection) {
  Reader read(texts);
  const double unit = read.Number(Box::PointUnit);
  // Str, Int, Wis, Con, Dex: the order of StatPoints.
  StatPoints current{};
  // The position in this array becomes the index into StatPoints, so the boxes must stand in the
  // order of Stat.
  const Box currentBoxes[] = {Box::CurrentStr, Box::CurrentInt, Box::CurrentWis, Box::CurrentCon,
                              Box::CurrentDex};
  for (int i = 0; i < kStatCount; ++i) current[i] = read.Byte(currentBoxes[i]);
  StatPoints target{};
  const Box targetBoxes[] = {Box::TargetStr, Box::TargetInt, Box::TargetWis, Box::TargetCon,
                             Box::TargetDex};
  for (int i = 0; i < kStatCount; ++i) target[i] = read.Byte(targetBoxes[i]);
  // Pure HP is read last, after the unit and the ten stats, so it is the twelfth text for
  // InReadOrder.
  const double pureHp = read.Number(Box::PointHp);
  // With no class chosen yet, class 0 stands in, which keeps the index within the class table.
  const int classIndex = selection.selectedClass.value_or(0);
  return Finish(read, [&] { return CalcPointExp(classIndex, pureHp, unit, current, target); });
}

Checked<CalcOutcome> AbilityExp(const BoxTexts& texts, const Selection& selection) {
  Reader read(texts);
  const std::uint8_t level = read.Byte(Box::AbilityLevel);
  return Finish(read, [&] { return CalcAbilityExp(level, selection.selectedSecondClass); });
}

Checked<CalcOutcome> AexpToTarget(const BoxTexts& texts, const Selection& selection) {
  Reader read(texts);
  const std::uint8_t current = read.Byte(Box::CurrentLevel);
  const std::uint8_t target = read.Byte(Box::TargetLevel);
  const double aexp = read.Number(Box::HadAexp);
  return Finish(
      read, [&] { return CalcAexpToTarget(current, target, aexp, selection.selectedSecondClass); });
}

}  // namespace

// The table is built on the first call and lasts until the program ends, so the span and the
// references from ClickOf stay valid. Its rows must keep the order of Button, since ClickOf finds
// a click by position and does not compare the button field.
std::span<const Click> Clicks() {
  static const std::array<Click, kButtonCount> clicks{{
      {Button::HpFromExp, HpFromExp},
      {Button::MpFromExp, MpFromExp},
      {Button::ExpToTargetHp, ExpToTargetHp},
      {Button::ExpToTargetMp, ExpToTargetMp},
      {Button::ExpToTargetHpMp, ExpToTargetHpMp},
      {Button::PointExp, PointExp},
      {Button::AbilityExp, AbilityExp},
      {Button::AexpToTarget, AexpToTarget},
  }};
  return clicks;
}

const Click& ClickOf(Button button) { return Clicks()[Index(button)]; }

std::vector<Box> ReadOrder(const Click& click) {
  // Empty boxes meet no fault, so the click reads every box it has.
  std::vector<Box> order;
  // The order is found by running the click itself with a function that notes each box it is asked
  // for, so no separate list has to be kept in step with the reads. The calculator runs too, on
  // what the empty texts convert to, and its outcome is dropped.
  const Checked<CalcOutcome> ignored = click.run(
      [&order](Box box) {
        order.push_back(box);
        return std::string();
      },
      Selection{});
  static_cast<void>(ignored);
  return order;
}

BoxTexts InReadOrder(const Click& click, std::vector<std::string> texts) {
  // The order is worked out once, here, and the returned function owns both lists, so it may
  // outlive the arguments.
  return [order = ReadOrder(click), texts = std::move(texts)](Box box) {
    // Texts pair with boxes by position: for ExpToTargetHpMp the third text goes to CurrentMp.
    // Stopping at the shorter list leaves surplus texts unused.
    for (std::size_t i = 0; i < order.size() && i < texts.size(); ++i) {
      if (order[i] == box) return texts[i];
    }
    return std::string();
  };
}

// The selection comes in by value and goes back changed, so the caller must store the result for
// the choice to last. Only the field of the given group changes; the other group's choice is kept.
Chosen ChooseOption(OptionGroup group, int optionId, Selection selection) {
  CalcOutcome outcome;
  if (group == OptionGroup::Class) {
    selection.selectedClass = optionId;
    // Option 2, for instance, writes 12000, replacing whatever pure HP the box held.
    outcome.assignments.push_back({Box::PointHp, NumberText(ClassBaseHp(optionId))});
  } else {
    selection.selectedSecondClass = static_cast<std::uint8_t>(optionId);
  }
  return {selection, outcome};
}

}  // namespace orvane::calc
